/*
 * Checks paths on a triangular lattice, held as six step counters for the letters A to F, against
 * worked values and a slower model. A text is read into the counters, which are then read back
 * directly, as pixel positions or as a text in short or long form. Asking for a text also brings
 * the counters to their normal form, so checks on the raw counters come before it. A brute-force
 * test compares positions before and after normalising, and the last one sets normalisepas against
 * a rewriting that applies the rules one at a time.
 */
#include "kychemin.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string compacte(clakychemin &c) {
  gstring g;
  c.givecompacte(&g);
  return g.adr();
}

std::string decompacte(clakychemin &c) {
  gstring g;
  c.givedecompacte(&g);
  return g.adr();
}

// Summed in an int, since six counters near kypasmax would not fit in a short.
int nbpas(const clakychemin &c) {
  int n = 0;
  for (short i = 0; i < 6; i++) n += c.getpas(i);
  return n;
}

}  // namespace

// A letter adds one step and a digit d after it adds d - 1 more: A12 gives 1 + 0 + 1 = 2 and A99
// gives 1 + 8 + 8 = 17. When a character ends the reading, the steps already read are kept.
TEST(Chemin, Reading) {
  struct {
    const char *texte;
    short pas[6];
  } cas[] = {
      {"", {0, 0, 0, 0, 0, 0}},
      {"A12", {2, 0, 0, 0, 0, 0}},
      {"A10", {1, 0, 0, 0, 0, 0}},  // the digit 0 ends the path
      {"A99", {17, 0, 0, 0, 0, 0}},
      {"A9A", {10, 0, 0, 0, 0, 0}},
      {"ABA", {2, 1, 0, 0, 0, 0}},
      {"AB:AF", {1, 1, 0, 0, 0, 0}},
      {"AABW", {2, 1, 0, 0, 0, 0}},
      {"AB?C", {1, 1, 0, 0, 0, 0}},
      {"XAB", {0, 0, 0, 0, 0, 0}},
      {"3A2", {2, 0, 0, 0, 0, 0}},   // a digit before any letter is skipped
      {"aBf3", {1, 1, 0, 0, 0, 3}},  // lower case read as upper case
      {"AB g", {1, 1, 0, 0, 0, 0}},
      {"A\xC1"
       "B",
       {1, 0, 0, 0, 0, 0}},  // a byte above 127 ends the path
  };
  // One object serves the whole table, so a setchemin that added to the old counters instead of
  // replacing them would fail here.
  clakychemin c;
  for (const auto &k : cas) {
    c.setchemin(k.texte);
    EXPECT_TRUE(c.estfixe());
    for (short i = 0; i < 6; i++) EXPECT_EQ(c.getpas(i), k.pas[i]) << k.texte << " dir " << i;
  }
}

TEST(Chemin, CountersNeverWrap) {
  std::string t = "A";
  for (int i = 0; i < 5000; i++) t += '9';  // 40001 steps asked
  clakychemin c;
  c.setchemin(t.c_str());
  EXPECT_EQ(c.getpas(0), kypasmax);
  c.ajoutechemin("A9");
  EXPECT_EQ(c.getpas(0), kypasmax);
  // The longest normal form is written whole: no fixed room for texts.
  c.setchemin(t.c_str());
  EXPECT_EQ(decompacte(c).size(), static_cast<size_t>(kypasmax));
  std::string attendu;
  for (int i = 0; i < kypasmax / 9; i++) attendu += "A9";
  // The remainder is above 1, so the last group carries a digit; a single left-over step would be
  // a bare letter, as in A9A9A for 19.
  attendu += "A" + std::to_string(kypasmax % 9);
  EXPECT_EQ(compacte(c), attendu);
}

// In DDDBB, D and B lie two apart, so two pairs become two steps C and one D is left: C2D.
// Opposite letters such as A and D cancel to nothing.
TEST(Chemin, NormalForm) {
  struct {
    const char *texte, *compact, *expanded;
  } cas[] = {
      {"", "", ""},
      {"AD", "", ""},
      {"ACE", "", ""},
      {"BDF", "", ""},
      {"ABCDEF", "", ""},
      {"AC", "B", "B"},
      {"BF", "A", "A"},
      {"FAA", "A2F", "AAF"},
      {"CCEE", "D2", "DD"},
      {"EEEA", "E2F", "EEF"},
      {"AAAAAAAAAAAA", "A9A3", "AAAAAAAAAAAA"},
      {"A9A9A", "A9A9A", "AAAAAAAAAAAAAAAAAAA"},
      {"A9A9", "A9A9", "AAAAAAAAAAAAAAAAAA"},
      {"DDDBB", "C2D", "CCD"},
  };
  clakychemin c;
  for (const auto &k : cas) {
    c.setchemin(k.texte);
    EXPECT_EQ(compacte(c), k.compact) << k.texte;
    EXPECT_EQ(decompacte(c), k.expanded) << k.texte;
    // Writing the texts has normalised the counters themselves; right after setchemin a path such
    // as ACE still answers false.
    EXPECT_TRUE(c.estnormal());
  }
}

// The normal form holds at most two counters, of adjacent letters, and is
// the shortest path to its point: check against brute force on small paths.
TEST(Chemin, NormalFormIsShortestAdjacentPair) {
  clakychemin c;
  c.settaillangle(40, 17);
  const char lettres[] = "ABCDEF";
  for (int code = 0; code < 6 * 6 * 6 * 6 * 6; code++) {
    std::string t;
    // The base 6 digits of code choose the letters, lowest digit first: code 1 gives BAAAA.
    for (int k = code, i = 0; i < 5; i++, k /= 6) t += lettres[k % 6];
    c.setchemin(t.c_str());
    short x = c.valcheminx(), y = c.valcheminy();
    // The position is read before this call because it comes from the raw counters; normalising
    // must not move the point by even one rounded pixel.
    c.bonchemin();
    int nonzero = 0, premier = -1;
    for (short i = 0; i < 6; i++) {
      if (c.getpas(i) > 0) {
        if (premier < 0) premier = i;
        nonzero++;
      }
    }
    ASSERT_LE(nonzero, 2) << t;
    if (nonzero == 2) {
      // Adding 5 modulo 6 looks at the previous direction, which catches the pair A and F where
      // premier is 0 and the other is 5.
      bool adjacent = c.getpas(static_cast<short>((premier + 1) % 6)) > 0 ||
                      c.getpas(static_cast<short>((premier + 5) % 6)) > 0;
      ASSERT_TRUE(adjacent) << t;
    }
    ASSERT_LE(nbpas(c), 5);
    ASSERT_EQ(c.valcheminx(), x);
    ASSERT_EQ(c.valcheminy(), y);
  }
}

TEST(Chemin, OneCacheForBothTexts) {
  clakychemin c;
  c.setchemin("FAA");
  EXPECT_EQ(compacte(c), "A2F");
  EXPECT_EQ(decompacte(c), "AAF");
  EXPECT_EQ(decompacte(c), "AAF");
  EXPECT_EQ(compacte(c), "A2F");
  c.setchemin("B");
  EXPECT_EQ(compacte(c), "B");
  c.clear();  // the counters stay, the cache goes
  EXPECT_EQ(decompacte(c), "B");
  gstring g;
  c.givegrator(&g);
  EXPECT_STREQ(g.adr(), "B");
}

TEST(Chemin, PixelPositions) {
  clakychemin c;
  c.settaillangle(30, 0);
  EXPECT_EQ(c.valducheminx(""), 0);
  EXPECT_EQ(c.valducheminy(""), 0);
  // At size 30 and angle 0, A is (30, 0) and B is (15, 26), so AAB ends at 30 + 30 + 15 = 75 and
  // 26.
  EXPECT_EQ(c.valducheminx("AAB"), 75);
  EXPECT_EQ(c.valducheminy("AAB"), 26);
  // The path stays set: the centre of the cell AAB:AB.
  EXPECT_EQ(c.valchemincasix(1), 90);
  EXPECT_EQ(c.valchemincasy(1), 34);
  EXPECT_EQ(c.valchemincasix(0), 90);
  EXPECT_EQ(c.valchemincasy(0), 18);
  // Positions use the counters as they stand.
  c.setchemin("ACE");
  EXPECT_FALSE(c.estnormal());
  EXPECT_EQ(c.valcheminx(), 0);
  EXPECT_EQ(c.valcheminy(), 0);
}

TEST(Chemin, ReverseAddAndRemove) {
  clakychemin c;
  c.setchemin("AAB");
  c.chinverse();
  EXPECT_EQ(decompacte(c), "DDE");
  c.setchemin("AB");
  c.ajoutechemin("A2");
  EXPECT_EQ(decompacte(c), "AAAB");
  c.retirechemin("AB");
  EXPECT_EQ(decompacte(c), "AA");
  // Removing a step is adding its opposite, so C3 becomes FFF; A and F are adjacent and nothing
  // more reduces.
  c.retirechemin("C3");
  EXPECT_EQ(decompacte(c), "AAFFF");  // AA minus three steps C
}

TEST(Chemin, ShapesAroundAPoint) {
  clakychemin c;
  c.settaillangle(30, 0);
  // Room for six triangles of three points each plus the closing centre: triangle 5 uses slots 15
  // to 18.
  hvpoint p[19];
  ASSERT_EQ(c.givesixtriangles(p, 100, 200), 4);
  EXPECT_EQ(p[0].x, 100);
  EXPECT_EQ(p[0].y, 200);
  EXPECT_EQ(p[1].x, 130);
  EXPECT_EQ(p[1].y, 200);
  EXPECT_EQ(p[2].x, 115);
  EXPECT_EQ(p[2].y, 226);
  EXPECT_EQ(p[16].x, 115);  // triangle 5: F then A
  EXPECT_EQ(p[16].y, 174);
  EXPECT_EQ(p[17].x, 130);
  EXPECT_EQ(p[18].x, 100);
  EXPECT_EQ(p[18].y, 200);

  // Screen y grows downwards here; the method of the same name in clagravhexa adds y and gives 208
  // for the first centre.
  ASSERT_EQ(c.givesixcentres(p, 100, 200), 6);
  EXPECT_EQ(p[0].x, 115);  // (30 + 15) / 3
  EXPECT_EQ(p[0].y, 192);  // y subtracted: 200 - 26 / 3
  EXPECT_EQ(p[1].x, 100);
  EXPECT_EQ(p[1].y, 183);  // 200 - 52 / 3
  EXPECT_EQ(p[5].y, 208);

  ASSERT_EQ(c.givehexacontour(p, 0, 0), 7);
  EXPECT_EQ(p[3].x, -30);
  EXPECT_EQ(p[6].x, p[0].x);
  EXPECT_EQ(p[6].y, p[0].y);

  ASSERT_EQ(c.givehexadiacontour(p, 0, 0), 12);
  // Read as one continuous line, this order draws the six sides back to A, then the diagonals A-D,
  // E-B and C-F, linked by sides already drawn.
  const short ordre[12] = {0, 1, 2, 3, 4, 5, 0, 3, 4, 1, 2, 5};
  for (int i = 0; i < 12; i++) {
    EXPECT_EQ(p[i].x, c.reulatx(ordre[i]));
    EXPECT_EQ(p[i].y, c.reulaty(ordre[i]));
  }
}

namespace {

// The normal form by its rules, one rewriting after the other: opposite
// steps cancel, two directions two apart make the one between (each count
// kept within 0 and the bound).
void normaleparregles(short *pas) {
  bool change = true;
  while (change) {
    change = false;
    for (int i = 0; i < 3; i++) {
      int d = pas[i] < pas[i + 3] ? pas[i] : pas[i + 3];
      if (d > 0) {
        pas[i] = static_cast<short>(pas[i] - d);
        pas[i + 3] = static_cast<short>(pas[i + 3] - d);
        change = true;
      }
    }
    for (int i = 0; i < 6; i++) {
      int j = (i + 2) % 6, k = (i + 1) % 6;
      int d = pas[i] < pas[j] ? pas[i] : pas[j];
      if (d > 0) {
        pas[i] = static_cast<short>(pas[i] - d);
        pas[j] = static_cast<short>(pas[j] - d);
        // Added as an int before the clamp, since narrowing a sum above the bound to short first
        // would wrap. A negative start counts too: -4 + 2 is raised to 0.
        int v = pas[k] + d;
        pas[k] = static_cast<short>(v > kypasmax ? kypasmax : (v < 0 ? 0 : v));
        change = true;
      }
    }
  }
}

// A fatal assertion leaves only this function, so the calling loop goes on with its next start.
void compare(const short *depart) {
  short a[6], b[6];
  for (int i = 0; i < 6; i++) a[i] = b[i] = depart[i];
  clakychemin::normalisepas(a);
  normaleparregles(b);
  for (int i = 0; i < 6; i++)
    ASSERT_EQ(a[i], b[i]) << depart[0] << " " << depart[1] << " " << depart[2] << " " << depart[3]
                          << " " << depart[4] << " " << depart[5];
}

}  // namespace

TEST(Chemin, NormalFormAsByItsRules) {
  short pas[6];
  // The base 7 digits of n give each counter a value from 0 to 6, which covers 117649 starts.
  for (int n = 0; n < 7 * 7 * 7 * 7 * 7 * 7; n++) {
    int m = n;
    for (short &p : pas) {
      p = static_cast<short>(m % 7);
      m /= 7;
    }
    compare(pas);
  }
  unsigned graine = 1;
  for (int essai = 0; essai < 20000; essai++) {
    for (short &p : pas) {
      // Unsigned arithmetic wraps by definition, so the fixed seed gives the same starts on every
      // run.
      graine = graine * 1103515245u + 12345u;
      int choix = static_cast<int>((graine >> 16) % 4);
      int v = static_cast<int>((graine >> 4) % 4000);
      // A quarter of the draws lie within 49 of the bound, to reach the upper clamp; a quarter run
      // from -4 to 0, to reach the lower one; the rest run from 0 to 3999.
      p = static_cast<short>(choix == 0 ? kypasmax - v % 50 : choix == 1 ? -(v % 5) : v % 9000);
    }
    compare(pas);
  }
}
