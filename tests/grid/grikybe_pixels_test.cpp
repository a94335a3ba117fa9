/*
 * Checks the geometry that turns cell names into rows, columns, pixel centres and outlines, mostly
 * on one hexagon around the origin. The expected numbers come from triangles 40 wide and 35 high
 * with y growing upwards. Centres are stored in the tables and dropped when the angle changes, so
 * they have to be computed again before being read.
 */
#include <gtest/gtest.h>

#include <string>

#include "grikybe.h"
#include "grimodele.h"

namespace {

std::string adresse(const clagrikybe &g, short flag, short n) {
  gstring t;
  g.ecricalignouv(&t, flag, n, " ");
  return t.adr();
}

}  // namespace

TEST(Gripixels, OneHexagonRowsColumnsAndCentres) {
  clagrikybe g;
  charge(g, {"X"});
  // :AB, :AF, C:AF, D:AB, D:AF, E:AB
  const short rangs[6][2] = {{1, 3}, {2, 3}, {1, 2}, {1, 1}, {2, 1}, {2, 2}};
  // An upward cell has its centre 11 above its base. A downward one has it 11 below its top edge,
  // so C:AF, hanging from y = 35, gives 35 - 11 = 24.
  const short centres[6][2] = {{20, 11}, {20, -11}, {0, 24}, {-20, 11}, {-20, -11}, {0, -24}};
  for (short n = 1; n <= 6; n++) {
    EXPECT_EQ(g.tabcases[n].ligne, rangs[n - 1][0]) << n;
    EXPECT_EQ(g.tabcases[n].colonne, rangs[n - 1][1]) << n;
    EXPECT_EQ(g.getcacentrix(n), centres[n - 1][0]) << n;
    EXPECT_EQ(g.getcacentry(n), centres[n - 1][1]) << n;
  }
  EXPECT_EQ(g.nblignes, 2);
  EXPECT_EQ(g.nbcolonnes, 3);
  EXPECT_EQ(adresse(g, 1, 5), "L2 C1");
  kyrect r;
  g.posicadremax(&r);
  // The frame lies 40 beyond the outermost cell centres: -20 - 40 = -60 across and 24 + 40 = 64
  // up.
  EXPECT_EQ(r.left, -60);
  EXPECT_EQ(r.right, 60);
  EXPECT_EQ(r.top, 64);
  EXPECT_EQ(r.bottom, -64);
  EXPECT_EQ(g.caplusagauchex(), -20);
  EXPECT_EQ(g.caplusenhauty(), 24);
  EXPECT_EQ(g.hexaplusagauchex(), 0);
  EXPECT_EQ(g.caselargeur(), 40);
  EXPECT_EQ(g.casehauteur(), 35);
  // The distance is the sum of both offsets, not a straight line: from (20, 11) to the point A at
  // (40, 0) it is 20 + 11 = 31.
  EXPECT_EQ(g.distancasepoint(":AB", "A"), 20 + 11);
}

TEST(Gripixels, RowRanksAndFarGrids) {
  clagrikybe g;
  charge(g, {"XE9"});  // every raw row 10 or more: the top row is 4
  EXPECT_EQ(g.tabcases[g.numerodelacase((std::string(9, 'E') + ":AB").c_str())].ligne, 4);
  EXPECT_EQ(g.nblignes, 5);
  charge(g, {"X", "XAA", "XA5", "XB3"});
  // Fills colonnebis, the rank of a cell within its row. Ranks run 1, 2, 3 over the cells present,
  // so gaps between distant hexagons do not count.
  g.calnulignuser();
  for (short r = 1; r <= g.nblignes; r++) {
    std::vector<std::pair<short, short>> ligne;  // (column, rank)
    for (short n = 1; n <= g.nbcases; n++)
      if (g.tabcases[n].ligne == r)
        ligne.push_back({g.tabcases[n].colonne, g.tabcases[n].colonnebis});
    std::sort(ligne.begin(), ligne.end());
    for (size_t k = 0; k < ligne.size(); k++) EXPECT_EQ(ligne[k].second, short(k + 1)) << r;
  }
  short n = g.numerodelacase("AAAAA:AB");
  EXPECT_EQ(adresse(g, 0, n), "L" + std::to_string(g.tabcases[n].ligne) + " -P" +
                                  std::to_string(g.tabcases[n].colonnebis));
  // Each A counts two half cells and B one: 2 + 2 + 1 = 5. In the next line c goes up a row and e
  // down one, giving 0.
  EXPECT_EQ(clagrikybe::positaconv('X', "AAB:AF"), 5);
  EXPECT_EQ(clagrikybe::positaconv('Y', "ce:AF"), 0);
  EXPECT_EQ(clagrikybe::positaconv('Z', "A"), 0);
}

TEST(Gripixels, Outlines) {
  clagrikybe g;
  charge(g, {"X"});
  // Seven places, because a hexagon outline repeats its first point at the end. A triangle needs
  // four and a square five.
  hvpoint p[7];
  g.givecasepoints(2, p);  // ":AF": P, P + A, P + F, P
  EXPECT_EQ(p[1].x, 40);
  EXPECT_EQ(p[2].x, 20);
  EXPECT_EQ(p[2].y, -35);
  EXPECT_EQ(p[3].x, 0);
  g.givepthexapoints(100, 50, p);
  for (short i = 0; i < 6; i++) {
    EXPECT_EQ(p[i].x, 100 + g.geopetite.reulatx(i));
    EXPECT_EQ(p[i].y, 50 + g.geopetite.reulaty(i));
  }
  EXPECT_EQ(p[6].x, p[0].x);
  EXPECT_EQ(p[6].y, p[0].y);

  g.settaillepix(40, true);  // square cells at angle 0
  hvpoint q[5];
  g.givecasepoints(1, q);
  const int ab[5][2] = {{20, 0}, {20, 40}, {60, 40}, {60, 0}, {20, 0}};
  for (int i = 0; i < 5; i++) {
    EXPECT_EQ(q[i].x, ab[i][0]);
    EXPECT_EQ(q[i].y, ab[i][1]);
  }
  g.givecasepoints(2, q);
  EXPECT_EQ(q[1].y, -40);
  EXPECT_EQ(q[2].x, 60);
  EXPECT_EQ(q[2].y, -40);
  short x, y;
  // The centre is now the middle of the square: (20 + 60) / 2 = 40 and (0 + 40) / 2 = 20.
  g.giveposicase(":AB", &x, &y);
  EXPECT_EQ(x, 40);
  EXPECT_EQ(y, 20);
  g.giveposicase(":AF", &x, &y);
  EXPECT_EQ(y, -20);
}

TEST(Gripixels, SizeChangeDropsCentres) {
  clagrikybe g;
  charge(g, {"X"});
  ASSERT_TRUE(g.okcentres);
  g.setangle(90);
  EXPECT_FALSE(g.okcentres);
  for (short n = 1; n <= 6; n++) EXPECT_EQ(g.getcacentrix(n), 0);
  EXPECT_EQ(g.gethexacentrix(1), 0);
  // Until this call the centres read as 0. A quarter turn then takes (20, 11) to (-11, 20).
  g.fautcoordentableaux();
  EXPECT_EQ(g.getcacentrix(1), -11);  // ":AB" at angle 90
  EXPECT_EQ(g.getcacentry(1), 20);
}
