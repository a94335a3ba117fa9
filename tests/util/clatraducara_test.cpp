// The byte translation table and the accent removal built on it.
#include "clatraducara.h"
#include "gstring.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string traduit(const clatraducara &t, const char *texte) {
  // translat rewrites the buffer it is given, so it works on a copy; the string's terminating null
  // marks the end of the text.
  std::string s(texte);
  t.translat(&s[0]);
  return s;
}

// The printable part of the table as "from|to".
std::string paires(const clatraducara &t) {
  // Both outputs start with text in them, so a result of "|" for a new table also shows that
  // givetrachaines replaces old content instead of adding to it.
  gstring de, vers;
  de.set("x");
  vers.set("y");
  t.givetrachaines(de, vers);
  return std::string(de.adr()) + "|" + vers.adr();
}

}  // namespace

TEST(Clatraducara, NewTableIsTheIdentityOverAllBytes) {
  clatraducara t;
  std::string tous;
  // Byte 0 is left out because it would end the text.
  for (int b = 1; b < 256; ++b) tous += static_cast<char>(b);
  EXPECT_EQ(traduit(t, tous.c_str()), tous);
  EXPECT_TRUE(t.isinversable());
  EXPECT_EQ(paires(t), "|");
}

TEST(Clatraducara, SwapPairTranslatesAndStaysAPermutation) {
  clatraducara t;
  t.settable("AB", "BA");
  char texte[] = "ABC";
  EXPECT_EQ(t.translat(texte), 3);
  EXPECT_STREQ(texte, "BAC");
  EXPECT_TRUE(t.isinversable());
  EXPECT_EQ(paires(t), "AB|BA");
}

TEST(Clatraducara, RefusedPairsChangeNothing) {
  clatraducara t;
  // The refused cases are texts of unequal length, two empty texts and a null pointer.
  t.settable("AB", "X");
  t.settable("", "");
  t.settable(nullptr, "A");
  EXPECT_EQ(traduit(t, "ABC"), "ABC");
}

TEST(Clatraducara, CallsAddUpAndTheLaterPositionWins) {
  clatraducara t;
  t.settable("AB", "xy");
  // B is set twice: to y, then to z by this call, so "ABCD" gives "xzwD". Within one call the
  // later position also wins, as D shows below.
  t.settable("BC", "zw");
  EXPECT_EQ(traduit(t, "ABCD"), "xzwD");
  t.settable("DD", "12");
  EXPECT_EQ(traduit(t, "D"), "2");
  t.clear();
  EXPECT_EQ(traduit(t, "ABCD"), "ABCD");
}

TEST(Clatraducara, OneWayEntryIsNotInversable) {
  clatraducara t;
  // A and B now both give B and nothing gives A, so the table has no inverse until B is sent to A.
  t.settable("A", "B");
  EXPECT_FALSE(t.isinversable());
  t.pokechar('B', 'A');
  EXPECT_TRUE(t.isinversable());
}

TEST(Clatraducara, HighBytesAreUnsignedIndexes) {
  clatraducara t;
  // 0xE9 is negative where char is signed, so the table must be indexed by the unsigned value,
  // 233.
  t.settable("\xE9\xFF", "e\x80");
  EXPECT_EQ(traduit(t, "\xE9t\xE9\xFF"), "ete\x80");
  EXPECT_EQ(t.entree(0xE9), 'e');
  EXPECT_EQ(paires(t), "\xE9\xFF|e\x80");
}

TEST(Clatraducara, PrintablePartLeavesOutControlTargets) {
  clatraducara t;
  t.pokechar('A', '\n');
  t.pokechar('\t', 'B');
  t.pokechar('C', 'D');
  EXPECT_EQ(paires(t), "C|D");
}

TEST(Clatraducara, ThreeTextFormSetsThenTranslates) {
  clatraducara t;
  char texte[] = "abc";
  EXPECT_EQ(t.translat(texte, "c", "C"), 3);
  EXPECT_STREQ(texte, "abC");
}

TEST(Clatraducara, AccentRemoval) {
  char petit[] =
      "\xE9l\xE8ve \xE1\xE0\xE2\xE4\xE9\xE8\xEA\xEB\xED\xEE\xEF\xF3\xF4\xF6\xFA\xF9\xFB\xFC\xF1";
  // The result is the text's length, 25, not the 21 letters replaced.
  EXPECT_EQ(killminaccents(petit), 25);
  EXPECT_STREQ(petit, "eleve aaaaeeeeiiiooouuuun");
  char grand[] = "\xC9L\xC8VE \xC1\xC0\xC4\xC2\xC9\xCA\xC8\xCB\xCE\xCF\xD4\xD6\xDB\xDC";
  killmajaccents(grand);
  EXPECT_STREQ(grand, "ELEVE AAAAEEEEIIOOUU");
  // Each row replaces exactly its own letters.
  char autres[] = "\xCD\xD3\xDA\xD1\xC9";
  killmajaccents(autres);
  // The literal is split because a hex escape takes in every hex digit after it, and E is one.
  EXPECT_STREQ(autres,
               "\xCD\xD3\xDA\xD1"
               "E");
  char casse[] = "\xC9\xE9";
  killminaccents(casse);
  EXPECT_STREQ(casse,
               "\xC9"
               "e");
}

TEST(Clatraducara, LengthIsClampedForVeryLongTexts) {
  clatraducara t;
  t.settable("a", "b");
  std::string s(40000, 'a');
  // Only the returned count stops at 32767; all 40000 characters are translated.
  EXPECT_EQ(t.translat(&s[0]), 32767);
  EXPECT_EQ(s, std::string(40000, 'b'));
}
