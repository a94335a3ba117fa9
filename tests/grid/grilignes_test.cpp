/*
 * Checks the reading of cell lines typed in the looser older notation, where case and outer blanks
 * do not count. valignecase answers a different question for each mode, while decoupebrutca
 * rewrites a raw line in place as comma-separated fields.
 */
#include <gtest/gtest.h>

#include <string>

#include "grikybe.h"
#include "grimodele.h"

namespace {

std::string champs(const char *t) {
  gstring g;
  g.set(t);
  clagrikybe::decoupebrutca(&g);
  return g.adr();
}

}  // namespace

TEST(Grilignes, OlderCellLines) {
  clagrikybe g;
  charge(g, {"XAB"});
  const struct {
    const char *texte;
    short valeur, donnee;
  } cas[] = {{"AB:AB8", 2, 1}, {"ABWS", 4, 0}, {"ABWJ", 1, 1}, {" abv6 ", 6, 1},
             {"ABWV", 0, 0},   {"ABW0", 0, 0}, {"ABW", 0, 0},  {"ABW12", 0, 0},
             {"XABW5", 0, 0},  {"AB5", 0, 0},  {"", 0, 0}};
  gstring t;
  // Modes 1 to 3 only read: 1 gives the value, 2 the given flag and 3 the cell number. Mode 4
  // rewrites the text instead and returns 0, as does an unknown mode.
  for (const auto &c : cas) {
    t.set(c.texte);
    EXPECT_EQ(g.valignecase(&t, 1), c.valeur) << c.texte;
    EXPECT_EQ(g.valignecase(&t, 2), c.donnee) << c.texte;
    EXPECT_STREQ(t.adr(), c.texte);
  }
  t.set("abw5");
  EXPECT_EQ(g.valignecase(&t, 3), g.numerodelacase("AB:AB"));
  EXPECT_GT(g.valignecase(&t, 3), 0);
  EXPECT_EQ(g.valignecase(&t, 7), 0);
  EXPECT_EQ(g.valignecase(&t, 4), 0);
  EXPECT_STREQ(t.adr(), "AB:AB");
  // Mode 4 may make the text longer: a short name grows to its long form.
  t.set("V");
  g.valignecase(&t, 4);
  EXPECT_STREQ(t.adr(), ":AF");
  t.set("ABCDE");
  g.valignecase(&t, 4);
  EXPECT_STREQ(t.adr(), "AB");
  t.set("XABW");
  g.valignecase(&t, 4);
  EXPECT_STREQ(t.adr(), "XABW");
  EXPECT_EQ(g.valignecase(nullptr, 1), 0);
}

TEST(Grilignes, RawLineToFields) {
  // The first field is X or -, then come the path with its repeats spelt out, the cell, the value
  // and flag letters and the rest. In "x a2b w" the blank stops the decoding, so " W" is left
  // over.
  const struct {
    const char *in, *out;
  } cas[] = {{"XA2BWPL%85", "X,AAB,W,P,L,%85"},
             {"AB:AF", "-,AB,:AF,"},
             {"x a2b w", "X,AAB,, W"},
             {"X", "X,,"},
             {"", "-,,"},
             {"A3", "-,AAA,"},
             {"C9C2VUKrest", "-,CCCCCCCCCCC,V,U,K,REST"},
             {"ABQ", "-,AB,,Q,"},
             {"ABWL", "-,AB,W,L,"}};
  for (const auto &c : cas) EXPECT_EQ(champs(c.in), c.out) << c.in;
  clagrikybe::decoupebrutca(nullptr);
}
