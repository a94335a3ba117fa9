#include "kydirections.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "kychemin.h"

namespace {

struct vecteurs {
  short taille;
  short angle;
  short x[6], y[6];
  short centaf[2], centab[2];
};

void verifie(const vecteurs &v) {
  clakydirections d;
  d.settaillangle(v.taille, v.angle);
  for (short i = 0; i < 6; i++) {
    EXPECT_EQ(d.reulatx(i), v.x[i]) << "size " << v.taille << " angle " << v.angle << " dir " << i;
    EXPECT_EQ(d.reulaty(i), v.y[i]) << "size " << v.taille << " angle " << v.angle << " dir " << i;
  }
  EXPECT_EQ(d.relatcentx(0), v.centaf[0]);
  EXPECT_EQ(d.relatcenty(0), v.centaf[1]);
  EXPECT_EQ(d.relatcentx(1), v.centab[0]);
  EXPECT_EQ(d.relatcenty(1), v.centab[1]);
}

}  // namespace

TEST(Directions, WorkedExamples) {
  const vecteurs cas[] = {
      {30, 0, {30, 15, -15, -30, -15, 15}, {0, 26, 26, 0, -26, -26}, {15, -8}, {15, 8}},
      {40, 0, {40, 20, -20, -40, -20, 20}, {0, 35, 35, 0, -35, -35}, {20, -11}, {20, 11}},
      {31, 0, {32, 16, -16, -32, -16, 16}, {0, 28, 28, 0, -28, -28}, {16, -9}, {16, 9}},
      {40, 90, {0, -35, -35, 0, 35, 35}, {40, 20, -20, -40, -20, 20}, {11, 20}, {-11, 20}},
  };
  for (const vecteurs &v : cas) verifie(v);
}

TEST(Directions, NewObjectAndOddSizes) {
  clakydirections d;
  EXPECT_EQ(d.gettaille(), 30);
  EXPECT_EQ(d.getangle(), 0);
  EXPECT_FALSE(d.estcalcule());

  d.settaille(31);
  EXPECT_EQ(d.gettaille(), 32);
  EXPECT_TRUE(d.estcalcule());
  d.settaille(31);  // differs from the stored 32 again
  EXPECT_EQ(d.gettaille(), 32);
  EXPECT_EQ(d.reulatx(0), 32);

  d.settaille(-3);
  EXPECT_EQ(d.gettaille(), -2);

  d.clear();
  EXPECT_EQ(d.gettaille(), 30);
  EXPECT_FALSE(d.estcalcule());
  d.setangle(0);  // the same angle still computes
  EXPECT_TRUE(d.estcalcule());
  EXPECT_EQ(d.reulatx(0), 30);
}

TEST(Directions, IndexOutsideTheSixDirections) {
  clakydirections d;
  d.settaille(30);
  EXPECT_EQ(d.reulatx(6), 0);
  EXPECT_EQ(d.reulaty(-1), 0);
}

TEST(Directions, CombinationsKeepSixteenBits) {
  clakydirections d;
  d.settaillangle(40, 0);
  EXPECT_EQ(d.giveabposx(2, 1), 100);
  EXPECT_EQ(d.giveabposy(2, 1), 35);
  EXPECT_EQ(d.giveabcx(1, 1, 1), 40);
  EXPECT_EQ(d.giveabcy(1, 1, 1), 70);
  // 1000 steps A of 40 pixels: 40000 kept to its low 16 bits.
  EXPECT_EQ(d.giveabposx(1000, 0), static_cast<short>(40000 - 65536));
}

// Every size the game may use at every whole angle: C, D, E and F derived
// exactly from A and B, centre offsets truncated, and a path gives the same
// pixel before and after its normal form.
TEST(Directions, InvariantSweep) {
  const char *chemins[] = {"AC", "ACE", "FAA", "EEEA", "BDF", "A9A3CCE", "DEFABCAB", "C4F2"};
  clakychemin c;
  for (short taille = 10; taille <= 100; taille++) {
    for (short angle = 0; angle < 360; angle++) {
      c.settaillangle(taille, angle);
      short x[6], y[6];
      for (short i = 0; i < 6; i++) {
        x[i] = c.reulatx(i);
        y[i] = c.reulaty(i);
      }
      ASSERT_EQ(x[2], x[1] - x[0]);
      ASSERT_EQ(y[2], y[1] - y[0]);
      for (int i = 3; i < 6; i++) {
        ASSERT_EQ(x[i], -x[i - 3]);
        ASSERT_EQ(y[i], -y[i - 3]);
      }
      ASSERT_EQ(c.relatcentx(1), (x[0] + x[1]) / 3);
      ASSERT_EQ(c.relatcenty(0), (y[0] + y[5]) / 3);
      int carre = x[0] * x[0] + y[0] * y[0];
      int t = c.gettaille();
      ASSERT_LE(carre, (t + 1) * (t + 1));
      ASSERT_GE(carre, (t - 1) * (t - 1));
      for (const char *p : chemins) {
        c.setchemin(p);
        short px = c.valcheminx(), py = c.valcheminy();
        c.bonchemin();
        ASSERT_EQ(c.valcheminx(), px) << p << " size " << taille << " angle " << angle;
        ASSERT_EQ(c.valcheminy(), py) << p << " size " << taille << " angle " << angle;
      }
      c.setchemin("AC");
      short ac = c.valcheminx();
      c.setchemin("B");
      ASSERT_EQ(c.valcheminx(), ac);
    }
  }
}

// The Linux and Windows builds must give the same integers at every angle:
// a digest of the A and B vectors of the whole sweep, checked on both.
TEST(Directions, SameVectorsOnEverySystem) {
  uint64_t h = 1469598103934665603ull;
  auto mele = [&h](short v) {
    h ^= static_cast<uint16_t>(v);
    h *= 1099511628211ull;
  };
  clakydirections d;
  for (short taille = 10; taille <= 100; taille++) {
    for (short angle = 0; angle < 360; angle++) {
      d.settaillangle(taille, angle);
      mele(d.reulatx(0));
      mele(d.reulaty(0));
      mele(d.reulatx(1));
      mele(d.reulaty(1));
    }
  }
  EXPECT_EQ(h, 8174825966977261027ull);
}
