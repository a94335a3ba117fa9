#include "kyforme.h"

#include <gtest/gtest.h>

#include "kyboutons.h"
#include "kyfenetre.h"
#include "kyjeu.h"
#include "kypage.h"
#include "kyreglages.h"
#include "hvdebut.h"
#include "kychrono.h"
#include "kytaille.h"

namespace {

class Forme : public ::testing::Test {
 protected:
  void SetUp() override {
    relaisfixegractu(0);
    // With cells of 40 pixels, an overflow of 95 is 95 / 40 = 2.375 cells, the limit the offsets
    // below are held to.
    ptgriactu->taillepix = 40;
    manquedroite = manquebas = 0;
    decalagrilladroite = decalagrillenhaut = 0;
    mgridraw = 0;
  }
};

TEST_F(Forme, AGridThatFitsHasNoArrow) {
  decalagrilladroite = -3;
  decalagrillenhaut = 2;
  decalaccordfleches();
  EXPECT_EQ(decalagrilladroite, 0);
  EXPECT_EQ(decalagrillenhaut, 0);
  EXPECT_FALSE(flechokdroite || flechokgauche || flechokhaut || flechokbas);
}

// Going right makes the offset negative, one cell a step. The third step would reach -3 but stops
// at -2.375, where the right arrow goes out; one step back gives -1.375 and lights it again.
TEST_F(Forme, RightArrowStepsUntilTheOverflowIsShown) {
  manquedroite = 95;
  decalaccordfleches();
  EXPECT_TRUE(flechokdroite);
  EXPECT_FALSE(flechokgauche);
  const float attendu[3] = {-1, -2, -2.375f};
  for (float a : attendu) {
    posiregok = true;
    decalagribouton(flechedroite);
    EXPECT_FALSE(posiregok);
    EXPECT_TRUE(mgridraw);
    decalaccordfleches();
    EXPECT_FLOAT_EQ(decalagrilladroite, a);
    EXPECT_TRUE(flechokgauche);
  }
  EXPECT_FALSE(flechokdroite);
  decalagribouton(flechegauche);
  decalaccordfleches();
  EXPECT_FLOAT_EQ(decalagrilladroite, -1.375f);
  EXPECT_TRUE(flechokdroite);
}

TEST_F(Forme, VerticalOffsetHeldWithinTheOverflow) {
  manquebas = 60;
  // At offset 0 there is nothing above to show, so this step is undone by the clamp. Two steps
  // down are then cut from 2 to 60 / 40 = 1.5.
  decalagribouton(flechehaut);
  decalaccordfleches();
  EXPECT_EQ(decalagrillenhaut, 0);
  EXPECT_FALSE(flechokhaut);
  EXPECT_TRUE(flechokbas);
  decalagribouton(flechebas);
  decalagribouton(flechebas);
  decalaccordfleches();
  EXPECT_FLOAT_EQ(decalagrillenhaut, 1.5f);
  EXPECT_TRUE(flechokhaut);
  EXPECT_FALSE(flechokbas);
  mgridraw = 0;
  decalagribouton(7);
  EXPECT_FALSE(mgridraw);
}

TEST_F(Forme, DragScrollsByTheDistanceInCells) {
  ptgriactu->taillepix = 50;
  manquedroite = 500;
  decalagrisouris(-100, 0);
  EXPECT_FLOAT_EQ(decalagrilladroite, -2);
  // A smaller overflow pulls an existing offset back: -2 becomes -60 / 50 = -1.2.
  manquedroite = 60;
  decalaccordfleches();
  EXPECT_FLOAT_EQ(decalagrilladroite, -1.2f);
  EXPECT_EQ(decalimites(), 50);
}

TEST_F(Forme, ArrowGeometry) {
  fenetregriwid = 700;
  fenetregrihgt = 634;  // L = 1334 / 40 = 33, M = 16, Q = 8
  margauche = 80;
  besoingrigauche = 300;
  besoingridroite = 300;
  besoingrihaut = 250;
  besoingribas = 250;
  manquedroite = 100;
  manquebas = 0;
  calcufleches();
  // Right arrow: X = 80 + 600 - (100 + 16) = 564, Cy = 250.
  const int droite[4] = {556, 217, 572, 283};
  // Q is half the arrow's depth and L half its length: 564 - 8 and 564 + 8 across, 250 - 33 and
  // 250 + 33 down.
  for (int k = 0; k < 4; k++) EXPECT_EQ(posifleche[k], droite[k]);
  EXPECT_EQ(grifledroite[2].x - grifledroite[0].x, 16);
  EXPECT_EQ(grifledroite[1].y - grifledroite[0].y, 66);
  EXPECT_EQ(grifledroite[2].y, 250);
  EXPECT_EQ(grifledroite[3].x, grifledroite[0].x);
  // Left arrow at margauche + M, pointing left.
  EXPECT_EQ(posifleche[4], 88);
  EXPECT_EQ(griflegauche[2].x, 88);
  // Up arrow at y = M, centred on Cx = 80 + (600 - 100) / 2 = 330.
  EXPECT_EQ(griflehaut[2].x, 330);
  EXPECT_EQ(griflehaut[2].y, 8);
  EXPECT_EQ(posifleche[14], 363);  // down arrow x2 = Cx + L
}

TEST_F(Forme, AReleaseScrollsOnlyThroughAnActiveArrow) {
  manquedroite = 95;
  fenetregriwid = 700;
  fenetregrihgt = 634;
  besoingrigauche = besoingridroite = 300;
  besoingrihaut = besoingribas = 250;
  decalaccordfleches();
  calcufleches();
  EXPECT_TRUE(flechesclic(posifleche[0], posifleche[1]));  // bounds included
  EXPECT_FLOAT_EQ(decalagrilladroite, -1);
  // The left arrow is not active yet when the offset was 0; now it is.
  flechokgauche = 0;
  // The point lies inside the left rectangle, so only the cleared flag can refuse it.
  EXPECT_FALSE(flechesclic(posifleche[4] + 1, posifleche[5] + 1));
  EXPECT_FALSE(flechesclic(0, 0));
}

TEST(Taille, GridFormRectangle) {
  prinleft = 60;
  printop = 70;
  ysuibou = 485;
  fenetregriwid = 980;
  fenetregrihgt = 820;
  fenetrebouthgt = 800;
  taillegrifen();
  EXPECT_EQ(craleft, 60);
  EXPECT_EQ(cratop, 70);
  EXPECT_EQ(crawid, 980);
  EXPECT_EQ(crahgt, 820);
  fenetregrihgt = 300;
  taillegrifen();
  EXPECT_EQ(crahgt, 815);
  // The height stops at 32767, the largest value of a 16-bit short.
  fenetrebouthgt = 32760;
  taillegrifen();
  EXPECT_EQ(crahgt, 32767);
  short w, h;
  tailleregle(3, 22, w, h);
  EXPECT_EQ(w, 806);
  EXPECT_EQ(h, 625);
}

}  // namespace

// A 1280 x 1024 screen, a window with borders of 4 and a caption of 23
// pixels, a grid form of 500 x 560 and the column with the clock: the
// caption strip spans window x 24 to 134, the column ends at y 518.
class Place : public ::testing::Test {
 protected:
  void SetUp() override {
    largecranpix = 1280;
    hautecranpix = 1024;
    avechrono = 1;
    fenetregriwid = 500;
    fenetregrihgt = 560;
  }
  // Before the window is shown, then at the first geometry with the grid.
  static void placetout() {
    placepositionlue(4, 23);
    placepourgrille(4, 23);
  }
  void TearDown() override {
    largecranpix = hautecranpix = 0;
    prinleft = printop = 60;
  }
};

TEST_F(Place, StoredPositionsOnTheScreenAreKept) {
  // The edges: the strip's left at x 0 and its right at 1280, the column's
  // bottom at 1024, whatever of the grid then overflows.
  const short cas[][2] = {{60, 60}, {1, 1}, {-24, 1}, {1146, 1}, {1, 506}, {1146, 506}, {900, 300}};
  for (const auto &c : cas) {
    prinleft = c[0];
    printop = c[1];
    placepositionlue(4, 23);
    EXPECT_EQ(positionlue, 0);
    placepourgrille(4, 23);
    EXPECT_EQ(prinleft, c[0]) << c[0] << "," << c[1];
    EXPECT_EQ(printop, c[1]) << c[0] << "," << c[1];
  }
}

TEST_F(Place, StoredPositionsOffTheScreenGiveTheWindowItsRoom) {
  // left, top, then where the window goes: within 1280 x 994, the room
  // below the corner that the overflow is measured in.
  const short cas[][4] = {
      {1147, 1, 780, 1},       {1, 507, 1, 434},      {1100, 900, 780, 434},
      {3000, 2000, 780, 434},  {-25, 60, 0, 60},      {-5000, -5000, 0, 0},
      {700, 32767, 700, 434},  {32767, 100, 780, 100},
  };
  for (const auto &c : cas) {
    prinleft = c[0];
    printop = c[1];
    placetout();
    EXPECT_EQ(prinleft, c[2]) << c[0] << "," << c[1];
    EXPECT_EQ(printop, c[3]) << c[0] << "," << c[1];
  }
}

TEST_F(Place, AWindowLargerThanTheScreenStartsAtItsCorner) {
  fenetregriwid = 1500;
  fenetregrihgt = 1300;
  prinleft = 3000;
  printop = 2000;
  placetout();
  EXPECT_EQ(prinleft, 0);
  EXPECT_EQ(printop, 0);
  // Kept where the column shows, though the grid overflows.
  prinleft = 1000;
  printop = 500;
  placetout();
  EXPECT_EQ(prinleft, 1000);
  EXPECT_EQ(printop, 500);
}

TEST_F(Place, NothingMovesOnAScreenOfUnknownSize) {
  largecranpix = hautecranpix = 0;
  prinleft = 3000;
  printop = 2000;
  placetout();
  short x, y;
  placedemarrage(x, y);
  EXPECT_EQ(prinleft, 3000);
  EXPECT_EQ(printop, 2000);
  EXPECT_EQ(x, 3180);
  EXPECT_EQ(y, 2180);
}

TEST_F(Place, TheColumnIsOnTheScreenBeforeTheGridIsKnown) {
  // Shown with an empty shape before the first paint, a window wholly off
  // the screen would get no paint at all.
  prinleft = 3000;
  printop = 2000;
  placepositionlue(4, 23);
  EXPECT_EQ(prinleft, 1146);
  EXPECT_EQ(printop, 506);
  EXPECT_EQ(positionlue, 1);
  placepourgrille(4, 23);
  EXPECT_EQ(prinleft, 780);
  EXPECT_EQ(printop, 434);
  EXPECT_EQ(positionlue, 0);
  // Once: a later geometry keeps the position (a drag).
  prinleft = 1200;
  placepourgrille(4, 23);
  EXPECT_EQ(prinleft, 1200);
}

TEST_F(Place, StartUpWindowBesideTheStoredPositionOnTheScreen) {
  // The game window's position, then the start-up window's (400 x 150).
  const short cas[][4] = {
      {60, 60, 240, 240},    {700, 694, 880, 874},    {701, 695, 880, 874},
      {3000, 2000, 880, 874}, {1100, 900, 880, 874},  {60, 900, 240, 874},
  };
  for (const auto &c : cas) {
    prinleft = c[0];
    printop = c[1];
    short x, y;
    placedemarrage(x, y);
    EXPECT_EQ(x, c[2]) << c[0] << "," << c[1];
    EXPECT_EQ(y, c[3]) << c[0] << "," << c[1];
  }
}

TEST(Taille, TheEndOfADragRecomputesOnlyWhenTheWindowMoved) {
  prinleft = 60;
  printop = 70;
  taillegrifen();
  EXPECT_FALSE(fenetredeplacee());
  prinleft = 960;
  EXPECT_TRUE(fenetredeplacee());
  prinleft = 60;
  printop = 560;
  EXPECT_TRUE(fenetredeplacee());
}
