// The grid catalogue: its table, the lookup, the item rules of the
// definition lines, loading into a page and bringing a grid into play with
// its saved state.
#include "kycatalogue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "chainetest.h"
#include "grillepresque.h"
#include "hvcrypt.h"
#include "jeutest.h"
#include "kymessages.h"
#include "tempstest.h"

namespace {

// Flattens a list into comma-ended text for comparison. The result is a std::string because the
// buffer of g dies with this function.
std::string items(const lichaky &l) {
  gstring g;
  l.copytogstring(g);
  return g.adr();
}

// Every test starts from a reset game with its list of grid names rebuilt. The false window logs
// the calls it gets in appels and answers questions with reponse.
class Catalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    remetjeu();
    nomgrinit();
    fen.installe();
  }
  void TearDown() override { remetjeu(); }
  fenetrefausse fen;
};

TEST_F(Catalogue, TableOfTenGrids) {
  struct entree {
    const char *nom;
    short niveau, lignes;
  };
  const entree attendu[] = {{"1709-16", 4, 11}, {"1552-19", 5, 11}, {"1605-14", 5, 11},
                            {"1803-29", 6, 15}, {"1914-45", 6, 19}, {"1251-1", 2, 5},
                            {"1251-2", 3, 6},   {"1251-3", 4, 6},   {"1222-65", 5, 5},
                            {"1239-1", 6, 13}};
  ASSERT_EQ(kycatalnombre, 10);
  for (short k = 0; k < 10; k++) {
    const kygrilledonnee &g = kycatalogue[k];
    EXPECT_STREQ(g.nom, attendu[k].nom);
    EXPECT_EQ(g.niveau, attendu[k].niveau) << g.nom;
    EXPECT_EQ(g.nblignes, attendu[k].lignes) << g.nom;
    for (short l = 0; l < g.nblignes; l++) {
      // Decoding must keep the length, so the 151-character limit checked on the stored line holds
      // for the decoded one too.
      size_t n = std::strlen(g.lignes[l]);
      EXPECT_LE(n, 151u) << g.nom << " line " << l + 1;
      EXPECT_EQ(std::strlen(decrypkybe(g.lignes[l])), n);
    }
  }
}

TEST_F(Catalogue, PlayableGridsExistInRisingDifficulty) {
  gstring reste;
  // The names are taken off a copy, because depilefrom shortens its source until the loop ends,
  // and nomdegrinu has to stay whole.
  reste.set(nomdegrinu.adr());
  short niveau = 0, nombre = 0;
  gstring nom;
  while (reste.notempty()) {
    nom.depilefrom(reste.adr());
    ASSERT_TRUE(grilledef(nom.adr())) << nom.adr();
    // Equal levels may follow each other; only a drop is an error. The level comes from nigridef,
    // which grilledef sets on a successful lookup.
    EXPECT_GE(nigridef, niveau) << nom.adr();
    niveau = nigridef;
    nombre++;
    ligridef.clear();
  }
  EXPECT_EQ(nombre, grinombre);
}

TEST_F(Catalogue, LookupOutsideTheCatalogueStillSetsTheNumbers) {
  grilleload(0, "1251-1");
  short cases = grilleram[0].nbcases;
  ASSERT_GT(cases, 0);
  // Values the load has to replace. An unknown name still sets the three numbers and puts nigridef
  // back to 0, but the page keeps the grid it had.
  demonumero = grinombre = grafficher = 0;
  nigridef = 3;
  grilleload(0, "X");
  EXPECT_EQ(demonumero, 111);
  EXPECT_EQ(grinombre, 5);
  EXPECT_EQ(grafficher, 6);
  EXPECT_EQ(nigridef, 0);
  EXPECT_STREQ(grilleram[0].nomgri.adr(), "1251-1");
  EXPECT_EQ(grilleram[0].nbcases, cases);
  EXPECT_TRUE(ligridef.isempty());
  // The name must match exactly: "1251-01" is not taken for "1251-1". Empty and null names are
  // refused as well.
  EXPECT_FALSE(grilledef("1251-01"));
  EXPECT_FALSE(grilledef(""));
  EXPECT_FALSE(grilledef(nullptr));
  EXPECT_TRUE(grilledef("1251-1"));
  EXPECT_EQ(ligridef.effectif(), 5);
  EXPECT_EQ(nigridef, 2);
}

TEST_F(Catalogue, ItemRules) {
  // An annotation such as %40 is carried as a suffix by each later item until %0 cancels it:
  // "A,%40,B,C,%0,D" gives A, B%40, C%40, D. Items starting with # are dropped, blanks are
  // trimmed, empty items vanish, and an annotation with nothing after it leaves no trace.
  const char *cas[][2] = {
      {"A,%40,B,C,%0,D", "A,B%40,C%40,D,"}, {"#note,E", "E,"}, {" %50 , X , ,Y", "X%50,%50,Y%50,"},
      {"A,%40,#B,%0,C,%85,", "A,C,"},       {"", ""},
  };
  for (const auto &c : cas) {
    lichaky l;
    itemsdeligne(c[0], l);
    EXPECT_EQ(items(l), c[1]) << c[0];
  }
  lichaky l;
  itemsdeligne("%40,A", l);
  itemsdeligne("B", l);  // each line starts without annotation
  EXPECT_EQ(items(l), "A%40,B,");
}

// The items of every line of a definition, in order, each line walked once:
// 40,000 lines, beyond the 16-bit positions, take a small fraction of a
// second (a loop over their positions wrapped at 32767 and never ended).
TEST_F(Catalogue, ItemsOfManyLines) {
  const int n = 40000;
  lichaky lignes, l;
  {
    // The inner block ends the life of the accrocheur before the list it appends to is read.
    lichaky::accrocheur fin(lignes);
    for (int i = 0; i < n; ++i) fin.padd(("%40,A" + std::to_string(i) + ",#note,B").c_str());
  }
  l.padd("avant");
  double temps = tempsde([&] { itemsdelignes(lignes, l); });
  EXPECT_LT(temps, 0.5 * margetemps);
  std::vector<std::string> v = tous(l);
  // Two items per line, since #note is dropped, plus the one already in the list: 80001. Line i
  // therefore lands at 2i + 1 and 2i + 2, behind "avant", which shows that items are appended and
  // not replaced.
  ASSERT_EQ(v.size(), size_t(2 * n + 1));
  EXPECT_EQ(v[0], "avant");
  for (int i = 0; i < n; ++i) {
    ASSERT_EQ(v[size_t(2 * i + 1)], "A" + std::to_string(i) + "%40") << i;
    ASSERT_EQ(v[size_t(2 * i + 2)], "B%40") << i;
  }
}

TEST_F(Catalogue, LoadAsksAndBringsIntoPlay) {
  gstring question;
  // The expected question is built by the game's own createmsg, so the test does not depend on its
  // wording.
  createmsg(&question, msgcharger, "2", nullptr);
  EXPECT_TRUE(grillecharger(nullptr, 2, "", true));
  EXPECT_NE(fen.appels.find("boite 1 " + std::string(question.adr()) + ";"), std::string::npos);
  EXPECT_EQ(grillenjeu, 2);
  EXPECT_STREQ(grilleram[0].nomgri.adr(), "1251-2");
  EXPECT_EQ(mode, 4);
  EXPECT_EQ(chronodemande, 1);
  EXPECT_EQ(sabletat, 0);
  EXPECT_EQ(grilleram[0].modaffi, 6);

  // A digit of the player, then the same grid again: message 5; No changes
  // nothing.
  clagripage &g = grilleram[0];
  g.debutmodaffichagrille();
  short c = 1;
  while (c <= g.nbcases && !g.casestvide(c)) c++;
  // The possibilities are brought up to date before isautorisee is asked for the first digit the
  // cell accepts.
  g.ajustepossicase();
  short v = 1;
  while (!g.isautorisee(c, v)) v++;
  g.setcaseval(c, v);
  // The move is entered in the history by hand, so that the checks below can tell a kept history
  // from a dropped one.
  memorisaction(1, v, c);
  fen.reponse = false;
  fen.appels.clear();
  createmsg(&question, msgrecharger, "2", nullptr);
  EXPECT_FALSE(grillecharger(nullptr, 2, "", true));
  // The whole log is compared here: cursor 7 before the box, cursor 1 after it, and no other call
  // once the answer is No.
  EXPECT_EQ(fen.appels, "curseur 7;boite 1 " + std::string(question.adr()) + ";curseur 1;");
  EXPECT_EQ(g.getcaseval(c), v);
  EXPECT_EQ(boutondefaire.liste.effectif(), 1);
  EXPECT_EQ(chronodemande, 1);

  // Yes, never saved: the digit stays, the history goes.
  fen.reponse = true;
  EXPECT_TRUE(grillecharger(nullptr, 2, "", true));
  g.debutmodaffichagrille();
  EXPECT_EQ(g.getcaseval(c), v);
  EXPECT_TRUE(boutondefaire.liste.isempty());

  // Saved, another grid, then back: the saved state returns.
  gstring etat;
  // The state is stored under number 2 while the digit is on the grid; the return from grid 3 and
  // the later reload both have to bring it back.
  g.getactudata(3, &etat);
  memogrilluser(2, etat.adr());
  EXPECT_TRUE(grillecharger(nullptr, 3, "", false));
  EXPECT_STREQ(g.nomgri.adr(), "1709-16");
  g.debutmodaffichagrille();
  EXPECT_EQ(g.nombrevides() + g.nombrefixes(), g.nbcases);  // a never-saved grid: its givens
  EXPECT_TRUE(grillecharger(nullptr, 2, "", false));
  g.debutmodaffichagrille();
  EXPECT_EQ(g.getcaseval(c), v);
  // The restored digit still belongs to the player and has not become a given.
  EXPECT_FALSE(g.casestfixe(c));

  // Reloading the grid in play returns it to its saved state.
  g.setcaseval(c, 0);
  g.swapossuser(c, 2);
  EXPECT_TRUE(grillecharger(nullptr, 2, "", true));
  g.debutmodaffichagrille();
  EXPECT_EQ(g.getcaseval(c), v);
  EXPECT_EQ(g.getpossuser(c), 0);
}

TEST_F(Catalogue, StateContradictingAGivenReturnsToTheGivens) {
  ASSERT_TRUE(grillecharger(nullptr, 1, "", false));
  clagripage &g = grilleram[0];
  g.debutmodaffichagrille();
  gstring etat;
  g.getactudata(3, &etat);
  std::string t = etat.adr();
  short fixe = 1;
  while (!g.casestfixe(fixe)) fixe++;
  short vide = 1;
  while (g.casestfixe(vide)) vide++;
  // The letter of a given changed, and a digit for an empty cell.
  t[size_t(fixe - 1)] = char('A' + g.getcaseval(fixe) % 6);
  t[size_t(vide - 1)] = 'A';
  // Grid 1 leaves play before its stored state is replaced, so the next load is a return from
  // another grid.
  grillecharger(nullptr, 2, "", false);
  memogrilluser(1, t.c_str());
  ASSERT_TRUE(grillecharger(nullptr, 1, "", false));
  g.debutmodaffichagrille();
  // One contradicted given discards the whole state, including the digit written for the empty
  // cell.
  EXPECT_EQ(g.getcaseval(vide), 0);
  EXPECT_EQ(g.nombrevides() + g.nombrefixes(), g.nbcases);
  EXPECT_FALSE(g.yadespossusers());
}

TEST_F(Catalogue, NoSuchGridLoadsNothing) {
  ASSERT_TRUE(grillecharger(nullptr, 1, "", false));
  const char *nom = grilleram[0].nomgri.adr();
  // Five grids are playable, so 0 and 6 are the nearest numbers outside the range. A refused
  // number must leave the grid in play alone.
  for (short n : {0, 6, -1, 300}) {
    EXPECT_FALSE(grillecharger(nullptr, n, "", false)) << n;
    EXPECT_EQ(grillenjeu, 1);
    EXPECT_STREQ(grilleram[0].nomgri.adr(), nom);
  }
  EXPECT_FALSE(grillecharger(nullptr, 2, "pas-une-grille", false));
  EXPECT_EQ(grillenjeu, 1);
  // Number 2 is in range here but its name is not in the catalogue, so the load fails after the
  // question stage. The wait state and the chronometer request must still end as after a normal
  // load.
  nomdegrinu.set("1251-1,inconnue,");
  EXPECT_FALSE(grillecharger(nullptr, 2, "", true));
  EXPECT_EQ(grillenjeu, 1);
  EXPECT_EQ(sabletat, 0);
  EXPECT_EQ(chronodemande, 1);
}

TEST_F(Catalogue, LoadShowsTheStartUpWindowAndDropsTheBackground) {
  // Static, so that the lambdas below can reach it without a capture; cleared because it outlives
  // one run of the test.
  static std::string vu;
  vu.clear();
  kycharge.montredemarrage = [](short x, short y) {
    vu += "demarrage " + std::to_string(x) + " " + std::to_string(y) + ";";
  };
  kycharge.killfenetrefond = [] { vu += "fond;"; };
  prinleft = 100;
  printop = 20;
  posiregok = true;
  hexadernier = hexavantder = hexantepen = 4;
  ASSERT_TRUE(grillecharger(nullptr, 1, "", false));
  // The start-up window is placed 180 pixels right of and below the main window's corner (100 +
  // 180, 20 + 180), and the background goes after it.
  EXPECT_EQ(vu, "demarrage 280 200;fond;");
  EXPECT_FALSE(posiregok);
  EXPECT_EQ(hexadernier + hexavantder + hexantepen, 0);
}

TEST_F(Catalogue, PagesByName) {
  EXPECT_EQ(librensimu(), 1);
  // 0 means that no page was found, so the search results in this test start at page 1. Names
  // match whatever their case, and with several equal names the lowest page wins.
  EXPECT_EQ(existensimu("abc"), 0);
  grilleram[3].setnom("Abc");
  EXPECT_EQ(existensimu("aBC"), 3);
  for (short k = 1; k < nbgrilleram; k++) grilleram[k].setnom("x");
  EXPECT_EQ(librensimu(), 0);
  EXPECT_EQ(existensimu("X"), 1);
}

// A saved grid that lacks one digit, loaded: the last digit solves it.
TEST_F(Catalogue, LastDigitOfASavedGridSolvesIt) {
  ASSERT_TRUE(grillecharger(nullptr, 1, "", false));
  clagripage &g = grilleram[0];
  g.debutmodaffichagrille();
  short chiffre = 0;
  // Fills the grid except for one cell, whose number is returned; the digit it needs comes back
  // through chiffre.
  short vide = remplisaufune(g, chiffre);
  ASSERT_GT(vide, 0);
  gstring etat;
  g.getactudata(3, &etat);
  memogrilluser(1, etat.adr());
  ASSERT_TRUE(grillecharger(nullptr, 1, "", false));
  g.debutmodaffichagrille();
  EXPECT_EQ(g.nombrevides(), 1);
  EXPECT_TRUE(g.casestvide(vide));
  // posevaleur takes no arguments: it plays the current digit into the current cell, so both are
  // set first.
  casactu = vide;
  nombractu = chiffre;
  g.ajustepossicase();
  posevaleur();
  EXPECT_EQ(g.getcaseval(vide), chiffre);
  EXPECT_TRUE(g.cestfini());
  EXPECT_EQ(bravo, 1);
}

}  // namespace
