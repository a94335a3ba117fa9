/*
 * Checks how a set of hexagons, given as a comma list of centres, becomes inner lines, an outline
 * and surrounding cells. The helpers fill a list, run the contour functions on it and turn the
 * results back into comma texts for comparison. A line is named by its start point, a colon and
 * its steps, so D:AA runs from D through the origin to A.
 */
#include "kycontour.h"

#include <gtest/gtest.h>

#include <string>

#include "kygrille.h"
#include "kytopo.h"

namespace {

struct contour {
  std::string inner, outline;
};

contour traits(const char *hexagones) {
  lichaky hexas, inner, outline;
  remplit(hexas, hexagones);
  topocontourtritop(&hexas, &inner, &outline);
  return {texte(inner), texte(outline)};
}

struct autour {
  std::string enclos, exter;
  short nbexter;
};

autour cellulesautour(const char *hexagones) {
  lichaky hexas, cells, enclos, exter;
  remplit(hexas, hexagones);
  // The cells of the hexagons must be listed first, as the search around them takes both lists.
  topocompletecases(&cells, &hexas);
  topocasesautourgri(&enclos, &exter, &cells, &hexas);
  return {texte(enclos), texte(exter), exter.effectif()};
}

}  // namespace

TEST(Contour, Lines) {
  contour un = traits("");
  EXPECT_EQ(un.inner, "D:AA,E:BB,F:CC,");
  EXPECT_EQ(un.outline, "C:A,E:A,D:B,F:B,A:C,E:C,");

  // The two hexagons share the side from A to B, so it appears once as the inner line A:C and the
  // outline keeps 12 - 2 = 10 sides.
  contour deux = traits(",AB,");
  EXPECT_EQ(deux.inner, "B:AA,D:AA,A:BB,E:BB,A:C,AA:CC,F:CC,");
  EXPECT_EQ(deux.outline, "A:A,BB:A,C:A,E:A,AA:B,B:B,D:B,F:B,AAB:C,E:C,");

  contour chevauche = traits(",A,");
  EXPECT_NE(chevauche.inner.find("D:AAA,"), std::string::npos) << chevauche.inner;

  lichaky vide, inner, outline;
  inner.padd("x");
  outline.padd("y");
  topocontourtritop(&vide, &inner, &outline);
  EXPECT_TRUE(inner.isempty());
  EXPECT_TRUE(outline.isempty());
}

TEST(Contour, JoiningRuns) {
  lichaky runs;
  // Four of these runs follow one another from D to AAA and become D:AAAA; C:A touches none of
  // them and stays.
  remplit(runs, "A:A,:A,AA:A,D:A,C:A,");
  topocombinetop(&runs);
  EXPECT_EQ(texte(runs), "C:A,D:AAAA,");
  remplit(runs, "");
  // remplit turns the empty text into one empty item, so only clear gives a list without items.
  runs.clear();
  topocombinetop(&runs);
  EXPECT_TRUE(runs.isempty());
}

TEST(Contour, SidesOnSpokesAndSharedSides) {
  lichaky spokes, sides;
  // D:A is already a spoke and just leaves the sides; C:A occurs twice, so it is a shared side and
  // moves to the spokes.
  remplit(spokes, ":A,D:A,");
  remplit(sides, "A:A,C:A,C:A,D:A,E:A,");
  topotraquefauxext(&spokes, &sides);
  EXPECT_EQ(texte(spokes), ":A,C:A,D:A,");
  EXPECT_EQ(texte(sides), "A:A,E:A,");
}

TEST(Contour, CellsAround) {
  autour un = cellulesautour("");
  EXPECT_EQ(un.enclos, "");
  EXPECT_EQ(un.nbexter, 18);
  lichaky dixhuit;
  remplit(dixhuit, dixhuitvoisineshexa());
  // Sorted because the expected names must come in the order of the result.
  dixhuit.trikilldoubles();
  EXPECT_EQ(un.exter, texte(dixhuit));

  // A ring of six hexagons around an empty origin: its six cells are a hole.
  autour anneau = cellulesautour("AB,BC,CD,DE,EF,AF,");
  EXPECT_EQ(anneau.enclos, ":AB,:AF,C:AF,D:AB,D:AF,E:AB,");
  // The leading commas make the search match whole names; without them :AB would also be found
  // inside D:AB.
  for (const char *c : {":AB,", ":AF,", "C:AF,", "D:AB,", "D:AF,", "E:AB,"})
    EXPECT_EQ(("," + anneau.exter).find(std::string(",") + c), std::string::npos) << c;

  lichaky vide, cells, enclos, exter;
  enclos.padd("x");
  exter.padd("y");
  topocasesautourgri(&enclos, &exter, &cells, &vide);
  EXPECT_TRUE(enclos.isempty());
  EXPECT_TRUE(exter.isempty());
}

TEST(Contour, DistanceInASector) {
  EXPECT_EQ(topodistanseg("AAB", "AB"), 3);
  EXPECT_EQ(topodistanseg("AAB:AF", "BA"), 3);
  EXPECT_EQ(topodistanseg("AAB", "AA"), 4);  // each letter counts once per occurrence
  EXPECT_EQ(topodistanseg("ACE", "CE"), 2);  // the path is not normalised
  char lettres[] = "ab";
  EXPECT_EQ(topodistanseg("AAB", lettres), 3);
  EXPECT_STREQ(lettres, "ab");  // the caller's text is not folded
}
