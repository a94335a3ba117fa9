// hvliste: items in one text, each followed by a comma.
#include "hvitemtexte.h"

#include <gtest/gtest.h>

#include <string>

#include "heaptext.h"
#include "hvtexte.h"

TEST(Hvliste, BuildingAndPopping) {
  hvliste l;
  l.listinit("a,b");
  // A missing last comma is added, so that each item ends with one.
  EXPECT_STREQ(l.adr(), "a,b,");
  l.add("c");
  EXPECT_STREQ(l.adr(), "a,b,c,");
  l.push("z");
  EXPECT_STREQ(l.adr(), "z,a,b,c,");
  // Not added, because b is already there in the other case.
  l.addone("B");
  l.addone("d");
  l.listadd("e, f");
  EXPECT_STREQ(l.adr(), "z,a,b,c,d,e, f,");
  EXPECT_EQ(l.effectif(), 7);
  EXPECT_EQ(l.len(), 15);
  // Items count from 1 and keep their spaces; numbers outside the list give an empty text.
  EXPECT_EQ(heaptext(l.get(7)), " f");
  EXPECT_EQ(heaptext(l.get(8)), "");
  EXPECT_EQ(heaptext(l.get(0)), "");
  l.listinit("x,y,");
  EXPECT_EQ(heaptext(l.pop()), "x");
  EXPECT_STREQ(l.adr(), "y,");
  l.listinit(" x ");
  EXPECT_EQ(heaptext(l.pop()), " x ");
  EXPECT_STREQ(l.adr(), "");
  EXPECT_EQ(heaptext(l.pop()), "");
  EXPECT_TRUE(l.isempty());
  l.listinit("abcdef,g");
  char buf[4];
  // The buffer takes three letters and the zero, but the whole item leaves the list, so g comes
  // next.
  l.xpopto(buf, sizeof buf);
  EXPECT_STREQ(buf, "abc");
  gstring g;
  l.gpopto(g);
  EXPECT_STREQ(g.adr(), "g");
  EXPECT_EQ(heaptext(l.getall()), "");
}

TEST(Hvliste, MembershipAndRemoval) {
  hvliste l;
  l.listinit("a,b");
  EXPECT_TRUE(l.trouvexact("B"));
  EXPECT_FALSE(l.trouvexact(""));
  // A text with a comma is not one item, although it occurs in the list.
  EXPECT_FALSE(l.trouvexact("a,b"));
  EXPECT_FALSE(l.trouvexact("c"));
  // Whole items are compared, ignoring case and leading spaces, and only the first match goes:
  // "a,b,a," without A keeps its last a.
  struct cas {
    const char *avant, *retire, *apres;
  } table[] = {
      {"a,b,c,", "b", "a,c,"}, {"a,b,", "a", "b,"},  {"a,b,a,", "A", "b,a,"}, {"ab,b", "b", "ab,"},
      {"  a,b,", "a", "b,"},   {"a,b,", "", "a,b,"}, {"a,b,", "x", "a,b,"},   {"bb,b,", "b", "bb,"},
  };
  for (const cas &c : table) {
    l.listinit(c.avant);
    l.remove(c.retire);
    EXPECT_STREQ(l.adr(), c.apres) << c.avant << " - " << c.retire;
  }
}

TEST(Hvliste, OrderAndMerging) {
  hvliste l, o;
  l.listinit("b,A,a,");
  l.trialpha();
  EXPECT_STREQ(l.adr(), "a,A,b,");
  // 2 means that the first item sorts before the second, 1 after it, and 0 that they differ at
  // most in case.
  EXPECT_EQ(l.glicomp(1, 3), 2);
  EXPECT_EQ(l.glicomp(3, 1), 1);
  EXPECT_EQ(l.glicomp(1, 2), 0);
  l.gliswap(1, 3);
  EXPECT_STREQ(l.adr(), "b,A,a,");
  o.listinit("x");
  l.mergeclean(o);
  // Merging a list with itself must neither double nor empty it, though o above is emptied.
  l.mergeclean(l);
  EXPECT_STREQ(l.adr(), "b,A,a,x,");
  EXPECT_TRUE(o.isempty());
  l.scratch();
  EXPECT_EQ(l.adr(), nullptr);
  EXPECT_EQ(l.effectif(), 0);
  // After scratch the text pointer is null, and add has to start a new text from there.
  l.add("again");
  EXPECT_STREQ(l.adr(), "again,");
}
