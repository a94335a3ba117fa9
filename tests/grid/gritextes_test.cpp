/*
 * Checks the way a grid is written out as text and read back. parligne groups the definition items
 * by percentage and packs them into lines; pourfichier produces the lines of a grid file. The last
 * two tests turn those lines into items again with itemsdefichier, load them into a second model
 * and compare hexagons, cells and values with the first, also after a transformation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grikybe.h"
#include "grimodele.h"
#include "kygrille.h"

namespace {

// The definition items of grid-file lines, read as the catalogue does: a "%"
// field sets the percentage of the items after it on its line, "%0" clears
// it, "#" fields are skipped.
std::vector<std::string> itemsdefichier(const lichaky &lignes, const std::string &nom) {
  // For example, the fields %100,ACVQJ,%0,XAC, after the heading give the items ACVQJ%100 and XAC.
  std::vector<std::string> items;
  const std::string tete = "D," + nom + ",K,";
  for (const lichaky::lxnoeud *p = lignes.head; p; p = p->next) {
    std::string l = p->text;
    if (l.compare(0, tete.size(), tete) != 0) continue;
    // Declared inside the loop, so a percentage never carries over to the next line; a writer has
    // to repeat it there.
    std::string note;
    size_t i = tete.size();
    // A comma at the end leaves i equal to the size, so it adds no empty item.
    while (i < l.size()) {
      size_t fin = l.find(',', i);
      if (fin == std::string::npos) fin = l.size();
      std::string champ = l.substr(i, fin - i);
      i = fin + 1;
      if (champ == "%0") {
        note.clear();
      } else if (!champ.empty() && champ[0] == '%') {
        note = champ;
      } else if (champ.empty() || champ[0] != '#') {
        items.push_back(champ + note);
      }
    }
  }
  return items;
}

std::string valeurs(const clagrikybe &g) { return texte(g.valfixes); }

}  // namespace

// With flag 1 the letters run from J, so 3 gives L; with flag 0 the same value lies six letters
// further, at R. Values outside 1 to 6 give the zero character.
TEST(Gritextes, ValueLetters) {
  EXPECT_EQ(clagrikybe::valeurcodee(3, 1), 'L');
  EXPECT_EQ(clagrikybe::valeurcodee(3, 0), 'R');
  EXPECT_EQ(clagrikybe::valeurcodee(1, 1), 'J');
  EXPECT_EQ(clagrikybe::valeurcodee(6, 0), 'U');
  EXPECT_EQ(clagrikybe::valeurcodee(0, 1), 0);
  EXPECT_EQ(clagrikybe::valeurcodee(7, 0), 0);
  EXPECT_EQ(clagrikybe::valeurcodee(-1, 0), 0);
}

TEST(Gritextes, GroupsByPercentageAndPacks) {
  clagrikybe g;
  lichaky l;
  // The percentage moves from the items to one field ahead of their group, and a group comes out
  // in reverse order of entry: ACVQJ before XABWPM. Items without a percentage follow %0, which
  // ends the last group.
  remplit(l, "XABWPM%100,ACVQJ%100,XAC,#100");
  g.parligne(&l);
  EXPECT_EQ(texte(l), "%100,ACVQJ,XABWPM,%0,#100,XAC,,");
  // The line itself ends with one comma; texte adds the second one seen above.
  EXPECT_EQ(std::string(l.adr(1)).size(), 30u);

  // An unknown percentage stays as it was; the first item grouped is
  // followed by QVR when asked.
  g.qvrdemande = true;
  remplit(l, "ABWPJ%60,BBWQJ%90,CCWRJ%90,DDWSJ%75");
  g.parligne(&l);
  EXPECT_EQ(texte(l), "%90,CCWRJ,QVR,BBWQJ,%75,DDWSJ,,ABWPJ%60,");

  l.clear();
  g.parligne(&l);
  EXPECT_TRUE(l.isempty());
}

TEST(Gritextes, PackedLinesStayNearEightyCharacters) {
  clagrikybe g;
  lichaky l;
  const char *pc[] = {"%100", "%95", "%90", "%85", "%80"};
  for (int i = 0; i < 60; i++) {
    std::string item = "ABCDEF" + std::string(1, static_cast<char>('A' + i % 6)) +
                       std::to_string(i) + "WPJ" + pc[i % 5];
    l.padd(item.c_str());
  }
  for (int i = 0; i < 7; i++) l.padd(("XD" + std::to_string(i)).c_str());
  g.parligne(&l);
  size_t items = 0;
  for (const lichaky::lxnoeud *p = l.head; p; p = p->next) {
    std::string t = p->text;
    // Each line must open with a percentage field, since the reader forgets the previous one at
    // every new line.
    EXPECT_EQ(t[0], '%') << t;
    EXPECT_EQ(t.back(), ',') << t;
    size_t entetes = 0;
    // Counts the fields by jumping from comma to comma. The final comma, checked just above, takes
    // i to the size and ends the loop.
    for (size_t i = 0; i < t.size(); i = t.find(',', i) + 1) (t[i] == '%' ? entetes : items)++;
    // Only a line of one group is longer than 80, by its last item.
    if (t.size() > 80) {
      EXPECT_EQ(entetes, 1u) << t;
    }
  }
  EXPECT_EQ(items, 67u);
  EXPECT_TRUE(l.tribon());
}

TEST(Gritextes, CommaLines) {
  lichaky l;
  // Each item takes ten characters with its comma. Seven fill a line to 70 and an eighth would
  // reach 80, so 20 items split into 7, 7 and 6.
  for (int i = 0; i < 20; i++) l.padd(("ITEM" + std::to_string(10000 + i)).substr(0, 9).c_str());
  clagrikybe::regroupenlignes(&l);
  ASSERT_EQ(l.effectif(), 3);
  EXPECT_EQ(std::string(l.adr(1)).size(), 70u);
  EXPECT_EQ(std::string(l.adr(2)).size(), 70u);
  EXPECT_EQ(std::string(l.adr(3)).size(), 60u);
  EXPECT_EQ(std::string(l.adr(1)).substr(0, 10), "ITEM10000,");
  l.clear();
  clagrikybe::regroupenlignes(&l);
  EXPECT_TRUE(l.isempty());
  // An empty item is still an item and gives a line of one comma, whereas an empty list stays
  // empty.
  l.padd("");
  clagrikybe::regroupenlignes(&l);
  EXPECT_EQ(texte(l), ",,");
}

TEST(Gritextes, GridFileLinesReadBackAsTheSameGrid) {
  std::vector<std::string> def = hexagonede(1);
  def.insert(def.end(), {"DDWPJ%120", "CVQJ%100", "EWRJ%95", "AVSJ%90", "BCVTJ%85", "FWUJ%80",
                         "EEWPJ%75", "CCVQJ%60", "CDWRJ%40"});
  clagrikybe g;
  charge(g, def);
  // Puts the grid at the lowest level, so the writing is tested away from the default; the second
  // model is set alike before it is written.
  g.setniveau(75);
  lichaky lignes;
  g.pourfichier("G7", &lignes);
  ASSERT_GE(lignes.effectif(), 2);
  EXPECT_STREQ(lignes.adr(1), "D,G7,-");

  clagrikybe h;
  std::vector<std::string> items = itemsdefichier(lignes, "G7");
  charge(h, items);
  EXPECT_EQ(texte(h.lihexas), texte(g.lihexas));
  EXPECT_EQ(texte(h.licases), texte(g.licases));
  // Percentages below 50 are not written: that one reads back as 0.
  clagrikybe attendu;
  def.back() = "CDWRJ";
  charge(attendu, def);
  EXPECT_EQ(valeurs(h), valeurs(attendu));
  // All nine definitions survive, the one without its percentage included.
  EXPECT_EQ(h.valfixes.effectif(), 9);

  // The file lines of the grid read back give the same file lines.
  lichaky encore;
  h.setniveau(75);
  h.pourfichier("G7", &encore);
  EXPECT_EQ(texte(encore), texte(lignes));
}

TEST(Gritextes, TransformedGridsWriteBackAsThemselves) {
  std::vector<std::string> def = hexagonede(1);
  def.insert(def.end(), {"DDWPJ%100", "CVQJ%90", "BCVTJ%85", "FWUJ%75"});
  const struct {
    short mode;
    const char *chemin;
  } cas[] = {{21, "A2B"}, {22, ""}, {24, ""}, {25, ""}, {26, ""}};
  for (const auto &c : cas) {
    // A new model for each mode keeps the transformations from adding up.
    clagrikybe g;
    charge(g, def);
    g.transfogrille(c.mode, c.chemin);
    g.debutmodaffichagrille();
    lichaky lignes;
    g.pourfichier("T", &lignes);
    clagrikybe h;
    charge(h, itemsdefichier(lignes, "T"));
    EXPECT_EQ(texte(h.lihexas), texte(g.lihexas)) << c.mode;
    EXPECT_EQ(texte(h.licases), texte(g.licases)) << c.mode;
    EXPECT_EQ(valeurs(h), valeurs(g)) << c.mode;
    // Equal lists could both be short of a value, so the four definitions are counted too.
    EXPECT_EQ(h.valfixes.effectif(), 4) << c.mode;
  }
}
