/*
 * Checks two families of text helpers: those that return a new heap text, read here through
 * heaptext, and those that change a buffer the caller owns, mostly run through surcopie on a copy
 * of a literal. The tests share no state and can run in any order. Sizes and positions outside the
 * text are part of what is tested: they are clamped or leave the text as it was. Positions do not
 * all count alike: heapstrover, strpoke, midinverse, xinsertn and substrok count from 1, but
 * xinverse, xinsertc and xmovebefore from 0.
 */
#include "hvheap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "heaptext.h"

TEST(HeapTexts, NullArgumentsCountAsEmpty) {
  EXPECT_EQ(heaptext(heapnew(nullptr, "a")), "a");
  EXPECT_EQ(heaptext(heapnew(nullptr)), "");
  EXPECT_EQ(heaptext(heapnew("a", nullptr, "c")), "ac");
  // A null in the middle is skipped and does not end the list, so f still arrives.
  EXPECT_EQ(heaptext(heapnew("a", "b", "c", "d", nullptr, "f")), "abcdf");
  EXPECT_EQ(heaptext(dup("xy")), "xy");
  EXPECT_EQ(hvstrlen(nullptr), 0);
}

TEST(HeapTexts, SizedTextsTreatNegativeSizesAsZero) {
  // A negative count taken as an unsigned size would become huge; it has to end as an empty text.
  EXPECT_EQ(heaptext(heapxrepeat(-2, "ab")), "");
  EXPECT_EQ(heaptext(heapxrepeat(3, "ab")), "ababab");
  EXPECT_EQ(heaptext(heapline(-1, 'x')), "");
  EXPECT_EQ(heaptext(heapline(3, 'x')), "xxx");
  EXPECT_EQ(heaptext(heapblank(2)), "  ");
  EXPECT_EQ(heaptext(heaparea(-5)), "");
  char *a = heaparea(4);
  std::strcpy(a, "abcd");  // n + 1 bytes: room for four characters
  EXPECT_EQ(heaptext(a), "abcd");
}

TEST(HeapTexts, LeftRightAndOverwrite) {
  EXPECT_EQ(heaptext(heapnewleft("abcdef", 2)), "ab");
  // Asking for more than there is gives the whole text, without padding.
  EXPECT_EQ(heaptext(heapnewleft("ab", 5)), "ab");
  EXPECT_EQ(heaptext(heapnewleft("ab", -1)), "");
  EXPECT_EQ(heaptext(heapnewleft(nullptr, 3)), "");
  EXPECT_EQ(heaptext(heapnewright("abcdef", 2)), "ef");
  EXPECT_EQ(heaptext(heapnewright("ab", 5)), "ab");
  EXPECT_EQ(heaptext(heapnewright(nullptr, 5)), "");
  // Writing starts at the second character and runs past the old end, so the result grows to four.
  EXPECT_EQ(heaptext(heapstrover("abc", 2, "XYZ")), "aXYZ");
  // Position 0 lies just before the text: X falls outside and is lost, and Y covers the a.
  EXPECT_EQ(heaptext(heapstrover("abc", 0, "XY")), "Ybc");
  EXPECT_EQ(heaptext(heapstrover("abc", -5, "XY")), "abc");
  EXPECT_EQ(heaptext(heapstrover("abcdef", 2, "X")), "aXcdef");
  EXPECT_EQ(heaptext(heapstrover("ab", 4, "X")), "ab X");  // gap filled with a space
}

TEST(HeapTexts, PointerVariables) {
  char *p = heapnew("abc");
  heapchange(&p, p);  // copy made before the old text goes
  EXPECT_STREQ(p, "abc");
  heapadd(&p, "d");
  heapadd(&p, "e", nullptr);
  heapadd(&p, "f", "g", "h");
  EXPECT_STREQ(p, "abcdefgh");
  // Leaves an empty text, not a null pointer, so p can still be read and must still be freed.
  heapraz(&p);
  EXPECT_STREQ(p, "");
  heapchaffect(&p, heapnew("own"));
  EXPECT_STREQ(p, "own");
  heapadjust(&p);
  EXPECT_STREQ(p, "own");
  deletepnullchaine(&p);
  EXPECT_EQ(p, nullptr);
  deletepnullchaine(&p);  // a null pointer is left alone
  deletechaine(nullptr);
}

TEST(HeapTexts, Concatexte) {
  // Outer spaces go from both sides and one space joins them, but only when both have something
  // left: "" and "  b " give b without a space in front.
  struct {
    const char *a, *b, *r;
  } cas[] = {{" a ", "  b", "a b"}, {"", "  b ", "b"}, {"a", "", "a"}, {"  ", " ", ""}};
  for (auto &c : cas) {
    char *p = heapnew(c.a);
    concatexte(&p, c.b);
    EXPECT_EQ(heaptext(p), c.r) << c.a << "|" << c.b;
  }
}

TEST(CallerBuffers, Queries) {
  EXPECT_TRUE(chainevide(""));
  EXPECT_TRUE(chainonvide("a"));
  EXPECT_FALSE(chainonblanc("   "));
  // One character other than a space is enough to make the text non-blank.
  EXPECT_TRUE(chainonblanc("  \t"));  // a tab is not a space
  EXPECT_EQ(lastchar(""), 0);
  EXPECT_EQ(lastchar("ab"), 'b');
  // 0xE9 is 233, and 233 - 256 = -23.
  EXPECT_EQ(lastchar("a\xE9"), -23);  // signed
  EXPECT_EQ(nbreblancsdevant("  a "), 2);
  EXPECT_STREQ(sansblancsdeb("  a "), "a ");
  const char *t = "abc";
  EXPECT_EQ(atend(t), t + 3);
}

TEST(CallerBuffers, TrimsAndCuts) {
  EXPECT_EQ(surcopie("  a b  ", hvltrim), "a b  ");
  EXPECT_EQ(surcopie("  a b  ", hvrtrim), "  a b");
  // Only the space at the end goes; the line feed before it stops the trimming.
  EXPECT_EQ(surcopie("\t a\n ", hvrtrim), "\t a\n");
  // Unlike the two trims above, this one takes out the inner spaces as well.
  EXPECT_EQ(surcopie(" a b ", hvalltrim), "ab");
  // Each run of spaces shrinks to one, also at both ends, where it does not vanish.
  EXPECT_EQ(surcopie("  a   b ", maxunblanc), " a b ");
  EXPECT_EQ(surcopie("xxaxx", [](char *b) { unleft(b, 'x'); }), "axx");
  // The text is a set of characters, not a suffix: both x go although xyz does not occur.
  EXPECT_EQ(surcopie("xxaxx", [](char *b) { unright(b, "xyz"); }), "xxa");
  EXPECT_EQ(surcopie("xxa", [](char *b) { unleft(b, ""); }), "xxa");
  EXPECT_EQ(surcopie("abc", [](char *b) { cutleft(b, 2); }), "c");
  EXPECT_EQ(surcopie("abc", [](char *b) { cutleft(b, 9); }), "");
  // A negative count cuts nothing here, whereas for keepleft below it keeps nothing.
  EXPECT_EQ(surcopie("abc", [](char *b) { cutleft(b, -1); }), "abc");
  EXPECT_EQ(surcopie("abc", [](char *b) { cutright(b, 5); }), "");
  EXPECT_EQ(surcopie("abc", [](char *b) { cutright(b, 1); }), "ab");
  EXPECT_EQ(surcopie("abc", [](char *b) { cutright(b, -1); }), "abc");
  EXPECT_EQ(surcopie("abc", [](char *b) { keepleft(b, 5); }), "abc");
  EXPECT_EQ(surcopie("abc", [](char *b) { keepleft(b, -1); }), "");
  EXPECT_EQ(surcopie("abcdef", [](char *b) { keepright(b, 2); }), "ef");
  EXPECT_EQ(surcopie("abc", [](char *b) { keepright(b, 3); }), "abc");
  EXPECT_EQ(surcopie("", [](char *b) { hvstraz(b); }), "");
}

TEST(CallerBuffers, PaddingAndFilling) {
  EXPECT_EQ(surcopie("ab", [](char *b) { xpadding(b, 4); }), "ab  ");
  // Padding only lengthens: a text already longer than the width is not cut.
  EXPECT_EQ(surcopie("abcdef", [](char *b) { xpadding(b, 4); }), "abcdef");
  EXPECT_EQ(surcopie("zz", [](char *b) { ecrispace(b, 3); }), "   ");
  EXPECT_EQ(surcopie("zz", [](char *b) { ecrispace(b, -3); }), "");
  EXPECT_EQ(surcopie("zz", [](char *b) { xcopyncarac(b, 2, 'q'); }), "qq");
  EXPECT_EQ(surcopie("zz", [](char *b) { xcopyncarac(b, -2, 'q'); }), "");
  // The length of the text is kept: from position 5 only X and Y fit, and Z is dropped.
  EXPECT_EQ(surcopie("abcdef", [](char *b) { strpoke(b, 5, "XYZ"); }), "abcdXY");
  EXPECT_EQ(surcopie("abcdef", [](char *b) { strpoke(b, 0, "XYZ"); }), "YZcdef");
  // The extra number limits how many characters are taken, here X alone.
  EXPECT_EQ(surcopie("abcdef", [](char *b) { strpoke(b, 2, 1, "XYZ"); }), "aXcdef");
  EXPECT_EQ(surcopie("abc", [](char *b) { strpoke(b, 4, "XYZ"); }), "abc");
}

// The literals are split after \xE9 because a hex escape runs on through every hex digit and would
// swallow the a that follows.
TEST(CallerBuffers, SortAndReversals) {
  // Signed bytes: 0xE9 sorts before the ASCII letters.
  EXPECT_EQ(surcopie("cb\xE9"
                     "a",
                     trichaine),
            "\xE9"
            "abc");
  EXPECT_EQ(surcopie("abc", strinverse), "cba");
  // Both ends are included and count from 1, so b to d are reversed; xinverse needs 1 and 3 for
  // the same result. An end outside the text leaves it unchanged.
  EXPECT_EQ(surcopie("abcdef", [](char *b) { midinverse(b, 2, 4); }), "adcbef");
  EXPECT_EQ(surcopie("abcdef", [](char *b) { midinverse(b, 0, 4); }), "abcdef");
  EXPECT_EQ(surcopie("abcdef", [](char *b) { midinverse(b, 2, 7); }), "abcdef");
  EXPECT_EQ(surcopie("abcdef", [](char *b) { xinverse(b, 1, 3); }), "adcbef");
  EXPECT_EQ(surcopie("abcdef", [](char *b) { xinverse(b, 1, 6); }), "abcdef");
  EXPECT_EQ(surcopie("abcdef", [](char *b) { xinverse(b, -1, 3); }), "abcdef");
  EXPECT_EQ(surcopie("abcdef", [](char *b) { xinverselong(b, 3); }), "cbadef");
}

TEST(CallerBuffers, MoveBlock) {
  // The block includes both from and to, and before refers to the text as it was before the move:
  // 3, 4, 1 puts de in front of b, and 1, 2, 5 puts bc in front of f. A before equal to the
  // length, 6, means the end.
  struct {
    const char *t;
    short from, to, before;
    const char *r;
  } cas[] = {
      {"abcdef", 3, 4, 1, "adebcf"},                                 // block moves left
      {"abcdef", 1, 2, 5, "adebcf"},                                 // block moves right
      {"abcdef", 1, 2, 6, "adefbc"},                                 // to the end
      {"abcdef", 1, 2, 3, "abcdef"},                                 // already there
      {"abcdef", 1, 2, 2, "abcdef"}, {"abcdef", 3, 2, 0, "abcdef"},  // empty block
      {"abcdef", 1, 2, 9, "abcdef"},                                 // target beyond the text
      {"abcdef", 1, 7, 0, "abcdef"},                                 // block beyond the text
  };
  for (auto &c : cas)
    EXPECT_EQ(surcopie(c.t, [&c](char *b) { xmovebefore(b, c.from, c.to, c.before); }), c.r)
        << c.from << " " << c.to << " " << c.before;
}

TEST(CallerBuffers, Insert) {
  EXPECT_EQ(surcopie("abef", [](char *b) { xinsertn(b, 3, "cd"); }), "abcdef");
  EXPECT_EQ(surcopie("ab", [](char *b) { xinsertn(b, 1, "0"); }), "0ab");
  EXPECT_EQ(surcopie("ab", [](char *b) { xinsertc(b, 2, "c"); }), "abc");
  // A position past the end appends and a negative one inserts at the start.
  EXPECT_EQ(surcopie("ab", [](char *b) { xinsertc(b, 9, "c"); }), "abc");
  EXPECT_EQ(surcopie("ab", [](char *b) { xinsertc(b, -3, "c"); }), "cab");
  EXPECT_EQ(surcopie("ab", [](char *b) { xinsertc(b, 1, ""); }), "ab");
  char small[5] = "abc";
  EXPECT_FALSE(xinsertnmax(small, sizeof small, 2, "XY"));  // would need 6 bytes
  EXPECT_STREQ(small, "abc");
  // Four characters and the closing zero fill the 5 bytes exactly. The refused call above left the
  // buffer as it was.
  EXPECT_TRUE(xinsertnmax(small, sizeof small, 2, "X"));
  EXPECT_STREQ(small, "aXbc");
}

TEST(CallerBuffers, ComposeAndCopy) {
  char out[32];
  EXPECT_STREQ(composer(out, "a"), "a");
  EXPECT_STREQ(composer(out, "a", "b"), "ab");
  EXPECT_STREQ(composer(out, "a", "b", "c", "d", "e", "f"), "abcdef");
  EXPECT_STREQ(composer(out, out, "g"), "abcdefg");  // the first text may be out itself
  char small[4];
  // Four bytes hold three characters and the zero: abcd is cut to abc, and false reports the loss.
  EXPECT_FALSE(composermax(small, sizeof small, "ab", "cd"));
  EXPECT_STREQ(small, "abc");
  EXPECT_TRUE(composermax(small, sizeof small, "a", "b", "c"));
  EXPECT_STREQ(small, "abc");

  char d[8];
  // The filler makes visible which bytes hvstrncopy writes: two letters, zeros up to the count of
  // 4 and a closing zero at d[4], where the returned pointer stands. The buffer thus needs one
  // byte more than the count.
  std::memset(d, 'z', sizeof d);
  char *end = hvstrncopy(d, 4, "ab");
  EXPECT_EQ(end, d + 4);
  EXPECT_EQ(std::string(d, d + 5), std::string("ab\0\0\0", 5));
  hvstrncopy(d, 2, "abcdef");
  EXPECT_STREQ(d, "ab");
  // The 3 counts characters without the closing zero, unlike the sizes given to composermax.
  strcopymax(d, 3, "abcdef");
  EXPECT_STREQ(d, "abc");
  strcopymax(d, 5, "ab");
  EXPECT_STREQ(d, "ab");
  copyleft(d, "xyz", 2);
  EXPECT_STREQ(d, "xy");
  // No closing zero is added, so the y of the old text remains.
  copyzochar(d, "Q", 1);
  EXPECT_STREQ(d, "Qy");
}

TEST(CallerBuffers, Substrok) {
  // Start and count are clipped to positions 1 to len. From 0, three characters reach position 2,
  // so two remain; from 5, ten shrink to positions 5 and 6. The -32768 pair would wrap to 0 if
  // added in 16 bits.
  struct {
    int32_t len;
    short start, count, rstart, rcount;
  } cas[] = {{6, 0, 3, 1, 2},
             {6, 5, 10, 5, 2},
             {6, 7, 1, 7, 0},
             {6, -32768, -32768, 1, 0},
             {6, 2, 3, 2, 3}};
  for (auto &c : cas) {
    short s = c.start, n = c.count;
    substrok(c.len, s, n);
    EXPECT_EQ(s, c.rstart);
    EXPECT_EQ(n, c.rcount) << c.start << " " << c.count;
  }
}

TEST(CallerBuffers, LongTextsDoNotWrapCounts) {
  std::string longue(40000, ' ');
  longue += "a";
  // The 40000 spaces do not fit a short, so the count stops at its maximum.
  EXPECT_EQ(nbreblancsdevant(longue.c_str()), 32767);
  EXPECT_EQ(hvstrlen(longue.c_str()), 40001);
  // Trimming must not rely on that limited count, or 40000 - 32767 = 7233 spaces would stay.
  hvltrim(&longue[0]);
  EXPECT_STREQ(longue.c_str(), "a");
}
