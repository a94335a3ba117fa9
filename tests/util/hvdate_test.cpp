// The build stamp, the date texts and the expanders of numbered names.
#include "hvdate.h"

#include "gstring.h"
#include "lichaky.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The arrays are small on purpose: litcompidate must stay within eight date digits and six time
// digits, each with a terminator. The time is handed back just when h is given.
std::string stamp(const char *date, const char *heure, std::string *h = nullptr) {
  char d[10], t[8];
  litcompidate(date, heure, d, t);
  if (h) *h = t;
  return d;
}

std::string items(lichaky &l) {
  std::string s;
  // lichaky counts its entries from 1, so the last index equals effectif.
  for (short i = 1; i <= l.effectif(); ++i) s += std::string(l.adr(i)) + ";";
  return s;
}

}  // namespace

TEST(Hvdate, BuildStampFromTheCompilerTexts) {
  std::string h;
  EXPECT_EQ(stamp("Nov 17 2021", "08:15:42", &h), "20211117");
  EXPECT_EQ(h, "081542");
  // The compiler pads a one-digit day with a blank, which must become a zero.
  EXPECT_EQ(stamp("Mar  5 2021", "23:59:00"), "20210305");
  EXPECT_EQ(stamp("jan  1 1999", ""), "19990101");
  EXPECT_EQ(stamp("DEC 31 2099", ""), "20991231");
}

TEST(Hvdate, BuildStampOfOddTextsStaysInItsWidth) {
  std::string h;
  // An unknown month gives 00, and the time keeps its first six digits whatever separates them.
  EXPECT_EQ(stamp("Xyz 17 2021", "1:2:3:4:5:6:7:8", &h), "20210017");
  EXPECT_EQ(h, "123456");
  EXPECT_EQ(stamp("", nullptr, &h), "00000000");
  EXPECT_EQ(h, "");
  // Values too large for their field are capped, the year at 9999 and the day at 99, and a
  // negative day becomes 00, so the date keeps its eight digits.
  EXPECT_EQ(stamp("Nov 999 123456", ""), "99991199");
  EXPECT_EQ(stamp("Nov -4 2021", ""), "20211100");
}

TEST(Hvdate, ThisBuildsStamp) {
  needcompidate();
  std::string d = compidate;
  ASSERT_EQ(d.size(), 8u);
  EXPECT_GE(d, "20200101");
  EXPECT_EQ(std::strlen(compiheure), 6u);
  // Calling it a second time must leave the stamp as it was.
  needcompidate();
  EXPECT_EQ(d, compidate);
}

TEST(Hvdate, CurrentTimeTexts) {
  // Fills the shared time texts; sysheurmi is the hours and minutes, the first four digits of
  // sysheure.
  recupheure();
  EXPECT_EQ(std::strlen(sysjour), 8u);
  EXPECT_EQ(std::strlen(sysheure), 6u);
  EXPECT_EQ(std::string(sysheurmi), std::string(sysheure, 4));
  gstring out;
  givelidapourfi(out);
  EXPECT_EQ(std::string(out.adr()), std::string("A,DATE=") + sysjour + "-" + sysheure);
}

TEST(Hvdate, DateFormats) {
  gstring out;
  // Format 3 writes the month as letters, format 1 as two digits.
  newdataffi(out, 3, "20210422");
  EXPECT_STREQ(out.adr(), "22-AVR-2021");
  newdataffi(out, 1, "20210422");
  EXPECT_STREQ(out.adr(), "22-04-2021");
  newdataffi(out, 3, "20211201");
  EXPECT_STREQ(out.adr(), "01-DEC-2021");
  // A month out of 1 to 12, or a short date, keeps the template there.
  newdataffi(out, 3, "20211301");
  EXPECT_STREQ(out.adr(), "01-xxx-2021");
  // Each part is filled in on its own: four digits are enough for the year, while day and month
  // keep their template letters.
  newdataffi(out, 3, "2021");
  EXPECT_STREQ(out.adr(), "jj-xxx-2021");
  newdataffi(out, 0, "");
  EXPECT_STREQ(out.adr(), "jj-mm-aaaa");
}

TEST(Hvdate, ConsoleDate) {
  // consodate reads the shared time texts, so they are saved, replaced by fixed ones and put back
  // for the other tests. EXPECT lets the restore run even when the comparison fails.
  char jour[9], heure[7];
  std::memcpy(jour, sysjour, sizeof jour);
  std::memcpy(heure, sysheure, sizeof heure);
  std::strcpy(sysjour, "20210305");
  std::strcpy(sysheure, "090712");
  gstring out;
  consodate(out);
  EXPECT_STREQ(out.adr(), "05-MAR-2021 - 09h07");
  std::memcpy(sysjour, jour, sizeof jour);
  std::memcpy(sysheure, heure, sizeof heure);
}

TEST(Hvdate, TimeValuesSplit) {
  gstring out;
  datefromlong(out, 0, 0);
  EXPECT_STREQ(out.adr(), "19700101-000000");
  datefromlong(out, 0, 1700000000);
  EXPECT_STREQ(out.adr(), "20231114-221320");
  int v[8];
  long2date(0, 1700000000, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]);
  // The order is year, month, day, hour, minute, second, weekday and day of the year. 14 November
  // 2023 is a Tuesday, shown as 2, and day 318 when 1 January is day 1.
  const int attendu[8] = {2023, 11, 14, 22, 13, 20, 2, 318};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(v[i], attendu[i]) << i;
  // Another mode, or a time that cannot be split, gives zeros; null
  // pointers are skipped.
  long2date(7, 1700000000, &v[0], nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &v[7]);
  // Both still held 2023 and 318 from the call above, so the zeros prove that they were written.
  EXPECT_EQ(v[0], 0);
  EXPECT_EQ(v[7], 0);
  datefromlong(out, 1, 0);
  // The length is checked, not the value: eight digits, a dash and six digits make 15.
  EXPECT_EQ(std::strlen(out.adr()), 15u);
}

TEST(Hvdate, NumberedNames) {
  lichaky l;
  // The last argument is the number of digits: 2 pads 8 to "08" and, further down, cuts 123 to
  // "23", while 0 writes the number as it is. The marker is replaced wherever it occurs, ignoring
  // case.
  EXPECT_TRUE(expansenum(l, "f#.txt", "#", 8, 10, 2));
  EXPECT_EQ(items(l), "f08.txt;f09.txt;f10.txt;");
  EXPECT_TRUE(expansenum(l, "#-#", "#", 7, 7, 0));
  EXPECT_EQ(items(l), "7-7;");
  EXPECT_TRUE(expansenum(l, "a<N>", "<n>", 123, 123, 2));
  EXPECT_EQ(items(l), "a23;");
  EXPECT_FALSE(expansenum(l, "f.txt", "#", 1, 3, 0));
  EXPECT_EQ(l.effectif(), 0);
  // The entry is put in first to show that a failed call, here on a reversed range, still empties
  // the list.
  l.padd("x");
  EXPECT_FALSE(expansenum(l, "f#", "#", 3, 2, 0));
  EXPECT_EQ(l.effectif(), 0);
  // The top of the integer range does not wrap the loop.
  EXPECT_TRUE(expansenum(l, "#", "#", INT32_MAX - 1, INT32_MAX, 0));
  EXPECT_EQ(items(l), "2147483646;2147483647;");
}

TEST(Hvdate, YearlyNames) {
  lichaky l;
  EXPECT_TRUE(expansannee(l, "x<annee>.txt", "deb=2018,fin=2020"));
  EXPECT_EQ(items(l), "x2018.txt;x2019.txt;x2020.txt;");
  // The bounds may come in either order, with blanks and in either case; from and until mean the
  // same as deb and fin.
  EXPECT_TRUE(expansannee(l, "x<ANNEE>", "  UNTIL=2001, from= 1999"));
  EXPECT_EQ(items(l), "x1999;x2000;x2001;");
  EXPECT_FALSE(expansannee(l, "x<annee>.txt", ""));
  EXPECT_EQ(l.effectif(), 0);
  EXPECT_FALSE(expansannee(l, "x.txt", "deb=2018,fin=2020"));
  // A missing bound is the current year.
  char jour[9];
  std::memcpy(jour, sysjour, sizeof jour);
  // A fixed current date makes the results repeatable: from 2020 the list runs to 2021, while
  // "fin=2019" would start at 2021 and so gives an empty range and false.
  std::strcpy(sysjour, "20210305");
  EXPECT_TRUE(expansannee(l, "<annee>", "deb=2020"));
  EXPECT_EQ(items(l), "2020;2021;");
  EXPECT_FALSE(expansannee(l, "<annee>", "fin=2019"));
  // Puts the real date back, as sysjour is shared with the other tests.
  std::memcpy(sysjour, jour, sizeof jour);
}
