// The seams to the grid pages filled with a real grid model: undo and redo
// write its cells, the chronometer sees it solved, the cell-background aid
// reads its candidates.
#include "grikybe.h"
#include "kychrono.h"
#include "kycouleurs.h"
#include "kyetat.h"
#include "kyhistoire.h"
#include "kyseams.h"

#include "../grid/grimodele.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

clagrikybe *modele = nullptr;

uint32_t tickfaux = 0;
uint32_t lirefaux() { return tickfaux; }

class Surmodele : public ::testing::Test {
 protected:
  void SetUp() override {
    charge(grille, {"X"});  // one hexagon: six cells around the origin
    modele = &grille;
    kypage.setcaseval = [](short c, short v) { modele->setcaseval(c, v); };
    kypage.cestfini = [] { return modele->cestfini(); };
    kypage.casestvide = [](short, short c) { return modele->casestvide(c); };
    kypage.possitabladr = [](short, short c) { return modele->possitabladr(c); };
    boutondefaire.clear();
  }
  void TearDown() override {
    kypage = kypages{};
    modele = nullptr;
    boutondefaire.clear();
    setsourcetick(nullptr);
    chronodemande = 0;
    grinombre = grillenjeu = 0;
    aidacceptees = 0;
    mainone = false;
    nombractu = 1;
  }
  // A placing as the game makes it: the value stored, the action recorded.
  void place(short digit, short cell) {
    grille.setcaseval(cell, digit);
    memorisaction(1, digit, cell);
  }

  clagrikybe grille;
};

TEST_F(Surmodele, UndoAndRedoWriteTheModel) {
  place(2, 1);
  place(5, 4);
  refaitaction(6);
  EXPECT_TRUE(grille.casestvide(4));
  EXPECT_EQ(grille.getcaseval(1), 2);
  refaitaction(6);
  EXPECT_TRUE(grille.casestvide(1));
  refaitaction(5);
  refaitaction(5);
  EXPECT_EQ(grille.getcaseval(1), 2);
  EXPECT_EQ(grille.getcaseval(4), 5);
}

TEST_F(Surmodele, SolvedModelStopsItsClock) {
  setsourcetick(lirefaux);
  tickfaux = 1000;
  grinombre = 5;
  grillenjeu = 2;
  avechrono = 1;
  resolutime[2].clear();
  chronomactiver(1);
  tickfaux += 3000;
  for (short c = 1; c <= grille.nbcases; c++) place(short(c), c);
  chronoquestion(1);
  chronoquestion(0);
  tickfaux += 3000;
  EXPECT_EQ(resolutime[2].getsec(), 3);
  EXPECT_FALSE(resolutime[2].enmarche());
}

TEST_F(Surmodele, AidFollowsTheCandidates) {
  grille.setcaseval(1, 3);
  grille.ajustepossicase();
  mainone = true;
  aidacceptees = 1;
  nombractu = 3;
  EXPECT_EQ(coulfondecase(0, 2, 0x99FFFF), 0x99FFFF);  // 3 is taken around the hexagon
  nombractu = 4;
  EXPECT_EQ(coulfondecase(0, 2, 0x99FFFF), couleuraide);
  EXPECT_EQ(coulfondecase(0, 1, 0x99FFFF), 0x99FFFF);  // not empty
}

}  // namespace
