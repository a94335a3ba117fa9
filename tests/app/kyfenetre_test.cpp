/*
 * Checks small pieces of input state held in globals: the designated hexagons, what a release does
 * at a given distance, the re-entrance counter and the expected program name.
 */
#include "kyfenetre.h"

#include <gtest/gtest.h>

#include "kycatalogue.h"

namespace {

TEST(Fenetre, DesignatingHexagons) {
  hexadernier = hexavantder = hexantepen = 0;
  for (short p : {11, 12, 13, 14}) designehexa(p);
  EXPECT_EQ(hexadernier, 14);
  EXPECT_EQ(hexavantder, 13);
  EXPECT_EQ(hexantepen, 12);
  // Designating the newest hexagon again clears all three places, not just its own.
  designehexa(14);
  EXPECT_EQ(hexadernier, 0);
  EXPECT_EQ(hexavantder, 0);
  EXPECT_EQ(hexantepen, 0);
}

TEST(Fenetre, ReleaseOverALatticePoint) {
  // Up to 5 designates, 25 and beyond scrolls, and the band from 6 to 24 does nothing.
  const int d[] = {0, 5, 6, 24, 25, 1000};
  const kytrajet t[] = {trajetdesigne, trajetdesigne, trajetrien,
                        trajetrien,    trajetdefile,  trajetdefile};
  for (int k = 0; k < 6; k++) EXPECT_EQ(trajetpoint(d[k]), t[k]) << d[k];
}

TEST(Fenetre, ReentranceCounterNeverBelowZero) {
  boutignore = 0;
  boutonlaisser();
  EXPECT_EQ(boutignore, 0);
  boutonbloquer();
  boutonbloquer();
  boutonlaisser();
  EXPECT_EQ(boutignore, 1);
  boutonlaisser();
  boutonlaisser();
  EXPECT_EQ(boutignore, 0);
}

TEST(Fenetre, ExpectedProgramName) {
  fixeprograbon(111);
  EXPECT_STREQ(prograbonpourexe, "KYBE-demo111");
  fixeprograbon(-32768);
  EXPECT_STREQ(prograbonpourexe, "KYBE-demo-32768");
}

}  // namespace
