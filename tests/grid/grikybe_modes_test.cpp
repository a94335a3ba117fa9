/*
 * Follows a grid through its working modes, checking which tables each step builds or drops and
 * that the player's entries outlive the preparation for display. The ok flags tell which tables
 * are currently valid. Preparation applies the givens first and then injects the pending entries
 * that reading a state text left in the shared list listepossuval.
 */
#include <gtest/gtest.h>

#include "grikybe.h"
#include "grimodele.h"
#include "kygrille.h"

namespace {

// One hexagon whose six cells are defined, three of them given at level 6.
const std::vector<std::string> defini = {"X",       "WPJ%100", "VQJ%100", "CVRJ%100",
                                         "DWSJ%50", "DVTJ%50", "EWUJ%50"};

}  // namespace

TEST(Grimodes, PreparationPutsPlayerDigitsBackAfterTheLevel) {
  clagrikybe g;
  lichaky def;
  for (const std::string &l : defini) def.padd(l.c_str());
  g.setfromgrivecdef(&def);
  g.fautunetabledescases();
  g.fautunetablevoisiquinze();
  // One token per cell: G is empty, 12 is a pair of octal digits with the low one first, 1 + 2 * 8
  // = 17, so marks 1 and 5, and D and F are the digits 4 and 6.
  g.setactudatabis("GGG12DF");  // as the loader restores a saved state
  g.debutmodaffichagrille();
  EXPECT_TRUE(g.okbase && g.okpoints && g.oktabhexas && g.oktabcases && g.okcentres &&
              g.oksegments && g.okvalfixes);
  EXPECT_EQ(g.pourcentapplique, g.pourcenteffectif);
  EXPECT_TRUE(listepossuval.isempty());
  for (short n = 1; n <= 3; n++) EXPECT_EQ(g.getcaseval(n), n);  // the givens
  // Defined as 4 but only at 50%, so it is no given and stays empty. Cell 5 likewise shows the
  // player's 4, not its defined 5.
  EXPECT_EQ(g.getcaseval(4), 0);
  EXPECT_EQ(g.getpossuser(4), 17);
  EXPECT_EQ(g.getvaluposs(4), 17);
  EXPECT_EQ(g.getcaseval(5), 4);
  EXPECT_EQ(g.getcaseval(6), 6);
  EXPECT_EQ(etat(g), "ABC12DF");

  // A second preparation changes nothing.
  g.setcaseval(4, 5);
  g.debutmodaffichagrille();
  EXPECT_EQ(etat(g), "ABCEDF");
  EXPECT_EQ(texte(g.lisegtour), "C:A,E:A,D:B,F:B,A:C,E:C,");
}

TEST(Grimodes, NoDefinedValuesNoGivens) {
  clagrikybe g;
  charge(g, {"X"});
  g.setcaseval(3, 2);
  g.debutmodaffichagrille();
  EXPECT_EQ(g.nombrefixes(), 0);
  EXPECT_EQ(g.getcaseval(3), 2);
}

TEST(Grimodes, OtherModes) {
  clagrikybe g;
  charge(g, {"X", "XA"});
  g.lihexas.padd("AA");  // an edit of the hexagon list
  g.modifdelalikykbe();
  // The edit renews the base lists and points but leaves the cell table dropped until a later mode
  // builds it.
  EXPECT_TRUE(g.okbase && g.okpoints);
  EXPECT_FALSE(g.oktabcases);
  EXPECT_EQ(g.nbhexcompletes, 3);
  g.debutmoderempli();
  EXPECT_TRUE(g.oktabvoisins && g.okoppo && g.okintersec && g.oknuka && g.okcaseshexas);
  // Leaving the filling mode drops the neighbour, opposite and intersection tables and keeps the
  // cells; tableauxkill then drops those too.
  g.finmoderempli();
  EXPECT_FALSE(g.oktabvoisins || g.okoppo || g.okintersec || g.okoppodemi);
  EXPECT_TRUE(g.oktabcases);
  g.tableauxkill();
  EXPECT_FALSE(g.oktabcases || g.oktabhexas || g.oknuka);
}
