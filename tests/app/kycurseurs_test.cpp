/*
 * Draws the program's cursors into masks and checks them pixel by pixel. masquecurseur fills a
 * mask for an index or refuses it, and pixelcurseur then reads one point: 0 is clear, 1 black, 2
 * white. Exact points pin the strokes, while overall sizes are compared with a tolerance through
 * the bounding box of the drawn pixels.
 */
#include "kycurseurs.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Starts inside out, so the first drawn pixel sets all four sides. An empty mask keeps a width of
// -1 - 99 + 1 = -99, which fails any size check.
struct boite {
  short x1 = 99, y1 = 99, x2 = -1, y2 = -1;
};

boite cadre(const kymasque &m) {
  boite b;
  for (short y = 0; y < cotecurseur; y++)
    for (short x = 0; x < cotecurseur; x++)
      if (pixelcurseur(m, x, y) != 0) {
        b.x1 = std::min(b.x1, x);
        b.y1 = std::min(b.y1, y);
        b.x2 = std::max(b.x2, x);
        b.y2 = std::max(b.y2, y);
      }
  return b;
}

TEST(Curseurs, OnlyTheProgramsOwnCursorsHaveMasks) {
  kymasque m;
  for (short i : {-1, 7, 8, 11, 999}) EXPECT_FALSE(masquecurseur(i, m)) << i;
  for (short i : {0, 1, 2, 3, 4, 5, 6, 9, 10}) EXPECT_TRUE(masquecurseur(i, m)) << i;
}

TEST(Curseurs, ShapesAndHotSpots) {
  kymasque m;
  // The cross, the small hexagon and the bomb are black on a clear ground.
  const short index[3] = {0, 9, 10};
  const short hot[3][2] = {{16, 16}, {16, 16}, {15, 22}};
  const short taille[3][2] = {{19, 21}, {25, 21}, {27, 25}};
  for (int k = 0; k < 3; k++) {
    SCOPED_TRACE(index[k]);
    ASSERT_TRUE(masquecurseur(index[k], m));
    EXPECT_EQ(m.hotx, hot[k][0]);
    EXPECT_EQ(m.hoty, hot[k][1]);
    for (int o = 0; o < octetscurseur; o++) EXPECT_EQ(m.ou[o], 0);
    boite b = cadre(m);
    // Both edges belong to the box, hence the + 1.
    EXPECT_NEAR(b.x2 - b.x1 + 1, taille[k][0], 3);
    EXPECT_NEAR(b.y2 - b.y1 + 1, taille[k][1], 3);
  }
  masquecurseur(0, m);
  EXPECT_EQ(pixelcurseur(m, 16, 16), 1);  // the strokes meet in the middle
  EXPECT_EQ(pixelcurseur(m, 16, 6), 0);
  masquecurseur(9, m);
  EXPECT_EQ(pixelcurseur(m, 16, 16), 1);  // the diagonals cross in the middle
  // 21 rows centred on 16 start at row 6: the hexagon has its edge there, while the cross is open.
  EXPECT_EQ(pixelcurseur(m, 16, 6), 1);   // horizontal top edge
  EXPECT_EQ(pixelcurseur(m, 12, 16), 1);  // the horizontal diagonal
  EXPECT_EQ(pixelcurseur(m, 13, 11), 1);  // a slanted diagonal
  EXPECT_EQ(pixelcurseur(m, 16, 11), 0);  // inside the top triangle
  masquecurseur(10, m);
  EXPECT_EQ(pixelcurseur(m, 15, 20), 1);
}

TEST(Curseurs, DigitCursorsAreTheArrowWithTheirDigit) {
  kymasque m[7];
  for (short d = 1; d <= 6; d++) {
    SCOPED_TRACE(d);
    ASSERT_TRUE(masquecurseur(d, m[d]));
    EXPECT_EQ(m[d].hotx, 1);
    EXPECT_EQ(m[d].hoty, 1);
    EXPECT_EQ(pixelcurseur(m[d], 0, 0), 1);  // black tip
    EXPECT_EQ(pixelcurseur(m[d], 2, 5), 2);  // white inside
    EXPECT_EQ(pixelcurseur(m[d], 30, 2), 0);
    for (short y = 0; y < cotecurseur; y++)
      for (short x = 0; x < cotecurseur; x++) EXPECT_NE(pixelcurseur(m[d], x, y), 3);
    // Each digit is compared with the smaller ones, which covers all 15 pairs.
    for (short e = 1; e < d; e++) EXPECT_NE(std::memcmp(m[d].ou, m[e].ou, octetscurseur), 0) << e;
  }
  // Points just outside the square read as clear, although the tip at (0, 0) next to the first one
  // is black.
  EXPECT_EQ(pixelcurseur(m[1], -1, 0), 0);
  EXPECT_EQ(pixelcurseur(m[1], 0, 32), 0);
}

}  // namespace
