/*
 * Follows a grid definition through its forms: text lines become lists of hexagons, cells and
 * defined values, values go into the cell table, and the table is written back as lines. Lists are
 * compared as text with a comma after each item, so the origin hexagon, whose path is empty, shows
 * as a lone comma.
 */
#include <gtest/gtest.h>

#include <string>

#include "grikybe.h"
#include "grimodele.h"
#include "kygrille.h"

namespace {

void definit(clagrikybe &g, std::initializer_list<const char *> lignes) {
  lichaky def;
  for (const char *l : lignes) def.padd(l);
  g.setfromgrivecdef(&def);
}

}  // namespace

TEST(Gridefgrille, BuildsFromDefinitions) {
  clagrikybe g;
  definit(g, {"X"});
  EXPECT_EQ(texte(g.lihexas), ",");
  // The six cells of a hexagon all have its centre as a corner: C:AF has the corners C, B and the
  // origin.
  EXPECT_EQ(texte(g.licases), ":AB,:AF,C:AF,D:AB,D:AF,E:AB,");
  EXPECT_TRUE(g.okbase);
  EXPECT_FALSE(g.avalfixes);

  definit(g, {"XAB", "ABWPJ%85"});
  EXPECT_EQ(texte(g.lihexas), "AB,");
  EXPECT_EQ(g.nbcases, 6);
  EXPECT_GT(g.numerodelacase("AB:AB"), 0);
  EXPECT_EQ(texte(g.valfixes), "AB:AB=1,85,");
  EXPECT_TRUE(g.avalfixes);

  // The same cell twice keeps the later value; ":AB" and "W" are one cell.
  definit(g, {"ABWPJ%90", "AB:AB", "ABWQJ"});
  EXPECT_EQ(texte(g.licases), "AB:AB,");
  EXPECT_EQ(texte(g.valfixes), "AB:AB=2,0,");

  // Each call replaces the former definition. The junk and empty lines add nothing, and a cell may
  // stand without a hexagon.
  definit(g, {"ABV", "junk", ""});
  EXPECT_EQ(texte(g.licases), "AB:AF,");
  EXPECT_FALSE(g.avalfixes);
  EXPECT_EQ(g.nbhexcompletes, 0);
}

TEST(Gridefgrille, QvrCountsNoPartialHexagons) {
  clagrikybe g;
  definit(g, {"X", "XA"});
  EXPECT_EQ(g.nbhexpartiels, 2);
  EXPECT_EQ(g.nbhexas, 4);
  g.qvrdemande = true;
  EXPECT_TRUE(g.qvrcontexte());
  EXPECT_EQ(g.nbhexpartiels, 0);
  EXPECT_EQ(g.nbhexas, g.nbhexcompletes);
  g.qvrdemande = false;
  g.qvrcontexte();
}

TEST(Gridefgrille, RebuildsDefinitions) {
  clagrikybe g;
  charge(g, {"XAB", "ABWRJ%100"});
  short n = g.numerodelacase("AB:AB");
  g.setniveau(100);
  ASSERT_TRUE(g.casestfixe(n));
  EXPECT_EQ(g.getcaseval(n), 3);
  g.tabloversliste();
  // The hexagon and the cell share the path AB, so they go into one line. The code letter goes
  // from J, a value defined but not placed, to M, a given with its value; undoing both brings J
  // back.
  EXPECT_EQ(texte(g.lidefinition), "XABWRM%100,");
  g.defixercase(n);
  g.setcaseval(n, 0);
  g.recreegrivecdef(nullptr);
  EXPECT_EQ(texte(g.lidefinition), "XABWRJ%100,");
  // A placed value that is not a given, on a cell without a defined value.
  g.setcaseval(1, 5);
  g.recreegrivecdef(nullptr);
  EXPECT_EQ(texte(g.lidefinition), "AWTL,XABWRJ%100,");
}

TEST(Gridefgrille, MergesHexagonLines) {
  lichaky l;
  remplit(l, "XB,XA,AWPJ,A:AF,BAWQJ,ABWRJ");
  clagrikybe::regroupeleshexas(&l);
  // XA joins the first cell line written with the path A; XB finds none.
  EXPECT_EQ(texte(l), "A:AF,ABWRJ,BAWQJ,XAWPJ,XB,");
}

TEST(Gridefgrille, WritesDefinitionIntoTables) {
  clagrikybe g;
  charge(g, {"XAB"});
  g.lidefinition.padd("ABWSM%100");
  g.lidefinition.padd("ABVSK");
  g.lidefinition.padd("CCWPJ");
  g.veclitotableaux(17);
  short n = g.numerodelacase("AB:AB");
  EXPECT_EQ(g.getcaseval(n), 4);
  EXPECT_TRUE(g.casestfixe(n));
  EXPECT_EQ(g.tabcases[n].pourcent, 100);
  EXPECT_EQ(g.tabcases[n].valfixe, 4);
  short m = g.numerodelacase("AB:AF");
  EXPECT_EQ(g.getcaseval(m), 0);  // code 1: a given without its value
  EXPECT_TRUE(g.casestfixe(m));
  g.veclitotableaux(16);
  // CCWPJ lies outside the hexagon and adds a seventh cell to its six.
  EXPECT_EQ(g.nbcases, 7);
  EXPECT_GT(g.numerodelacase("CC:AB"), 0);
}
