/*
 * Checks how a grid larger than its window is scrolled. The overflow in pixels bounds offsets
 * counted in cells: arrow buttons and drags move an offset, decalaccordfleches then holds it
 * within the overflow and sets the arrow flags, and calcufleches places the arrows with their
 * click rectangles. These values are globals, so the fixture resets the overflows and offsets
 * before its tests. One test without the fixture covers the window sizes.
 */
#include "kyforme.h"

#include <gtest/gtest.h>

#include "kyboutons.h"
#include "kyfenetre.h"
#include "kyjeu.h"
#include "kypage.h"
#include "kyreglages.h"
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
