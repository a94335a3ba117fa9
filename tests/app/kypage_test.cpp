// The grid page: its sizes, display modes, angle, level steps, the grid
// built from its items once per grid, its frame in whole millimetres, and
// the cell size of the grid in play.
#include "kypage.h"

#include <gtest/gtest.h>

#include <cmath>

#include "devout.h"
#include "hvheap.h"
#include "jeutest.h"

namespace {

class Page : public ::testing::Test {
 protected:
  void SetUp() override { remetjeu(); }
  void TearDown() override { remetjeu(); }

  // One hexagon of six defined cells, three of them given at every level.
  static void remplit(clagripage &p, const char *nom) {
    p.liitems.clear();
    const char *items[] = {"X", "WPJ%100", "VQJ%100", "CVRJ%100", "DWSJ%50", "DVTJ%50", "EWUJ%50"};
    for (const char *i : items) p.liitems.padd(i);
    p.setnom(nom);
  }
};

TEST_F(Page, ClearedPageAndSizes) {
  clagripage &p = grilleram[2];
  p.settaillemmpix(3, 50);
  p.clear();
  EXPECT_EQ(p.casepix, 15);
  EXPECT_EQ(p.chiffrepix, 10);
  EXPECT_EQ(p.taillepix, 50);  // the model keeps its size until the next build
  const short tailles[][2] = {{40, 22}, {45, 24}, {50, 27}, {60, 33}, {70, 38}, {-45, -24}};
  for (const auto &t : tailles) {
    p.settaillemmpix(0, t[0]);
    EXPECT_EQ(p.chiffrepix, t[1]) << t[0];
    EXPECT_EQ(p.casepix, t[0]);
  }
  EXPECT_EQ(p.taillepix, -45);
}

TEST_F(Page, DisplayModesTouchTheMarkSlotsOnlyForSixAndEight) {
  clagripage &p = grilleram[0];
  remplit(p, "essai");
  p.metgrillenhexa();
  p.setmodaffi(8);
  clagrikybe::structposi rond = p.posipuserab[0];
  p.setmodaffi(6);
  clagrikybe::structposi tri = p.posipuserab[0];
  EXPECT_TRUE(rond.dx != tri.dx || rond.dy != tri.dy);
  for (short m : {7, 9, 10}) {
    p.setmodaffi(m);
    EXPECT_EQ(p.modaffi, m);
    EXPECT_TRUE(p.testaffi(m) && p.testaffi(5, m) && !p.testaffi(6, 8));
    EXPECT_EQ(p.posipuserab[0].dx, tri.dx);
    EXPECT_EQ(p.posipuserab[0].dy, tri.dy);
  }
}

TEST_F(Page, SameGridIsNotRebuilt) {
  clagripage &p = grilleram[0];
  remplit(p, "essai");
  p.metgrillenhexa();
  ASSERT_EQ(p.nbcases, 6);
  EXPECT_STREQ(grilledeja.adr(), "essai,");
  p.fautunetabledescases();
  p.debutmodaffichagrille();
  p.setcaseval(4, 4);
  p.liitems.clear();  // a rebuild would now give an empty grid
  p.setnom("ESSAI");
  p.casepix = 60;
  p.pourcentpage = 95;
  p.metgrillenhexa();
  EXPECT_EQ(p.nbcases, 6);
  EXPECT_EQ(p.getcaseval(4), 4);
  EXPECT_EQ(p.taillepix, 60);
  EXPECT_EQ(p.pourcentvoulu, 95);
  p.setnom("autre");
  p.metgrillenhexa();
  EXPECT_EQ(p.nbcases, 0);
}

TEST_F(Page, AngleAndLevelSteps) {
  clagripage &p = grilleram[0];
  remplit(p, "essai");
  p.metgrillenhexa();
  p.setangle(0);
  EXPECT_EQ(p.getangle(), 0);
  p.setangle(30);
  EXPECT_EQ(p.anglepage, 30);
  EXPECT_EQ(p.getangle(), 30);
  p.pourcentpage = 75;
  EXPECT_EQ(p.diffichange('-'), 75);
  EXPECT_EQ(p.diffichange('+'), 80);
  p.pourcentpage = 100;
  EXPECT_EQ(p.diffichange('+'), 100);  // no level 7 on this grid: 120 comes back as 100
  p.pourcentpage = 77;
  EXPECT_EQ(p.diffichange('+'), 77);  // outside the steps: kept
  EXPECT_EQ(p.fixedifficulte(90), 90);
}

TEST_F(Page, FrameTruncatedTowardZero) {
  clagripage &p = grilleram[0];
  remplit(p, "essai");
  p.settaillemmpix(0, 40);
  p.metgrillenhexa();
  p.debutmodaffichagrille();  // the cell centres, as at a paint
  cladevout d;
  d.setdpi(96, 96);
  kyrect r;
  p.posicadremax(&r);
  p.cadreblocsel(&d);
  float gauche = d.apixtommx(short(r.left)), droite = d.apixtommx(short(r.right));
  ASSERT_LT(gauche, 0.0f);
  ASSERT_NE(gauche, std::trunc(gauche));
  EXPECT_EQ(blokadre.x1, short(std::trunc(gauche)));
  EXPECT_EQ(blokadre.x2, short(std::trunc(droite)));
  EXPECT_EQ(blokadre.y1, short(std::trunc(d.apixtommy(short(r.bottom)))));
  EXPECT_EQ(blokadre.y2, short(std::trunc(d.apixtommy(short(r.top)))));
  EXPECT_LT(blokadre.y1, 0);
}

TEST_F(Page, LocalOriginAndPageCentring) {
  cladevout d;
  d.setdpi(254, 254);  // 10 pixels a millimetre
  d.setfeuillepix(2000, 1000);
  d.setpagepix(2000, 1000);
  d.origpage.x = 500;
  d.origpage.y = 400;
  clagripage &p = grilleram[0];
  p.setallpos(-74, 2, 10, -1, 3, 3);
  p.setlocagrideux(0, &d);
  EXPECT_EQ(d.origloca.x, 500 - 740);
  EXPECT_EQ(d.origloca.y, 400 - 20);
  p.setlocagrideux(1, &d);
  EXPECT_EQ(d.origloca.x, 600);
  EXPECT_EQ(d.origloca.y, 410);
  p.setlocagrilib(&d);
  EXPECT_EQ(d.origloca.x, 530);
  pagecentrale = true;
  p.setlocagrille(&d);
  EXPECT_EQ(d.origloca.x, 0);  // near -75: the left edge
  doublacinq = true;
  p.setlocagrille(&d);
  EXPECT_EQ(d.origloca.x, d.utilepix.x / 2);
  p.setposmm(70, 0);  // more than 3 mm from 75: no move
  p.setlocagrille(&d);
  EXPECT_EQ(d.origloca.x, 500 + 700);
  pagecentrale = doublacinq = false;

  // A device pixel of the current device as the grid's position.
  fenecrout.setdpi(254, 254);
  fenecrout.origpage.x = 100;
  fenecrout.origpage.y = 50;
  bondevactu();
  p.movegrille(150, 30);  // 50 pixels right of the page origin, 20 above it
  EXPECT_FLOAT_EQ(p.posgri.x, 5.0f);
  EXPECT_FLOAT_EQ(p.posgri.y, 2.0f);
  fenecrout.clear();
}

TEST_F(Page, CellSizeOfTheGridInPlay) {
  posiregok = true;
  settailleprin(50);
  EXPECT_EQ(grilleram[0].casepix, 50);
  EXPECT_EQ(grilleram[0].chiffrepix, 27);
  EXPECT_EQ(grilleram[0].casemillipix, 50);
  EXPECT_FALSE(posiregok);
  settaillegrille(1, 30);
  EXPECT_EQ(grilleram[1].casepix, 30);
  EXPECT_EQ(grilleram[1].casemillipix, 50);
  settaillegrille(16, 30);  // no such page: nothing
}

TEST_F(Page, CoordinatesFromACommaList) {
  short x = 0, y = 0, a = 9;
  char t1[] = "xya,10,20,30,reste";
  depilexya(&x, &y, &a, 2, t1);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 10);
  EXPECT_EQ(a, 30);
  EXPECT_STREQ(t1, "reste");
  char t2[] = "pt,10,20";
  depilexya(&x, &y, &a, 0, t2);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 20);
  EXPECT_EQ(a, 0);
  EXPECT_STREQ(zotemp.adr(), "pt");
  char t3[] = "XYA,99999999,-99999999,1";
  depilexya(&x, &y, &a, 1, t3);
  EXPECT_EQ(x, 32767);
  EXPECT_EQ(y, -32768);
  EXPECT_EQ(a, 1);
}

TEST_F(Page, PositionsAndCopies) {
  clagripage &p = grilleram[3];
  char texte[] = "1.5,-2,3,4,5,6.25";
  p.setallpos(texte);
  char *t = p.getallpos();
  EXPECT_STREQ(t, "1.500000,-2.000000,3.000000,4.000000,5.000000,6.250000,");
  deletechaine(t);
  remplit(p, "copie");
  p.casepix = 55;
  p.pourcentpage = 85;
  grilleram[4].copygfrom(&p);
  EXPECT_STREQ(grilleram[4].nomgri.adr(), "copie");
  EXPECT_EQ(grilleram[4].liitems.effectif(), 7);
  EXPECT_EQ(grilleram[4].casepix, 55);
  EXPECT_EQ(grilleram[4].pourcentpage, 85);
  EXPECT_EQ(grilleram[4].posgri.x, 0.0f);
  relaisfixegractu(4);
  EXPECT_EQ(ptgriactu, &grilleram[4]);
  EXPECT_EQ(grillactu, 4);
  relaisfixegractu(99);
  EXPECT_EQ(grillactu, 4);
}

}  // namespace
