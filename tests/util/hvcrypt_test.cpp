// The stored built-in texts and the steps that turn them back into plain.
#include "hvcrypt.h"

#include "clatraducara.h"
#include "gstring.h"
#include "hvpartage.h"
#include "kybetextes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

namespace {

// One row for each stored text: its name for failure messages, the expected plain text, and the
// stored form.
struct textestocke {
  const char *nom;
  const char *clair;
  const char *stocke;
};

// The included list is expanded with a local KYTEXTE that turns each entry into a row and pastes
// its name onto kyc_. A new entry is therefore tested without any change here, but it needs a
// matching kyc_ name to compile.
const textestocke table[] = {
#define KYTEXTE(nom, clair) {#nom, clair, kyc_##nom},
#include "../../tools/kybetextes.def"
#undef KYTEXTE
};

// The steps edit in place, so they run on a copy. The copy's size is not read again afterwards, so
// a step has to keep the length.
std::string applique(char *(*etape)(char *), const char *texte) {
  std::string s(texte);
  etape(&s[0]);
  return s;
}

std::string alphabet(bool premier) {
  gstring a, b;
  // Both alphabets are filled by a single call, and the flag picks the one to return.
  kybevigenerinit(a, b);
  return premier ? a.adr() : b.adr();
}

}  // namespace

TEST(Hvcrypt, EveryStoredTextGivesItsPlainText) {
  for (const textestocke &t : table) {
    SCOPED_TRACE(t.nom);
    EXPECT_LE(std::strlen(t.stocke), 151u);
    // Lengths match because the steps replace or move characters without adding any; 151 is the
    // most the shared buffer takes.
    EXPECT_EQ(std::strlen(t.stocke), std::strlen(t.clair));
    EXPECT_STREQ(decrypkybe(t.stocke), t.clair);
    EXPECT_STRNE(t.stocke, t.clair);
  }
}

TEST(Hvcrypt, AlphabetsHoldTheSameNinetyCharactersInTwoOrders) {
  std::string a = alphabet(true), b = alphabet(false);
  ASSERT_EQ(a.size(), 90u);
  ASSERT_EQ(b.size(), 90u);
  EXPECT_EQ(a.substr(0, 62), "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
  // The first alphabet is 62 letters and digits, then 19 and 9 more characters, 90 in all.
  EXPECT_EQ(a.substr(62), std::string(minusavant) + xdiv);
  EXPECT_EQ(std::strlen(minusavant), 19u);
  EXPECT_EQ(std::strlen(xdiv), 9u);
  // Some characters have the high bit set, so a table indexed by character must treat them as
  // unsigned.
  EXPECT_TRUE(std::any_of(a.begin(), a.end(), [](char c) { return (c & 0x80) != 0; }));
  // A set of 90 means no duplicates, without which the substitution could not be undone.
  EXPECT_EQ(std::set<char>(a.begin(), a.end()).size(), 90u);
  EXPECT_EQ(std::set<char>(a.begin(), a.end()), std::set<char>(b.begin(), b.end()));
  EXPECT_NE(a, b);
}

TEST(Hvcrypt, SubstitutionMapsSecondAlphabetToFirst) {
  std::string a = alphabet(true), b = alphabet(false);
  // Decoding the second alphabet itself tests all 90 pairs at once: the character at place i of b
  // must become the one at place i of a.
  std::string s = b;
  kybevigeneroff(&s[0]);
  EXPECT_EQ(s, a);
  // Bytes outside the alphabet pass unchanged.
  EXPECT_EQ(applique(kybevigeneroff, " \"$\x01\xFF"), " \"$\x01\xFF");
}

TEST(Hvcrypt, PositionSteps) {
  // moities reverses each half on its own: "abcdef" gives "cba" and "fed". pairimpair takes from
  // the second half and the first in turn: d, a, e, b, f, c. With an odd length the second half is
  // the longer one, so "abcdefg" ends in g.
  const struct {
    const char *texte, *moities, *pairimpair;
  } cas[] = {{"", "", ""},
             {"a", "a", "a"},
             {"ab", "ab", "ba"},
             {"abc", "acb", "bac"},
             {"abcdef", "cbafed", "daebfc"},
             {"abcdefg", "cbagfed", "daebfcg"}};
  for (const auto &c : cas) {
    EXPECT_EQ(applique(inversemoities, c.texte), c.moities) << c.texte;
    EXPECT_EQ(applique(pairimpairoff, c.texte), c.pairimpair) << c.texte;
  }
}

TEST(Hvcrypt, ShortTextsFollowTheSteps) {
  std::string a = alphabet(true), b = alphabet(false);
  EXPECT_STREQ(decrypkybe(""), "");
  EXPECT_STREQ(decrypkybe(" "), " ");
  // With one character both position steps do nothing, so the substitution shows alone.
  std::string un(1, b[5]);
  EXPECT_EQ(std::string(decrypkybe(un.c_str())), std::string(1, a[5]));
  // Two characters: substituted, then swapped by the odd and even step.
  std::string deux = {b[0], b[1]};
  EXPECT_EQ(std::string(decrypkybe(deux.c_str())), std::string({a[1], a[0]}));
  // Three: the halves step swaps the second and third, then odd and even.
  std::string trois = {b[0], b[1], b[2]};
  EXPECT_EQ(std::string(decrypkybe(trois.c_str())), std::string({a[2], a[0], a[1]}));
}

TEST(Hvcrypt, SharedBufferIsOverwrittenAndCopiedByTheHelper) {
  gstring garde;
  const char *p1 = decrypkybe(kyc_txessai);
  // This call overwrites the buffer that p1 points to; the copy in garde outlives the next
  // decoding, while p1 then reads "abc". A result of decrypkybe must be used or copied before the
  // next call.
  EXPECT_STREQ(givedecrypkybe(garde, kyc_txok), "OK");
  const char *p2 = decrypkybe(kyc_txabc);
  EXPECT_EQ(p1, p2);
  EXPECT_EQ(p1, kybecrypzone);
  EXPECT_STREQ(p1, "abc");
  EXPECT_STREQ(garde.adr(), "OK");
  EXPECT_EQ(noncrypte(kyc_txok), kyc_txok);
  EXPECT_EQ(kycryptaversion, 3);
}

TEST(Hvcrypt, OverlongTextIsCutToTheBuffer) {
  // Blanks are outside the alphabet and all alike, so the steps leave them unchanged and the
  // length is the one thing that can differ.
  std::string s(400, ' ');
  EXPECT_EQ(std::strlen(decrypkybe(s.c_str())), 151u);
  EXPECT_STREQ(decrypkybe(nullptr), "");
}

TEST(Hvcrypt, GridDecodingPermutesWholeBlocksOfSeven) {
  // Within a block, the new characters come from places 4 0 5 2 6 1 3, counted from zero. A tail
  // shorter than seven keeps its order.
  EXPECT_EQ(applique(kygridecodage, "ABCDEFGHI"), "EAFCGBDHI");
  EXPECT_EQ(applique(kygridecodage, "ABCDEF"), "ABCDEF");
  EXPECT_EQ(applique(kygridecodage, "ABCDEFGABCDEFG"), "EAFCGBDEAFCGBD");
}

// "BEEHFII" is lowered to "ABCDEFG", which the permutation turns into "CFAGDBE"; the tail "xyz" is
// not lowered, just reversed.
TEST(Hvcrypt, TextDecodingLowersPermutesAndReversesTheRest) {
  // Lowered by 1 3 2 4 1 3 2, then position i takes the character at
  // 2 5 0 6 3 1 4; the remainder is reversed; '~' stands for '"'.
  EXPECT_EQ(applique(kytexdecodage, "BEEHFIIxyz"), "CFAGDBEzyx");
  // Two characters do not fill a block, so they are reversed, and the '~' becomes a quote.
  EXPECT_EQ(applique(kytexdecodage, "a~"), "\"a");
}

TEST(Hvcrypt, NameDecodingShiftsByParityThenReverses) {
  // Lowered by 5, then even positions up 3 and odd positions down 3.
  gstring out;
  // Counting places from zero, the two shifts net to -2 on even ones and -8 on odd ones: "CKEM"
  // becomes "ACCE", and reversed "ECCA".
  EXPECT_STREQ(kygridecryptenom(out, "CKEM"), "ECCA");
  EXPECT_STREQ(kygridecryptenom(out, ""), "");
}
