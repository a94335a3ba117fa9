#include <gtest/gtest.h>

#include "grikybe.h"
#include "grimodele.h"

TEST(Griproche, NearestCellLimitsAtSize40) {
  clagrikybe g;
  charge(g, {"X"});
  EXPECT_EQ(g.caseproche(20, 11), 1);
  EXPECT_EQ(g.caseproche(40, 11), 1);  // 20 pixels: found
  EXPECT_EQ(g.caseproche(41, 11), 0);  // 21: not
  EXPECT_EQ(g.caseproche(20, 0), 1);   // equal distances: the lower number
  EXPECT_EQ(g.caseproche(30000, -30000), 0);
  clagrikybe vide;
  EXPECT_EQ(vide.caseproche(0, 0), 0);
  g.settaillepix(40, false);  // centres dropped: nothing found until stored again
  EXPECT_EQ(g.caseproche(20, 11), 0);
  g.fautcoordentableaux();
  EXPECT_EQ(g.caseproche(20, 11), 1);
}

TEST(Griproche, MarkSlots) {
  clagrikybe g;
  charge(g, {"X"});
  g.calposipusertri();
  // Cell 2 (":AF", centre (20, -11)): slot 1 at (10, -6), slot 2 at (20, -6).
  EXPECT_EQ(g.possiproche(2, 10, -6), 1);
  EXPECT_EQ(g.possiproche(2, 15, -6), 1);  // equal distances: the lower slot
  EXPECT_EQ(g.possiproche(2, 16, -6), 2);
  EXPECT_EQ(g.possiproche(2, 10, 0), 1);  // 6 pixels
  EXPECT_EQ(g.possiproche(2, 10, 1), 0);  // 7
  EXPECT_EQ(g.possiproche(99, 10, -6), 0);
}

TEST(Griproche, HexagonsAndPoints) {
  clagrikybe g;
  charge(g, {"X", "XA"});
  ASSERT_EQ(g.nbhexcompletes, 2);
  EXPECT_EQ(g.hexaproche(46, 0), 2);
  EXPECT_EQ(g.hexaproche(47, 0), 0);
  // Partial hexagons B and F (3 cells each) at (20, 35) and (20, -35).
  EXPECT_EQ(g.hexapartproche(20, 25), 3);  // 10 pixels from B
  EXPECT_EQ(g.hexapartproche(20, 24), 0);
  EXPECT_EQ(g.hexapartproche(20, -30), 4);
  EXPECT_EQ(g.hexapartproche(3, 3), 1);  // a complete one first
  EXPECT_EQ(g.pointproche(46, 0), g.lipoints.trouvexact("A"));
  EXPECT_EQ(g.pointproche(47, 0), 0);
  EXPECT_TRUE(g.zeroproche(6, 0));
  EXPECT_FALSE(g.zeroproche(4, 3));
}

TEST(Griproche, GreedyWalk) {
  clagrikybe g;
  gstring t;
  g.pointnouveau(&t, 85, 2);
  EXPECT_STREQ(t.adr(), "AA");
  g.pointnouveau(&t, 0, 0);
  EXPECT_STREQ(t.adr(), "");  // out along A and back along D
  g.pointnouveau(&t, 20, 70);
  EXPECT_STREQ(t.adr(), "BB");
  g.settaillepix(2, false);
  g.pointnouveau(&t, 30000, 1);  // far away: one step per 2 pixels
  EXPECT_EQ(std::string(t.adr()), std::string(15000, 'A'));
  g.pointnouveau(&t, 32767, -32768);  // beyond the starting minimum: no step
  EXPECT_STREQ(t.adr(), "");
}
