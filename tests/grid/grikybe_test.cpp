/*
 * Takes the grid model through loading, building its tables on request, emptying them by degrees
 * and building them again. The tables depend on the lists of hexagons and cells, and each has an
 * ok flag that tells whether it is present, so the tests check the flags as well as the contents.
 * The lone hexagon "X" serves where results are written out by hand: its six cells are numbered
 * from 1 in name order, and 0 stands for no cell.
 */
#include "grikybe.h"

#include <gtest/gtest.h>

#include <string>

#include "grimodele.h"
#include "kygrille.h"

TEST(Grikybe, NewModelDefaults) {
  clagrikybe g;
  EXPECT_EQ(g.nbcases, 0);
  EXPECT_EQ(g.taillepix, 40);
  EXPECT_EQ(g.niveaudemande, 6);
  EXPECT_EQ(g.niveaueffectif, 6);
  EXPECT_EQ(g.pourcentvoulu, 100);
  EXPECT_EQ(g.pourcenteffectif, 100);
  // 0 means that no percentage has been applied to the cells. Dropping the cell table brings it
  // back to 0, because the given values live in that table.
  EXPECT_EQ(g.pourcentapplique, 0);
  EXPECT_FALSE(g.okbase || g.oktabcases || g.oktabhexas || g.okcentres || g.oktabvoisins);
  EXPECT_TRUE(g.regledouze);
  EXPECT_EQ(g.geopetite.getcote(), 13);
  EXPECT_EQ(g.geomain.getcote(), 40);
}

TEST(Grikybe, SmallGeometrySide) {
  clagrikybe g;
  // t = size / 3, plus 1 when 3t < size - 1: 40 gives 13, 41 and 42 give 14.
  const short tailles[][2] = {{40, 13}, {41, 14}, {42, 14}, {30, 10}, {31, 10}, {32, 11}};
  for (auto &t : tailles) {
    g.settaillepix(t[0], false);
    EXPECT_EQ(g.geopetite.getcote(), t[1]) << t[0];
  }
  g.settaillepix(60, true);  // square mode keeps the small geometry
  // This 11 is what size 32, the last of the list, left behind: t = 10 and 30 < 31 add 1. Computed
  // from 60 it would be 20.
  EXPECT_EQ(g.geopetite.getcote(), 11);
  EXPECT_TRUE(g.geomain.estcarre());
}

TEST(Grikybe, OneHexagonNumberingAndNeighbourRows) {
  clagrikybe g;
  charge(g, {"X"});
  std::vector<std::string> attendu{":AB", ":AF", "C:AF", "D:AB", "D:AF", "E:AB"};
  EXPECT_EQ(nomscases(g), attendu);
  EXPECT_EQ(g.nbhexcompletes, 1);
  EXPECT_EQ(g.numerodelhexanor(""), 1);
  for (short n = 1; n <= 6; n++) EXPECT_EQ(g.numerodelacase(attendu[n - 1].c_str()), n);
  // A well-formed name that is not in the grid gives 0, while a lower-case name is found.
  EXPECT_EQ(g.numerodelacase("A:AB"), 0);
  EXPECT_EQ(g.numerodelacase("e:ab"), 6);
  // Every cell's row holds the five others in ascending order, then zeros.
  for (short n = 1; n <= 6; n++) {
    std::vector<short> row;
    for (short k = 0; k < 12; k++) row.push_back(g.casevoisine(n, k));
    std::vector<short> voulu;
    for (short m = 1; m <= 6; m++)
      if (m != n) voulu.push_back(m);
    voulu.resize(12, 0);
    EXPECT_EQ(row, voulu) << n;
  }
  EXPECT_EQ(g.casevoisine(7, 0), 0);  // past the table
  EXPECT_EQ(g.casevoisine(1, 12), 0);
}

TEST(Grikybe, NamesAndShortForms) {
  EXPECT_TRUE(clagrikybe::triaplat("ab:ab"));
  EXPECT_FALSE(clagrikybe::triaplat("AB:AF"));
  gstring t;
  t.set("A:AB,B:AB,C:AF,D:AF");
  clagrikybe::formecourte(&t);
  // Two of the four names shorten and two stay as they are, so the way back has to cope with a
  // text that mixes both forms.
  EXPECT_STREQ(t.adr(), "AW,B:AB,CV,D:AF");
  clagrikybe::formelongue(&t);
  EXPECT_STREQ(t.adr(), "A:AB,B:AB,C:AF,D:AF");
}

TEST(Grikybe, CellRecordClearing) {
  clagrikybe g;
  charge(g, {"X"});
  g.setcaseval(2, 4);
  g.swapossuser(2, 3);
  g.casevaluclear(2);
  EXPECT_EQ(g.getcaseval(2), 0);
  EXPECT_EQ(g.getvaluposs(2), 63);
  // Mark 3 is bit 2 of the mask, hence 4. Possible digits use the same layout: 63 has the bits of
  // all six digits set.
  EXPECT_EQ(g.getpossuser(2), 4);  // marks stay
  short x = g.getcacentrix(2);
  g.casetoutclear(2);
  // The centre read before the clearing must differ from 0, or the next check would prove nothing.
  EXPECT_NE(x, 0);
  EXPECT_EQ(g.getcacentrix(2), 0);
  // Accessors past the table change nothing and answer 0.
  g.setcaseval(99, 3);
  g.setvaluposs(-1, 3);
  EXPECT_EQ(g.getcaseval(99), 0);
  EXPECT_FALSE(g.casestfixe(99));
}

TEST(Grikybe, TablesOnEmptyListsAndRebuilds) {
  clagrikybe g;
  g.fautunetabledescases();
  g.fautunetabledeshexas();
  g.fautunetablevoisiquinze();
  g.fautcoordentableaux();
  EXPECT_TRUE(g.oktabcases && g.oktabhexas && g.oktabvoisins && g.okcentres);
  // Slot 0 exists even without cells, since numbering starts at 1.
  EXPECT_EQ(g.tabcases.size(), 1u);
  kyrect r{1, 2, 3, 4};
  g.posicadremax(&r);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  g.ajustepossicase();
  EXPECT_TRUE(g.cestfini());

  charge(g, {"X"});
  g.setvaluposs(1, 5);
  g.swapossuser(1, 1);
  // Comparing addresses shows that the second request kept the table, and with it the
  // possibilities and marks set just above.
  const clagrikybe::structcase *avant = g.tabcases.data();
  g.fautunetabledescases();  // ensured twice: one table
  EXPECT_EQ(g.tabcases.data(), avant);
  g.killtabledescases();
  g.fautunetabledescases();
  for (short n = 1; n <= 6; n++) {
    // A freshly built table starts at 0 here, not at the 63 that casevaluclear and tableauxinit
    // put in.
    EXPECT_EQ(g.getvaluposs(n), 0);
    EXPECT_EQ(g.getpossuser(n), 0);
  }
  EXPECT_EQ(g.pourcentapplique, 0);
}

TEST(Grikybe, EmptyingKeepsHexagonsAndFreesEveryTable) {
  clagrikybe g;
  charge(g, {"XA2B", "X"});
  g.debutmodecalnumeros();  // every table, the unused ones included
  g.killtabledeshexas();    // one table without the others
  // The hexagon table is already gone at this point, so the general emptying must accept a table
  // that is missing.
  g.vidertoutsauflikykbe();
  EXPECT_FALSE(g.okbase || g.oktabcases || g.oktabvoisins || g.okoppo || g.okintersec ||
               g.okoppodemi || g.oknuka || g.okpoints || g.okdouze || g.avalfixes);
  EXPECT_TRUE(g.licases.isempty());
  EXPECT_EQ(g.lihexas.effectif(), 2);
  g.fautbasexhaustive();
  // The cells come back from the hexagon list alone. AAB lies three steps from the origin, so the
  // two hexagons share no cell: 2 x 6 = 12.
  EXPECT_EQ(g.nbcases, 12);
  g.clear('Z');  // any mode other than 'C' empties as 'N' does
  EXPECT_TRUE(g.lihexas.isempty());
  EXPECT_FALSE(g.oktabcases);
}

TEST(Grikybe, NonCanonicalHexagonNameReplaced) {
  clagrikybe g;
  // These names go straight into the list, so fautbasexhaustive has to put them right: a digit
  // repeats the letter before it (A2B becomes AAB) and the letters are put in order (BA becomes
  // AB).
  g.lihexas.padd("A2B");
  g.lihexas.padd("BA");
  g.fautbasexhaustive();
  EXPECT_STREQ(g.lihexas.adr(1), "AAB");
  EXPECT_STREQ(g.lihexas.adr(2), "AB");
}

TEST(Grikybe, DuplicateNeighbourKeptOnce) {
  clagrikybe g;
  charge(g, {"X"});
  lichaky l;
  // The first name selects the row and the others fill its slots from 0. The repeated :AF and the
  // unknown name take no slot, so slot 2 keeps the 0 it was initialised with.
  l.padd(":AB,  :AF,:AF,C:AF, nothere:AB");
  std::vector<clagrikybe::structvoi> rows(7, clagrikybe::structvoi{});
  g.alimunetabvoidouze(rows.data(), &l);
  EXPECT_EQ(rows[1].voisins[0], 2);
  EXPECT_EQ(rows[1].voisins[1], 3);
  EXPECT_EQ(rows[1].voisins[2], 0);
}

TEST(Grikybe, OppositeCellsAndUnusedTables) {
  clagrikybe g;
  charge(g, {"X", "XA", "XB", "XC", "XD", "XE", "XF"});
  g.debutmodecalnumeros();
  EXPECT_TRUE(g.okoppo && g.oktroisoppo && g.okintersec && g.okoppodemi && g.oknuka);
  EXPECT_GT(g.nbpaires, 0);
  EXPECT_GT(g.nbintersec, 0);
  // Every recorded pair shows in both cells' opposite slots.
  for (short r = 1; r <= g.nbpaires; r++) {
    // Pairs are numbered from 1, so pair r occupies entries 2r and 2r + 1, and the first pair
    // starts at entry 2.
    short a = g.taboppocour[2 * r], b = g.taboppocour[2 * r + 1];
    bool vu = false;
    for (short k = 0; k < 3; k++) vu = vu || g.casopposee(a, k) == b;
    EXPECT_TRUE(vu) << a << " " << b;
  }
  g.tableauxredim();
  EXPECT_TRUE(g.oktabcases && g.oktabhexas && g.oknuka);
  EXPECT_FALSE(g.oktabvoisins);
  EXPECT_EQ(g.valeurclasse, 0);
  gstring v;
  g.getcurrentval(&v);
  // The text has one character per cell, 0 for an empty one.
  EXPECT_EQ(std::string(v.adr()), std::string(static_cast<size_t>(g.nbcases), '0'));
}

TEST(Grikybe, DefinedValuesRebuiltFromTheTable) {
  clagrikybe g;
  charge(g, {"X", "WRJ%100", "VSJ%80"});  // at level 6 only ":AB" is a given
  g.valfixes.clear();
  // Only given cells are read back, so the value 4 defined for :AF at 80 is lost from the list:
  // calling this at level 6 drops the definitions below 100.
  g.listefixesfromtable();
  EXPECT_EQ(texte(g.valfixes), ":AB=3,100,");
  EXPECT_TRUE(g.avalfixes && g.okvalfixes);
}

TEST(Grikybe, EmptyingByKind) {
  // Higher kinds keep more: 1 empties everything, 2 keeps the hexagons, 3 the cells too, 4 loses
  // only the tables and 5 keeps all. The last two columns join several flags with &&, so false
  // there means that at least one of them is down.
  const struct {
    short kind;
    bool hexas, cases, tables, autres;
  } genres[] = {{1, false, false, false, false},
                {2, true, false, false, false},
                {3, true, true, false, false},
                {4, true, true, false, true},
                {5, true, true, true, true}};
  for (auto &k : genres) {
    clagrikybe g;
    charge(g, {"X", "WRJ%100"});
    // Raises okautour and oksegments, without which the last column could not be true for kinds 4
    // and 5.
    g.fautdeslistescasautour();
    g.viderlistables(k.kind);
    EXPECT_EQ(g.lihexas.notempty(), k.hexas) << k.kind;
    EXPECT_EQ(g.licases.notempty(), k.cases) << k.kind;
    EXPECT_EQ(g.oktabcases && g.oktabhexas && g.oktabvoisins, k.tables) << k.kind;
    EXPECT_EQ(g.avalfixes && g.okautour && g.oksegments, k.autres) << k.kind;
  }
}

TEST(Grikybe, TablesInitialised) {
  clagrikybe g;
  charge(g, {"X", "WRJ%100"});
  g.fautunetablecasesdeshexas();
  g.swapossuser(2, 2);
  // Cell 1 was given with value 3 and cell 2 carried a mark. Unlike casevaluclear, this call wipes
  // the marks and centres too.
  g.tableauxinit();
  EXPECT_EQ(g.tabhexas[1].nbcasesgri, 0);
  EXPECT_FALSE(g.casestfixe(1));
  EXPECT_EQ(g.getcaseval(1), 0);
  EXPECT_EQ(g.getvaluposs(1), 63);
  EXPECT_EQ(g.getpossuser(2), 0);
  EXPECT_EQ(g.getcacentrix(1), 0);
}
