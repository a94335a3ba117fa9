/*
 * Checks how digits placed in cells narrow the candidates of other cells, and the queries and
 * resets built on that. A digit is set with setcaseval, but the masks follow only when
 * ajustepossicase recomputes them, so the tests call it after each change they want to see. A full
 * mask is 63, six bits for six digits.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "grikybe.h"
#include "grimodele.h"
#include "kymasques.h"

namespace {

const std::vector<std::string> sept = {"X", "XA", "XB", "XC", "XD", "XE", "XF"};

std::set<short> voisins(const clagrikybe &g, short n) {
  std::set<short> s;
  // Of the twelve neighbour slots, those not above 0 are unused, as happens for cells at the edge.
  for (short k = 0; k < 12; k++)
    if (g.casevoisine(n, k) > 0) s.insert(g.casevoisine(n, k));
  return s;
}

}  // namespace

TEST(Gripossibles, DigitExcludedFromCornerNeighboursOnly) {
  clagrikybe g;
  charge(g, sept);
  g.ajustepossicase();
  for (short n = 1; n <= g.nbcases; n++) EXPECT_EQ(g.getvaluposs(n), 63);
  short c = g.numerodelacase(":AB");
  // The surrounding hexagons give this cell all twelve neighbours, so the test covers a full row
  // of slots.
  ASSERT_EQ(voisins(g, c).size(), 12u);
  g.setcaseval(c, 4);
  g.ajustepossicase();
  EXPECT_EQ(g.getvaluposs(c), masquevaleur[4]);
  std::set<short> v = voisins(g, c);
  for (short n = 1; n <= g.nbcases; n++) {
    if (n == c) continue;
    // Digit 4 has the bit 8, so a neighbour keeps 63 - 8 = 55 and cells further away keep 63.
    EXPECT_EQ(g.getvaluposs(n), v.count(n) ? 63 - 8 : 63) << n;
    EXPECT_EQ(g.isautorisee(n, 4), v.count(n) == 0) << n;
  }
  EXPECT_FALSE(g.isautorisee(c, 0));
  EXPECT_TRUE(g.isautorisee(c, 4));
}

TEST(Gripossibles, ClashingDigitsKeepTheirOwnBits) {
  clagrikybe g;
  charge(g, {"X"});
  g.setcaseval(1, 2);
  g.setcaseval(2, 2);  // neighbours holding the same digit (a restored state)
  g.setcaseval(3, 9);  // a digit outside the tables excludes nothing
  g.ajustepossicase();
  // The cell keeps the bit of its own digit although its neighbour excludes it. Cell 3 gets 0, as
  // 9 has no mask.
  EXPECT_EQ(g.getvaluposs(1), 2);
  EXPECT_EQ(g.getvaluposs(2), 2);
  EXPECT_EQ(g.getvaluposs(3), 0);
  for (short n = 4; n <= 6; n++) EXPECT_EQ(g.getvaluposs(n), 63 - 2);
}

TEST(Gripossibles, SolvedAndBackToGivens) {
  clagrikybe g;
  charge(g, {"X", "WPJ%100"});
  EXPECT_FALSE(g.cestfini());
  for (short n = 2; n <= 6; n++) g.setcaseval(n, 1);  // against the rule
  // Being finished means only that no cell is empty; clashing digits are not looked at.
  EXPECT_TRUE(g.cestfini());
  EXPECT_EQ(g.nombrevides(), 0);
  g.swapossuser(3, 2);
  g.ajustepossicase();
  g.retourafixe();
  EXPECT_EQ(g.getcaseval(1), 1);
  for (short n = 1; n <= 6; n++) {
    EXPECT_EQ(g.getcaseval(n), n == 1 ? 1 : 0);
    EXPECT_EQ(g.getvaluposs(n), 0);
  }
  // Going back to the givens clears digits and candidates but leaves the player's marks: digit 2
  // is still marked.
  EXPECT_EQ(g.getpossuser(3), 2);
  EXPECT_EQ(g.nombrefixes(), 1);
  g.setcaseval(2, 3);
  g.fixernonvides();
  EXPECT_EQ(g.nombrefixes(), 2);
}

TEST(Gripossibles, OppositeCellExclusion) {
  clagrikybe g;
  charge(g, sept);
  g.fautunetabletroisoppo();
  short c = 0, o = 0;
  for (short n = 1; n <= g.nbcases && !o; n++)
    if (g.casopposee(n, 0) > 0) {
      c = n;
      o = g.casopposee(n, 0);
    }
  ASSERT_GT(o, 0);
  // The opposite cell is not a corner neighbour, so any digit it loses comes from the opposite
  // rule alone.
  ASSERT_EQ(voisins(g, c).count(o), 0u);
  g.setcaseval(c, 5);
  // This global switches the opposite rule: 0 applies it, giving 63 - 16 = 47, and 1 turns it off.
  // It is set back to 0 at the end because other tests share it.
  interdimini = 0;
  g.ajustepossicase();
  EXPECT_EQ(g.getvaluposs(o), 63 - 16);
  interdimini = 1;
  g.ajustepossicase();
  EXPECT_EQ(g.getvaluposs(o), 63);
  interdimini = 0;
}

TEST(Gripossibles, HexagonQueries) {
  clagrikybe g;
  g.generhexajeu(1);
  EXPECT_EQ(g.nbcases, 6);
  EXPECT_TRUE(g.okcaseshexas);
  for (short i = 0; i < 6; i++) g.setcaseval(g.tabhexas[1].cases[i], static_cast<short>(i + 1));
  short vals[6];
  g.gethexagoval(1, vals);
  for (short i = 0; i < 6; i++) EXPECT_EQ(vals[i], i + 1);
  EXPECT_TRUE(g.hexacontientval(1, 6));
  EXPECT_FALSE(g.hexacontientval(1, 0));
  EXPECT_FALSE(g.hexacontientval(5, 1));
  // Returns whether the mask changed, so the same value a second time gives false.
  EXPECT_TRUE(g.setvalupossmod(1, 7));
  EXPECT_FALSE(g.setvalupossmod(1, 7));
  EXPECT_EQ(g.nombrevapossencase(1), 3);
  // Masks outside 0 to 63 count as holding no digit.
  EXPECT_EQ(clagrikybe::nombrevadansmasque(64), 0);
  EXPECT_EQ(clagrikybe::nombrevadansmasque(-1), 0);
}

#ifndef _WIN32
TEST(GripossiblesDeathTest, OtherHexagonGameEndsTheProgram) {
  clagrikybe g;
  // The call ends the process, so it runs in a child process and the other tests carry on.
  EXPECT_EXIT(g.generhexajeu(2), ::testing::ExitedWithCode(0), "");
}
#endif
