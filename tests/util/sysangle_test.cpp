// Pixel rounding, exact quarter turns and point shifts.
#include "sysangle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Floatopix, RoundsHalvesAwayFromZero) {
  // The values just below a half matter most: 0.49999997f + 0.5f rounds to 1.0f in float
  // arithmetic, so adding a half and truncating in float would give 1 instead of 0.
  struct cas {
    float v;
    short pix;
  } table[] = {
      {2.5f, 3},   {-2.5f, -3}, {2.4999998f, 2},   {0.49999997f, 0},
      {-0.5f, -1}, {-0.49f, 0}, {0.0f, 0},         {-0.0f, 0},
      {1.5f, 2},   {-1.5f, -2}, {32767.4f, 32767}, {-32767.4f, -32767},
  };
  for (const cas &c : table) EXPECT_EQ(floatopix(c.v), c.pix) << c.v;
}

TEST(Floatopix, SaturatesBeyondSixteenBits) {
  const float inf = std::numeric_limits<float>::infinity();
  // This would round to 32768, one more than a short holds. The limits are symmetric: the lowest
  // result is -32767, not -32768.
  EXPECT_EQ(floatopix(32767.5f), 32767);
  EXPECT_EQ(floatopix(40000.0f), 32767);
  EXPECT_EQ(floatopix(-40000.0f), -32767);
  EXPECT_EQ(floatopix(1e30f), 32767);
  EXPECT_EQ(floatopix(inf), 32767);
  EXPECT_EQ(floatopix(-inf), -32767);
  EXPECT_EQ(floatopix(std::numeric_limits<float>::quiet_NaN()), 0);
}

namespace {

struct tour {
  float deg;
  bool exact;
  // Holds 0, 90, 180 or 270 for an exact quarter turn, and 0 when exact is false, so it means
  // something only together with exact.
  short quart;
};

}  // namespace

TEST(Sysangle, QuarterTurnWindow) {
  // The rows fit one rule: add 0.25, drop the fraction and look for a multiple of 90. Thus 89.75
  // gives 90 and 90.75 gives 91, while -90 gives -89 and is no quarter turn, but -90.5 gives -90,
  // which is 270.
  const tour table[] = {
      {0, true, 0},       {360, true, 0},    {-0.5f, true, 0},   {0.74f, true, 0},
      {-1.2f, true, 0},   {0.75f, false, 0}, {-1.25f, false, 0}, {90, true, 90},
      {89.75f, true, 90}, {90.7f, true, 90}, {90.75f, false, 0}, {89.7f, false, 0},
      {180, true, 180},   {270, true, 270},  {-90, false, 0},    {-90.5f, true, 270},
      {450, true, 90},    {-360, false, 0},  {-360.5f, true, 0}, {720.2f, true, 0},
      {45, false, 0},
  };
  // One object serves all rows, so a flag left over from the previous angle would show.
  sysangle a;
  for (const tour &t : table) {
    a.setadeg(t.deg);
    EXPECT_EQ(a.exact, t.exact) << t.deg;
    EXPECT_EQ(a.quart, t.quart) << t.deg;
    // The angle is kept as given, not reduced to one turn: 450 stays 450.
    EXPECT_FLOAT_EQ(a.adeg, t.deg);
  }
}

TEST(Sysangle, ExactQuarterTurnsKeepWholeCoordinates) {
  // A quarter turn only swaps and negates coordinates: 90 degrees sends (x, y) to (-y, x), 180 to
  // (-x, -y) and 270 to (y, -x), so (3, 5) stays whole even when the angle is 90.7.
  struct cas {
    float deg;
    short x, y;
  } table[] = {{0, 3, 5},     {90, -5, 3},  {90.7f, -5, 3},
               {180, -3, -5}, {270, 5, -3}, {-90.5f, 5, -3}};
  sysangle a;
  for (const cas &c : table) {
    a.setadeg(c.deg);
    a.setxy(3, 5);
    EXPECT_EQ(a.getx(), c.x) << c.deg;
    EXPECT_EQ(a.gety(), c.y) << c.deg;
  }
}

TEST(Sysangle, OtherAnglesUseTrigonometryAndTruncate) {
  sysangle a;
  a.setadeg(60);
  a.setxy(10, 0);
  // 10 times the cosine of 60 degrees falls just short of 5, so dropping the fraction gives 4 and
  // not 5.
  EXPECT_FLOAT_EQ(a.getxf(), 4.9999995f);
  EXPECT_EQ(a.getx(), 4);
  EXPECT_EQ(a.gety(), 8);

  // 89.7 degrees is rotated as it stands, not as a quarter turn.
  a.setadeg(89.7f);
  a.setxy(3, 5);
  double r = 89.7f * 3.141592653589793 / 180;
  // The expected values come from the plain rotation formulas in double precision; the tolerance
  // absorbs float rounding.
  EXPECT_NEAR(a.getxf(), 3 * std::cos(r) - 5 * std::sin(r), 1e-5);
  EXPECT_NEAR(a.getyf(), 3 * std::sin(r) + 5 * std::cos(r), 1e-5);

  // Through cosine and sine, 90 degrees leaves (3, 5) off whole numbers.
  a.setadeg(90);
  // Set through radians, the same angle is not taken as a quarter turn. No setxy follows, so the
  // point (3, 5) set earlier is the one rotated.
  a.setarad(a.arad);
  EXPECT_FALSE(a.exact);
  EXPECT_FLOAT_EQ(a.adeg, 90);
  EXPECT_EQ(a.gety(), 2);
  EXPECT_FLOAT_EQ(a.getyf(), 2.9999998f);

  // Negative results truncate toward zero as well.
  a.setadeg(150);
  a.setxy(10, 0);
  // The exact value is about -8.66; rounding down would give -9.
  EXPECT_EQ(a.getx(), -8);
}

TEST(Sysangle, TenthsOfDegreeAndClear) {
  sysangle a;
  // The unit is a tenth of a degree, so 900 is 90 degrees and takes the quarter-turn path.
  a.setadix(900);
  EXPECT_TRUE(a.exact);
  EXPECT_EQ(a.quart, 90);
  a.setxy(3, 5);
  EXPECT_EQ(a.getx(), -5);

  a.setadix(450);
  EXPECT_FALSE(a.exact);
  EXPECT_FLOAT_EQ(a.adeg, 45);
  a.setxy(10, 0);
  EXPECT_EQ(a.getx(), 7);
  EXPECT_EQ(a.gety(), 7);

  a.setadeg(90);
  // A zero angle must replace the earlier quarter turn, or (3, 5) would still come out as (-5, 3).
  a.setadix(0);
  a.setxy(3, 5);
  EXPECT_EQ(a.getx(), 3);
  EXPECT_EQ(a.gety(), 5);

  a.setadeg(45);
  a.clear();
  EXPECT_TRUE(a.exact);
  EXPECT_EQ(a.quart, 0);
  EXPECT_EQ(a.arad, 0);
  EXPECT_EQ(a.getx(), 3);  // the point is kept
}

TEST(Sysangle, HugeAndNonFiniteAnglesGiveDefinedResults) {
  sysangle a;
  // This is ten million turns; converting the degrees to a 32-bit integer would overflow before
  // any reduction.
  a.setadeg(3.6e9f);  // a whole number of turns far beyond 32 bits
  EXPECT_TRUE(a.exact);
  EXPECT_EQ(a.quart, 0);
  a.setadeg(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FALSE(a.exact);
  a.setxy(1, 1);
  EXPECT_EQ(a.getx(), 0);
  a.setadeg(0);
  a.setxy(1e9f, -1e9f);
  EXPECT_EQ(a.getx(), 32767);
  EXPECT_EQ(a.gety(), -32767);
}

TEST(Points, TranslateAndMirror) {
  hvpoint src[3] = {{1, 2}, {-3, 4}, {5, -6}};
  hvpoint dst[3] = {{9, 9}, {9, 9}, {9, 9}};
  // Only the first two of three points are moved, and y takes the negative shift: 2 - 20 is -18.
  translapoint(src, dst, 2, 10, -20);
  EXPECT_EQ(dst[0].x, 11);
  EXPECT_EQ(dst[0].y, -18);
  EXPECT_EQ(dst[1].x, 7);
  EXPECT_EQ(dst[1].y, -16);
  EXPECT_EQ(dst[2].x, 9);  // point n is not touched

  invertical(src, src, 3);  // in place
  EXPECT_EQ(src[0].y, -2);
  EXPECT_EQ(src[2].x, 5);
  EXPECT_EQ(src[2].y, 6);

  translapoint(src, src, 3, 1, 1);
  EXPECT_EQ(src[1].x, -2);
  EXPECT_EQ(src[1].y, -3);

  hvpoint avant[3] = {src[0], src[1], src[2]};
  // A count of zero or below must leave the points as they are, which the copy taken above lets
  // the loop check.
  translapoint(src, src, 0, 5, 5);
  invertical(src, src, -1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(src[i].x, avant[i].x);
    EXPECT_EQ(src[i].y, avant[i].y);
  }
}

TEST(Points, ThirtyTwoBitArithmeticWraps) {
  // Signed overflow is undefined in C++, so these results require the sums to wrap explicitly: the
  // largest value plus 1 becomes the smallest.
  hvpoint p[1] = {{INT32_MAX, INT32_MIN}};
  translapoint(p, p, 1, 1, -1);
  EXPECT_EQ(p[0].x, INT32_MIN);
  EXPECT_EQ(p[0].y, INT32_MAX);
  hvpoint q[1] = {{0, INT32_MIN}};
  // The smallest 32-bit value has no positive counterpart, so negating it gives itself.
  invertical(q, q, 1);
  EXPECT_EQ(q[0].y, INT32_MIN);
}

#ifdef _WIN32
// The drawing code passes the system's POINT records, whose coordinates are
// 32-bit longs on Windows.
TEST(Points, AcceptRecordsOfLongCoordinates) {
  // On Windows long is as wide as int but a distinct type, so this record shows that the functions
  // accept more than hvpoint.
  struct pointlong {
    long x;
    long y;
  } p[2] = {{1, 2}, {3, 4}};
  translapoint(p, p, 2, -1, 1);
  invertical(p, p, 2);
  EXPECT_EQ(p[1].x, 2);
  EXPECT_EQ(p[1].y, -5);
}
#endif
