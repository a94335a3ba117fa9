/*
 * Checks a string class that owns a heap text, and the free functions that fill such a string.
 * Most tests carry one object through many calls, so each expectation rests on the text left by
 * the lines before it, and their order matters. A recurring case is an argument that points into
 * the string's own text, which must be read before the old block is released. Counts and positions
 * are 16-bit and positions start at 1, so negative, zero and oversized values are tried as well.
 */
#include "gstring.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "heaptext.h"
#include "hvnombre.h"

TEST(Gstring, LifecycleAndNullText) {
  gstring s;
  EXPECT_STREQ(s.adr(), "");
  s.set("abc");
  // scratch leaves a null address where clear leaves an empty text; the length and emptiness
  // queries must cope with both.
  s.scratch();
  EXPECT_EQ(s.adr(), nullptr);
  EXPECT_EQ(s.len(), 0);
  EXPECT_TRUE(s.isempty());
  EXPECT_FALSE(s.notempty());
  s.cat("x");  // set, cat and clear still work after scratch
  EXPECT_STREQ(s.adr(), "x");
  s.scratch();
  s.clear();
  EXPECT_STREQ(s.adr(), "");
  // Null pieces count as empty ones and do not stop the pieces after them.
  s.set(nullptr, "a", nullptr);
  EXPECT_STREQ(s.adr(), "a");
}

TEST(Gstring, SetAndCatOnOwnText) {
  gstring s;
  s.set("ab");
  s.set(s.adr());
  EXPECT_STREQ(s.adr(), "ab");
  s.cat(s.adr());
  EXPECT_STREQ(s.adr(), "abab");
  // Both outer pieces lie in the block being replaced: "abab", then "-", then "ab" from offset 2.
  s.set(s.adr(), "-", s.adr() + 2);
  EXPECT_STREQ(s.adr(), "abab-ab");
  s.cat("1", "2", "3");
  EXPECT_STREQ(s.adr(), "abab-ab123");
  gstring t;
  t.gset(s);
  EXPECT_STREQ(t.adr(), "abab-ab123");
  // Zero picks the second text and non-zero the first; catselon chooses the same way but appends.
  t.setselon(0, "yes", "no");
  EXPECT_STREQ(t.adr(), "no");
  t.catselon(1, "+", "-");
  EXPECT_STREQ(t.adr(), "no+");
  // The operations that take a text all build before they free.
  EXPECT_STREQ(t.setrepet(2, t.adr()), "no+no+");
  // Position 2 and length 3 in "no+no+" give "o+n".
  EXPECT_STREQ(t.setmid(t.adr(), 2, 3), "o+n");
  // The replacement points into the text being changed: in "o+n" it is "+n", which gives "o++n".
  EXPECT_STREQ(t.replaceall("n", t.adr() + 1), "o++n");
  EXPECT_STREQ(t.setxdiese(t.adr(), 1), "o++n");
}

TEST(Gstring, AffectAndSetmange) {
  gstring s;
  // affect takes over the heap block itself, so the caller must not free it afterwards.
  s.affect(heapnew("own"));
  EXPECT_STREQ(s.adr(), "own");
  s.affect(s.adr());  // adopting its own text changes nothing
  EXPECT_STREQ(s.adr(), "own");
  struct {
    short n;
    const char *got, *left;
  } cas[] = {{4, "abcd", "ef"}, {0, "", "abcdef"}, {10, "abcdef", ""}, {-3, "", "abcdef"}};
  for (auto &c : cas) {
    // A fresh buffer for each row, since setmange removes from it the characters it hands to s.
    // The count is held to what is there: 10 takes all six, -3 takes none.
    char buf[] = "abcdef";
    s.set("old");
    s.setmange(buf, c.n);
    EXPECT_STREQ(s.adr(), c.got) << c.n;
    EXPECT_STREQ(buf, c.left) << c.n;
  }
}

TEST(Gstring, RepeatsAndSequences) {
  gstring s;
  EXPECT_STREQ(s.setrepet(3, "ab"), "ababab");
  EXPECT_STREQ(s.setrepet(-1, "ab"), "");
  EXPECT_STREQ(s.setrepet(2, 'x'), "xx");
  EXPECT_STREQ(s.setrepet(2, char(0)), "");
  EXPECT_STREQ(s.setsuite(65, 67), "ABC");
  EXPECT_STREQ(s.setsuite(67, 65), "CBA");
  EXPECT_STREQ(s.setsuite(321, 322), "AB");        // low 8 bits
  EXPECT_STREQ(s.setsuite(254, 258), "\xFE\xFF");  // code 256 ends the text
  // The widest range a short allows has to come to an end: a 16-bit counter cannot pass 32767 to
  // stop the loop.
  EXPECT_EQ(s.setsuite(-32768, 32767) - s.adr(), 0);
  EXPECT_EQ(s.len(), 0);  // -32768 has low 8 bits 0
}

TEST(Gstring, Templates) {
  gstring s;
  zonused = 0;
  EXPECT_STREQ(s.setxdiese("Grid #", 7), "Grid 7");
  EXPECT_STREQ(s.setxdiese("none", 7), "none");
  EXPECT_STREQ(s.setxdiese("#-#", 1, 2), "1-2");
  EXPECT_STREQ(s.setxdiese("#", -5), "-5");
  // Numbers fill the '#' marks from left to right; one without a mark is dropped, as is the 7 for
  // "none".
  EXPECT_STREQ(s.setxdiese("n#", 4, 5), "n4");
  EXPECT_STREQ(s.setxdiese("#x#", -32768, 32767), "-32768x32767");
  s.set("Grid #");
  EXPECT_STREQ(s.setxdiese(s.adr(), 3), "Grid 3");
  s.set("# of #");
  // Each call changes just the first mark, so the second call finds the one that is left: "1 of
  // #", then "1 of 9".
  s.replaceone("#", vi(1));
  s.replaceone("#", vi(9));
  EXPECT_STREQ(s.adr(), "1 of 9");
}

TEST(Gstring, Replace) {
  gstring s;
  s.set("XyX");
  // The search ignores case, so "x" replaces both capitals and leaves the y as it is.
  EXPECT_STREQ(s.replaceall("x", "-"), "-y-");
  s.set("aaa");
  // Inserted text is not searched again; otherwise replacing "a" by "aa" would not end.
  EXPECT_STREQ(s.replaceall("a", "aa"), "aaaaaa");
  s.set("abc");
  EXPECT_STREQ(s.replaceone("", "z"), "abc");
  EXPECT_STREQ(s.replaceone("B", "zz"), "azzc");
}

TEST(Gstring, PaddingAndAppending) {
  gstring s;
  s.set("abc");
  EXPECT_STREQ(s.padding(5), "abc  ");
  s.set("abcdef");
  // A text already longer than the width is left whole, not cut.
  EXPECT_STREQ(s.padding(5), "abcdef");
  s.set("ab");
  // The first character of "-x" is the filler.
  EXPECT_STREQ(s.paddingcara("-x", 4), "ab--");
  EXPECT_STREQ(s.addncarac(2, '.'), "ab--..");
  EXPECT_STREQ(s.addncarac(-2, '.'), "ab--..");
  s.set("ab");
  // The length is cut to what remains after position 2, so 5 yields "yz". A start past the end or
  // a zero length adds nothing.
  EXPECT_STREQ(s.catmid("xyz", 2, 5), "abyz");
  EXPECT_STREQ(s.catmid("xyz", 4, 1), "abyz");
  EXPECT_STREQ(s.catmid("xyz", 1, 0), "abyz");
  EXPECT_STREQ(s.catmid(s.adr(), 1, 2), "abyzab");
  EXPECT_STREQ(s.setmid("hello", 2, 3), "ell");
  // 40000 exceeds the 16-bit maximum of 32767 and would wrap to -25536, making the text look
  // shorter than 10.
  std::string longue(40000, 'a');
  s.set(longue.c_str());
  s.padding(10);  // a text beyond 16 bits is never padded by a wrapped count
  EXPECT_EQ(s.len(), 40000);
}

TEST(Gstring, Areas) {
  gstring s;
  s.set("ab");
  s.addarea(3);
  EXPECT_STREQ(s.adr(), "ab");
  std::strcat(s.adr(), "cde");  // three spare bytes and the terminator
  EXPECT_STREQ(s.adr(), "abcde");
  // setarea drops the text and gives room for four characters and a terminator, whereas addarea
  // keeps the text in front of the new room.
  s.setarea(4);
  EXPECT_STREQ(s.adr(), "");
  std::strcpy(s.adr(), "wxyz");
  EXPECT_EQ(s.len(), 4);
  s.addarea(-5);
  EXPECT_STREQ(s.adr(), "wxyz");
}

TEST(Gstring, PopFields) {
  gstring s;
  char buf[] = " a , b,c";
  // Takes the text up to the first comma, trims it, and cuts it from the buffer along with the
  // comma and the blanks after it.
  s.depilefrom(buf);
  EXPECT_STREQ(s.adr(), "a");
  EXPECT_STREQ(buf, "b,c");
  char one[] = "abc";
  // With no comma the whole buffer is taken, here in capitals, and an emptied buffer goes on
  // giving empty fields.
  s.depilufrom(one);
  EXPECT_STREQ(s.adr(), "ABC");
  EXPECT_STREQ(one, "");
  s.depilefrom(one);
  EXPECT_STREQ(s.adr(), "");
}

TEST(Gstring, QueriesAndTrims) {
  gstring s;
  s.set("  Lng=fr  ");
  // Leading blanks and case are ignored, which is why this holds before ltrim has run.
  EXPECT_TRUE(s.debut("LNG="));
  EXPECT_TRUE(s.debut(""));
  EXPECT_STREQ(s.ltrim(), "Lng=fr  ");
  EXPECT_STREQ(s.rtrim(), "Lng=fr");
  EXPECT_TRUE(s.uqual("LNG=FR"));
  EXPECT_EQ(s.cara(1), 'L');
  EXPECT_EQ(s.cara(0), 0);
  EXPECT_EQ(s.cara(short(s.len() + 1)), 0);
  s.set("abcdef");
  // The window covers positions 0 to 2; position 0 lies before the text, so two characters remain.
  EXPECT_EQ(heaptext(s.substring(0, 3)), "ab");
  EXPECT_EQ(heaptext(s.substring(5, 10)), "ef");
  EXPECT_EQ(heaptext(s.substring(7, 1)), "");
  EXPECT_EQ(heaptext(s.substring(2, -1)), "");
  EXPECT_EQ(heaptext(s.gdup()), "abcdef");
  gstring t;
  t.set("t");
  // The address is kept to show that the blocks change owner without the texts being copied.
  const char *ps = s.adr();
  swapgstring(s, t);
  EXPECT_EQ(t.adr(), ps);
  EXPECT_STREQ(s.adr(), "t");
}

TEST(GstringFree, FillFunctions) {
  gstring g;
  g.set("ab");
  EXPECT_STREQ(dans(g, g.adr(), "c"), "abc");
  EXPECT_STREQ(dans(g, "x", g.adr(), "y"), "xabcy");
  EXPECT_STREQ(dans(g, "1", "2", "3", g.adr()), "123xabcy");
  char t[] = "pq";
  // Moves the first character of t to the end of g, shortening t; an empty t leaves both
  // unchanged.
  catpremier(g, t);
  EXPECT_STREQ(g.adr(), "123xabcyp");
  EXPECT_STREQ(t, "q");
  char vide[] = "";
  catpremier(g, vide);
  EXPECT_STREQ(g.adr(), "123xabcyp");
  g.set("ab");
  // Pads with blanks so that the mark starts in column 5. When the text already reaches past the
  // column, the mark is appended directly.
  EXPECT_STREQ(colomarque(g, 5, "x"), "ab  x");
  EXPECT_STREQ(colomarque(g, 2, "y"), "ab  xy");
  // Leading blanks are brought to exactly the count given, by removing or adding. A negative count
  // leaves g as it was, so "q" is ignored below.
  EXPECT_STREQ(fixeblancsdeb(g, 2, "   a"), "  a");
  EXPECT_STREQ(fixeblancsdeb(g, 2, "zz"), "  zz");
  EXPECT_STREQ(fixeblancsdeb(g, 2, g.adr()), "  zz");
  EXPECT_STREQ(fixeblancsdeb(g, 0, g.adr()), "zz");
  EXPECT_STREQ(fixeblancsdeb(g, -1, "q"), "zz");
  EXPECT_STREQ(accolascii(g, "AB"), "{65,66,0}");
  // The byte is written as unsigned, 255 and not -1, and a closing 0 follows even for an empty
  // text.
  EXPECT_STREQ(accolascii(g, "\xFF"), "{255,0}");
  EXPECT_STREQ(accolascii(g, ""), "{0}");
}
