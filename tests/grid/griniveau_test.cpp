/*
 * Follows a wanted level to the cells it fills. bonsniveaux adds the class value of the grid to
 * the wanted level and turns the result into a percentage; fautappliquerniveau then gives the
 * cells defined at that percentage or above and empties the others. The wanted, displayed and
 * effective levels are kept apart, and the percentage last applied is remembered so that a
 * repeated request does nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "grikybe.h"
#include "grimodele.h"

namespace {

// The seven hexagons around the origin but one (class value 1), with six
// cells given at the percentages 75 to 120.
std::vector<std::string> classeun() {
  return {"X",      "XA",     "XB",      "XC",      "XD",      "XE",
          "WPJ%75", "VQJ%80", "AWRJ%85", "AVSJ%90", "BWTJ%95", "BVUJ%100"};
}

std::string niv(const clagrikybe &g, short mode, short flag) {
  gstring t;
  g.libniveaubis(&t, mode, flag);
  return t.adr();
}

}  // namespace

TEST(Griniveau, LevelTable) {
  const short pc[] = {75, 80, 85, 90, 95, 100, 120};
  // The two conversions undo each other for levels 1 to 7. Outside the table both fall back to the
  // lowest level: 0 and 8 give 75, and 99 gives 1.
  for (short l = 1; l <= 7; l++) {
    EXPECT_EQ(clagrikybe::sixtocent(l), pc[l - 1]);
    EXPECT_EQ(clagrikybe::centosix(pc[l - 1]), l);
  }
  EXPECT_EQ(clagrikybe::sixtocent(0), 75);
  EXPECT_EQ(clagrikybe::sixtocent(8), 75);
  EXPECT_EQ(clagrikybe::centosix(99), 1);
  gstring n, f, e;
  clagrikybe::texteniv(&n, &f, &e, 1);
  // The hexadecimal escape ends at the s, which is no hexadecimal digit; a letter from a to f
  // there would be read as part of it.
  EXPECT_STREQ(f.adr(), "1-tr\xe8s facile");
  EXPECT_STREQ(e.adr(), "1-very easy");
  clagrikybe::texteniv(&n, &f, &e, 9);
  EXPECT_STREQ(n.adr(), "x");
  EXPECT_STREQ(f.adr(), "xxx");
  EXPECT_STREQ(e.adr(), "xxx");
}

TEST(Griniveau, LevelFourOnClassOne) {
  clagrikybe g;
  charge(g, classeun());
  g.declassecalc();
  ASSERT_EQ(g.valeurclasse, 1);
  // Class value 1 raises the played level by one, 4 + 1 = 5, so the threshold is 95 instead of the
  // 90 asked for. The displayed level stays 4.
  g.bonsniveaux(4);
  EXPECT_EQ(g.niveaueffectif, 5);
  EXPECT_EQ(g.niveauaffiche, 4);
  EXPECT_EQ(g.pourcentvoulu, 90);
  EXPECT_EQ(g.pourcenteffectif, 95);
  g.fautappliquerniveau();
  short donnes = 0;
  for (short n = 1; n <= g.nbcases; n++) {
    bool attendu = g.tabcases[n].pourcent >= 95;
    EXPECT_EQ(g.casestfixe(n), attendu) << n;
    EXPECT_EQ(g.getcaseval(n), attendu ? g.tabcases[n].valfixe : 0) << n;
    donnes = static_cast<short>(donnes + attendu);
  }
  EXPECT_EQ(donnes, 2);  // 95 (equal counts) and 100
  EXPECT_EQ(niv(g, 11, 0), "4");
  EXPECT_EQ(niv(g, 12, 0), "5");
  EXPECT_EQ(niv(g, 13, 1), "4-high middle");
  EXPECT_EQ(niv(g, 15, 1), "4-moyen haut");
}

TEST(Griniveau, ClassValuesZeroAndThree) {
  clagrikybe g;
  charge(g, {"X", "XA", "XB", "XC", "XD", "XE", "XF"});
  g.bonsniveaux(3);
  EXPECT_EQ(g.valeurclasse, 0);
  EXPECT_EQ(g.niveaueffectif, 3);
  charge(g, {"X"});
  g.bonsniveaux(6);
  EXPECT_EQ(g.valeurclasse, 3);
  EXPECT_EQ(g.niveaueffectif, 6);  // never 9
  // Class value 3 adds three: 2 + 3 = 5.
  g.bonsniveaux(2);
  EXPECT_EQ(g.niveaueffectif, 5);
  clagrikybe vide;
  vide.declassecalc();
  EXPECT_EQ(vide.valeurclasse, 3);
}

TEST(Griniveau, LevelSeven) {
  clagrikybe g;
  std::vector<std::string> l = classeun();
  l.push_back("CWPJ%120");
  charge(g, l);
  // Level 7 is not raised by the class value. Its threshold of 120 leaves CWPJ as the single given
  // cell, and even the 100 stays empty.
  g.bonsniveaux(7);
  EXPECT_EQ(g.niveaueffectif, 7);
  EXPECT_EQ(g.niveauaffiche, 7);
  EXPECT_EQ(g.pourcenteffectif, 120);
  g.fautappliquerniveau();
  EXPECT_EQ(g.nombrefixes(), 1);

  // Without a 100 the 120s become 100 and the grid plays at level 6.
  l = classeun();
  // back() still has to be the 100 here, so this replacement must come before the 120 is added.
  l.back() = "BVUJ%95";
  l.push_back("CWPJ%120");
  charge(g, l);
  g.bonsniveaux(7);
  EXPECT_EQ(g.niveaueffectif, 6);
  EXPECT_EQ(g.pourcentvoulu, 120);
  g.fautappliquerniveau();
  short n = g.numerodelacase("C:AB");
  EXPECT_EQ(g.tabcases[n].pourcent, 100);
  EXPECT_TRUE(g.casestfixe(n));
  EXPECT_EQ(g.nombrefixes(), 1);
}

TEST(Griniveau, WantedPercentageAndApplyingOnce) {
  clagrikybe g;
  // Before the cells hold their percentages there is no level 7: 120 is
  // kept as 100 (so a grid loaded at level 7 first asks for 100).
  EXPECT_EQ(g.fixenivoulu(120), 100);
  charge(g, classeun());
  EXPECT_EQ(g.fixenivoulu(120), 100);
  EXPECT_EQ(g.fixenivoulu(60), 60);
  EXPECT_TRUE(g.yaleuboniveau());   // level 6 is the one applied at loading
  EXPECT_EQ(g.pourcentvoulu, 100);  // 74 or less reads as 100
  g.fixenivoulu(80);
  // Recording a wanted percentage does not touch the cells; they match it only after
  // fautappliquerniveau.
  EXPECT_FALSE(g.yaleuboniveau());
  g.fautappliquerniveau();
  EXPECT_TRUE(g.yaleuboniveau());
  g.setcaseval(1, 6);  // a placed digit survives a second, idle pass
  // Applying the level for real would overwrite cell 1 with its defined value or with 0, so the 6
  // shows that this call did nothing.
  g.fautappliquerniveau();
  EXPECT_EQ(g.getcaseval(1), 6);
  EXPECT_EQ(niv(g, 11, 1), "2-facile");
  EXPECT_EQ(niv(g, 10, 1), "2-easy");
}

TEST(Griniveau, NoDefinedValues) {
  clagrikybe g;
  charge(g, {"X"});
  g.setcaseval(2, 5);
  // A grid without defined values has no level to apply. Both calls must leave the placed 5 alone
  // instead of emptying it as a cell that is not given.
  g.fautappliquerniveau();
  EXPECT_FALSE(g.okvalfixes);
  EXPECT_EQ(g.getcaseval(2), 5);
  g.appliquerniveau();
  EXPECT_EQ(g.getcaseval(2), 5);
  g.fautvalfixentables();
  for (short n = 1; n <= g.nbcases; n++) {
    EXPECT_FALSE(g.casestfixe(n));
    EXPECT_EQ(g.tabcases[n].valfixe, 0);
    EXPECT_EQ(g.tabcases[n].pourcent, 0);
  }
}
