#include "winregion.h"

#include <gtest/gtest.h>

static RECT box(HRGN r) {
  RECT b = {0, 0, 0, 0};
  GetRgnBox(r, &b);
  return b;
}

static void expectbox(HRGN r, int l, int t, int rt, int b) {
  RECT x = box(r);
  EXPECT_EQ(x.left, l);
  EXPECT_EQ(x.top, t);
  EXPECT_EQ(x.right, rt);
  EXPECT_EQ(x.bottom, b);
}

TEST(WinRegion, ShapesContainAndExcludeTheirPoints) {
  clawinregion r(0);
  EXPECT_EQ(r.decalx, 6);
  EXPECT_EQ(r.decaly, 32);
  EXPECT_TRUE(r.owned);
  RECT b;
  EXPECT_EQ(GetRgnBox(r.hrgn, &b), NULLREGION);

  r.addellipse(100, 50, 21, 11);  // the ellipse in the box (90, 45, 110, 55)
  HRGN ref = CreateEllipticRgn(90, 45, 110, 55);
  EXPECT_TRUE(EqualRgn(r.hrgn, ref));
  DeleteObject(ref);
  EXPECT_TRUE(PtInRegion(r.hrgn, 100, 50));
  EXPECT_FALSE(PtInRegion(r.hrgn, 91, 46));  // a corner of the box is outside the ellipse

  r.addrectanglen(200, 10, 30, 20);  // x 200..229, y 10..29
  EXPECT_TRUE(PtInRegion(r.hrgn, 215, 20));
  EXPECT_FALSE(PtInRegion(r.hrgn, 235, 20));
  r.addrectanglec(300, 300, 20, 10);
  EXPECT_TRUE(PtInRegion(r.hrgn, 292, 297));
  EXPECT_FALSE(PtInRegion(r.hrgn, 300, 310));

  // A five-pointed star drawn in one stroke: with the alternate fill mode its
  // doubly covered centre is left out while the points are in.
  POINT star[] = {{500, 400}, {559, 581}, {405, 469}, {595, 469}, {441, 581}};
  r.addpolygone(star, 5);
  EXPECT_TRUE(PtInRegion(r.hrgn, 500, 420));
  EXPECT_FALSE(PtInRegion(r.hrgn, 500, 500));
  RECT before = box(r.hrgn);
  r.addpolygone(star, 2);  // too few points: nothing added
  r.addpolygone(0, 5);
  expectbox(r.hrgn, before.left, before.top, before.right, before.bottom);
  EXPECT_EQ(before.left, 90);
  EXPECT_EQ(before.top, 10);
  EXPECT_GT(before.bottom, 570);

  r.move(10, -5);
  EXPECT_TRUE(PtInRegion(r.hrgn, 110, 45));
}

TEST(WinRegion, UnionAndIntersectionKeepTheirArgument) {
  clawinregion r(0);
  r.addrectanglen(0, 0, 100, 100);
  HRGN other = CreateRectRgn(50, 50, 150, 150);
  r.intersec(&other);
  expectbox(r.hrgn, 50, 50, 100, 100);
  expectbox(other, 50, 50, 150, 150);
  r.add(&other);
  expectbox(r.hrgn, 50, 50, 150, 150);
  EXPECT_EQ(GetObjectType(other), static_cast<DWORD>(OBJ_REGION));
  HRGN empty = CreateRectRgn(0, 0, 0, 0);
  r.intersec(&empty);
  RECT b;
  EXPECT_EQ(GetRgnBox(r.hrgn, &b), NULLREGION);
  DeleteObject(empty);
  DeleteObject(other);
}

TEST(WinRegion, RebuildingDeletesTheRegionItReplaces) {
  clawinregion r(0);
  for (int i = 0; i < 300; ++i) {
    HRGN old = r.hrgn;
    r.addellipse(50, 50, 40, 40);
    r.vieuxclear();
    EXPECT_TRUE(old == r.hrgn || GetObjectType(old) == 0) << i;
    old = r.hrgn;
    r.nouvoclear();
    EXPECT_TRUE(old == r.hrgn || GetObjectType(old) == 0) << i;
  }
  HRGN last = r.hrgn;
  r.nouvocreate();  // one is held: kept
  EXPECT_EQ(r.hrgn, last);
  r.kill();
  EXPECT_FALSE(r.owned);
  EXPECT_EQ(GetObjectType(last), 0u);
  r.kill();                     // nothing more to delete
  r.addrectanglen(0, 0, 5, 5);  // building again starts a new region
  EXPECT_TRUE(r.owned);
  EXPECT_TRUE(PtInRegion(r.hrgn, 2, 2));
}
