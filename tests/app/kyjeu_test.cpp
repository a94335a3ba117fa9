// Placing a digit, erasing, selecting a given's digit, the current digit from
// its sources and the keys, the constraint display, and the cursor that fits
// the state.
#include "kyjeu.h"

#include <gtest/gtest.h>

#include <string>

#include "jeutest.h"

namespace {

const std::string refus = "bip 800 5;bip 1200 5;";

class Jeu : public ::testing::Test {
 protected:
  // The one-hexagon grid.
  void SetUp() override {
    remetjeu();
    fen.installe();
    ASSERT_TRUE(grillehexa());
  }
  void TearDown() override { remetjeu(); }

  // A click: the cell becomes current, the candidates are recomputed.
  void clic(short cell) {
    casactu = cell;
    grilleram[0].ajustepossicase();
    posevaleur();
  }
  std::string historique() {
    gstring g;
    boutondefaire.liste.copytogstring(g);
    return g.adr();
  }
  fenetrefausse fen;
};

TEST_F(Jeu, PlaceRefuseAndSolve) {
  clagripage &g = grilleram[0];
  nombractu = 1;  // excluded by the given 1 at the shared corner
  clic(4);
  EXPECT_EQ(fen.appels, refus);
  EXPECT_EQ(g.getcaseval(4), 0);
  EXPECT_TRUE(boutondefaire.liste.isempty());
  fen.appels.clear();
  for (short c = 4; c <= 6; c++) {
    nombractu = c;
    clic(c);
    EXPECT_EQ(g.getcaseval(c), c);
  }
  EXPECT_EQ(fen.appels, "");
  EXPECT_EQ(historique(), "v4,4,v5,5,v6,6,");
  EXPECT_EQ(bravo, 1);
  EXPECT_EQ(mgridraw, 1);
}

TEST_F(Jeu, EraseWithItsDigitOrZeroElseRefuse) {
  clagripage &g = grilleram[0];
  nombractu = 4;
  clic(4);
  nombractu = 2;
  fen.appels.clear();
  clic(4);
  EXPECT_EQ(fen.appels, refus);
  EXPECT_EQ(g.getcaseval(4), 4);
  for (short d : {4, 0}) {
    nombractu = 4;
    if (g.casestvide(4)) clic(4);
    ASSERT_EQ(g.getcaseval(4), 4);
    nombractu = d;
    fen.appels.clear();
    clic(4);
    EXPECT_EQ(g.getcaseval(4), 0) << d;
    EXPECT_EQ(fen.appels,
              "curseur 10;bip 250 80;bip 200 80;bip 150 80;curseur " + std::to_string(d) + ";")
        << d;
    EXPECT_EQ(sourefface, 0);
  }
  EXPECT_TRUE(boutondefaire.liste.isempty());  // each placing and erasing cancel out
}

TEST_F(Jeu, GivenClickSelectsItsDigitSilently) {
  nombractu = 0;
  clic(2);
  EXPECT_EQ(nombractu, 2);
  EXPECT_EQ(fen.appels, "curseur 2;");
  EXPECT_EQ(mgridraw, 1);
  EXPECT_TRUE(boutondefaire.liste.isempty());
}

TEST_F(Jeu, ZeroOnAnEmptyCellClearsMarksWhenTheGridHasAny) {
  clagripage &g = grilleram[0];
  nombractu = 0;
  clic(5);
  EXPECT_EQ(fen.appels, refus);
  g.swapossuser(6, 4);
  g.swapossuser(5, 5);
  fen.appels.clear();
  clic(4);  // no marks here, but the grid has some
  EXPECT_EQ(fen.appels, "bip 200 50;");
  clic(5);
  EXPECT_EQ(g.getpossuser(5), 0);
  EXPECT_NE(g.getpossuser(6), 0);
  EXPECT_TRUE(boutondefaire.liste.isempty());
}

TEST_F(Jeu, SixSixesTurnTheConstraintDisplayOn) {
  const short sources[] = {sourcetriangle, sourceclavier, sourcefixe, sourcetriangle,
                           sourceclavier};
  for (short s : sources) cliquechiffre(s, 6);
  EXPECT_EQ(contraffi, 0);
  mgridraw = 0;
  cliquechiffre(sourceclavier, 6);  // the sixth: on, with a redraw
  EXPECT_EQ(contraffi, 1);
  EXPECT_EQ(mgridraw, 1);
  mgridraw = 0;
  cliquechiffre(sourceclavier, 6);
  EXPECT_EQ(contraffi, 1);
  EXPECT_EQ(contranombre, 6);
  EXPECT_EQ(mgridraw, 0);  // the same digit from the keyboard: no redraw
  nombreclic(3);
  EXPECT_EQ(contraffi, 0);
  EXPECT_EQ(contranombre, 0);
  cliquechiffre(sourcetriangle, 7);
  cliquechiffre(sourceclavier, -1);
  EXPECT_EQ(nombractu, 3);
}

// The presses recorded before one end of message apply in the order main
// row, pad, TAB, whatever order they came in; of a row the first press wins.
TEST_F(Jeu, KeysMainRowThenPadThenTab) {
  struct cas {
    std::initializer_list<int> touches;
    short avant, apres;
  };
  const cas table[] = {
      {{0x34, 0x62}, 1, 2},                  // main 4, then pad 2
      {{0x62, 0x34}, 1, 2},                  // the same, pressed pad first
      {{0x35, 0x33}, 1, 5},                  // the first press of a row
      {{0x09}, 6, 1},                        // TAB wraps
      {{0x09}, 0, 1},                        // TAB from 0
      {{0x09}, 3, 4},       {{0x30}, 5, 0},  // main 0
      {{0x09, 0x66}, 1, 1},                  // pad 6, then TAB
      {{0x09, 0x09}, 2, 4},                  // two presses, two steps
      {{0x37, 0x67, 0x08, 0x0D, 0x20, 0x41, 0x69, 0x29, 0x2F, 0x5F, -1, 0x109}, 2, 2},
  };
  for (const cas &c : table) {
    nombractu = c.avant;
    for (int t : c.touches) notetouche(t);
    captouchauvol();
    EXPECT_EQ(nombractu, c.apres) << c.avant << " " << *c.touches.begin();
  }
  for (int k = -1; k <= 0x200; k++)
    EXPECT_EQ(touchejeu(k), k == 0x09 || (k >= 0x30 && k <= 0x36) || (k >= 0x60 && k <= 0x66))
        << k;
}

// A press counts once, however many messages end before the next press: one
// TAB press steps one digit, one press of 6 is one selection of six, and a
// press made before a message is not lost when nothing else comes before
// that message's end.
TEST_F(Jeu, OnePressOneStep) {
  nombractu = 1;
  notetouche(touchetab);
  for (int k = 0; k < 20; k++) captouchauvol();
  EXPECT_EQ(nombractu, 2);
  for (int n = 1; n <= 6; n++) {
    notetouche(touchezero + 6);
    for (int k = 0; k < 10; k++) captouchauvol();
    EXPECT_EQ(contranombre, n);
    EXPECT_EQ(contraffi, n == 6 ? 1 : 0) << n;
  }
  EXPECT_EQ(nombractu, 6);
  notetouche(touchepavezero + 3);
  captouchauvol();
  EXPECT_EQ(nombractu, 3);
  EXPECT_EQ(contraffi, 0);
}

TEST_F(Jeu, CursorFitsTheState) {
  nombractu = 3;
  fixecursouris(0);
  fixecursouris(0);  // unchanged: not set again
  sablierdeb();
  sablierdeb();
  sablierfin();
  sablierfin();
  sablierfin();  // one too many: the depth stays at 0
  EXPECT_EQ(sabletat, 0);
  setmode(5);
  EXPECT_EQ(grillactu, 1);
  fixecursouris(0);
  souronhexa = 1;
  setmode(4);
  EXPECT_EQ(grillactu, 0);
  fixecursouris(1);
  fixecursouris(1);
  EXPECT_EQ(fen.appels, "curseur 3;curseur 7;curseur 3;curseur 8;curseur 9;curseur 9;");
  EXPECT_TRUE(anymode(4, 0));
  mode = 0;
  EXPECT_FALSE(anymode(4, 0));
}

}  // namespace
