/*
 * Checks sets of the digits 1 to 6 held as bit masks, where digit n is the bit worth 2 to the
 * power n - 1, so 21 = 1 + 4 + 16 stands for 1, 3 and 5. The first test fills the tables and
 * compares them with known entries, then fills them again by two other routes and compares whole
 * snapshots. The others check the functions that turn masks into digits, lists, pairs and triples,
 * together with the answers for input outside the range, which is 0 throughout the cases listed
 * here.
 */
#include "kymasques.h"

#include <gtest/gtest.h>

#include <vector>

#include "gstring.h"

namespace {

std::vector<short> rangee(const short *t, int n) { return std::vector<short>(t, t + n); }

// A copy of every mask table, to compare two fills.
struct copietables {
  // One row per mask: the number of digits present, then those digits in rising order, then the
  // absent ones.
  short combi[64][7];
  short deux[16], trois[21];
  // The argument is not read; constructing an object copies the tables as they stand at that
  // moment.
  explicit copietables(bool) {
    for (int m = 0; m < 64; m++)
      for (int i = 0; i < 7; i++) combi[m][i] = tacombitout[m][i];
    for (int i = 0; i < 16; i++) deux[i] = ptacombideux[i];
    for (int i = 0; i < 21; i++) trois[i] = ptacombitrois[i];
  }
  bool operator==(const copietables &o) const {
    for (int m = 0; m < 64; m++)
      for (int i = 0; i < 7; i++)
        if (combi[m][i] != o.combi[m][i]) return false;
    for (int i = 0; i < 16; i++)
      if (deux[i] != o.deux[i]) return false;
    for (int i = 0; i < 21; i++)
      if (trois[i] != o.trois[i]) return false;
    return true;
  }
};

}  // namespace

TEST(Masques, Tables) {
  globinitkycalcul();
  const short val[8] = {0, 1, 2, 4, 8, 16, 32, 64};
  // Each inverse is 63 minus the digit's bit, so digit 2 gives 61. Slots 0 and 7 name no digit
  // from 1 to 6 and hold 0.
  const short inv[8] = {0, 62, 61, 59, 55, 47, 31, 0};
  EXPECT_EQ(rangee(masquevaleur, 8), rangee(val, 8));
  EXPECT_EQ(rangee(masquevalinv, 8), rangee(inv, 8));
  EXPECT_EQ(nbrevadansposs[63], 6);
  EXPECT_EQ(nbrevadansposs[0], 0);
  EXPECT_EQ(nbrevadansposs[21], 3);
  // Mask 5 is 1 + 4, so the row starts with the count 2, then 1 and 3, then the missing 2, 4, 5
  // and 6.
  const short row5[7] = {2, 1, 3, 2, 4, 5, 6};
  EXPECT_EQ(rangee(tacombitout[5], 7), rangee(row5, 7));
  const short row0[7] = {0, 1, 2, 3, 4, 5, 6};
  EXPECT_EQ(rangee(tacombitout[0], 7), rangee(row0, 7));
  const short row63[7] = {6, 1, 2, 3, 4, 5, 6};
  EXPECT_EQ(rangee(tacombitout[63], 7), rangee(row63, 7));
  EXPECT_EQ(ptacombideux[0], 0);
  // Pairs are numbered from 1 and slot 0 stays 0. Pair 1 is the mask 3, digits 1 and 2; pair 15 is
  // 16 + 32 = 48, digits 5 and 6.
  EXPECT_EQ(ptacombideux[1], 3);
  EXPECT_EQ(ptacombideux[15], 48);
  EXPECT_EQ(ptacombitrois[0], 0);
  EXPECT_EQ(ptacombitrois[1], 7);
  EXPECT_EQ(ptacombitrois[20], 56);
  // Strictly rising masks also mean that no pair or triple is listed twice, which the numbering in
  // the combination functions relies on.
  for (int i = 2; i <= 15; i++) EXPECT_LT(ptacombideux[i - 1], ptacombideux[i]);
  for (int i = 2; i <= 20; i++) EXPECT_LT(ptacombitrois[i - 1], ptacombitrois[i]);

  // The earlier fill gives the same tables; a second fill changes nothing.
  copietables bis(true);
  alimtacombisixvaleurs();
  EXPECT_TRUE(copietables(true) == bis);
  alimtacombisixvaleursbis();
  EXPECT_TRUE(copietables(true) == bis);
}

TEST(Masques, DigitFunctions) {
  EXPECT_EQ(possunevaleur(6), 32);
  EXPECT_EQ(possunevalinv(6), 31);
  EXPECT_EQ(possunevaleur(7), 64);
  EXPECT_EQ(possunevalinv(7), 0);
  EXPECT_EQ(possunevaleur(8), 0);  // outside the table: no digit
  EXPECT_EQ(possunevalinv(-1), 0);
  EXPECT_TRUE(yavaldansposs(3, 4));
  // 59 is 63 - 4, every digit except 3.
  EXPECT_FALSE(yavaldansposs(3, 59));
  EXPECT_FALSE(yavaldansposs(9, 63));
  EXPECT_EQ(possiblinverse(21), 42);
  EXPECT_EQ(nombrevaldansposs(21), 3);
  EXPECT_EQ(nombrevaldansposs(64 + 3), 2);  // only the six digit bits count
  EXPECT_EQ(yavaldpo(1, 1), 1);
  EXPECT_EQ(yavaldpo(2, 1), 0);
  // Bit 64 is set in this mask, yet 7 is not one of the six digits, so the answer is still 0.
  EXPECT_EQ(yavaldpo(7, 64), 0);
  EXPECT_EQ(yavaldpo(0, 63), 0);
  // The digit comes back only when its bit stands alone; an empty mask, several bits or the bit 64
  // give 0.
  const short seuls[][2] = {{1, 1},  {2, 2}, {4, 3}, {8, 4},  {16, 5},
                            {32, 6}, {0, 0}, {3, 0}, {64, 0}, {63, 0}};
  for (const auto &s : seuls) EXPECT_EQ(quellevalunique(s[0]), s[1]) << s[0];
}

TEST(Masques, DigitLists) {
  // Filled with 9 beforehand so that the comparison shows the unused slots being written with 0.
  short out[7] = {9, 9, 9, 9, 9, 9, 9};
  EXPECT_EQ(givetablevaposs(out, 21), 3);
  const short a[7] = {1, 3, 5, 0, 0, 0, 0};
  EXPECT_EQ(rangee(out, 7), rangee(a, 7));
  short present[6], absent[6];
  // Both lists are packed to the front and padded with 0, and the result counts the present digits
  // only.
  EXPECT_EQ(givetablevapodeux(present, absent, 21), 3);
  const short p[6] = {1, 3, 5, 0, 0, 0}, q[6] = {2, 4, 6, 0, 0, 0};
  EXPECT_EQ(rangee(present, 6), rangee(p, 6));
  EXPECT_EQ(rangee(absent, 6), rangee(q, 6));
  EXPECT_EQ(givetablevapodeux(present, absent, 0), 0);
  const short tous[6] = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(rangee(absent, 6), rangee(tous, 6));

  gstring g;
  givelisteposs(&g, 21);
  EXPECT_STREQ(g.adr(), "(1;3;5)");
  givelisteposs(&g, 0);
  EXPECT_STREQ(g.adr(), "()");
  givelisteposs(&g, 63);
  EXPECT_STREQ(g.adr(), "(1;2;3;4;5;6)");
  givelisteposs(&g, 32);
  EXPECT_STREQ(g.adr(), "(6)");
}

TEST(Masques, Combinations) {
  // Shared by all rows, so digits left over from the row before would show up in the rows that
  // expect zeros.
  short out[6];
  struct {
    char kind;
    short k;
    bool trois;
    short resultat;
    short sortie[6];
  } cas[] = {
      {'C', 1, false, 2, {1, 2, 0, 0, 0, 0}}, {'R', 1, false, 4, {3, 4, 5, 6, 0, 0}},
      {'T', 1, false, 2, {1, 2, 3, 4, 5, 6}}, {'C', 15, false, 2, {5, 6, 0, 0, 0, 0}},
      {'X', 1, false, 0, {0, 0, 0, 0, 0, 0}}, {'C', 16, false, 0, {0, 0, 0, 0, 0, 0}},
      {'C', 0, false, 0, {0, 0, 0, 0, 0, 0}}, {'C', 1, true, 3, {1, 2, 3, 0, 0, 0}},
      {'R', 1, true, 3, {4, 5, 6, 0, 0, 0}},  {'T', 20, true, 3, {4, 5, 6, 1, 2, 3}},
      {'C', 21, true, 0, {0, 0, 0, 0, 0, 0}}, {'?', 2, true, 0, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto &c : cas) {
    // C gives the digits of the combination, R the remaining ones and T both in that order. T
    // fills six slots but returns the size of the combination alone, as in 4, 5, 6, 1, 2, 3 with
    // the result 3.
    short r =
        c.trois ? givetablecombitrois(c.kind, out, c.k) : givetablecombideux(c.kind, out, c.k);
    EXPECT_EQ(r, c.resultat) << c.kind << c.k;
    EXPECT_EQ(rangee(out, 6), rangee(c.sortie, 6)) << c.kind << c.k;
  }
}

// The last column is n = 7, beyond the six digits, where all three functions answer 0.
TEST(Masques, Counting) {
  const short paires[] = {0, 0, 1, 3, 6, 10, 15, 0};
  const short triples[] = {0, 0, 0, 1, 4, 10, 20, 0};
  const short facto[] = {1, 1, 2, 6, 24, 120, 720, 0};
  for (short n = 0; n < 8; n++) {
    EXPECT_EQ(nombrecombideuxparmi(n), paires[n]) << n;
    EXPECT_EQ(nombrecombitroisparmi(n), triples[n]) << n;
    EXPECT_EQ(kyfacto(n), facto[n]) << n;
  }
  EXPECT_EQ(kyfacto(-1), 0);
  // 4! / (2! * 2!) = 24 / 4 = 6.
  EXPECT_EQ(kynombrecombi(2, 4), 6);
  EXPECT_EQ(kynombrecombi(6, 6), 1);
  EXPECT_EQ(kynombrecombi(0, 4), 0);
  EXPECT_EQ(kynombrecombi(5, 4), 0);
  EXPECT_EQ(kynombrecombi(2, 7), 0);  // beyond six: no division by zero
  EXPECT_EQ(kynombrarran(2, 4), 12);
  EXPECT_EQ(kynombrarran(1, 6), 720);
  EXPECT_EQ(kynombrarran(3, 8), 0);
}
