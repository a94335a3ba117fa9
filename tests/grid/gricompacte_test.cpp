/*
 * Pins down the short notation of paths, where a letter followed by one digit stands for a run of
 * that letter. The functions under test rewrite their argument in place, so small helpers copy
 * each text into a buffer or a gstring and hand back a string to compare.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "grikybe.h"

namespace {

std::string compacte(const char *t) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s", t);
  clagrikybe::compactechemexa(buf);
  return buf;
}

std::string compactecase(const char *t) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s", t);
  clagrikybe::compactricase(buf);
  return buf;
}

std::string decompacte(const char *t, short mode = 0) {
  gstring g;
  g.set(t);
  if (mode) {
    clagrikybe::decompactricase(&g, mode);
  } else {
    clagrikybe::decompactechemexa(&g);
  }
  return g.adr();
}

std::string zotex(const char *t, char marker, char letter, char single) {
  gstring g;
  g.set(t);
  clagrikybe::compaczotex(&g, marker, letter, single);
  return g.adr();
}

}  // namespace

// A run is cut at nine so that its count stays one digit: twelve A give A9 and A3, ten give A9 and
// a bare A. In a cell name :AF becomes V and :AB becomes W.
TEST(Gricompacte, CompactsRunsAsWritten) {
  const struct {
    const char *in, *out;
  } cas[] = {{"AAAAAAAAAAAA", "A9A3"},  {"AAB", "A2B"},        {"ABA", "ABA"},
             {"AAAAAAAAA", "A9"},       {"AAAAAAAAAA", "A9A"}, {"", ""},
             {"FFFEEDCCCC", "F3E2DC4"}, {"BB:AB", "B2:AB"},    {"A2", "A2"}};
  for (const auto &c : cas) EXPECT_EQ(compacte(c.in), c.out) << c.in;
  EXPECT_EQ(compactecase("AAB:AF"), "A2BV");
  EXPECT_EQ(compactecase("BB:AB"), "B2W");
  EXPECT_EQ(compactecase(":AB"), "W");
}

TEST(Gricompacte, ExpandsOneDigitCounts) {
  EXPECT_EQ(decompacte("A2BV"), "AABV");
  // Mode 2 also turns V and W back into :AF and :AB; mode 1 leaves the letter.
  EXPECT_EQ(decompacte("A2BV", 2), "AAB:AF");
  EXPECT_EQ(decompacte("B2W", 2), "BB:AB");
  EXPECT_EQ(decompacte("A2BV", 1), "AABV");
  EXPECT_EQ(decompacte("A0"), "A0");
  EXPECT_EQ(decompacte("AB3"), "ABBB");
  // A1 gives one A; the 2 then follows a digit, not a letter, and stays as text.
  EXPECT_EQ(decompacte("A12"), "A2");
  EXPECT_EQ(decompacte("A9A3"), std::string(12, 'A'));
  EXPECT_EQ(decompacte("C"), "C");
  // Every text the compaction writes expands back to itself.
  for (const char *t : {"AAAAAAAAAAAAAAAAAAAAB", "ABA", "CCDDDDDDDDDDEF", "FFFFFFFFF"})
    EXPECT_EQ(decompacte(compacte(t).c_str()), t);
}

TEST(Gricompacte, MarkerLetterAndSingleForm) {
  EXPECT_EQ(zotex("XAX", 'A', 'A', 0), "XA1X");
  EXPECT_EQ(zotex("..x", '.', 'P', 'Q'), "P2x");
  EXPECT_EQ(zotex(".x", '.', 'P', 'Q'), "Qx");
  // With no single form a text of lone markers doubles in length.
  EXPECT_EQ(zotex("A.A.A.A.A.A.A.A", 'A', 'A', 0), "A1.A1.A1.A1.A1.A1.A1.A1");
  // Nine of the ten markers make P9, and the one left over takes the single form Q.
  EXPECT_EQ(zotex("..........", '.', 'P', 'Q'), "P9Q");
  gstring g;
  g.set("abc");
  clagrikybe::compaczotex(&g, 0, 'A', 'A');
  EXPECT_STREQ(g.adr(), "abc");
  clagrikybe::compaczotex(nullptr, '.', 'P', 'Q');
  clagrikybe::compactechemexa(nullptr);
  clagrikybe::decompactechemexa(nullptr);
}
