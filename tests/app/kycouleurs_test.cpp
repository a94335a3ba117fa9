// The colour schemes: the game's slots after start-up, the schemes of the
// other outputs, the cell-background aid and the print filters.
#include "kycouleurs.h"

#include "kyetat.h"
#include "pagefausse.h"

#include <gtest/gtest.h>

namespace {

// The schemes are chosen from global flags, so these are put back both before and after each test;
// a flag left on would change the colours the next one sees.
class Couleurs : public ::testing::Test {
 protected:
  void SetUp() override { initiales(); }
  void TearDown() override {
    initiales();
    pagefausse::retire();
  }

  // The flags as the program starts.
  static void initiales() {
    mainone = travalivrets = travasimu = sortimprim = sortiebmp = false;
    pourpresentation = journalout = pasolencours = journasolout = false;
    grinoire = grigrise = bleuchiffrok = couverture = false;
    flagris = flableu = topcouleurs = true;
    coulibre = 0;
    aidacceptees = 0;
    grillant = 0;
    nombractu = 1;
  }
  // Start-up: the defaults clear the game flag, set the start-up colours and
  // end with a mode change, which raises it and applies the scheme.
  static void demarrage() {
    // The order matters: jeucouleurs runs with the game flag down, and only the mode change after
    // it sees the flag up.
    mainone = false;
    jeucouleurs();
    mainone = true;
    bonnesdemocouleurs();
  }
  // The full game scheme, shared by the checks after start-up and after repeated mode changes, so
  // that any colour that drifts is caught.
  static void attendjeu() {
    EXPECT_EQ(griscontour, 0xFF0000);
    EXPECT_EQ(cjeutourcase, 0xFF0000);
    EXPECT_EQ(grisfondcase, 0x99FFFF);
    EXPECT_EQ(coulinterne, 0xFF9999);
    EXPECT_EQ(grischiffrefixe, 0x000000);
    EXPECT_EQ(grischiffrejoue, 0xFF00FF);
    EXPECT_EQ(grisvingt, 0xCCCCCC);
    EXPECT_EQ(grisquatvingt, 0x333333);
    EXPECT_EQ(grispapier, 0xB2B2B2);
    EXPECT_EQ(fondecran, 0xFFFF00);
    EXPECT_EQ(fondessin, 0xFFFF00);
  }
};

TEST_F(Couleurs, StartUpGivesTheGameScheme) {
  demarrage();
  attendjeu();
  // Every later mode change applies the scheme again: nothing moves.
  bonnesdemocouleurs();
  bonnesdemocouleurs();
  attendjeu();
  // Output choices the game makes leave the screen scheme in place.
  travalivrets = travasimu = couverture = false;
  // Called directly, without the mode change around it, it must also leave the game colours as
  // they are.
  grisoubleu();
  attendjeu();
}

TEST_F(Couleurs, OutlineAndEnclosedCellsByOutput) {
  const int papier = 0xB2B2B2, fonce = 0x333333;
  // Each row points at the global flags it raises, with null for an unused place. For plain
  // printing, flagris chooses the outline (0x333333, or 0 when off) and flableu the enclosed cells
  // (0xFF9999, or the paper grey when off).
  const struct {
    bool *drapeau[2];
    bool flableu, flagris;
    int contour, interne;
  } cas[] = {
      {{&grinoire, nullptr}, true, true, 0, 0xFFFFFF},
      {{&pasolencours, &sortimprim}, true, true, 0, 0xFFFFFF},
      {{&journasolout, nullptr}, true, true, 0, 0xFFFFFF},
      {{nullptr, nullptr}, true, true, fonce, papier},  // the screen
      {{&grigrise, &sortiebmp}, true, true, fonce, papier},
      {{&sortimprim, nullptr}, true, true, fonce, 0xFF9999},
      {{&sortiebmp, nullptr}, false, true, fonce, papier},
      {{&sortimprim, nullptr}, false, false, 0, papier},
      {{&sortimprim, &couverture}, true, true, 0, 0xFF9999},
  };
  int i = 0;
  for (const auto &c : cas) {
    initiales();
    bonnesdemocouleurs();  // grispapier is known before the scheme reads it
    for (bool *d : c.drapeau)
      if (d) *d = true;
    // Set after initiales, which turns both on.
    flableu = c.flableu;
    flagris = c.flagris;
    grisoubleu();
    EXPECT_EQ(griscontour, c.contour) << i;
    EXPECT_EQ(coulinterne, c.interne) << i;
    EXPECT_EQ(cjeutourcase, griscontour) << i;
    EXPECT_EQ(grisfondcase, 0xFFFFFF) << i;  // not the game display
    i++;
  }
}

TEST_F(Couleurs, BookletSchemes) {
  // Given and played digits share one colour in booklets. Enclosed cells follow it: 0xFF9999 goes
  // with 0xFF0000 digits, the paper grey with black or dark grey ones. The second and last rows
  // show that grinoire alone does not decide the digits.
  const struct {
    bool *drapeau[3];
    int contour, chiffres, fond, interne;
  } cas[] = {
      {{&sortimprim, &pourpresentation, nullptr}, 0, 0xFF0000, 0xFFFFFF, 0xFF9999},
      {{&sortiebmp, &journalout, &grinoire}, 0, 0xFF0000, 0xFFFFFF, 0xFF9999},
      {{&grinoire, nullptr, nullptr}, 0, 0, 0xFFFFFF, 0xB2B2B2},
      {{&grigrise, nullptr, nullptr}, 0x333333, 0x333333, 0xFFFFFF, 0xB2B2B2},
      {{&grinoire, &bleuchiffrok, nullptr}, 0, 0xFF0000, 0xFFFFFF, 0xFF9999},
  };
  int i = 0;
  for (const auto &c : cas) {
    initiales();
    // The game flag is up too, yet the booklet scheme must win: the cell background is white and
    // not the game's 0x99FFFF.
    mainone = true;
    travalivrets = true;
    for (bool *d : c.drapeau)
      if (d) *d = true;
    bonnesdemocouleurs();
    EXPECT_EQ(griscontour, c.contour) << i;
    EXPECT_EQ(cjeutourcase, c.contour) << i;
    EXPECT_EQ(grischiffrefixe, c.chiffres) << i;
    EXPECT_EQ(grischiffrejoue, c.chiffres) << i;
    EXPECT_EQ(grisfondcase, c.fond) << i;
    EXPECT_EQ(coulinterne, c.interne) << i;
    i++;
  }
}

TEST_F(Couleurs, CellBackgroundAid) {
  pagefausse page;
  page.installe();
  // Bit v - 1 stands for digit v, so 0x05 is binary 101.
  page.masques[4] = 0x05;  // candidates 1 and 3
  page.valeurs[5] = 2;
  // All six candidates are set on a filled cell, to show that its value rules out the highlight
  // whatever its mask says.
  page.masques[5] = 0x3F;
  mainone = true;
  EXPECT_EQ(coulfondecase(0, 4, 0x123456), 0x123456);  // the game: aid off

  aidacceptees = 1;
  // Only an empty cell that can take the current digit turns 0x7FFF7F. Digit 0, a digit that is no
  // candidate, and cells 0 and 99 outside the grid give back the background passed in.
  const struct {
    short cell, digit;
    int attendu;
  } cas[] = {{4, 1, 0x7FFF7F}, {4, 3, 0x7FFF7F}, {4, 2, 0x99FFFF}, {4, 0, 0x99FFFF},
             {5, 2, 0x99FFFF}, {0, 1, 0x99FFFF}, {99, 1, 0x99FFFF}};
  for (const auto &c : cas) {
    nombractu = c.digit;
    EXPECT_EQ(coulfondecase(0, c.cell, 0x99FFFF), c.attendu) << c.cell << " " << c.digit;
  }
  nombractu = 1;
  // The aid belongs to the game display: the same cell and digit that matched above keep their
  // background here.
  mainone = false;
  EXPECT_EQ(coulfondecase(0, 4, 0x99FFFF), 0x99FFFF);
}

TEST_F(Couleurs, PrintFilters) {
  // With topcouleurs on, both filters let every colour through unchanged.
  for (int c : {0, 0x0000FF, 0xFF00FF, 0xFFFFFF}) {
    EXPECT_EQ(hvccaaa(c), c);
    EXPECT_EQ(hvcfaaa(c), c);
  }
  topcouleurs = false;
  EXPECT_EQ(hvccaaa(0xFF00FF), 0xFF00FF);  // the screen
  // From here each step adds one flag to those before it. Printing without colours turns hvcfaaa
  // results white and hvccaaa results black.
  sortimprim = true;
  // Differs from black, so that the next checks can tell the outline colour from plain 0: it is
  // used once grillant is 1 and flagris is still on.
  griscontour = 0x333333;
  EXPECT_EQ(hvcfaaa(0xFF00FF), 0xFFFFFF);
  EXPECT_EQ(hvccaaa(0xFF00FF), 0);
  grillant = 1;
  EXPECT_EQ(hvccaaa(0xFF00FF), 0x333333);
  flagris = false;
  EXPECT_EQ(hvccaaa(0xFF00FF), 0);
  // coulibre overrides the other flags and gives the colours back as passed.
  coulibre = 1;
  EXPECT_EQ(hvccaaa(0xFF00FF), 0xFF00FF);
  EXPECT_EQ(hvcfaaa(0xFF00FF), 0xFF00FF);
}

}  // namespace
