/*
 * Reads single definition lines into their parts (hexagon or cell, path, value, code, percentage)
 * and writes them out again as full names or short lines. A table fixes what regular and malformed
 * lines give, and a round trip over many combinations shows that the reader takes back what the
 * writer produces.
 */
#include "gridefiligne.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct lecture {
  const char *ligne;
  bool hexa, cas, aplat, fixe;
  short valeur, code, pourcent;
  const char *hexnom;  // givelikyhex
  const char *casnom;  // givelikycase
};

// The text that one of the line's writers gives.
std::string donne(clagridefiligne &l, void (clagridefiligne::*fn)(gstring *)) {
  gstring g;
  (l.*fn)(&g);
  return g.adr();
}

std::string hex(clagridefiligne &l) { return donne(l, &clagridefiligne::givelikyhex); }
std::string cas(clagridefiligne &l) { return donne(l, &clagridefiligne::givelikycase); }
std::string court(clagridefiligne &l) { return donne(l, &clagridefiligne::givelignecourt); }

}  // namespace

TEST(Gridefiligne, ReadsLines) {
  // The value letters P to U give 1 to 6, and the code is the next byte minus J, which is 74. In
  // ABW%85 the % is thus taken as the value and gives 0, and the 8 as the code, 56 - 74 = -18, so
  // no percentage is left. At the end of ABV the zero byte gives -74, and \xe9 counts as unsigned,
  // 233 - 74 = 159.
  const lecture cases[] = {
      {"XA2B", true, false, false, false, 0, 0, 0, "AAB", ""},
      {"A2BWPL%85", false, true, true, false, 1, 2, 85, "", "AAB:AB"},
      {"XA2BVUM%100", true, true, false, false, 6, 3, 100, "AAB", "AAB:AF"},
      {"AB:AF", false, true, false, false, 0, 0, 0, "", "AB:AF"},
      {"X", true, false, false, false, 0, 0, 0, "", ""},
      {"xa2b:af", true, true, false, false, 0, 0, 0, "AAB", "AAB:AF"},
      {"AB:AF%85", false, true, false, false, 0, 0, 0, "", "AB:AF"},
      {"A10WPJ", false, true, true, false, 1, 0, 0, "", "A:AB"},
      {"ABW%85", false, true, true, false, 0, -18, 0, "", "AB:AB"},
      {"ABC:BC", false, false, false, false, 0, 0, 0, "", ""},
      {" ABWPJ", false, false, false, false, 0, 0, 0, "", ""},
      {"X AB W PJ %90", true, true, true, false, 1, 0, 90, "AB", "AB:AB"},
      {"  X  BA:AB", true, true, true, false, 0, 0, 0, "AB", "AB:AB"},
      {"ABWKM%95", false, true, true, true, 2, 3, 95, "", "AB:AB"},
      {"ABV", false, true, false, false, 0, -74, 0, "", "AB:AF"},
      {"ABVP", false, true, false, false, 1, -74, 0, "", "AB:AF"},
      {"ABWP\xe9", false, true, true, false, 1, 0xe9 - 'J', 0, "", "AB:AB"},
      {"", false, false, false, false, 0, 0, 0, "", ""},
  };
  // One object reads all the rows in turn, so a field left over from the row before would show.
  clagridefiligne l;
  for (const lecture &c : cases) {
    l.setfromlignecond(c.ligne);
    EXPECT_EQ(l.esthexa, c.hexa) << c.ligne;
    EXPECT_EQ(l.estcase, c.cas) << c.ligne;
    // aplat tells W (AB) from V (AF), so it is compared only for lines that hold a cell.
    if (c.cas) {
      EXPECT_EQ(l.aplat, c.aplat) << c.ligne;
    }
    // The value letter K gives 2 as Q does, but sets lettrefixe.
    EXPECT_EQ(l.lettrefixe, c.fixe) << c.ligne;
    EXPECT_EQ(l.valeur, c.valeur) << c.ligne;
    EXPECT_EQ(l.code, c.code) << c.ligne;
    EXPECT_EQ(l.pourcent, c.pourcent) << c.ligne;
    EXPECT_EQ(hex(l), c.hexnom) << c.ligne;
    EXPECT_EQ(cas(l), c.casnom) << c.ligne;
  }
}

TEST(Gridefiligne, WritesShortLines) {
  clagridefiligne l;
  l.setfromlignecond("XBAWSM");
  l.pourcent = 45;
  EXPECT_EQ(court(l), "XABWSM");
  l.pourcent = 100;
  EXPECT_EQ(court(l), "XABWSM%100");
  l.setfromlignecond("XAAAAAAAAAAAA");
  EXPECT_TRUE(l.hexaseul());
  EXPECT_EQ(court(l), "XA9A3");
  // A cell without a value is written without data, so that it reads back
  // as a cell without a value (not as a 6).
  l.setfromlignecond("ABW");
  EXPECT_EQ(court(l), "AB:AB");
  l.setfromlignecond("ABWPJ%90");
  lichaky list;
  list.padd("old");
  // The short line takes the place of item 1.
  l.majlicha(&list, 1);
  EXPECT_STREQ(list.adr(1), "ABWPJ%90");
}

TEST(Gridefiligne, WrittenLinesReadBack) {
  clagridefiligne a, b;
  const char *chemins[] = {"", "BA", "A9A3", "CCEE", "F2"};
  for (const char *ch : chemins)
    for (short v = 1; v <= 6; v++)
      for (short code = 0; code <= 3; code++)
        for (short pc : {0, 49, 50, 120}) {
          a.clear();
          a.setchemin(ch);
          a.esthexa = (v + code) % 2 == 0;
          a.estcase = true;
          a.aplat = v % 2 == 1;
          a.valeur = v;
          a.code = code;
          a.pourcent = pc;
          std::string t = court(a);
          b.setfromlignecond(t.c_str());
          EXPECT_EQ(cas(b), cas(a)) << t;
          EXPECT_EQ(b.esthexa, a.esthexa) << t;
          EXPECT_EQ(b.valeur, v) << t;
          EXPECT_EQ(b.code, code) << t;
          // The writer leaves out a percentage below 50, so 49 reads back as 0 and 50 as itself.
          EXPECT_EQ(b.pourcent, pc >= 50 ? pc : 0) << t;
          EXPECT_FALSE(b.lettrefixe) << t;
        }
}

TEST(Gridefiligne, CellCentre) {
  clagridefiligne l;
  l.settaille(30);
  l.setfromlignecond("AABW");
  EXPECT_EQ(l.centrecasix(), 90);
  EXPECT_EQ(l.centrecasy(), 34);
}
