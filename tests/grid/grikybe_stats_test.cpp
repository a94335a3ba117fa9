/*
 * Checks two per-cell measures that are written to the same field, compteisole, so every assertion
 * depends on which of isolement and eloignement ran last. The first test uses one hexagon, whose
 * six cells all neighbour one another; the second spreads the distances over 54 cells and compares
 * them with the neighbour rows.
 */
#include <gtest/gtest.h>

#include "grikybe.h"
#include "grimodele.h"

TEST(Gristats, IsolationAndDistance) {
  clagrikybe g;
  charge(g, {"X"});
  g.isolement();
  for (short n = 1; n <= 6; n++) EXPECT_EQ(g.tabcases[n].compteisole, 5);
  short c = g.casisolee();
  EXPECT_GE(c, 1);
  EXPECT_LE(c, 6);
  g.eloignement();
  for (short n = 1; n <= 6; n++) EXPECT_EQ(g.tabcases[n].compteisole, 6 + 5);
  g.setcaseval(4, 2);
  g.eloignement();
  for (short n = 1; n <= 6; n++) EXPECT_EQ(g.tabcases[n].compteisole, n == 4 ? 0 : 1);
  for (short n = 1; n <= 6; n++) g.setcaseval(n, 1);
  g.isolement();
  for (short n = 1; n <= 6; n++) EXPECT_EQ(g.tabcases[n].compteisole, 0);
  EXPECT_EQ(g.casisolee(), 0);
}

TEST(Gristats, DistanceAcrossAGrid) {
  clagrikybe g;
  charge(g, hexagonede(2));
  short centre = g.numerodelacase(":AB");
  g.setcaseval(centre, 3);
  g.eloignement();
  short plusloin = 0;
  for (short n = 1; n <= g.nbcases; n++) {
    if (n == centre) continue;
    short d = g.tabcases[n].compteisole;
    EXPECT_GE(d, 1);
    // One step more than the nearest neighbour, never less.
    short mini = 32767;
    // Unused slots hold 0 and are skipped. The filled centre counts 0, so its direct neighbours
    // must get 1.
    for (short k = 0; k < 12; k++)
      if (g.casevoisine(n, k) > 0)
        mini = std::min(mini, g.tabcases[g.casevoisine(n, k)].compteisole);
    EXPECT_EQ(d, mini + 1) << n;
    plusloin = std::max(plusloin, d);
  }
  EXPECT_GT(plusloin, 1);
}
