// Copies of the shared result buffers outlive the buffers' reuse.
#include "hvpartage.h"

#include "gstring.h"
#include "hvnombre.h"

#include <gtest/gtest.h>

TEST(Hvpartage, NumberTextSurvivesAFullTurnOfTheRing) {
  gstring a, b;
  EXPECT_STREQ(givevi(a, -123456), "-123456");
  EXPECT_STREQ(givevi(b, 7, 3), "007");
  for (int i = 0; i < 40; ++i) vi(99999999);
  EXPECT_STREQ(a.adr(), "-123456");
  EXPECT_STREQ(b.adr(), "007");
}
