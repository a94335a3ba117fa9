/*
 * Exercises the player's marks and the candidate masks on a grid of one hexagon: toggling and
 * clearing, the pixel offsets of the six mark slots, and the choice of a cell with the fewest
 * candidates. Marks and candidates are separate masks that share one coding, digit v having the
 * bit 2^(v-1).
 */
#include <gtest/gtest.h>

#include "grikybe.h"
#include "grimodele.h"
#include "hvheap.h"

TEST(Grimarques, ToggleAndClear) {
  clagrikybe g;
  EXPECT_FALSE(g.yadespossusers());
  charge(g, {"X"});
  EXPECT_FALSE(g.yadespossusers());
  g.swapossuser(2, 3);
  g.swapossuser(2, 6);
  EXPECT_EQ(g.getpossuser(2), 4 + 32);
  // Two toggles of digit 3 cancel out: 36 becomes 32, then 36 again.
  g.swapossuser(2, 3);
  g.swapossuser(2, 3);
  g.swapossuser(2, 0);  // no digit: no change
  EXPECT_EQ(g.getpossuser(2), 36);
  EXPECT_TRUE(g.yadespossusers());
  g.razpuser(2);
  EXPECT_FALSE(g.yadespossusers());
  g.swapossuser(1, 1);
  g.swapossuser(5, 1);
  g.razallpuser();
  EXPECT_FALSE(g.yadespossusers());
}

TEST(Grimarques, SlotLayouts) {
  clagrikybe g;
  charge(g, {"X"});
  g.calposipusertri();  // h = 35: dx 5, dy 8, k 3
  // Rows of one, two and three slots follow the upward triangle, 8 apart: 11, 3, -5. The other
  // table is the same layout turned over.
  const int ab[6][2] = {{0, 11}, {-5, 3}, {5, 3}, {-10, -5}, {0, -5}, {10, -5}};
  const int af[6][2] = {{-10, 5}, {0, 5}, {10, 5}, {-5, -3}, {5, -3}, {0, -11}};
  for (int i = 0; i < 6; i++) {
    EXPECT_EQ(g.posipuserab[i].dx, ab[i][0]) << i;
    EXPECT_EQ(g.posipuserab[i].dy, ab[i][1]) << i;
    EXPECT_EQ(g.posipuseraf[i].dx, af[i][0]) << i;
    EXPECT_EQ(g.posipuseraf[i].dy, af[i][1]) << i;
  }
  short x, y;
  g.givepossofuser(1, 1, &x, &y);  // cell ":AB", centre (20, 11)
  EXPECT_EQ(x, 20);
  EXPECT_EQ(y, 22);
  g.calposipuserond();  // dx 6, dy 4
  const int deux[6][2] = {{-6, 4}, {0, 4}, {6, 4}, {-6, -4}, {0, -4}, {6, -4}};
  for (int i = 0; i < 6; i++) {
    EXPECT_EQ(g.posipuserab[i].dx, deux[i][0]);
    EXPECT_EQ(g.posipuseraf[i].dy, deux[i][1]);
  }
}

TEST(Grimarques, CandidateListAndFewestCandidates) {
  clagrikybe g;
  charge(g, {"X"});
  g.setvaluposs(3, 1 + 4 + 16);
  char *t = g.possiliste(3);
  EXPECT_STREQ(t, "1-3-5");
  deletechaine(t);
  // Has to come before the two masks below, since it recomputes every cell's candidates and would
  // overwrite them. Mask 3 leaves digits 1 and 2.
  g.ajustepossicase();
  g.setvaluposs(4, 3);
  g.setvaluposs(6, 3);
  g.setcaseval(2, 1);
  // Cells 4 and 6 tie, and either is a right answer, hence the repeated calls.
  for (int i = 0; i < 20; i++) {
    short c = g.casepeupossibles();
    EXPECT_TRUE(c == 4 || c == 6) << c;
  }
  for (short n = 1; n <= 6; n++) g.setcaseval(n, 1);
  EXPECT_EQ(g.casepeupossibles(), 0);
}
