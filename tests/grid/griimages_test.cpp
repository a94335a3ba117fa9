#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "grikybe.h"
#include "grimodele.h"
#include "kygrille.h"

namespace {

std::vector<std::string> image(clagrikybe &g, bool papier = false) {
  lichaky l;
  if (papier) {
    g.condensergrivide(&l);
  } else {
    g.condenserdebut(&l);
  }
  std::vector<std::string> v;
  for (const lichaky::lxnoeud *p = l.head; p; p = p->next) v.push_back(p->text);
  return v;
}

bool lettredepapier(char c) { return c >= 'A' && c <= 'Z' && c != 'I' && c != 'O'; }

}  // namespace

TEST(Griimages, PictureOfCellsAndValues) {
  // Two cells of the first row, one of the second: a given 5 in column 2.
  clagrikybe g;
  charge(g, {"D:AB", "CVTK%100", ":AF"});
  g.setniveau(100);
  EXPECT_EQ(image(g), (std::vector<std::string>{"ANX", "XXA"}));
  std::vector<std::string> p = image(g, true);
  ASSERT_EQ(p.size(), 2u);
  ASSERT_EQ(p[0].size(), 2u);
  EXPECT_TRUE(lettredepapier(p[0][0]) && p[0][0] <= 'N') << p[0];
  EXPECT_EQ(p[0][1], '5');
  ASSERT_EQ(p[1].size(), 1u);
  EXPECT_TRUE(lettredepapier(p[1][0]) && p[1][0] != p[0][0]) << p[1];

  // A placed value that is not a given keeps its letter on paper too.
  g.setcaseval(g.numerodelacase(":AF"), 2);
  EXPECT_EQ(image(g)[1], "XXQ");
  EXPECT_EQ(image(g, true)[1], "Q");

  clagrikybe vide;
  EXPECT_TRUE(image(vide).empty());
  EXPECT_TRUE(image(vide, true).empty());
}

TEST(Griimages, PaperLettersCycleWithoutIAndO) {
  clagrikybe g;
  charge(g, hexagonede(2));  // 54 empty cells
  std::vector<std::string> p = image(g, true);
  std::string tout;
  for (const std::string &l : p) tout += l;
  ASSERT_EQ(tout.size(), 54u);
  std::multiset<char> vues(tout.begin(), tout.end());
  for (char c : tout) EXPECT_TRUE(lettredepapier(c)) << c;
  // 54 letters drawn from a cycle of 24 through a pool of 13: no letter more
  // than three times.
  for (char c = 'A'; c <= 'Z'; c++) EXPECT_LE(vues.count(c), 3u) << c;
  EXPECT_EQ(shortruc.tab, nullptr);
}

TEST(Griimages, PictureSurvivesTheDefinitionWrittenBack) {
  clagrikybe g;
  std::vector<std::string> def = hexagonede(1);
  def.insert(def.end(), {"DDWPJ%100", "CVQK%100", "EWRJ%90", "AVSJ%100"});
  charge(g, def);
  g.setniveau(100);
  g.setcaseval(g.numerodelacase("F:AB"), 6);
  std::vector<std::string> avant = image(g);
  EXPECT_EQ(avant, (std::vector<std::string>{"XAAAAAX", "JAAKAAA", "AAAAAUM", "XAAAAAX"}));

  g.tabloversliste();
  std::vector<std::string> lignes;
  for (const lichaky::lxnoeud *p = g.lidefinition.head; p; p = p->next) lignes.push_back(p->text);
  clagrikybe h;
  charge(h, lignes);
  h.setniveau(100);
  // The placed 6 comes back as a defined value without a percentage, so not
  // as a given; put into play it is the same grid again.
  short n = h.numerodelacase("F:AB");
  EXPECT_EQ(h.getcaseval(n), 0);
  h.setcaseval(n, 6);
  EXPECT_EQ(image(h), avant);
}
