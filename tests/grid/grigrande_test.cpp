// A grid of over a thousand cells built from its lines: its lists and tables
// are those that the per-item operations give, name by name, and everything
// its build makes has the digest that building item by item with sorted
// insertions and linear searches gave.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "grigrande.h"
#include "hvcompare.h"
#include "kychamps.h"
#include "kynoms.h"
#include "kytopo.h"

namespace {

struct avant {
  bool operator()(const std::string &a, const std::string &b) const {
    return plusgrandnor(a.c_str(), b.c_str()) == 2;
  }
};
typedef std::set<std::string, avant> noms;

std::vector<std::string> items(const lichaky &l) {
  std::vector<std::string> v;
  for (const lichaky::lxnoeud *p = l.head; p; p = p->next) v.push_back(p->text);
  return v;
}

std::vector<std::string> champs(const char *liste) {
  std::vector<std::string> v;
  parchamp(liste, [&](const char *c) { v.push_back(c); });
  return v;
}

const clagrikybe &grande() {
  static clagrikybe g;
  static bool fait = false;
  if (!fait) {
    charge(g, grandelignes());
    g.fautdeslistescasautour();
    g.debutmodecalnumeros();
    fait = true;
  }
  return g;
}

}  // namespace

TEST(GrilleGrande, CellsPointsAndHexagonsAsNameByName) {
  const clagrikybe &g = grande();
  ASSERT_GT(g.nbcases, 1000);
  // The cells of the listed hexagons, sorted, without doubles.
  noms hexas, cellules;
  gstring t;
  for (const std::string &l : grandelignes()) {
    if (l[0] != 'X') continue;
    chemieuxcasedec(&t, l.substr(1).c_str());
    hexas.insert(t.adr());
    topocasespotcethexa(&t, t.adr());
    for (const std::string &c : champs(t.adr())) cellules.insert(c);
  }
  EXPECT_EQ(items(g.licases), std::vector<std::string>(cellules.begin(), cellules.end()));
  EXPECT_EQ(g.nbcases, static_cast<short>(cellules.size()));
  // The corners of the cells; a point whose six cells are all in the grid is
  // a complete hexagon, one with three to five a partial one.
  noms points, partiels;
  for (const std::string &c : cellules) {
    topogivetroispointscase(&t, c.c_str());
    for (const std::string &p : champs(t.adr())) points.insert(p);
  }
  for (const std::string &p : points) {
    topocasespotcethexa(&t, p.c_str());
    long k = 0;
    for (const std::string &c : champs(t.adr())) k += static_cast<long>(cellules.count(c));
    if (k == 6) hexas.insert(p);
    if (k >= 3 && k < 6) partiels.insert(p);
  }
  EXPECT_EQ(items(g.lipoints), std::vector<std::string>(points.begin(), points.end()));
  EXPECT_EQ(items(g.lihexas), std::vector<std::string>(hexas.begin(), hexas.end()));
  EXPECT_EQ(items(g.lipartiels), std::vector<std::string>(partiels.begin(), partiels.end()));
}

TEST(GrilleGrande, NeighbourLinesAndRowsAsCellByCell) {
  clagrikybe &g = const_cast<clagrikybe &>(grande());
  std::vector<std::string> cellules = items(g.licases), normal, qvr;
  gstring v;
  for (const std::string &c : cellules) {
    topogivedouzevoisicasenor(&v, &g.lihexas, &g.licases, c.c_str());
    normal.push_back(c + ",  " + v.adr());
    topogivedouzevoisicaseqvr(&v, &g.lihexas, c.c_str());
    qvr.push_back(c + ",  " + v.adr());
  }
  EXPECT_EQ(items(g.lidouze), normal);
  EXPECT_EQ(items(g.lidouzeqvr), qvr);
  // Each row holds the numbers of the cell's neighbours in the line's order.
  for (size_t n = 1; n <= cellules.size(); n++) {
    std::vector<std::string> f = champs(normal[n - 1].c_str());
    std::vector<short> voulu, rang;
    for (size_t k = 1; k < f.size(); k++) {
      std::string nom = f[k].substr(f[k].find_first_not_of(' '));
      auto it = std::find(cellules.begin(), cellules.end(), nom);
      voulu.push_back(static_cast<short>(it - cellules.begin() + 1));
    }
    voulu.resize(12, 0);
    for (short x : g.tabvoisins[n].voisins) rang.push_back(x);
    ASSERT_EQ(rang, voulu) << cellules[n - 1];
  }
}

TEST(GrilleGrande, EverythingBuiltAsItemByItem) {
  const clagrikybe &g = grande();
  EXPECT_EQ(g.nbcases, 1157);
  EXPECT_EQ(g.nbhexcompletes, 531);
  EXPECT_EQ(g.nbhexpartiels, 64);
  EXPECT_EQ(empreintegrille(g), 0x9e33b7af05bd87c6ull);
}
