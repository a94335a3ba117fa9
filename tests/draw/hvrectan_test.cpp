/*
 * Checks the corner arithmetic of hvrectan: squares centred on the origin, corners put in order on
 * request, and shifts that wrap.
 */
#include "hvrectan.h"

#include <gtest/gtest.h>

static void expectrect(const hvrectan &r, int x1, int y1, int x2, int y2) {
  EXPECT_EQ(r.x1, x1);
  EXPECT_EQ(r.y1, y1);
  EXPECT_EQ(r.x2, x2);
  EXPECT_EQ(r.y2, y2);
}

TEST(Rectan, SquareAroundTheOrigin) {
  hvrectan r(0);
  expectrect(r, 0, 0, 0, 0);
  r.setcarre(40);
  expectrect(r, -20, -20, 20, 20);
  // Half of 5 is cut to 2, so the square spans 4, not 5.
  r.setcarre(5);
  expectrect(r, -2, -2, 2, 2);
  r.setcarre(-5);  // a negative size gives the corners the other way round
  expectrect(r, 2, 2, -2, -2);
}

TEST(Rectan, OrderedOnlyWhenAskedAndOnlyAsAWhole) {
  hvrectan ord(1), plain(0);
  EXPECT_TRUE(ord.ordered);
  EXPECT_FALSE(plain.ordered);
  EXPECT_FALSE(hvrectan(-1).ordered);
  // x2 = 10 - 4 = 6 lies left of x1 = 10, so the ordered rectangle swaps them; y already rises and
  // stays.
  ord.setxwid(10, 10, -4, 6);
  expectrect(ord, 6, 10, 10, 16);
  plain.setxwid(10, 10, -4, 6);
  expectrect(plain, 10, 10, 6, 16);
  ord.setxyaxyb(5, 9, 1, -3);
  expectrect(ord, 1, -3, 5, 9);
  // The single setters never reorder, even on an ordered rectangle.
  ord.setxa(50);
  ord.setyb(-50);
  expectrect(ord, 50, -3, 5, -50);
  ord.ordonner();
  expectrect(ord, 5, -50, 50, -3);
}

TEST(Rectan, ShiftMovesBothCornersAndWraps) {
  hvrectan r(0);
  r.setxyaxyb(1, 2, 3, 4);
  r.shift(10, -20);
  expectrect(r, 11, -18, 13, -16);
  // The largest signed 16-bit value: one more wraps to the smallest.
  r.setxyaxyb(32767, 0, 0, 0);
  r.shift(1, 0);
  EXPECT_EQ(r.x1, -32768);
}
