/*
 * Checks that the debug hooks leave a grid as it was, and that securimax passes some numbers
 * through and shifts others by the position of a switch.
 */
#include <gtest/gtest.h>

#include "gridebug.h"
#include "grikybe.h"
#include "grimodele.h"

TEST(Gridebug, SwitchOfSecurimax) {
  // The switch is shared by the whole run: find its position first.
  short premier = clagrikybe::securimax(2);
  ASSERT_TRUE(premier == 8 || premier == 2);
  short suite = premier == 8 ? 2 : 8;
  EXPECT_EQ(clagrikybe::securimax(2), suite);
  EXPECT_EQ(clagrikybe::securimax(5), 5);
  EXPECT_EQ(clagrikybe::securimax(0), 0);
  EXPECT_EQ(clagrikybe::securimax(-2), -2);
  // 1, 2 and 3 flip the switch, which adds 6 in one position and 0 in the other; 5, 0 and -2 leave
  // it alone.
  EXPECT_EQ(clagrikybe::securimax(3), premier + 1);
  EXPECT_EQ(clagrikybe::securimax(1), suite - 1);
}

TEST(Gridebug, HooksChangeNothing) {
  clagrikybe g;
  charge(g, {"X", "XA", "AWPJ%100"});
  std::string avant = etat(g);
  short cases = g.nbcases;
  yakadire("a");
  yakadire("a", "b");
  yakadire("a", "b", "c");
  direlikyppel("liste", &g.licases);
  g.direnidef();
  g.diretabhexa();
  g.listelistes();
  g.qvrdiretables("x");
  g.diquoi("a");
  g.diquoi("a", "b");
  g.diquoi("a", "b", "c");
  EXPECT_EQ(etat(g), avant);
  EXPECT_EQ(g.nbcases, cases);
}
