#include "kytopo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kygrille.h"
#include "kymasques.h"
#include "kynoms.h"

namespace {

std::string gs(void (*fn)(gstring *, const char *), const char *nom) {
  gstring g;
  fn(&g, nom);
  return g.adr();
}

// The thirteen hexagons at the origin, around it, and at the six points two
// steps away between them.
const char treize[] = ",A,B,C,D,E,F,AB,BC,CD,DE,EF,AF,";

}  // namespace

TEST(Topo, BaseLists) {
  globinitkycalcul();
  EXPECT_STREQ(sixcasesdunhexa(), ":AB,C:AF,D:AB,D:AF,E:AB,:AF,");
  EXPECT_STREQ(sixcasopposhexa(), "C:AB,E:AF,CD:AF,F:AB,DE:AB,B:AF,");
  EXPECT_STREQ(sixcasopposqvrky(), "C:AB,E:AF,B,C,E,F,CD:AF,F:AB,C,D,F,A,DE:AB,B:AF,D,E,A,B,");
  EXPECT_STREQ(sixvoisineshexapcote(), "B:AF,C:AB,CD:AF,DE:AB,E:AF,F:AB,");
  EXPECT_STREQ(douzevoisineshexapsommet(),
               "A:AB,A:AF,BC:AF,B:AB,CD:AB,CC:AF,DD:AF,DD:AB,EE:AB,DE:AF,F:AF,EF:AB,");
  EXPECT_EQ(std::string(dixhuitvoisineshexa()),
            std::string(sixvoisineshexapcote()) + douzevoisineshexapsommet());
  EXPECT_STREQ(sixsegminternes(), ":A,:B,:C,D:A,E:B,F:C,");
  EXPECT_STREQ(sixsegmexternes(), "C:A,D:B,E:C,E:A,F:B,A:C,");
  topochainesdebase();  // a second build changes nothing
  EXPECT_STREQ(sixcasesdunhexa(), ":AB,C:AF,D:AB,D:AF,E:AB,:AF,");
}

TEST(Topo, CellsPointsAndEdgeNeighbours) {
  EXPECT_EQ(gs(topocasespotcethexa, "AB"), "AB:AB,BB:AF,B:AB,B:AF,A:AB,AB:AF,");
  EXPECT_EQ(gs(topocasespotcethexa, "XAB"), gs(topocasespotcethexa, "AB"));
  EXPECT_EQ(gs(topogivetroispointscase, "AB:AF"), "AB,AAB,AA,");
  EXPECT_EQ(gs(topogivetroispointscase, ":AB"), ",A,B,");
  EXPECT_EQ(gs(topogivetroisvoisicase, ":AB"), ":AF,B:AF,C:AF,");
  EXPECT_EQ(gs(topogivetroisvoisicase, ":AF"), ":AB,E:AB,F:AB,");
  EXPECT_EQ(gs(topogivetroisvoisicase, "b:af"), "B:AB,:AB,A:AB,");
  EXPECT_EQ(gs(topovoisinspotcethexa, "A"), "AA,AB,B,,F,AF,");
  // A name without a cell suffix has no corners and no edge neighbours.
  const char *pasdescases[] = {"", "AB", ":A", "AB:AC", "B", "AF"};
  for (const char *n : pasdescases) {
    EXPECT_EQ(gs(topogivetroispointscase, n), "") << n;
    EXPECT_EQ(gs(topogivetroisvoisicase, n), "") << n;
  }
}

// The canonical name of p + entry read the general way: the text put
// together, then its cell (or edge) suffix and its path brought to normal
// form by the name operations.
std::string canongeneral(const std::string &p, const char *entry, bool seg) {
  gstring t, out;
  t.set(p.c_str());
  hexaretirix(&t);
  t.cat(entry);
  if (seg)
    chemieuxsegdec(&out, t.adr());
  else
    chemieuxcasedec(&out, t.adr());
  return out.adr();
}

// Names relative to a point are made without reading texts back when they
// are plain letters; every path of up to three steps (normal or not, with a
// hexagon's "X" or without), long paths, every base entry and suffixes in
// any order or form must give the names of the general way.
TEST(Topo, RelativeNamesAsTheGeneralWay) {
  std::vector<std::string> chemins{"",
                                   "AAAAAAAAAAAABBBBBBB",
                                   "CCCCDDDDDDD",
                                   "FFFFFFFFFFFFFAAAA",
                                   "ADADADBEBECF",
                                   "x",
                                   "xAB",
                                   " AB",
                                   "A2B",
                                   "a",
                                   "AB:AF",
                                   "XX"};
  const std::string l = "ABCDEF";
  for (char a : l) {
    chemins.push_back(std::string(1, a));
    for (char b : l) {
      chemins.push_back(std::string(1, a) + b);
      for (char c : l) chemins.push_back(std::string(1, a) + b + c);
    }
  }
  std::vector<std::string> entrees{"",    ":",     ":A",   ":AB:", "::AB", ":AG",
                                   ":ab", "A:AFF", "1:AB", "AB",   "X"};
  for (char a : l) {
    entrees.push_back(std::string(":") + a);
    entrees.push_back(std::string(1, a) + ":" + a);
    for (char b : l) entrees.push_back(std::string(1, a) + ":" + a + b);
    entrees.push_back(std::string(":") + a + static_cast<char>(a == 'F' ? 'A' : a + 1));
    entrees.push_back(std::string(":") + static_cast<char>(a == 'F' ? 'A' : a + 1) + a);
  }
  const char *bases[] = {sixcasesdunhexa(), sixcasopposqvrky(), dixhuitvoisineshexa(),
                         sixsegminternes(), sixsegmexternes(),  "A,B,C,D,E,F,"};
  for (const char *b : bases) parchamp(b, [&](const char *e) { entrees.push_back(e); });
  gstring g;
  for (const std::string &c : chemins) {
    for (const std::string &x : {c, "X" + c}) {
      for (const std::string &e : entrees) {
        for (bool seg : {false, true}) {
          topocanon(&g, x.c_str(), e.c_str(), seg);
          ASSERT_EQ(g.adr(), canongeneral(x, e.c_str(), seg)) << x << " + " << e << " " << seg;
        }
      }
    }
  }
}

TEST(Topo, OneHexagon) {
  lichaky hexas, cells, complete, partial;
  remplit(hexas, "");
  topocompletecases(&cells, &hexas);
  EXPECT_EQ(texte(cells), ":AB,:AF,C:AF,D:AB,D:AF,E:AB,");
  EXPECT_EQ(nbrecasesreelleshexa("", &cells), 6);
  EXPECT_EQ(nbrecasesreelleshexa("A", &cells), 2);
  topoajoutcompartiels(&complete, &partial, &cells);
  EXPECT_EQ(texte(complete), ",");
  EXPECT_TRUE(partial.isempty());
  lichaky points;
  topocalculipoint(&points, &cells);
  EXPECT_EQ(texte(points), ",A,B,C,D,E,F,");
  gstring v;
  topogivedouzevoisicasenor(&v, &hexas, &cells, ":AB");
  EXPECT_STREQ(v.adr(), ":AF,C:AF,D:AB,D:AF,E:AB,");
  topogivedouzevoisicasenor(&v, &hexas, &cells, "AB");
  EXPECT_STREQ(v.adr(), "");
}

TEST(Topo, ThirteenHexagons) {
  lichaky hexas, cells;
  remplit(hexas, treize);
  topocompletecases(&cells, &hexas);
  gstring v;
  topogivedouzevoisicasenor(&v, &hexas, &cells, ":AB");
  EXPECT_STREQ(v.adr(), ":AF,A:AB,A:AF,B:AB,B:AF,BC:AF,C:AB,C:AF,D:AB,D:AF,E:AB,F:AB,");
  // qvr: only the corners that are hexagon centres count (here all three).
  topogivedouzevoisicaseqvr(&v, &hexas, ":AB");
  EXPECT_STREQ(v.adr(), ":AF,A:AB,A:AF,B:AB,B:AF,BC:AF,C:AB,C:AF,D:AB,D:AF,E:AB,F:AB,");
  lichaky seule;
  remplit(seule, "A");
  topogivedouzevoisicaseqvr(&v, &seule, ":AB");
  EXPECT_STREQ(v.adr(), ":AF,A:AB,A:AF,B:AF,F:AB,");

  lichaky normal, qvr;
  topofuturvoisidouze(&normal, &qvr, &cells, &hexas);
  ASSERT_EQ(normal.effectif(), cells.effectif());
  ASSERT_EQ(qvr.effectif(), cells.effectif());
  short k = cells.trouvexact(":AB");
  EXPECT_EQ(std::string(normal.adr(k)),
            ":AB,  :AF,A:AB,A:AF,B:AB,B:AF,BC:AF,C:AB,C:AF,D:AB,D:AF,E:AB,F:AB,");
}

TEST(Topo, TwoOverlappingHexagons) {
  lichaky hexas, cells, complete, partial;
  remplit(hexas, ",A,");
  topocompletecases(&cells, &hexas);
  EXPECT_EQ(cells.effectif(), 10);
  remplit(complete, "");
  topoajoutcompartiels(&complete, &partial, &cells);
  EXPECT_EQ(texte(complete), ",A,");
  EXPECT_EQ(texte(partial), "B,F,");

  lichaky points, c2, p2;
  topocalculipoint(&points, &cells);
  topoventilhexas(&c2, &p2, &cells, &points);
  EXPECT_EQ(texte(c2), ",A,");
  EXPECT_EQ(texte(p2), "B,F,");

  lichaky voisins;
  topovoisinsreelshexa(&voisins, &points, "");
  EXPECT_EQ(texte(voisins), "A,B,C,D,E,F,");
  topovoisinsreelshexa(&voisins, &hexas, "");
  EXPECT_EQ(texte(voisins), "A,");

  lichaky paires;
  topolisthexasvoisins(&paires, &complete, &partial);
  EXPECT_EQ(texte(paires), "cc:,A,cp:,B,cp:,F,cp:A,B,cp:A,F,");
  topotravenqvr = true;
  topolisthexasvoisins(&paires, &complete, &partial);
  topotravenqvr = false;
  EXPECT_EQ(texte(paires), "cc:,A,");
}

TEST(Topo, ClassValue) {
  clakychemin c;
  lichaky hexas;
  EXPECT_EQ(c.valeurdeclasst(&hexas), 3);
  remplit(hexas, ",A,B,C,D,E,F,");
  EXPECT_EQ(c.valeurdeclasst(&hexas), 0);
  remplit(hexas, "A,B,C,D,E,");  // no hexagon at the origin: two neighbours at most
  EXPECT_EQ(c.valeurdeclasst(&hexas), 3);
  remplit(hexas, ",A,B,C,D,");  // the origin has four neighbours
  EXPECT_EQ(c.valeurdeclasst(&hexas), 2);
  // The same seven written with "X" prefixes and paths not in normal form.
  remplit(hexas, "ACE,XA,AC,CAD,XD,EBE,FCF,");
  EXPECT_EQ(c.valeurdeclasst(&hexas), 0);
  remplit(hexas, ",A,B,C,D,E,");
  EXPECT_EQ(c.valeurdeclasst(&hexas), 1);
  remplit(hexas, treize);
  EXPECT_EQ(c.valeurdeclasst(&hexas), 0);
}

TEST(Topo, OppositePairs) {
  lichaky hexas, cells, paires, qvr;
  remplit(hexas, ",A,B,C,D,E,F,");
  topocompletecases(&cells, &hexas);
  topocrealicasoppo(&paires, &qvr, &cells, &hexas);
  ASSERT_GE(paires.effectif(), 3);
  EXPECT_STREQ(paires.adr(1), "C:AB,E:AF,  hx=1");
  EXPECT_STREQ(paires.adr(2), "CD:AF,F:AB,  hx=1");
  EXPECT_STREQ(paires.adr(3), "DE:AB,B:AF,  hx=1");
  // Only the middle hexagon has the four other centres of each pair listed.
  EXPECT_EQ(texte(qvr), "C:AB,E:AF,  hx=1,CD:AF,F:AB,  hx=1,DE:AB,B:AF,  hx=1,");
  EXPECT_NE(texte(paires).find("B:AB,F:AF,  hx=2,"), std::string::npos);

  lichaky points, demi;
  remplit(hexas, ",B,");
  topocompletecases(&cells, &hexas);
  topocalculipoint(&points, &cells);
  topocrealistoppodemi(&demi, &cells, &points);
  std::string t = "," + texte(demi);
  EXPECT_NE(t.find(",B:AF,D:AB,D:AF,E:AB,"), std::string::npos);
  EXPECT_NE(t.find(",C:AB,D:AF,E:AB,:AF,"), std::string::npos);
  EXPECT_TRUE(demi.tribon());
  short n = demi.effectif();
  for (short i = 1; i <= n; i++) {
    lichaky quatre;
    remplit(quatre, demi.adr(i));
    EXPECT_EQ(quatre.effectif(), 4) << demi.adr(i);
    EXPECT_GT(cells.trouvexact(quatre.adr(1)), 0) << demi.adr(i);
  }
}

TEST(Topo, SuperfluousHexagons) {
  lichaky hexas, autre;
  paraliky valeurs;
  // The middle hexagon's cells all belong to its six neighbours.
  remplit(hexas, ",A,B,C,D,E,F,");
  toporetirhexastrop(&hexas, &autre, &valeurs);
  EXPECT_EQ(texte(hexas), "A,B,C,D,E,F,");
  // A value in one of its two own cells keeps it.
  remplit(hexas, ",A,B,C,D,E,F,");
  valeurs.setparam(":AF", "3,0");
  toporetirhexastrop(&hexas, &autre, &valeurs);
  EXPECT_EQ(texte(hexas), ",A,B,C,D,E,F,");
  remplit(hexas, ",A,");
  toporetirhexastrop(&hexas, &autre, &valeurs);
  EXPECT_EQ(texte(hexas), ",A,");
}
