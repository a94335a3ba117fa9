// The clock of the grid in play through the moves of play: it stops when a
// move solves the grid and runs again as soon as a move leaves a cell empty
// (a click that erases, undo, redo), on a tick the test moves by hand.
#include <gtest/gtest.h>

#include <cstdint>

#include "jeutest.h"

namespace {

uint32_t tickfaux = 0;
uint32_t lirefaux() { return tickfaux; }

class ChronoJeu : public ::testing::Test {
 protected:
  // The one-hexagon grid as grid 1 of 5 in play, its clock wanted running
  // (as at the end of a grid load).
  void SetUp() override {
    remetjeu();
    fen.installe();
    ASSERT_TRUE(grillehexa());
    tickfaux = 5000;
    setsourcetick(lirefaux);
    grinombre = 5;
    grillenjeu = 1;
    chronomactiver(1);
  }
  void TearDown() override { remetjeu(); }

  // A click on a cell with a digit chosen.
  static void clic(short cell, short digit) {
    nombractu = digit;
    casactu = cell;
    grilleram[0].ajustepossicase();
    posevaleur();
  }
  static void attend(uint32_t secondes) { tickfaux += secondes * 1000; }
  static int32_t sec() { return resolutime[1].getsec(); }
  static bool enmarche() { return resolutime[1].enmarche(); }
  // Cells 4 and 5 placed, then 6, the last one: the grid is solved.
  static void resout() {
    clic(4, 4);
    clic(5, 5);
    ASSERT_TRUE(enmarche());
    clic(6, 6);
    ASSERT_TRUE(grilleram[0].cestfini());
  }

  fenetrefausse fen;
};

TEST_F(ChronoJeu, EachMoveThatSolvesOrUnsolvesTheGridStopsOrRunsTheClock) {
  attend(5);
  resout();
  EXPECT_FALSE(enmarche()) << "placing the last digit";
  EXPECT_EQ(bravo, 1);
  // The announcement, a question like the others: the clock waits while its
  // boxes are open.
  chronoquestion(1);
  attend(30);
  chronoquestion(0);
  EXPECT_FALSE(enmarche()) << "after the announcement";
  attend(10);
  EXPECT_EQ(sec(), 5) << "the time of the solved grid";

  clic(5, 5);  // erased by a click with its digit
  ASSERT_TRUE(grilleram[0].casestvide(5));
  EXPECT_TRUE(enmarche()) << "erased by a click";
  attend(4);
  EXPECT_EQ(sec(), 9);

  // Undo and redo of that erasure: solved again, then not.
  const struct {
    short direction;
    bool court;
    int32_t apres;
  } pas[] = {{6, false, 9}, {5, true, 11}, {6, false, 11}, {5, true, 13}};
  for (const auto &p : pas) {
    refaitaction(p.direction);
    EXPECT_EQ(enmarche(), p.court) << p.direction;
    attend(2);
    EXPECT_EQ(sec(), p.apres) << p.direction;
  }

  // Placing the last digit again stops it, at the time it shows.
  clic(5, 5);
  EXPECT_FALSE(enmarche()) << "solved again by a click";
  attend(10);
  EXPECT_EQ(sec(), 13);
}

// A move that leaves a cell empty never runs the clock while a question is
// open or the window is minimised; the clock runs once those end.
TEST_F(ChronoJeu, NoClockWhileAQuestionIsOpenOrMinimised) {
  resout();
  clic(5, 5);
  refaitaction(6);  // solved
  ASSERT_FALSE(enmarche());

  chronoquestion(1);  // a question opens
  refaitaction(5);    // unsolved while it is open
  EXPECT_FALSE(enmarche());
  chronoquestion(0);  // answered
  EXPECT_TRUE(enmarche());

  refaitaction(6);
  fenetreduction(1);
  refaitaction(5);
  EXPECT_FALSE(enmarche()) << "minimised";
  fenetreduction(0);
  EXPECT_TRUE(enmarche()) << "restored";
}

}  // namespace
