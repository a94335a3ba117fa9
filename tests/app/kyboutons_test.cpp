/*
 * Checks the panel's geometry, hit test and button table against fixed pixel values. The
 * placeboutons call fills shared globals, such as the hexagon's points and the row positions, and
 * the other functions and the tests read these afterwards, so it has to run first. Its argument
 * says whether the column has the chronometer row. The fixture places the column with that row
 * before each hexagon test.
 */
#include "kyboutons.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class Boutons : public ::testing::Test {
 protected:
  void SetUp() override {
    // Zeroed first, so that the width of 30 checked below can only come from placeboutons.
    boutrilarge = 0;
    placeboutons(true);
  }
};

TEST_F(Boutons, HexagonOfTrianglesAroundItsCentre) {
  EXPECT_EQ(boutriposx, 55);
  EXPECT_EQ(boutriposy, 320);
  EXPECT_EQ(boutrilarge, 30);
  // Vertices run clockwise on screen (y grows downward) but centres run anticlockwise, so one
  // index does not name the same corner of the hexagon in both tables.
  const int sommets[6][2] = {{85, 320}, {70, 346}, {40, 346}, {25, 320}, {40, 294}, {70, 294}};
  const int centres[6][2] = {{70, 312}, {55, 303}, {40, 312}, {40, 328}, {55, 337}, {70, 328}};
  for (int i = 0; i < 6; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(boutrisommets[3 * i].x, 55);
    EXPECT_EQ(boutrisommets[3 * i].y, 320);
    EXPECT_EQ(boutrisommets[3 * i + 1].x, sommets[i][0]);
    EXPECT_EQ(boutrisommets[3 * i + 1].y, sommets[i][1]);
    EXPECT_EQ(boutricentres[i].x, centres[i][0]);
    EXPECT_EQ(boutricentres[i].y, centres[i][1]);
    EXPECT_EQ(boutrichiffres[i].x, centres[i][0]);
    EXPECT_EQ(boutrichiffres[i].y, centres[i][1] - 8);
  }
}

TEST_F(Boutons, HitTestOfTheTriangles) {
  struct cas {
    short x, y, chiffre;
  };
  const cas table[] = {
      {70, 312, 1},
      {70, 328, 2},
      {55, 337, 3},
      {40, 328, 4},
      {40, 312, 5},
      {55, 303, 6},
      // The centre: top and bottom centres both 17 away, the top one first.
      {55, 320, 6},
      // Just outside: nearer a decoy centre.
      {55, 285, 0},
      {85, 320, 0},
      {200, 200, 0},
      {-32768, 32767, 0},
  };
  // The last row guards the distance arithmetic: from x = -32768 to a centre at 70 is 32838, more
  // than a short holds.
  for (const cas &c : table) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(boutriproche(c.x, c.y), c.chiffre);
  }
  // With no width nothing can be hit, not even the centre that gave 1 above.
  boutrilarge = 0;
  EXPECT_EQ(boutriproche(70, 312), 0);
}

TEST(BoutonsValeur, DigitOfEachTriangle) {
  // Entry i + 1 belongs to triangle i, so the outer zeros are the answers for the invalid indices
  // -1 and 6.
  const short attendu[8] = {0, 1, 6, 5, 4, 3, 2, 0};
  for (short i = -1; i <= 6; i++) EXPECT_EQ(valeurboutri(i), attendu[i + 1]) << i;
}

TEST(BoutonsColonne, RowsWithAndWithoutTheChronometer) {
  placeboutons(true);
  EXPECT_EQ(ysuibou, 485);
  placeboutons(false);
  EXPECT_EQ(ysuibou, 470);
  EXPECT_EQ(gr1y, 40);
  EXPECT_EQ(gr6y, 150);
  EXPECT_EQ(bt3y, 282);
  const short ids[4] = {idrefixe, idpause, idsave, idquitter};
  const short avec[4] = {395, 415, 435, 465};
  for (int k = 0; k < 4; k++) {
    const kybouton *b = boutonde(ids[k]);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(boutony(*b, true), avec[k]);
    EXPECT_EQ(boutony(*b, false), avec[k] - 15);
  }
  // Rows above the chronometer label do not move.
  EXPECT_EQ(boutony(*boutonde(idzero), false), 350);
  EXPECT_EQ(boutonde(0), nullptr);
  EXPECT_EQ(boutonde(99), nullptr);
}

TEST(BoutonsColonne, TooltipTextsOfBothLanguages) {
  const kybouton *g = boutonde(idgri1);
  ASSERT_NE(g, nullptr);
  EXPECT_STREQ(g->tipen, "Select grid #");
  EXPECT_STREQ(g->tipfr, "S\xe9lec. grille ");
  EXPECT_TRUE(g->grille);
  EXPECT_STREQ(boutonde(idregle)->tipfr, "R\xe8gle du jeu");
  EXPECT_STREQ(boutonde(idfinregle)->tipfr, "Retour \xe0 la grille");
  EXPECT_STREQ(boutonde(idlangue)->titre, "FR/EN");
  // Every push button has both texts; the labels have none.
  for (const kybouton &b : kyboutons) {
    SCOPED_TRACE(b.id);
    bool poussoir = b.genre == boutonpoussoir;
    EXPECT_EQ(b.tipen != nullptr, poussoir);
    EXPECT_EQ(b.tipfr != nullptr, poussoir);
  }
}

}  // namespace
