/*
 * Exercises the operations that change a whole grid: turns, mirrors, shifts, a new origin,
 * hexagons added or removed, and placed values made into the definition. Many tests compare one
 * text of hexagons and defined values, taken after fautbasexhaustive, because an edit changes the
 * lists and leaves the base to be rebuilt. Turns and shifts carry the defined values along, while
 * moving or removing a single hexagon drops them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grikybe.h"
#include "grimodele.h"
#include "kygrille.h"

namespace {

// A grid without symmetry: three hexagons and defined values.
const std::vector<std::string> asymetrique = {"X",        "XA",      "XAAB",      "AWPJ%100",
                                              "AAVQJ%90", "DWRJ%85", "AABWSJ%75", "BWTJ%100"};

std::string forme(clagrikybe &g) {
  g.fautbasexhaustive();
  return texte(g.lihexas) + " | " + texte(g.valfixes);
}

}  // namespace

TEST(Griedition, TurnsAndMirrorsComeBack) {
  // fois is how often the mode must be applied to give the grid back: six for the turn by one
  // direction (24), two for the half turn and the mirrors, one for modes that change no name.
  const struct { short mode, fois; } cas[] = {{22, 2}, {24, 6}, {25, 2}, {26, 2}, {23, 1}, {40, 1}};
  for (const auto &c : cas) {
    clagrikybe g;
    charge(g, asymetrique);
    std::string avant = forme(g);
    for (short i = 0; i < c.fois; i++) {
      g.transfogrille(c.mode);
      EXPECT_TRUE(g.avalfixes);
      if (i + 1 < c.fois) {
        // A transformation that did nothing would also come back; as the grid has no symmetry,
        // this check catches it.
        EXPECT_NE(forme(g), avant) << c.mode;
      }
    }
    EXPECT_EQ(forme(g), avant) << c.mode;
  }
}

TEST(Griedition, EachTransformationMovesTheNames) {
  // A cell is named by one corner and AB or AF for the other two. Turn 24 makes A into B and B
  // into C, so A:AB becomes the cell with the corners B, BB and BC; named from BC, it is BC:AF.
  // The shift, 21, takes a path and adds it to each name.
  const struct {
    short mode;
    const char *chemin, *attendu;
  } cas[] = {{21, "A", "A,AA, | AA:AB=1,100,"},
             {22, "", ",D, | DD:AF=1,100,"},
             {24, "", ",B, | BC:AF=1,100,"},
             {25, "", ",D, | DD:AB=1,100,"},
             {26, "", ",A, | A:AF=1,100,"}};
  for (const auto &c : cas) {
    clagrikybe g;
    charge(g, {"X", "XA", "AWPJ%100"});
    g.transfogrille(c.mode, c.chemin);
    EXPECT_EQ(forme(g), c.attendu) << c.mode;
  }
}

TEST(Griedition, ShiftAndOriginMoveAreInverse) {
  clagrikybe g;
  charge(g, {"X", "WPJ%100"});
  g.transfogrille(21, "A");
  EXPECT_EQ(forme(g), "A, | A:AB=1,100,");
  g.changepointdepartgrille("A");
  EXPECT_EQ(forme(g), ", | :AB=1,100,");
  EXPECT_TRUE(g.avalfixes);
  // The value comes into the cell table as before.
  g.debutmodaffichagrille();
  EXPECT_EQ(g.getcaseval(g.numerodelacase(":AB")), 1);

  clagrikybe h;
  charge(h, asymetrique);
  std::string avant = forme(h);
  h.transfogrille(21, "BBC");
  // B2C is BBC in short form, so the origin follows the shift and the names return.
  h.changepointdepartgrille("B2C");
  EXPECT_EQ(forme(h), avant);
}

TEST(Griedition, ValuesOutsideTheHexagonsStayDefined) {
  clagrikybe g;
  charge(g, {"X", "BWPJ%100"});
  EXPECT_GT(g.numerodelacase("B:AB"), 0);
  g.transfogrille(23);
  g.fautbasexhaustive();
  EXPECT_EQ(g.numerodelacase("B:AB"), 0);
  EXPECT_EQ(texte(g.valfixes), "B:AB=1,100,");

  clagrikybe h;
  charge(h, {"XA", "BWPJ%100"});
  h.changepointdepartgrille("A");
  // Seen from the new origin A, the corner B lies at C, and the hexagon A gets the empty path.
  EXPECT_EQ(forme(h), ", | C:AB=1,100,");
  EXPECT_EQ(h.numerodelacase("C:AB"), 0);
}

TEST(Griedition, EditingHexagonsEmptiesTheDefinition) {
  const char *const quoi[] = {"supprimunhexa", "modifunhexa", "supprimetroishexas",
                              "creatoukillhexa"};
  for (const char *q : quoi) {
    clagrikybe g;
    charge(g, asymetrique);
    ASSERT_TRUE(g.avalfixes);
    std::string op = q;
    if (op == "supprimunhexa") g.supprimunhexa("A");
    if (op == "modifunhexa") g.modifunhexa(2, "BB");
    if (op == "supprimetroishexas") g.supprimetroishexas(g.numerodelacase("AB:AB"));
    if (op == "creatoukillhexa") g.creatoukillhexa(2, "F");
    EXPECT_TRUE(g.valfixes.isempty()) << q;
    EXPECT_FALSE(g.avalfixes) << q;
    EXPECT_FALSE(g.okbase) << q;
  }
  clagrikybe g;
  charge(g, asymetrique);
  g.modifunhexa(2, "BB");
  // The path given is added to that of hexagon 2: A and BB make ABB.
  EXPECT_EQ(forme(g), ",AAB,ABB, | ");
  // Out of range: nothing changes.
  charge(g, asymetrique);
  g.modifunhexa(9, "B");
  g.modifunhexa(0, "B");
  g.supprimetroishexas(0);
  g.supprimetroishexas(99);
  g.supprimunhexa("CC");
  EXPECT_EQ(texte(g.lihexas), ",A,AAB,");
  EXPECT_EQ(g.valfixes.effectif(), 5);
  EXPECT_TRUE(g.avalfixes);
}

TEST(Griedition, HexagonsByAnyName) {
  clagrikybe g;
  charge(g, {"X", "XAB", "XAAB"});
  // The list runs empty, AAB, AB, and BA is the same hexagon as AB, hence 3.
  EXPECT_EQ(g.yatilunhexa("ba"), 3);
  EXPECT_EQ(g.yatilunhexa("a2b"), 2);
  EXPECT_EQ(g.yatilunhexa("ABD"), 0);
  EXPECT_EQ(g.yatilunhexa("AD"), 1);  // the origin, by a path that comes back
  // An empty name finds nothing, although the origin hexagon is listed with an empty path.
  EXPECT_EQ(g.yatilunhexa(""), 0);
  EXPECT_EQ(g.yatilunhexa(nullptr), 0);

  // The lone hexagon goes with any of its cells: its centre is a corner of each.
  clagrikybe seul;
  charge(seul, {"XC"});
  seul.supprimetroishexas(3);
  EXPECT_TRUE(seul.lihexas.isempty());
  seul.fautbasexhaustive();
  EXPECT_EQ(seul.nbcases, 0);
}

TEST(Griedition, CreatingAndRemovingHexagons) {
  clagrikybe g;
  charge(g, {"X", "XA", "AWPJ%100"});
  g.fautdeslistescasautour();
  // An existing hexagon: only the cells around are to be made again.
  g.creatoukillhexa(2, "da");
  EXPECT_FALSE(g.okautour);
  EXPECT_TRUE(g.avalfixes);
  EXPECT_EQ(forme(g), ",A, | A:AB=1,100,");
  // Hexagon number 1 is never removed.
  g.creatoukillhexa(8, "x");
  g.creatoukillhexa(9, "AD");
  EXPECT_EQ(texte(g.lihexas), ",A,");
  g.creatoukillhexa(2, "bb");
  EXPECT_EQ(texte(g.lihexas), ",A,BB,");
  g.fautbasexhaustive();
  // X and A share two cells and BB shares none with them: 6 + 6 - 2 + 6 = 16.
  EXPECT_EQ(g.nbcases, 16);
  g.creatoukillhexa(9, "B2");
  EXPECT_EQ(texte(g.lihexas), ",A,");
  g.creatoukillhexa(8, "A");
  EXPECT_EQ(texte(g.lihexas), ",");
  g.creatoukillhexa(18, "anything");
  g.creatoukillhexa(5, "A");
  g.creatoukillhexa(2, "");
  EXPECT_EQ(texte(g.lihexas), ",");

  // A hexagon added on its own is taken into the base.
  g.fautbasexhaustive();
  g.ajoutunhexa("CC");
  // The second call finds CC in the list and adds nothing.
  g.ajoutunhexa("CC");
  EXPECT_EQ(texte(g.lihexas), ",CC,");
  g.fautbasexhaustive();
  EXPECT_EQ(g.nbhexcompletes, 2);
  EXPECT_EQ(g.nbcases, 12);
}

TEST(Griedition, PlacedValuesBecomeTheDefinition) {
  clagrikybe g;
  charge(g, {"X", "WPJ%90"});
  short a = g.numerodelacase(":AB"), b = g.numerodelacase(":AF"), c = g.numerodelacase("C:AF");
  g.setcaseval(b, 4);
  g.setcaseval(c, 5);
  // Placed values become defined values with 100 percent; the cell :AB, defined beforehand, keeps
  // its 1 and 90.
  g.memodef(100);
  EXPECT_EQ(g.tabcases[a].valfixe, 1);
  EXPECT_EQ(g.tabcases[a].pourcent, 90);
  EXPECT_EQ(g.tabcases[b].valfixe, 4);
  EXPECT_EQ(g.tabcases[b].pourcent, 100);
  EXPECT_EQ(g.tabcases[c].valfixe, 5);
  EXPECT_EQ(g.tabcases[g.numerodelacase("D:AB")].valfixe, 0);
  g.tabloversliste();
  EXPECT_EQ(texte(g.lidefinition), "CVTL%100,VSL%100,XWPJ%90,");
  g.raznidef();
  for (short n = 1; n <= g.nbcases; n++) {
    EXPECT_EQ(g.tabcases[n].valfixe, 0);
    EXPECT_EQ(g.tabcases[n].pourcent, 0);
  }
  // raznidef clears the definition in the cell table but leaves the list of defined values as it
  // was.
  EXPECT_EQ(texte(g.valfixes), ":AB=1,90,");
  clagrikybe vide;
  vide.memodef(100);
  vide.raznidef();
}
