/*
 * Pins down by example how texts holding comma-separated fields are popped, counted, sorted,
 * edited and searched, and how texts are replaced. Most tests run a table of inputs and expected
 * results. The popping functions shorten their argument, so a test copies each literal into a
 * writable buffer and then checks both the value returned and the text left behind. Results on the
 * heap are compared through heaptext.
 */
#include "hvvirgule.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "heaptext.h"

TEST(CommaPop, DepilemotWalksTheList) {
  char buf[] = " a , b ,c,";
  char dst[sizeof buf];
  const char *fields[] = {"a", "b", "c", ""};
  const char *rests[] = {"b ,c,", "c,", "", ""};
  // The fourth round pops from a text that is already empty: field and rest are both empty, so the
  // comma after c opens no further field.
  for (int i = 0; i < 4; i++) {
    depilemot(dst, buf);
    EXPECT_STREQ(dst, fields[i]);
    EXPECT_STREQ(buf, rests[i]);
  }
}

TEST(CommaPop, Variants) {
  // The bkeep forms leave the blank after the comma in the rest, and keepall also keeps the blanks
  // around the field. Upper case applies to ASCII letters only, so 0xE9 passes unchanged. The
  // literal is split after \xE9 because a following b would be read as another hex digit.
  struct {
    void (*pop)(char *, char *);
    const char *in, *field, *rest;
  } cas[] = {
      {depilemotbkeep, "x, y", "x", " y"},
      {depilemot, "x, y", "x", "y"},
      {depilumotbkeep,
       " a\xE9"
       "b , c",
       "A\xE9"
       "B",
       " c"},
      {depilumot, "ab , c", "AB", "c"},
      {depilemotbkeepall, " a , b", " a ", " b"},
      {depilemot, "   ,b", "", "b"},
      {depilemot, "abc", "abc", ""},
      {depilemot, "", "", ""},
  };
  for (auto &c : cas) {
    char buf[32], dst[32];
    std::strcpy(buf, c.in);
    c.pop(dst, buf);
    EXPECT_STREQ(dst, c.field) << c.in;
    EXPECT_STREQ(buf, c.rest) << c.in;
  }
}

TEST(CommaPop, HeapVariants) {
  struct {
    char *(*pop)(char *);
    const char *in, *field, *rest;
  } cas[] = {
      {heapdepilemotbkeep, "x, y", "x", " y"},
      {heapdepilemot, " x , y", "x", "y"},
      {heapdepilumotbkeep, "ab, y", "AB", " y"},
      {heapdepilumot, "ab, y", "AB", "y"},
  };
  for (auto &c : cas) {
    char buf[32];
    std::strcpy(buf, c.in);
    EXPECT_EQ(heaptext(c.pop(buf)), c.field) << c.in;
    EXPECT_STREQ(buf, c.rest) << c.in;
  }
  // With ';' as separator the comma is an ordinary character, and the blank after the separator
  // stays in the rest.
  char b5[] = " a ; b,c";
  EXPECT_EQ(heaptext(heapdepilautre(b5, ';')), "a");
  EXPECT_STREQ(b5, " b,c");
}

TEST(CommaPop, Depilint) {
  // Each minus flips the sign, so "--5" gives 5, and blanks may stand between sign and digits. A
  // plus is not accepted and gives 0. 4294967297 is 2^32 + 1, hence 1.
  struct {
    const char *in;
    int32_t v;
  } cas[] = {{"12ab", 12}, {" - 7", -7}, {"--5", 5},   {"+5", 0},        {"", 0},
             {"x3", 0},    {"-", 0},     {" 42 ", 42}, {"4294967297", 1}};  // wraps
  for (auto &c : cas) {
    char buf[32];
    std::strcpy(buf, c.in);
    EXPECT_EQ(depilint(buf), c.v) << c.in;
  }
  char buf[] = "12,3";
  EXPECT_EQ(depilint(buf), 12);
  EXPECT_STREQ(buf, "3");
  EXPECT_EQ(depilint(buf), 3);
  EXPECT_STREQ(buf, "");
}

TEST(CommaPop, OtherConversions) {
  char f[] = " 2.5 , x";
  EXPECT_FLOAT_EQ(depilefloat(f), 2.5f);
  EXPECT_STREQ(f, "x");
  char g[] = " Oui ,b";
  EXPECT_TRUE(depilugal(g, "OUI"));
  EXPECT_FALSE(depilugal(g, "c"));
  // recupint needs no comma: it takes the digits and leaves the text from the first other
  // character on. It knows no sign, so "-5" gives 0 and stays whole.
  char r[] = "  123abc";
  EXPECT_EQ(recupint(r), 123);
  EXPECT_STREQ(r, "abc");
  char s[] = "-5";
  EXPECT_EQ(recupint(s), 0);
  EXPECT_STREQ(s, "-5");
}

TEST(CommaFields, CountsAndOffsets) {
  // A comma closes a field rather than opening one, so "a,b," counts 2 like "a,b", and a blank
  // tail after the last comma adds nothing.
  struct {
    const char *t;
    short n;
  } nb[] = {{"a,b,", 2}, {"a,b", 2}, {"a,,b", 3}, {",", 1}, {"", 0}, {"   ", 0}, {"a, ", 1}};
  for (auto &c : nb) EXPECT_EQ(nbdepilable(c.t), c.n) << "'" << c.t << "'";
  EXPECT_EQ(hvstrlenvg("abc,d"), 3);
  EXPECT_EQ(hvstrlenvg("abc"), 3);
  // Offsets count from 0: "ab," and "cd," take 3 characters each, so field 3 starts at 6. A field
  // past the end gives the text length, 7, which is why pdebchamp then yields an empty text.
  EXPECT_EQ(idebchamp(1, "ab,cd,e"), 0);
  EXPECT_EQ(idebchamp(3, "ab,cd,e"), 6);
  EXPECT_EQ(idebchamp(5, "ab,cd,e"), 7);
  EXPECT_STREQ(pdebchamp(2, "ab,cd,e"), "cd,e");
  EXPECT_STREQ(pdebchamp(9, "ab,cd,e"), "");
  // Comma positions count from 1, which leaves 0 free to mean that there is no such comma.
  EXPECT_EQ(posivirgule(2, "ab,cd,e"), 6);
  EXPECT_EQ(posivirgule(3, "ab,cd,e"), 0);
  EXPECT_EQ(posivirgule(0, "ab,cd,e"), 0);
}

TEST(CommaFields, Dummydepile) {
  struct {
    short n;
    const char *r;
  } cas[] = {{2, " c"}, {5, ""}, {0, "a, b, c"}, {-1, "a, b, c"}, {1, " b, c"}};
  for (auto &c : cas) {
    char t[] = "a, b, c";
    dummydepile(t, c.n);
    EXPECT_STREQ(t, c.r) << c.n;
  }
}

TEST(CommaLists, Edits) {
  char t[] = "a,bb,ccc";
  listechange(t, 3, 1);
  EXPECT_STREQ(t, "ccc,bb,a");
  listechange(t, 1, 2);
  EXPECT_STREQ(t, "bb,ccc,a");
  listechange(t, 2, 4);  // no fourth field
  EXPECT_STREQ(t, "bb,ccc,a");
  listechange(t, 0, 2);
  EXPECT_STREQ(t, "bb,ccc,a");
  // The blank after the last comma goes with it, and a text without a final comma is left alone.
  char u[] = "a,b, ";
  sansvirgufin(u);
  EXPECT_STREQ(u, "a,b");
  sansvirgufin(u);
  EXPECT_STREQ(u, "a,b");
}

TEST(CommaLists, SortFields) {
  // A final comma is kept only where the input had one, and an empty field sorts before the
  // others.
  struct {
    const char *in, *out;
  } cas[] = {
      {"b,A,a,", "A,a,b,"},  // equal fields keep their order
      {"b,a", "a,b"},
      {"ab,a,", "a,ab,"},
      {"b,\xE9,a,", "\xE9,a,b,"},  // signed bytes: 0xE9 first
      {"c,,b", ",b,c"},
      {"", ""},
  };
  for (auto &c : cas) {
    char t[32];
    std::strcpy(t, c.in);
    triliste(t);
    EXPECT_STREQ(t, c.out) << c.in;
  }
}

TEST(CommaLists, MembershipAndAppending) {
  // The text must begin with the field, and the first such field wins: GRID at 2, although g at 3
  // fits too.
  EXPECT_EQ(debuliqui("  grid=3", "size,GRID,g"), 2);
  EXPECT_EQ(debuliqui("abc", "x,,y"), 2);  // an empty field matches
  EXPECT_EQ(debuliqui("abc", "x,y"), 0);
  EXPECT_TRUE(dansliste("a, Bc ,d", "bC"));
  EXPECT_FALSE(dansliste("a,,b", ""));
  char *p = heapnewvide();
  EXPECT_EQ(enlister(&p, "x"), 1);
  EXPECT_EQ(enlister(&p, "y"), 1);
  EXPECT_EQ(enlister(&p, "X"), 0);
  EXPECT_STREQ(p, "x,y,");
  // concaliste trims both sides and puts exactly one comma between them, or none when the list was
  // blank.
  heapchange(&p, "a ");
  concaliste(&p, "  b ");
  EXPECT_STREQ(p, "a,b");
  heapchange(&p, "a, ");
  concaliste(&p, "b");
  EXPECT_STREQ(p, "a,b");
  heapchange(&p, " ");
  concaliste(&p, " b");
  EXPECT_STREQ(p, "b");
  deletechaine(p);
}

TEST(Replacement, HeapTexts) {
  // The search ignores case and resumes after the inserted text. An empty search text changes
  // nothing.
  struct {
    const char *t, *old, *nw, *all, *one;
  } cas[] = {
      {"a#b#", "#", "##", "a##b##", "a##b#"}, {"XyX", "x", "-", "-y-", "-yX"},
      {"aaa", "a", "aa", "aaaaaa", "aaaa"},  // no endless growth
      {"abc", "", "z", "abc", "abc"},         {"abc", "q", "z", "abc", "abc"},
      {"abab", "ab", "", "", "ab"},
  };
  for (auto &c : cas) {
    char *p = heapnew(c.t);
    heapreplaceall(&p, c.old, c.nw);
    EXPECT_EQ(heaptext(p), c.all) << c.t;
    p = heapnew(c.t);
    heapreplaceone(&p, c.old, c.nw);
    EXPECT_EQ(heaptext(p), c.one) << c.t;
    EXPECT_EQ(heaptext(heapremplacun(c.t, c.old, c.nw)), c.one);
  }
}

TEST(Replacement, CallerBuffers) {
  char t[32] = "xzzyZZ";
  // Three characters for two are refused and the text stays as it was; xreplace is given no buffer
  // size.
  EXPECT_FALSE(xreplace(t, 2, "zz", "abc"));
  EXPECT_STREQ(t, "xzzyZZ");
  EXPECT_TRUE(xreplace(t, 2, "zz", "a"));
  EXPECT_STREQ(t, "xaya");
  char u[32] = "#-#-#";
  xreplacelgok(u, 0, "#", "12");  // n <= 1 means one
  EXPECT_STREQ(u, "12-#-#");
  xreplacelgok(u, 5, "#", "#3");  // replacements are not searched again
  EXPECT_STREQ(u, "12-#3-#3");
  // The first replacement gives "a123b#", 7 bytes with the terminator. The second would need 9 of
  // the 8, so the call returns false but keeps the first.
  char small[8] = "a#b#";
  EXPECT_FALSE(xreplacelgokmax(small, sizeof small, 2, "#", "123"));
  EXPECT_STREQ(small, "a123b#");
  EXPECT_TRUE(xreplacelgokmax(small, sizeof small, 2, "#", "1"));
  EXPECT_STREQ(small, "a123b1");
}

TEST(Replacement, Plural) {
  char a[] = "1 grille(s)";
  psptonombreux(a, 1);
  EXPECT_STREQ(a, "1 grille");
  // Every "(s)" is treated, even one standing alone; the text can only get shorter, so it fits its
  // array.
  char b[] = "2 grille(s) (s)";
  psptonombreux(b, 2);
  EXPECT_STREQ(b, "2 grilles s");
}
