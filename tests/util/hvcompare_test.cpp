/*
 * Checks the character and text helpers: case folding, character classes, searches, ordering,
 * prefixes and edits in place. Positions start at 1 and use 0 for not found, while the searches
 * that give a pointer return null or an empty text instead. Three-way comparisons answer 1 when
 * the first text is greater, 2 when the second is, and 0 when they are equal. Case folding covers
 * plain a to z, so accented bytes stay distinct. Functions that edit a text get a writable array,
 * or a copy through surcopie, because a literal must not be modified.
 */
#include "hvcompare.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "heaptext.h"

TEST(CaseFolding, OnlyAtoZ) {
  EXPECT_EQ(carmaju('a'), 'A');
  EXPECT_EQ(carmaju('z'), 'Z');
  // '{' comes right after 'z' and '@' right before 'A', so these two catch a range that is one too
  // wide.
  EXPECT_EQ(carmaju('{'), '{');
  EXPECT_EQ(carmaju('\xE9'), '\xE9');
  EXPECT_EQ(carminu('Q'), 'q');
  EXPECT_EQ(carminu('@'), '@');
  char t[] = "aZ\xE9-b";
  strmaju(t);
  EXPECT_STREQ(t, "AZ\xE9-B");
  strminu(t);
  EXPECT_STREQ(t, "az\xE9-b");
  EXPECT_EQ(caraffi('\n'), '.');
  EXPECT_EQ(caraffi('\xE9'), '\xE9');  // a high byte is not a control character
  char out[8];
  // The length is passed in, so the zero byte in the middle is shown as a dot instead of ending
  // the text.
  stringaffi("a\tb\0c", 5, out);
  EXPECT_STREQ(out, "a.b.c");
}

TEST(CharacterClasses, DigitsHexAndRanges) {
  EXPECT_TRUE(estunchiffre('0'));
  EXPECT_FALSE(estunchiffre('a'));
  for (char c : std::string("09afAF")) EXPECT_TRUE(estuncharhexaf(c)) << c;
  // '/' and ':' are the neighbours of '0' and '9', and the g's follow the last hexadecimal
  // letters.
  for (char c : std::string("gG/:\xE9")) EXPECT_FALSE(estuncharhexaf(c)) << c;
  EXPECT_TRUE(estunelettrehexaf('c'));
  EXPECT_FALSE(estunelettrehexaf('5'));
  // The second text is read as pairs of bounds: A to F, a to f, 0 to 9.
  EXPECT_TRUE(inseq('5', "AFaf09"));
  EXPECT_FALSE(inseq('g', "AFaf09"));
  // Ranges compare as signed bytes: 0x80..0xFF lie below "\x01".
  EXPECT_TRUE(inseq('\xE9', "\x80\x01"));
  // As signed bytes this range runs from 1 down to -1 and is empty, so 0xE9, which is -23, is
  // outside it.
  EXPECT_FALSE(inseq('\xE9', "\x01\xFF"));
  EXPECT_TRUE(verify("", "ab"));
  EXPECT_TRUE(verify("abba", "ab"));
  EXPECT_FALSE(verify("abc", "ab"));
}

TEST(Locating, CharactersAndCounts) {
  EXPECT_EQ(ascpo("abcb", 'b'), 2);
  EXPECT_EQ(ascpo("abc", 'x'), 0);
  // The terminator does not count as a character that can be found.
  EXPECT_EQ(ascpo("abc", 0), 0);
  EXPECT_EQ(nbaski('b', "abcb"), 2);
  // Counting stops at the first character outside the range, so the 3 after the letters is left
  // out.
  EXPECT_EQ(nombredevant("12ab3", "09"), 2);
}

TEST(Search, Substrings) {
  EXPECT_EQ(potrouvumot("xAbc", "ab"), 2);
  EXPECT_EQ(potrouvemot("xAbc", "ab"), 0);
  EXPECT_EQ(potrouvemot("xAbc", "Ab"), 2);
  EXPECT_EQ(potrouvumot("abc", ""), 0);
  EXPECT_EQ(potrouvumot("ab", "abc"), 0);
  EXPECT_EQ(potrouvumot("a\xE9", "\xC9"), 0);  // accented letters are not folded
  EXPECT_TRUE(yalumot("grid.TXT", ".txt"));
  EXPECT_FALSE(yalemot("grid.TXT", ".txt"));
  EXPECT_EQ(trouvedernier("a/b/c", "/"), 4);
  EXPECT_EQ(trouvedernier("abab", "ab"), 3);
  // The scan goes forward: it finds position 1, resumes at 3, and the single "a" left there is too
  // short.
  EXPECT_EQ(trouvedernier("aaa", "aa"), 1);  // occurrences do not overlap
  EXPECT_EQ(trouvedernier("abc", "x"), 0);
  EXPECT_EQ(trouvudernier("aBab", "AB"), 3);
  // Gives the rest of the text after the first match, ignoring case; without a match it is empty,
  // not null.
  EXPECT_STREQ(justapres("key=Value", "KEY="), "Value");
  EXPECT_STREQ(justapres("abc", "x"), "");
  EXPECT_EQ(ptrouvumot("abc", "x"), nullptr);
}

TEST(Search, PositionsBeyondSixteenBitsAreNotFound) {
  std::string t(40000, 'a');
  t += "b";
  // The match is at 40001, beyond what a short can hold, and is reported as 0 instead of a wrapped
  // value. The count stops at 32767, and the pointer search has no such limit.
  EXPECT_EQ(potrouvemot(t.c_str(), "b"), 0);
  EXPECT_EQ(ascpo(t.c_str(), 'b'), 0);
  EXPECT_EQ(nbaski('a', t.c_str()), 32767);
  EXPECT_NE(ptrouvumot(t.c_str(), "B"), nullptr);
}

TEST(Ordering, EqualityIgnoringCase) {
  EXPECT_TRUE(strugal("Ab", "aB"));
  EXPECT_FALSE(strugal("\xE9", "\xC9"));
  EXPECT_FALSE(strugal("ab", "abc"));
  // With three texts, the first needs to equal just one of the others.
  EXPECT_TRUE(strugal("x", "y", "X"));
  EXPECT_TRUE(strudiff("a", "b"));
  // The first text is compared up to its comma, so "ab,c" equals "AB" but not "abc".
  EXPECT_TRUE(strugalvg("ab,c", "AB"));
  EXPECT_FALSE(strugalvg("ab,c", "abc"));
}

TEST(Ordering, ThreeWay) {
  // alphanu compares runs of digits by value where nor goes byte by byte: "a10" against "a9" is 2
  // for nor, as '1' is below '9', but 1 for alphanu, as 10 exceeds 9. Leading zeros do not count,
  // so "a01b" equals "a1b".
  struct {
    const char *a, *b;
    short nor, alphanu;
  } cas[] = {
      {"abc", "ABD", 2, 2}, {"ab", "a", 1, 1},     {"z", "\xE9", 2, 2},  // unsigned bytes
      {"a10", "a9", 2, 1},  {"a01b", "a1b", 2, 0}, {"x2", "x10", 1, 2},
      {"Ab", "aB", 0, 0},   {"", "", 0, 0},
  };
  for (auto &c : cas) {
    EXPECT_EQ(plusgrandnor(c.a, c.b), c.nor) << c.a << " " << c.b;
    EXPECT_EQ(plusgrandalphanu(c.a, c.b), c.alphanu) << c.a << " " << c.b;
    // The first argument picks the comparison: 0 for nor, 1 for alphanu; an unknown one such as 7
    // answers 0, the same as equal.
    EXPECT_EQ(plusgrandselon(0, c.a, c.b), c.nor);
    EXPECT_EQ(plusgrandselon(1, c.a, c.b), c.alphanu);
    EXPECT_EQ(plusgrandselon(7, c.a, c.b), 0);
    EXPECT_EQ(plusgrandselon(c.a, c.b), c.nor);
  }
  EXPECT_EQ(plusgrandint(3, 2), 1);
  EXPECT_EQ(plusgrandint(-3, 2), 2);
  EXPECT_EQ(plusgrandint(2, 2), 0);
  // What follows the comma plays no part: "b" equals "B" although "a" and "z" differ.
  EXPECT_EQ(plusgrandvg("b,a", "B,z"), 0);
  EXPECT_EQ(plusgrandvg("a,z", "b"), 2);
}

TEST(Prefixes, DebuliAndDebute) {
  EXPECT_TRUE(debuli("   LNG=fr", "lng="));
  EXPECT_TRUE(debuli("x", ""));
  EXPECT_FALSE(debuli("ab", "abc"));
  // Answers which of the two prefixes matched, or 0 for neither.
  EXPECT_EQ(debulideux("xyz", "a", "X"), 2);
  EXPECT_EQ(debulideux("xyz", "a", "b"), 0);
  char line[] = " -  5";
  // On a match the prefix goes, with the blanks before and after it, so " -  5" becomes "5". On
  // failure the line is left untouched, leading blanks included.
  EXPECT_TRUE(debute(line, "-"));
  EXPECT_STREQ(line, "5");
  char x[] = "x";
  // An empty prefix does not match here, whereas debuli accepts one.
  EXPECT_FALSE(debute(x, ""));
  EXPECT_STREQ(x, "x");
  char y[] = " ab";
  EXPECT_FALSE(debute(y, "b"));
  EXPECT_STREQ(y, " ab");
  char z[] = "  POS= 12";
  // The result is the place in the comma list. The blank second item matches nothing but is still
  // counted, so "pos=" is 3.
  EXPECT_EQ(debutequi(z, "size=, ,pos=,"), 3);
  EXPECT_STREQ(z, "12");
  char w[] = "abc";
  EXPECT_EQ(debutequi(w, ",x"), 0);
  EXPECT_TRUE(finli("grid.txt", ".TXT"));
  EXPECT_FALSE(finli("grid.txt", ""));
  EXPECT_FALSE(finli("t", "xt"));
}

TEST(CharacterEdits, ReplaceAndRemove) {
  EXPECT_EQ(surcopie("abca", [](char *b) { charemplace(b, 'a', 'x'); }), "xbcx");
  EXPECT_EQ(surcopie("abca", [](char *b) { charemplace(b, "ax"); }), "xbcx");
  // The text form needs exactly two characters, the old and the new; with another length nothing
  // is changed.
  EXPECT_EQ(surcopie("abca", [](char *b) { charemplace(b, "axy"); }), "abca");
  // Each character is translated once by its place in the table: A becomes B and is not carried on
  // to C. The surplus X has no partner.
  EXPECT_EQ(surcopie("ABCF", [](char *b) { translatold(b, "ABC", "BCDX"); }), "BCDF");
  EXPECT_EQ(surcopie("ABCF", [](char *b) { translatold(b, "", "BCDX"); }), "ABCF");
  EXPECT_EQ(surcopie("a%b%", [](char *b) { charkill(b, '%'); }), "ab");
  // The first of each character is kept, even when its repeats are not next to it.
  EXPECT_EQ(surcopie("abcabd", charkilldoubles), "abcd");
  EXPECT_EQ(surcopie("\xE9\xE8\xE9", charkilldoubles), "\xE9\xE8");
  EXPECT_EQ(surcopie("5%", sanspourcent), "5");
  EXPECT_EQ(surcopie("a\\b", slashnor), "a/b");
  EXPECT_EQ(surcopie("a/b", slashanti), "a\\b");
  EXPECT_EQ(surcopie("l\x92un", quotapostrophe), "l'un");
  EXPECT_EQ(surcopie("gar\xE7on", killcecedille), "garcon");
}
