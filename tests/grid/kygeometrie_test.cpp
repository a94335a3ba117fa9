#include "kygeometrie.h"

#include <gtest/gtest.h>

namespace {

struct attendu {
  short x, y;
};

void verifie(const clagravec &g, const attendu *v, short n, bool noms) {
  for (short i = 0; i < n; i++) {
    const vecgra *r = g.givevec(i);
    ASSERT_NE(r, nullptr) << i;
    EXPECT_EQ(r->x, v[i].x) << "record " << i;
    EXPECT_EQ(r->y, v[i].y) << "record " << i;
    if (noms) {
      EXPECT_EQ(r->nom[0], 'A' + i);
      EXPECT_EQ(r->nom[1], 0);
    }
  }
}

}  // namespace

TEST(Geometrie, NewGeometryIsTheLatticeOfSide20) {
  clagravec g;
  const attendu v[] = {{20, 0}, {10, 17}, {-10, 17}, {-20, 0}, {-10, -17}, {10, -17}};
  EXPECT_TRUE(g.estvalide());
  EXPECT_EQ(g.getnbdir(), 6);
  EXPECT_EQ(g.getdemi(), 3);
  EXPECT_EQ(g.getcote(), 20);
  verifie(g, v, 6, true);
  EXPECT_EQ(g.givevec(6), nullptr);
  EXPECT_EQ(g.posicheminx("A2B"), 50);  // through the path grammar: repeats allowed
  EXPECT_EQ(g.posicheminy("A2B:AF"), 17);
  g.setbase(6, 40);
  EXPECT_EQ(g.posicheminy("B"), 35);
  g.setangle(90);
  EXPECT_EQ(g.givevec(0)->x, 0);
  EXPECT_EQ(g.givevec(0)->y, 40);
}

TEST(Geometrie, SquareBase) {
  clagravec g;
  g.setbaserec(6, 10);
  EXPECT_FALSE(g.estvalide());
  EXPECT_TRUE(g.estcarre());
  const attendu a0[] = {{20, 0}, {10, 10}, {-10, 10}, {-20, 0}, {-10, -10}, {10, -10}};
  verifie(g, a0, 6, false);
  EXPECT_EQ(g.posicheminx("AB:AF"), 30);  // the reading stops at ":"
  EXPECT_EQ(g.posicheminx("A 0B"), 30);   // blanks and "0" are passed over
  EXPECT_EQ(g.posicheminx("AbZ?B"), 40);  // so is whatever names no vector
  g.setangle(90);
  const attendu a90[] = {{0, 20}, {-10, 10}, {-10, -10}, {0, -20}, {10, -10}, {10, 10}};
  verifie(g, a90, 6, false);
  // The direction vectors keep the side of the last lattice base.
  EXPECT_EQ(g.reulaty(0), 20);

  // Fewer than six directions still give the six square vectors.
  g.setbaserec(4, 10);
  EXPECT_EQ(g.getnbdir(), 4);
  verifie(g, a90, 6, false);
  g.setbaserec(-1, 10);
  verifie(g, a90, 6, false);
}

TEST(Geometrie, EqualAngles) {
  clagravec g;
  g.setbase(4, 10);
  EXPECT_FALSE(g.estvalide());
  const attendu v[] = {{10, 0}, {0, 10}, {-10, 0}, {0, -10}};
  verifie(g, v, 4, true);
  EXPECT_EQ(g.givevec(4), nullptr);
  EXPECT_EQ(g.posicheminx("AAB"), 20);
  EXPECT_EQ(g.posicheminy("AAB"), 10);
  EXPECT_EQ(g.posicheminx("AAE"), 20);  // E names no vector of four
  g.setangle(90);
  const attendu t[] = {{0, 10}, {-10, 0}, {0, -10}, {10, 0}};
  verifie(g, t, 4, true);
  // With many directions the letters go on past Z: a byte above 127 names
  // the record whose letter it is, on every compiler.
  g.setbase(200, 100);
  ASSERT_EQ(g.givevec(128)->nom[0], '\xC1');
  EXPECT_EQ(g.posicheminx("\xC1"), g.givevec(128)->x);
  EXPECT_EQ(g.posicheminy("A\xC1"), g.givevec(0)->y + g.givevec(128)->y);
  g.setbase(3, 20);
  const attendu trois[] = {{20, 0}, {-10, 17}, {-10, -17}};
  g.setangle(0);
  verifie(g, trois, 3, true);
}

TEST(Geometrie, ClearedGeometryHasNoTable) {
  clagravec g;
  g.setbase(6, 30);
  g.clear();
  EXPECT_EQ(g.getnbdir(), 0);
  EXPECT_EQ(g.givevec(0), nullptr);
  EXPECT_EQ(g.getcote(), 30);
  g.setangle(60);
  EXPECT_EQ(g.givevec(0), nullptr);
  EXPECT_EQ(g.posicheminx("AB"), 0);
  EXPECT_EQ(g.posicheminy("AB"), 0);
  g.setbase(0, 10);
  EXPECT_EQ(g.posicheminx("AB"), 0);
  g.setbase(-5, 10);
  EXPECT_EQ(g.givevec(0), nullptr);
}

TEST(Geometrie, HexagonHelpers) {
  clagravhexa g;
  g.setbase(6, 30);
  g.forhexa();
  EXPECT_TRUE(g.esthexa());
  hvpoint p[19];
  ASSERT_EQ(g.givesixcentres(p, 100, 200), 6);
  // The centroids of the six triangles, y up.
  EXPECT_EQ(p[0].x, 115);
  EXPECT_EQ(p[0].y, 208);
  EXPECT_EQ(p[0].x - 100, g.relatcentx(1));
  EXPECT_EQ(p[0].y - 200, g.relatcenty(1));
  EXPECT_EQ(p[5].x - 100, g.relatcentx(0));
  EXPECT_EQ(p[5].y - 200, g.relatcenty(0));
  EXPECT_EQ(g.givesixtriangles(p, 0, 0), 4);
  EXPECT_EQ(g.givehexacontour(p, 0, 0), 7);
  EXPECT_EQ(g.givehexadiacontour(p, 0, 0), 12);
}
