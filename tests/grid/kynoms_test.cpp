/*
 * Checks the names of cells, edges and hexagons, each a path to a point and, for cells and edges,
 * a colon with a suffix of letters. One place can be written in several ways, and the canonical
 * functions reduce these to one spelling, in long or short form. The turns and mirrors only
 * exchange letters in place, so their result is put through the canonical functions before it is
 * compared as a place. The remaining tests cover the X prefix of hexagons, shifts and names longer
 * than the step bound.
 */
#include "kynoms.h"

#include <gtest/gtest.h>

#include <string>

#include "lichaky.h"

namespace {

std::string canon(short mode, const char *nom) {
  gstring g;
  chemieuxcase(mode, &g, nom);
  return g.adr();
}

std::string seg(const char *nom) {
  gstring g;
  chemieuxsegdec(&g, nom);
  return g.adr();
}

// A name turned or mirrored by one of the in-place translations.
std::string traduit(void (*fn)(char *), const char *nom) {
  // The translation writes into the buffer of g, so the caller's literal is left untouched;
  // letters are replaced one for one and the length stays the same.
  gstring g;
  g.set(nom);
  fn(g.adr());
  return g.adr();
}

}  // namespace

// A cell ends up with the suffix AB or AF, its point moved to suit: the cell between B and C is
// also the one between A and F seen from C, hence C:AF. In AB:BC the added C then merges with A
// into a second B, giving BB:AF.
TEST(Noms, CanonicalCellsPointsAndHexagons) {
  struct {
    const char *nom, *expanded, *compact;
  } cas[] = {
      {"", "", ""},
      {":AB", ":AB", ":AB"},
      {":AF", ":AF", ":AF"},
      {":BC", "C:AF", "C:AF"},
      {":FA", ":AF", ":AF"},
      {"AB:BC", "BB:AF", "B2:AF"},
      {"D:BA", "D:AB", "D:AB"},
      {"FC:EF", "E:AB", "E:AB"},
      {"A:CD", ":AB", ":AB"},
      {"A:DE", ":AF", ":AF"},
      {"ACE", "", ""},
      {"AAC", "AB", "AB"},
      {"XFAA", "XAAF", "XA2F"},
      {"XAC", "XB", "XB"},
      {"  X  FAA:AB", "XAAF:AB", "XA2F:AB"},
      {"AAAAAAAAAAAA:AB", "AAAAAAAAAAAA:AB", "A9A3:AB"},
      {"ab:bc", "BB:AF", "B2:AF"},  // lower case folded in the reading
      {"AABW", "AAB", "A2B"},       // the short form's letter ends the path
  };
  for (const auto &k : cas) {
    EXPECT_EQ(canon('D', k.nom), k.expanded) << k.nom;
    EXPECT_EQ(canon('C', k.nom), k.compact) << k.nom;
  }
}

TEST(Noms, CanonicalInPlaceAndFromOwnText) {
  gstring g;
  g.set("AB:BC");
  chemieuxcasedec(&g);
  EXPECT_STREQ(g.adr(), "BB:AF");
  g.set("FC:EF");
  // The source is the target's own buffer, so the name must be fully read before the result is
  // written over it.
  chemieuxcasedec(&g, g.adr());
  EXPECT_STREQ(g.adr(), "E:AB");
  g.set(":D");
  chemieuxsegdec(&g, g.adr());
  EXPECT_STREQ(g.adr(), "D:A");
}

TEST(Noms, SuffixRewriting) {
  gstring g;
  // Only the suffix is treated here: the C is appended to the path as it is, and ABC is not
  // reduced to BB.
  normafincase(&g, "AB:CB");
  EXPECT_STREQ(g.adr(), "ABC:AF");  // suffix sorted, then written from C
  normafincase(&g, "AB:FE");
  EXPECT_STREQ(g.adr(), "ABE:AB");
  normafincase(&g, "AB");
  EXPECT_STREQ(g.adr(), "AB");
  // The suffix is sorted as signed bytes: a byte above 127 comes first.
  normafincase(&g, "AB:C\xE9");
  EXPECT_STREQ(g.adr(),
               "AB:\xE9"
               "C");
  normafinseg(&g, "D:AA");
  EXPECT_STREQ(g.adr(), "D:AA");  // a run is left alone
  // The edge from the origin towards D is the edge from D towards A, so only the suffixes A, B and
  // C are needed.
  normafinseg(&g, ":D");
  EXPECT_STREQ(g.adr(), "D:A");
  normafinseg(&g, "D");
  EXPECT_STREQ(g.adr(), "D");
}

// AB:F is turned round to start at ABF with the suffix C, and B and F merge into A, which gives
// AA:C.
TEST(Noms, CanonicalEdges) {
  const char *cas[][2] = {{":A", ":A"},     {":D", "D:A"},    {":E", "E:B"},  {":F", "F:C"},
                          {"AB:F", "AA:C"}, {"D:AA", "D:AA"}, {"AC:B", "B:B"}};
  for (const auto &k : cas) EXPECT_EQ(seg(k[0]), k[1]) << k[0];
  gstring g;
  chemieuxseg('C', &g, "AAAA:D");
  EXPECT_STREQ(g.adr(), "A3:A");
}

TEST(Noms, TurnsAndMirrors) {
  EXPECT_EQ(traduit(kyrotagausoixante, ":A,:B,:C,"), ":B,:C,:D,");
  EXPECT_EQ(seg(traduit(kyrotagausoixante, ":C").c_str()), "D:A");
  // The turn alone gives :BC, a valid but not canonical name, and the second step rewrites it as
  // C:AF.
  EXPECT_EQ(canon('D', traduit(kyrotagausoixante, ":AB").c_str()), "C:AF");
  EXPECT_EQ(canon('D', traduit(kyrotagaucentvingt, ":AB").c_str()), "D:AB");
  EXPECT_EQ(canon('D', traduit(kyrotacentquatrevingt, ":AB").c_str()), "D:AF");
  EXPECT_EQ(seg(traduit(kyrotacentquatrevingt, ":A").c_str()), "D:A");
  EXPECT_EQ(traduit(kysymethoriz, ":AB"), ":DC");
  EXPECT_EQ(canon('D', traduit(kysymethoriz, ":AB").c_str()), "D:AB");
  // This mirror keeps A and D and exchanges B with F and C with E; the one above exchanges A with
  // D, B with C and E with F.
  EXPECT_EQ(traduit(kysymetverti, ":AB"), ":AF");
  // Lower-case direction letters come out upper case; nothing else changes.
  EXPECT_EQ(traduit(kyrotagausoixante, "abf-xyz:W9"), "BCA-xyz:W9");
  EXPECT_EQ(traduit(kyrotagaucentvingt, "ABCDEF-abcdef"), "CDEFAB-CDEFAB");
  EXPECT_EQ(traduit(kyrotacentquatrevingt, "ABCDEF-abcdef"), "DEFABC-DEFABC");
  EXPECT_EQ(traduit(kysymethoriz, "ABCDEF-abcdef"), "DCBAFE-DCBAFE");
  EXPECT_EQ(traduit(kysymetverti, "ABCDEF-abcdef"), "AFEDCB-AFEDCB");
  // These bytes are the letters A and a with the top bit set; they must not be taken for
  // directions.
  EXPECT_EQ(traduit(kyrotagausoixante, "\xC1\xE1"), "\xC1\xE1");
}

TEST(Noms, SixTurnsComeBack) {
  std::string t = "AAB:AF";
  for (int i = 0; i < 6; i++) t = traduit(kyrotagausoixante, t.c_str());
  EXPECT_EQ(t, "AAB:AF");
  t = traduit(kyrotacentquatrevingt, traduit(kyrotacentquatrevingt, "FC:EF").c_str());
  EXPECT_EQ(t, "FC:EF");
}

TEST(Noms, LetterCycle) {
  // An array, because the text is changed in place. The returned 5 matches the whole length, with
  // the two characters that are not directions included.
  char t[] = "abF-z";
  EXPECT_EQ(kyrotasoixantescargot(t), 5);
  EXPECT_STREQ(t, "BCA-z");
  // One place past F comes round to A, and one place before A comes round to F.
  EXPECT_EQ(caracafbon('G'), 'A');
  EXPECT_EQ(caracafbon('@'), 'F');
  EXPECT_EQ(caracafbon('C'), 'C');
}

TEST(Noms, ShiftAndHexagonPrefix) {
  gstring g;
  kydecalage(&g, ":AB", "AA");
  EXPECT_STREQ(g.adr(), "AA:AB");
  g.set("XAB");
  hexarajoutix(&g);
  EXPECT_STREQ(g.adr(), "XAB");
  g.set("AB");
  hexarajoutix(&g);
  EXPECT_STREQ(g.adr(), "XAB");
  // Leading blanks and a lower-case x already count as the prefix, so no second X is added;
  // removing it takes the blanks on both sides as well.
  g.set("  x AB");
  hexarajoutix(&g);
  EXPECT_STREQ(g.adr(), "  x AB");
  hexaretirix(&g);
  EXPECT_STREQ(g.adr(), "AB");
  // Removing the prefix again changes nothing, so both functions can be applied repeatedly.
  hexaretirix(&g);
  EXPECT_STREQ(g.adr(), "AB");

  lichaky l;
  l.padd("XA");
  l.padd("B");
  // The empty name is the hexagon at the origin; it becomes a bare X and turns back into the empty
  // text.
  l.padd("");
  hexarajoutix(&l);
  EXPECT_STREQ(l.adr(1), "XA");
  EXPECT_STREQ(l.adr(2), "XB");
  EXPECT_STREQ(l.adr(3), "X");
  hexaretirix(&l);
  EXPECT_STREQ(l.adr(1), "A");
  EXPECT_STREQ(l.adr(2), "B");
  EXPECT_STREQ(l.adr(3), "");
}

// A name far longer than any grid uses is read to the step bound, never past
// it, and turned whole.
TEST(Noms, VeryLongNames) {
  std::string nom(40000, 'a');
  nom += ":ba";
  std::string t = canon('D', nom.c_str());
  EXPECT_EQ(t, std::string(kypasmax, 'A') + ":ab");  // the suffix is sorted, not folded
  // The capped count is written as 3641 groups of a letter and a digit, followed by the three
  // characters of the suffix.
  EXPECT_EQ(canon('C', nom.c_str()).size(), 2u * 3641 + 3);
  std::string tourne = traduit(kyrotagausoixante, nom.c_str());
  // The turn works on characters and not on counters, so all 40000 letters remain and the step
  // bound plays no part.
  EXPECT_EQ(tourne, std::string(40000, 'B') + ":CB");
}
