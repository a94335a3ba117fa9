#include "hvcouleurs.h"

#include <gtest/gtest.h>

TEST(Couleurs, LighterAndDarker) {
  EXPECT_EQ(clair(bleu), 0xFF9999);
  EXPECT_EQ(clair(noir), 0x999999);
  EXPECT_EQ(clair(blanc), blanc);
  EXPECT_EQ(fonce(blanc), 0x777777);
  EXPECT_EQ(fonce(orange), 0x002577);
}

TEST(Couleurs, GreyByPercentage) {
  EXPECT_EQ(nuancegris(0), 0xFFFFFF);
  EXPECT_EQ(nuancegris(50), 0x7F7F7F);
  EXPECT_EQ(nuancegris(100), 0x000000);
  EXPECT_EQ(nuancegris(1), 0xFCFCFC);  // 99 * 255 / 100 = 252
  // Outside 0..100 only the low 8 bits of the value reach each channel.
  EXPECT_EQ(nuancegris(-100), 0xFEFEFE);  // 510 & 0xFF
  EXPECT_EQ(nuancegris(200), 0x010101);   // -255 & 0xFF
}
