// The undo and redo history: recording with its compaction, undo and redo on
// the grid in play, and the round trip through the rule pages.
#include "kyhistoire.h"

#include "pagefausse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An entry such as v3,17 is digit 3 placed in cell 17, and a leading slash marks its erasure. The
// cursor niveau counts the entries in force; those after it are undone and wait for redo.
class Histoire : public ::testing::Test {
 protected:
  void SetUp() override {
    boutondefaire.clear();
    page.installe();
  }
  void TearDown() override {
    boutondefaire.clear();
    pagefausse::retire();
  }

  // The list counts from 1, and each entry is followed by a blank, hence the blank ending the
  // expected strings.
  static std::string entrees() {
    std::string s;
    for (short n = 1; n <= boutondefaire.liste.effectif(); n++) {
      s += boutondefaire.liste.adr(n);
      s += ' ';
    }
    return s;
  }
  static void place(short digit, short cell) { memorisaction(1, digit, cell); }
  static void efface(short digit, short cell) { memorisaction(2, digit, cell); }

  pagefausse page;
};

TEST_F(Histoire, PlacingThenErasingLeavesNoTrace) {
  place(3, 17);
  efface(3, 17);
  EXPECT_EQ(entrees(), "");
  EXPECT_FALSE(boutondefaire.peutreculer());
  EXPECT_FALSE(boutondefaire.peutavancer());

  place(5, 20);
  place(3, 17);
  efface(3, 17);
  EXPECT_EQ(entrees(), "v5,20 ");
  EXPECT_EQ(boutondefaire.niveau, 1);

  // Erasing a digit and putting it back cancels too.
  efface(5, 20);
  place(5, 20);
  EXPECT_EQ(entrees(), "v5,20 ");
}

// With v5,20 in between, the erasure cannot cancel at once and is recorded. It stays while two
// actions follow it; the third removes it together with v3,17, so six entries become four.
TEST_F(Histoire, OldErasureTakesItsPlacingsWithIt) {
  place(3, 17);
  place(5, 20);
  efface(3, 17);
  place(1, 2);
  place(2, 3);
  EXPECT_EQ(entrees(), "v3,17 v5,20 /v3,17 v1,2 v2,3 ");
  place(4, 5);
  EXPECT_EQ(entrees(), "v5,20 v1,2 v2,3 v4,5 ");
  EXPECT_EQ(boutondefaire.niveau, 4);
  EXPECT_FALSE(boutondefaire.peutavancer());
}

TEST_F(Histoire, ErasureMatchesIgnoringCaseAndBlanks) {
  // The one erasure removes both v3,17 and V3,17 along with itself: eight entries leave five.
  for (const char *t : {"v3,17", "v1,1", "V3,17", "v2,2", " / v3,17", "v4,4", "v5,5", "v6,6"})
    boutondefaire.ajoutecompacte(t);
  EXPECT_EQ(entrees(), "v1,1 v2,2 v4,4 v5,5 v6,6 ");
  EXPECT_EQ(boutondefaire.niveau, 5);
}

TEST_F(Histoire, NewActionDropsTheUndoneTail) {
  place(1, 1);
  place(2, 2);
  place(3, 3);
  // Two undos bring the cursor from 3 to 1 without shortening the list; the next placing cuts
  // entries 2 and 3 before adding its own.
  refaitaction(6);
  refaitaction(6);
  EXPECT_EQ(boutondefaire.niveau, 1);
  EXPECT_TRUE(boutondefaire.peutavancer());
  place(4, 4);
  EXPECT_EQ(entrees(), "v1,1 v4,4 ");
  EXPECT_EQ(boutondefaire.niveau, 2);
  EXPECT_FALSE(boutondefaire.peutavancer());
}

TEST_F(Histoire, UndoAndRedoWriteTheCell) {
  // Recording writes no cell, so the test sets the values itself, and the log holds just the four
  // replays. Undoing an erasure writes the digit back, and redoing it writes 0.
  page.valeurs[9] = 4;
  efface(4, 9);
  page.valeurs[9] = 0;
  refaitaction(6);
  EXPECT_EQ(page.valeurs[9], 4);
  refaitaction(5);
  EXPECT_EQ(page.valeurs[9], 0);

  place(2, 7);
  page.valeurs[7] = 2;
  refaitaction(6);
  EXPECT_EQ(page.valeurs[7], 0);
  refaitaction(5);
  EXPECT_EQ(page.valeurs[7], 2);
  EXPECT_EQ(page.ecrits, "9=4;9=0;7=0;7=2;");
}

TEST_F(Histoire, NothingToReplayDoesNothing) {
  refaitaction(6);
  refaitaction(5);
  place(2, 7);
  refaitaction(5);  // nothing undone
  refaitaction(4);  // not a direction
  refaitaction(0);
  refaitaction(6);
  refaitaction(6);  // nothing applied any more
  EXPECT_EQ(page.ecrits, "7=0;");
  EXPECT_EQ(boutondefaire.niveau, 0);

  gstring out;
  // The x shows that a retire with nothing to undo empties its output instead of leaving the old
  // text.
  out.set("x");
  boutondefaire.retire(out);
  EXPECT_STREQ(out.adr(), "");
  boutondefaire.avance(out);
  EXPECT_STREQ(out.adr(), "v2,7");
  boutondefaire.avance(out);
  EXPECT_STREQ(out.adr(), "");
}

TEST_F(Histoire, ActionTypesAndMarkActions) {
  const struct {
    short type;
    const char *texte;
  } cas[] = {{0, "/v6,1"}, {1, "v6,1"}, {2, "/v6,1"}, {3, "/p6,1"}, {4, "p6,1"}, {5, "v6,1"}};
  for (const auto &c : cas) {
    boutondefaire.clear();
    memorisaction(c.type, 6, 1);
    EXPECT_STREQ(boutondefaire.liste.adr(1), c.texte) << c.type;
  }
  // Mark actions replay without touching the grid.
  boutondefaire.clear();
  memorisaction(4, 6, 1);
  refaitaction(6);
  refaitaction(5);
  EXPECT_EQ(page.ecrits, "");
  EXPECT_EQ(boutondefaire.niveau, 1);
}

TEST_F(Histoire, RulePagesRoundTripKeepsTheCursor) {
  place(1, 1);
  place(2, 2);
  place(3, 3);
  refaitaction(6);
  // Moving empties the history and returns its cursor, 2 here because one of the three entries is
  // undone. The cursor must be kept beside the list, or that entry would come back as applied.
  faireniveau = boutondefaire.moveto(faireliste);
  EXPECT_EQ(faireniveau, 2);
  EXPECT_TRUE(boutondefaire.liste.isempty());
  EXPECT_EQ(faireliste.effectif(), 3);

  boutondefaire.setfrom(faireniveau, faireliste);
  EXPECT_EQ(entrees(), "v1,1 v2,2 v3,3 ");
  EXPECT_EQ(faireliste.effectif(), 3);  // copied, not moved
  // The restored cursor of 2 makes v3,3 the next redo; the two undos then clear cells 3 and 2.
  refaitaction(5);
  refaitaction(6);
  refaitaction(6);
  EXPECT_EQ(page.ecrits, "3=0;3=3;3=0;2=0;");

  // A cursor outside the list is brought to its nearest end: -5 gives 0 and 99 gives 3.
  const struct { short demande, obtenu; } bornes[] = {{-5, 0}, {0, 0}, {3, 3}, {99, 3}};
  for (const auto &b : bornes) {
    boutondefaire.setfrom(b.demande, faireliste);
    EXPECT_EQ(boutondefaire.niveau, b.obtenu) << b.demande;
  }
  // This list is a global and would otherwise carry its entries into later tests.
  faireliste.clear();
}

TEST_F(Histoire, ActionAfterMoveStartsAFreshList) {
  place(1, 1);
  place(2, 2);
  lichaky garde;
  EXPECT_EQ(boutondefaire.moveto(garde), 2);
  place(3, 3);
  EXPECT_EQ(entrees(), "v3,3 ");
  EXPECT_EQ(boutondefaire.niveau, 1);
  // Called twice on a list of one entry, this must stop at an empty list, with the cursor at 0 and
  // not below.
  boutondefaire.viredeuxder();
  boutondefaire.viredeuxder();
  EXPECT_EQ(boutondefaire.niveau, 0);
  EXPECT_TRUE(boutondefaire.liste.isempty());
}

}  // namespace
