// The view over a caller's array of short integers: index ranges, the
// empty-slot rules of adding and removing, sorting and shuffling.
#include "shortabunedim.h"

#include "gstring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

namespace {

// A view over its own array, filled from a list.
struct vuesur {
  // The view points into this vector's storage, so the vector must not be resized while the view
  // is in use.
  std::vector<short> t;
  shortabunedim v;
  explicit vuesur(std::vector<short> init, short first = 0) : t(std::move(init)) {
    // The last index is inclusive: three values from 0 give 0 to 2, and an empty list gives 0 to
    // -1, a range of count 0.
    v.setontab(first, static_cast<short>(first + t.size() - 1), t.data());
  }
};

}  // namespace

TEST(Shortabunedim, IndexRanges) {
  short t[5] = {10, 20, 30, 40, 50};
  shortabunedim v;
  EXPECT_EQ(v.count, 0);
  EXPECT_EQ(v.tab, nullptr);
  // Given a count, the view runs from 0 to count - 1; given two indices, it runs from the first to
  // the last inclusive, so 1 to 5 also covers five slots.
  v.setontab(5, t);
  EXPECT_EQ(v.first, 0);
  EXPECT_EQ(v.last, 4);
  EXPECT_EQ(v.count, 5);
  v.setontab(1, 5, t);
  EXPECT_EQ(v.count, 5);
  EXPECT_EQ(v.getval(1), 10);
  EXPECT_EQ(v.getval(5), 50);
  // Reading outside the range gives 0, and the writes to 9 and 0 below are ignored.
  EXPECT_EQ(v.getval(0), 0);
  EXPECT_EQ(v.getval(9), 0);
  v.setval(9, 7);
  v.setval(0, 7);
  v.setval(2, 21);
  EXPECT_EQ(t[1], 21);
  // rangxi answers with an index and rangun with a position counted from 1; they agree here only
  // because the view starts at 1.
  EXPECT_EQ(v.rangxi(30), 3);
  EXPECT_EQ(v.rangun(30), 3);

  v.setontab(4, 2, t);  // an empty range
  EXPECT_EQ(v.count, 0);
  // Clearing an empty range must write nothing, although the view was handed a real array: t[0]
  // still holds 10 below.
  v.raz();
  v.setontab(0, t);
  EXPECT_EQ(v.count, 0);
  EXPECT_EQ(t[0], 10);

  // Attaches the view and zeroes just its three slots, so the fourth value, 40, survives.
  v.setraztab(3, t);
  EXPECT_EQ(t[0], 0);
  EXPECT_EQ(t[2], 0);
  EXPECT_EQ(t[3], 40);
}

TEST(Shortabunedim, RangxiAndRangunOnAViewFromZero) {
  vuesur s({4, 5, 6});
  EXPECT_EQ(s.v.rangxi(4), 0);  // found in slot 0
  EXPECT_EQ(s.v.rangxi(9), 0);  // absent
  EXPECT_EQ(s.v.rangun(4), 1);
  EXPECT_EQ(s.v.rangun(9), 0);
  EXPECT_TRUE(s.v.existe(6));
  EXPECT_FALSE(s.v.existe(0));
}

TEST(Shortabunedim, AddoneAndAdd) {
  // addone walks from the front and stops at the value itself or at the first empty slot,
  // whichever comes first. In {3, 0, 7, 0} the empty slot comes before the 7, so a second 7 is
  // written; a full array stays unchanged.
  struct cas {
    std::vector<short> avant, apres;
  } table[] = {
      {{3, 7, 0, 0}, {3, 7, 0, 0}},
      {{3, 0, 7, 0}, {3, 7, 7, 0}},
      {{3, 4}, {3, 4}},
  };
  for (const cas &c : table) {
    vuesur s(c.avant);
    s.v.addone(7);
    EXPECT_EQ(s.t, c.apres);
  }
  vuesur s({3, 7, 0, 0});
  // Unlike addone, add does not look for the value first, so 7 appears twice.
  s.v.add(7);
  EXPECT_EQ(s.t, (std::vector<short>{3, 7, 7, 0}));
  vuesur plein({1, 2});
  plein.v.add(7);
  EXPECT_EQ(plein.t, (std::vector<short>{1, 2}));
}

TEST(Shortabunedim, Removals) {
  vuesur s({3, 8, 5, 8});
  // Only the first 8 goes; the later values slide left and a 0 fills the end.
  EXPECT_TRUE(s.v.supprimuneval(8));
  EXPECT_EQ(s.t, (std::vector<short>{3, 5, 8, 0}));
  vuesur absent({3, 5});
  EXPECT_FALSE(absent.v.supprimuneval(8));
  EXPECT_EQ(absent.t, (std::vector<short>{3, 5}));

  vuesur z({0, 4, 0, 2});
  z.v.zerofin();
  EXPECT_EQ(z.t, (std::vector<short>{4, 2, 0, 0}));
  vuesur toute({2, 0, 3, 2});
  // Removing every 2 also packs the zeros to the end, so the 3 moves to the front past a slot that
  // was already empty.
  toute.v.supprimetouteval(2);
  EXPECT_EQ(toute.t, (std::vector<short>{3, 0, 0, 0}));

  // The view starts at 1, so index 2 is the second slot, and 0 and 5 below fall outside the range
  // and change nothing.
  vuesur xi({1, 2, 3, 4}, 1);
  xi.v.supprimexi(2);
  EXPECT_EQ(xi.t, (std::vector<short>{1, 3, 4, 0}));
  xi.v.supprimexi(0);
  xi.v.supprimexi(5);
  EXPECT_EQ(xi.t, (std::vector<short>{1, 3, 4, 0}));
  xi.v.supprimexi(4);  // the last slot
  EXPECT_EQ(xi.t, (std::vector<short>{1, 3, 4, 0}));
  xi.v.supprimexi(3);
  EXPECT_EQ(xi.t, (std::vector<short>{1, 3, 0, 0}));
}

TEST(Shortabunedim, PushPopAndValaudebut) {
  vuesur s({5, 6, 7});
  // pop takes the front value, shifts the rest left and leaves a 0 at the end; push is its mirror.
  EXPECT_EQ(s.v.pop(), 5);
  EXPECT_EQ(s.t, (std::vector<short>{6, 7, 0}));
  s.v.push(9);
  EXPECT_EQ(s.t, (std::vector<short>{9, 6, 7}));
  s.v.push(1);  // the last value is lost
  EXPECT_EQ(s.t, (std::vector<short>{1, 9, 6}));

  // The value found moves to the front and those before it shift right by one; an absent value
  // leaves the order alone.
  EXPECT_TRUE(s.v.valaudebut(6));
  EXPECT_EQ(s.t, (std::vector<short>{6, 1, 9}));
  EXPECT_FALSE(s.v.valaudebut(4));
  EXPECT_EQ(s.t, (std::vector<short>{6, 1, 9}));

  // A view attached to no array must bear these calls without touching its null pointer.
  shortabunedim vide;
  EXPECT_EQ(vide.pop(), 0);
  vide.push(3);
  EXPECT_FALSE(vide.valaudebut(0));
}

TEST(Shortabunedim, FillAndCount) {
  vuesur s({0, 0, 0, 0});
  s.v.croissant(-1);
  EXPECT_EQ(s.t, (std::vector<short>{-1, 0, 1, 2}));
  // 0 counts as an empty slot, so {-1, 0, 1, 2} has three values.
  EXPECT_EQ(s.v.nbnonzero(), 3);
  EXPECT_EQ(s.v.nboccur(0), 1);
  s.v.remplir(4);
  EXPECT_EQ(s.v.nboccur(4), 4);
  const short src[4] = {9, 8, 7, 6};
  s.v.copierdepuis(src);
  EXPECT_EQ(s.t, (std::vector<short>{9, 8, 7, 6}));
  s.v.inverser();
  EXPECT_EQ(s.t, (std::vector<short>{6, 7, 8, 9}));
  vuesur impair({1, 2, 3});
  impair.v.inverser();
  EXPECT_EQ(impair.t, (std::vector<short>{3, 2, 1}));
}

TEST(Shortabunedim, TribuSortsAscending) {
  struct cas {
    std::vector<short> avant, apres;
  } table[] = {
      {{4, 1, 3, 1}, {1, 1, 3, 4}},
      {{5}, {5}},
      {{2, 1}, {1, 2}},
      {{-3, 7, -32768, 32767, 0}, {-32768, -3, 0, 7, 32767}},
      {{9, 8, 7, 6, 5, 4, 3, 2, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const cas &c : table) {
    vuesur s(c.avant);
    s.v.tribu();
    EXPECT_EQ(s.t, c.apres);
  }
}

TEST(Shortabunedim, ShufflesKeepTheValues) {
  std::srand(12345);
  // Starting at 0 covers the empty view, and both odd and even counts follow.
  for (short n = 0; n <= 12; ++n) {
    std::vector<short> init;
    for (short i = 0; i < n; ++i) init.push_back(static_cast<short>(10 + i));
    vuesur a(init), b(init);
    a.v.melanger();
    b.v.melangeraout();
    std::sort(a.t.begin(), a.t.end());
    std::sort(b.t.begin(), b.t.end());
    // The initial list is ascending, so equality after sorting proves that no value was lost or
    // doubled.
    EXPECT_EQ(a.t, init) << n;
    EXPECT_EQ(b.t, init) << n;
  }
}

TEST(Shortabunedim, SmallArraysReachEveryOrder) {
  std::srand(777);
  for (short n = 2; n <= 3; ++n) {
    std::set<std::vector<short>> vus;
    // Two values have 2 orders and three have 6; with fair shuffles, 400 tries make missing one of
    // them practically impossible.
    for (int essai = 0; essai < 400; ++essai) {
      vuesur s(n == 2 ? std::vector<short>{1, 2} : std::vector<short>{1, 2, 3});
      s.v.melangeraout();
      vus.insert(s.t);
    }
    EXPECT_EQ(vus.size(), n == 2 ? 2u : 6u) << n;
  }
  std::set<std::vector<short>> grands;
  for (int essai = 0; essai < 200; ++essai) {
    vuesur s({1, 2, 3, 4, 5, 6, 7});
    s.v.melangeraout();
    grands.insert(s.t);
  }
  // Seven values have 5040 orders, so 200 fair shuffles rarely repeat; 100 is a loose bound that
  // still catches a poor shuffle.
  EXPECT_GT(grands.size(), 100u);
}

TEST(Shortabunedim, Lister) {
  gstring out;
  vuesur s({3, 0, 12});
  s.v.lister(&out);
  EXPECT_STREQ(out.adr(), "3,0,12,");
  vuesur neg({-32768, 32767});
  // The same string is reused to show that lister replaces its content instead of appending to it.
  neg.v.lister(&out);
  EXPECT_STREQ(out.adr(), "-32768,32767,");
  shortabunedim vide;
  vide.lister(&out);
  EXPECT_STREQ(out.adr(), "");
  vide.dire("rien");
}
