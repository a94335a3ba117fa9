#include <gtest/gtest.h>

#include <random>
#include <string>

#include "grikybe.h"
#include "grimodele.h"
#include "kygrille.h"

namespace {

// A model of n cells (the first n cells of a grid of seven hexagons),
// without givens, for the state-text examples.
void cellules(clagrikybe &g, short n) {
  charge(g, {"X", "XA", "XB", "XC", "XD", "XE", "XF"});
  ASSERT_GE(g.nbcases, n);
  g.nbcases = n;
}

}  // namespace

TEST(Grietat, WritesTokens) {
  clagrikybe g;
  cellules(g, 4);
  g.setcaseval(1, 2);
  g.swapossuser(3, 1);
  g.swapossuser(3, 5);
  EXPECT_EQ(etat(g), "BG12G");
  g.swapossuser(1, 4);  // a filled cell writes no marks
  EXPECT_EQ(etat(g), "BG12G");
  g.swapossuser(3, 1);
  g.swapossuser(3, 5);
  for (short v = 1; v <= 6; v++) g.swapossuser(2, v);
  g.swapossuser(4, 3);
  g.swapossuser(4, 4);
  EXPECT_EQ(etat(g), "B77G41");
  gstring t;
  g.getactudata(5, &t);
  EXPECT_STREQ(t.adr(), "2000");
  g.getactudata(4, &t);
  EXPECT_STREQ(t.adr(), "00770041");
  g.getactudata(6, &t);
  EXPECT_STREQ(t.adr(), "020707000401");
  g.getactudata(7, &t);
  EXPECT_STREQ(t.adr(), "");
}

TEST(Grietat, RunsOfEmptyCells) {
  const struct {
    short n;
    const char *texte;
  } runs[] = {{1, "G"}, {2, "H"}, {3, "K"}, {7, "KKG"}, {9, "KKK"}, {10, "KKKG"}, {11, "KKKH"}};
  for (auto &r : runs) {
    clagrikybe g;
    cellules(g, r.n);
    EXPECT_EQ(etat(g), r.texte) << r.n;
  }
}

TEST(Grietat, ReadsAndInjects) {
  clagrikybe g;
  cellules(g, 4);
  g.setactudatabis("BG12G");
  EXPECT_EQ(g.getcaseval(1), 2);
  EXPECT_EQ(g.getpossuser(3), 17);
  EXPECT_EQ(texte(listepossuval), "v,1,2,p,3,17,");
  g.injecterpossuval();
  EXPECT_EQ(g.getcaseval(1), 2);
  EXPECT_EQ(g.getcaseval(3), 0);
  EXPECT_EQ(g.getvaluposs(3), 17);
  EXPECT_TRUE(listepossuval.isempty());
  // Lower case and the shortened runs read as written.
  g.swapossuser(4, 6);
  g.setactudatabis("ch");
  EXPECT_EQ(g.getcaseval(1), 3);
  EXPECT_EQ(g.getcaseval(2), 0);
  EXPECT_EQ(g.getpossuser(3), 0);
  EXPECT_EQ(g.getpossuser(4), 32);  // fewer tokens than cells: the rest kept
}

TEST(Grietat, InconsistentTexts) {
  const char *textes[] = {"BG12GG", "KG", "GGG1", "G1H", "G18", "AAAAA", "HHH"};
  for (const char *t : textes) {
    clagrikybe g;
    charge(g, {"X", "ABWPJ%100"});  // :AB... six cells; AB:AB a given of 1
    g.nbcases = 4;
    g.setcaseval(2, 3);
    g.swapossuser(2, 2);
    g.setactudatabis(t);
    for (short n = 1; n <= 4; n++) {
      EXPECT_EQ(g.getcaseval(n), n == 3 ? 1 : 0) << t << " " << n;
      EXPECT_EQ(g.getpossuser(n), 0) << t << " " << n;
      EXPECT_EQ(g.getvaluposs(n), 0) << t << " " << n;
    }
    EXPECT_TRUE(listepossuval.isempty()) << t;
  }
}

TEST(Grietat, GivensKeepTheirDigits) {
  clagrikybe g;
  charge(g, {"X", "WRJ%100", "VSJ%100"});  // cells 1 and 2 given 3 and 4
  ASSERT_TRUE(g.casestfixe(1));
  ASSERT_EQ(g.getcaseval(2), 4);
  g.setactudatabis("CG12A");  // "G" and a mark token on givens
  EXPECT_EQ(g.getcaseval(1), 3);
  EXPECT_EQ(g.getcaseval(2), 4);
  EXPECT_EQ(g.getcaseval(3), 0);
  EXPECT_EQ(g.getpossuser(3), 17);
  EXPECT_EQ(g.getcaseval(4), 1);
  g.setactudatabis("CD");
  EXPECT_EQ(g.getcaseval(2), 4);
  g.setactudatabis("DD");  // a letter contradicting a given
  EXPECT_EQ(g.getcaseval(1), 3);
  EXPECT_EQ(g.getcaseval(4), 0);
  // An entry for a cell that became a given meanwhile leaves its digit.
  g.setactudatabis("GGA");
  g.tabcases[3].fixe = true;
  g.tabcases[3].valeur = 6;
  g.injecterpossuval();
  EXPECT_EQ(g.getcaseval(3), 6);
}

TEST(Grietat, UnknownCharactersAndPendingEntries) {
  clagrikybe g;
  cellules(g, 4);
  g.setactudatabis(
      "A?\xe9"
      "B");  // each unknown character is one "G"
  EXPECT_EQ(g.getcaseval(1), 1);
  EXPECT_EQ(g.getcaseval(2), 0);
  EXPECT_EQ(g.getcaseval(3), 0);
  EXPECT_EQ(g.getcaseval(4), 2);
  listepossuval.clear();
  listepossuval.padd("v,0,3");
  listepossuval.padd("v,5,3");
  listepossuval.padd("p,-2,9");
  listepossuval.padd("v,99999,1");
  listepossuval.padd("x,1,1");
  listepossuval.padd("V,2,6");
  listepossuval.padd("p,3,40");
  g.injecterpossuval();
  EXPECT_TRUE(listepossuval.isempty());
  EXPECT_EQ(g.getcaseval(2), 6);
  EXPECT_EQ(g.getvaluposs(3), 40);
  EXPECT_EQ(g.getcaseval(1), 1);
  g.setactudatabis("");  // an empty text changes nothing
  EXPECT_EQ(g.getcaseval(2), 6);
  EXPECT_TRUE(listepossuval.isempty());
}

// Random fillings of a few grids written and read back give the same digits
// and marks.
TEST(Grietat, RoundTrip) {
  std::mt19937 hasard(20261218);
  const std::vector<std::vector<std::string>> grilles = {
      {"X"},
      {"X", "XA", "XB", "XC", "XD", "XE", "XF"},
      hexagonede(3),
      {"XAB", "XDE", "XA3"},
      {"X", "XA", "WPJ%100", "AVTJ%100", "DVQJ%90"}};  // with givens
  for (const auto &lignes : grilles) {
    clagrikybe g, h;
    charge(g, lignes);
    charge(h, lignes);
    EXPECT_EQ(g.nombrefixes(), lignes.size() == 5 ? 2 : 0);
    for (int essai = 0; essai < 40; essai++) {
      for (short n = 1; n <= g.nbcases; n++) {
        if (g.casestfixe(n)) continue;
        int tirage = static_cast<int>(hasard() % 10);
        g.razpuser(n);
        g.setcaseval(n, tirage < 4 ? static_cast<short>(1 + hasard() % 6) : 0);
        if (tirage >= 7) g.tabcases[n].possuser = static_cast<short>(hasard() % 64);
      }
      std::string t = etat(g);
      h.setactudatabis(t.c_str());
      h.injecterpossuval();
      for (short n = 1; n <= g.nbcases; n++) {
        ASSERT_EQ(h.getcaseval(n), g.getcaseval(n)) << t << " " << n;
        short m = g.getcaseval(n) > 0 ? 0 : g.getpossuser(n);
        ASSERT_EQ(h.getpossuser(n), m) << t << " " << n;
      }
      EXPECT_EQ(etat(h), t);
    }
  }
}

// A text in the form the reader takes it reads as the text itself: the same
// digits, marks and pending entries, also where it is inconsistent, in grids
// with and without givens. Two copies of each grid read the texts one after
// the other, one of them in that form, and stay alike after every read. The
// form holds only tokens and keeps the length.
TEST(Grietat, UnderstoodFormReadsAsTheText) {
  std::mt19937 hasard(20260601);
  std::vector<std::string> textes = {
      "ab cdefg", " BG12G ", "1 2",  "18",    "8A", "h k h",        "\xe9\xff\x80",
      "7\xb7",    "G\t12",   "12 3", "=,:%#", "1",  "AAAAAAAAAAAA", "ghkGHK01234567"};
  static const char choix[] = "ABCDEFGHKabcdefghkxyz012345678 9,=\t\x80\xe9\xff";
  for (int n = 0; n < 300; n++) {
    std::string t(hasard() % 30, 'G');
    for (char &c : t) c = choix[hasard() % (sizeof choix - 1)];
    textes.push_back(t);
  }
  const std::vector<std::vector<std::string>> grilles = {
      {"X", "XA", "XB", "XC", "XD", "XE", "XF"},
      {"X", "XA", "WPJ%100", "AVTJ%100", "DVQJ%90"}};  // with givens
  for (const auto &lignes : grilles) {
    clagrikybe g, h;
    charge(g, lignes);
    charge(h, lignes);
    for (const std::string &t : textes) {
      gstring compris;
      compris.set(t.c_str());
      clagrikybe::etatcompris(compris);
      std::string c = compris.adr();
      ASSERT_EQ(c.size(), t.size()) << t;
      ASSERT_EQ(c.find_first_not_of("ABCDEFGHK01234567"), std::string::npos) << t;
      gstring encore;
      encore.set(c.c_str());
      clagrikybe::etatcompris(encore);
      ASSERT_EQ(c, encore.adr()) << t;
      g.setactudatabis(t.c_str());
      std::string entreesg = texte(listepossuval);
      h.setactudatabis(c.c_str());
      ASSERT_EQ(texte(listepossuval), entreesg) << t;
      for (short n = 1; n <= g.nbcases; n++) {
        ASSERT_EQ(h.getcaseval(n), g.getcaseval(n)) << t << " " << n;
        ASSERT_EQ(h.getpossuser(n), g.getpossuser(n)) << t << " " << n;
      }
    }
  }
  listepossuval.clear();
}
