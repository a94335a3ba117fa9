/*
 * Checks number-to-text helpers, text parsers and small arithmetic, byte and swap helpers against
 * fixed expected values. The texts made by vi are written into one shared buffer, globazonint, and
 * come back as pointers into it, while zonused holds the offset where the next text starts.
 * Because a later call can restart at the front and overwrite old results, the fixture sets that
 * offset to zero before each of its tests, and the tests compare a result before enough calls have
 * passed to reuse its bytes. The plain TEST cases work on values or on buffers they own, so they
 * run without the fixture.
 */
#include "hvnombre.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

// Each test starts with an empty ring.
class Ring : public ::testing::Test {
 protected:
  // Only the offset is reset; the old bytes stay in globazonint. That is enough for the address
  // comparisons below, which expect the first text at the very start of the buffer.
  void SetUp() override { zonused = 0; }
};

// With a width, the text is cut or filled on the left: 2020 in width 2 keeps "20", and 7 becomes
// "07". Filling goes in front of the sign, so -5 in width 3 gives "0-5", and the 11 characters of
// INT32_MIN in width 12 gain a single zero.
TEST_F(Ring, DecimalTexts) {
  EXPECT_STREQ(vi(0), "0");
  EXPECT_STREQ(vi(-42), "-42");
  // INT32_MIN has no positive counterpart in 32 bits, so a conversion that simply negates its
  // argument would overflow here.
  EXPECT_STREQ(vi(INT32_MIN), "-2147483648");
  struct {
    int32_t n;
    short w;
    const char *r;
  } cas[] = {{7, 2, "07"},
             {2020, 2, "20"},
             {5, 0, ""},
             {-5, 3, "0-5"},
             {123, 3, "123"},
             {5, -1, ""},
             {INT32_MIN, 12, "0-2147483648"},
             {1, 40, "000000000001"}};  // widths kept within 0 to 12
  for (auto &c : cas) EXPECT_STREQ(vi(c.n, c.w), c.r) << c.n << " " << c.w;
}

TEST_F(Ring, TenResultsStayDistinctUntilTheRingRestarts) {
  char *r[21];
  for (int i = 0; i < 10; i++) r[i] = vi(123456 + i);
  // Six digits and a terminator take 7 bytes, so ten results use 70.
  EXPECT_EQ(zonused, 70);
  // Reading back starts after all ten calls, which shows that no call overwrote an earlier text.
  for (int i = 0; i < 10; i++) EXPECT_EQ(std::atoi(r[i]), 123456 + i);
  // 133 bytes used still leave room for a 16-byte reservation; 140 do not.
  for (int i = 10; i < 20; i++) r[i] = vi(123456 + i);
  EXPECT_EQ(zonused, 140);
  // The last of the twenty texts starts after nineteen others: 19 * 7 = 133.
  EXPECT_EQ(r[19], globazonint + 133);
  r[20] = vi(999);
  EXPECT_EQ(r[20], globazonint);  // restarted over the oldest results
  EXPECT_STREQ(r[19], "123475");  // the previous result is intact
  EXPECT_STREQ(r[20], "999");
  EXPECT_EQ(zonused, 4);
}

TEST_F(Ring, ReservationAndAdvance) {
  // Reserving returns an address without moving zonused. The offset moves when ptglobazosuivante
  // measures the text written there: "abc" and its terminator give 4, whatever length was
  // reserved.
  EXPECT_EQ(ptglobazecrit(10), globazonint);
  std::strcpy(globazonint, "abc");
  ptglobazosuivante(globazonint);
  EXPECT_EQ(zonused, 4);
  EXPECT_EQ(ptreste, globazonint + 4);
  EXPECT_EQ(ptglobazecrit(10), globazonint + 4);
  EXPECT_EQ(ptglobazecrit(146), globazonint);  // 4 + 146 + 1 exceeds 150
}

TEST_F(Ring, OtherTexts) {
  EXPECT_STREQ(vilong(0), "0");
  EXPECT_STREQ(vilong(-1234567890123LL), "-1234567890123");
  EXPECT_STREQ(vilong(INT64_MIN), "-9223372036854775808");
  EXPECT_STREQ(vilong(INT64_MAX), "9223372036854775807");
  EXPECT_STREQ(vflo(2.5), "2.500000");
  EXPECT_STREQ(vflo(-0.25), "-0.250000");
  EXPECT_STREQ(vflo(1e30), "1.000000e+30");  // "%f" would not fit
  // In plain decimal notation this value has 309 digits before the point, so it must switch to the
  // exponent form to stay within 21 characters.
  EXPECT_LE(std::strlen(vflo(-1.7e308)), 21u);
  EXPECT_STREQ(vicara('A'), "A");
  EXPECT_STREQ(vicara(0), "");
  EXPECT_STREQ(xnombreux(1), "");
  EXPECT_STREQ(xnombreux(2), "s");
  EXPECT_STREQ(vouinon(3), "oui");
  EXPECT_STREQ(vouinon(0), "non");
  // The second argument picks the form: 'U' in either case asks for capitals and '1' for the
  // initial alone. Both can be combined, so "U1" turns "oui" into "O".
  EXPECT_STREQ(vouinon(3, "U1"), "O");
  EXPECT_STREQ(vouinon(0, "u"), "NON");
  EXPECT_STREQ(vouinon(0, "1"), "n");
}

// Both parsers skip blanks, even between sign and digits, and stop at the first character after
// the number: " - 12x" gives -12 and "  31 2" gives 31. They differ on "+-5", where valdeci gives
// 0 and str2int gives -5.
TEST(NumberParsing, ValdeciAndStr2int) {
  struct {
    const char *t;
    int32_t valdeci, str2int;
  } cas[] = {{" - 12x", -12, -12}, {"+-5", 0, -5}, {"+ 7", 7, 7},     {"", 0, 0},
             {"abc", 0, 0},        {"-0", 0, 0},   {"  31 2", 31, 31}};
  for (auto &c : cas) {
    EXPECT_EQ(valdeci(c.t), c.valdeci) << c.t;
    EXPECT_EQ(str2int(c.t), c.str2int) << c.t;
  }
  // Positions count from 1, so 3 is the '1' of "12"; position 8 lies past the seven characters and
  // yields 0.
  EXPECT_EQ(midval("ab123cd", 3, 2), 12);
  EXPECT_EQ(midval("ab123cd", 8, 2), 0);
  EXPECT_EQ(midval("12345", 0, 3), 12);  // a start before the text shortens the count
}

TEST(NumberFormatting, DecimalsHexAndDates) {
  // Zeros are removed only behind a decimal point, which is why "10" keeps its zero. A point left
  // bare goes too, but just one: "5.." ends as "5.".
  struct {
    const char *in, *out;
  } dec[] = {
      {"2.500000", "2.5"}, {"3.000000", "3"}, {"10", "10"}, {"0.000000", "0"}, {"5..", "5."}};
  for (auto &c : dec) {
    char t[16];
    std::strcpy(t, c.in);
    decimenleve(t);
    EXPECT_STREQ(t, c.out);
  }
  // The minus sign counts as a character, and chifformat below builds its format from the same
  // count: -45 needs "%03d" just as 123 does.
  EXPECT_EQ(nbchiffrint(-45), 3);
  EXPECT_EQ(nbchiffrint(0), 1);
  char out[16];
  chifformat(out, -45);
  EXPECT_STREQ(out, "%03d");
  chifformat(out, 123);
  EXPECT_STREQ(out, "%03d");
  // Width 0 means as many digits as the value needs. A larger width fills with zeros and a smaller
  // one keeps the low digits, so 255 in width 1 is "F".
  EXPECT_EQ(strhexa(out, 0, 255), 2);
  EXPECT_STREQ(out, "FF");
  EXPECT_EQ(strhexa(out, 4, 255), 4);
  EXPECT_STREQ(out, "00FF");
  strhexa(out, 1, 255);
  EXPECT_STREQ(out, "F");
  strhexa(out, 0, 0);
  EXPECT_STREQ(out, "0");
  strhexa(out, 0, -1);
  EXPECT_STREQ(out, "FFFFFFFF");
  std::strcpy(out, "x=");
  // The return value counts the digits appended, 2, not the length of the whole text, which is 4.
  EXPECT_EQ(strhexacat(out, 0, 0xA1), 2);
  EXPECT_STREQ(out, "x=A1");
  ecrita4mj(out, 2026, 3, 7);
  EXPECT_STREQ(out, "20260307");
  // Parts out of range are clamped to their field: -5 becomes 0000, 123 becomes 99 and -1 becomes
  // 00.
  ecrita4mj(out, -5, 123, -1);  // always eight digits
  EXPECT_STREQ(out, "00009900");
  EXPECT_FLOAT_EQ(radeg(180), 3.14159265f);
}

TEST(ValueHelpers, MinMaxIntervalsAndClamps) {
  EXPECT_EQ(minint(3, -1), -1);
  EXPECT_EQ(minint(3, 4, 2), 2);
  EXPECT_EQ(maxint(3, -1), 3);
  EXPECT_EQ(maxint(3, 4, 2), 4);
  EXPECT_TRUE(dansinter(5, 5, 6));
  EXPECT_FALSE(dansinter(7, 5, 6));
  EXPECT_TRUE(dansinter(9, 0, 1, 8, 9));
  EXPECT_EQ(bndslim(9, 0, 5), 5);
  EXPECT_EQ(bndslim(-9, 0, 5), 0);
  // Values rotate by the size of the interval, both ends included. In 0 to 5 that is 6: 7 - 6 = 1
  // and -13 + 18 = 5. INT32_MIN lands on 4, a case that repeated steps of 6 would reach only after
  // hundreds of millions of rounds.
  struct {
    int32_t v, lo, hi, r;
  } rot[] = {
      {7, 0, 5, 1},  {-1, 0, 5, 5},        {3, 0, 5, 3}, {-13, 0, 5, 5},
      {13, 1, 6, 1}, {INT32_MIN, 0, 5, 4}, {4, 5, 0, 4}};  // an empty interval changes nothing
  for (auto &c : rot) EXPECT_EQ(bndsrot(c.v, c.lo, c.hi), c.r) << c.v;
  EXPECT_EQ(modulo(250, 7), 5);
  // A negative dividend gives 0, unlike the % operator, which would give -3.
  EXPECT_EQ(modulo(-3, 7), 0);
  EXPECT_EQ(divint(250, 7), 35);
  EXPECT_EQ(divint(7, 7), 1);
  EXPECT_EQ(divint(3, 7), 0);
  EXPECT_EQ(divint(3, 0), 0);
  EXPECT_EQ(pseudodistance(1, 2, 4, -2), 7);
  // The upper bound is excluded: hvrandom(3, 6) yields 3, 4 or 5. Equal bounds, checked after the
  // loop, return the bound itself.
  for (int i = 0; i < 50; i++) {
    int32_t r = hvrandom(3, 6);
    EXPECT_TRUE(dansinter(r, 3, 5));
  }
  EXPECT_EQ(hvrandom(4, 4), 4);
}

TEST(ValueHelpers, TruthBitsAndBytes) {
  EXPECT_TRUE(azero(0));
  EXPECT_TRUE(azero(int16_t(0)));
  EXPECT_TRUE(non(char(0)));
  EXPECT_TRUE(nonzero(int16_t(-1)));
  EXPECT_TRUE(shortegaux(3, 3));
  EXPECT_FALSE(integaux(3, 4));
  EXPECT_EQ(shortet(6, 3), 2);
  EXPECT_EQ(shortou(6, 3), 7);
  EXPECT_EQ(valautre(1, 1, 2), 2);
  EXPECT_EQ(valautre(2, 1, 2), 1);
  EXPECT_TRUE(estpair(-4));
  EXPECT_TRUE(estimpair(-3));
  // The cast to signed char makes the argument -23 even where plain char is unsigned; adding 256
  // gives 233.
  EXPECT_EQ(charpositif(int16_t(static_cast<signed char>('\xE9'))), 233);
  EXPECT_EQ(charpositif(65), 65);
  EXPECT_EQ(charnegatoupos(233), -23);
  // Values outside the signed byte range are brought back by 256: -200 + 256 = 56 and 233 - 256 =
  // -23, while -5 is already inside.
  EXPECT_EQ(charnegatoupos(-200), 56);
  EXPECT_EQ(charnegatoupos(-5), -5);
  EXPECT_EQ(goodoc(-1), 255);
  // The low byte is kept: 300 - 256 = 44.
  EXPECT_EQ(goodoc(300), 44);
  EXPECT_EQ(goodoc(100), 100);
}

TEST(ValueHelpers, SwapsAndArrays) {
  int32_t a = 1, b = 2;
  swapint(a, b);
  EXPECT_EQ(a, 2);
  int64_t c = 1, d = INT64_MAX;
  swaplong(c, d);
  EXPECT_EQ(c, INT64_MAX);
  char x[8] = "abc", y[8] = "z";
  swapstring(x, y);
  EXPECT_STREQ(x, "z");
  EXPECT_STREQ(y, "abc");
  // Only the first byte changes places, so the rest of y and its terminator stay where they are.
  swapzochar(x, y, 1);
  EXPECT_STREQ(x, "a");
  EXPECT_STREQ(y, "zbc");
  int16_t tab[3] = {1, 2, 3}, dst[3] = {};
  copyshortab(dst, 3, tab);
  EXPECT_EQ(dst[2], 3);
  // The count comes first here, while copyshortab takes the destination first. The third element
  // must survive a count of 2.
  razshortab(2, dst);
  EXPECT_EQ(dst[0] + dst[1], 0);
  EXPECT_EQ(dst[2], 3);
  razchartab(2, x);
  EXPECT_EQ(x[0] | x[1], 0);
}
