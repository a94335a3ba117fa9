// The game defaults and the user settings file: a file written after a known
// session, byte for byte; a hand-edited file read and written back; the
// rules of each key, the old format and the limits put on outside values.
#include "kyreglages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "chainetest.h"
#include "fichiertest.h"
#include "hvdate.h"
#include "jeutest.h"
#include "tempstest.h"

namespace {

const char fichier[] = "KYBE-demo-111.TXT";
const std::string titre = "***-KYBE-demo-111-***\r\n";
const std::string commentaire =
    "// R\xe9glages du jeu, \xe9"
    "crits \xe0 chaque enregistrement. Settings of the game, "
    "written at every save.\r\n";

class Reglages : public ::testing::Test {
 protected:
  void SetUp() override {
    remetjeu();
    grilledef("X");
    composenomaffi();
    fixefidemopara();
    paramdefaut();
  }
  void TearDown() override { remetjeu(); }

  // Reads a settings file of these lines (CR LF added).
  static void lit(std::initializer_list<const char *> lignes) {
    std::string s;
    for (const char *l : lignes) s += std::string(l) + "\r\n";
    ecrirefichier(fichier, s);
    getparamuser();
  }
  static std::string cles(const char *chro, const char *cviz, const char *gri, const char *left,
                          const char *lng, const char *tca, const char *top) {
    needcompidate();
    return std::string("chro=") + chro + "\r\ncmpd=" + compidate + "\r\ncviz=" + cviz +
           "\r\ngri=" + gri + "\r\nleft=" + left + "\r\nlng=" + lng + "\r\ntca=" + tca +
           "\r\ntop=" + top + "\r\nvcr=3\r\nver=3.6\r\n";
  }
  fichierstemp temp{fichier};
};

TEST_F(Reglages, NamesAndDefaults) {
  EXPECT_STREQ(prograbonpouraffi, "KYBE-demo-111");
  EXPECT_STREQ(fidemopara.adr(), fichier);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(application, 3);
  EXPECT_EQ(interdimini, 1);
  EXPECT_EQ(casactu, 1);
  EXPECT_EQ(flechaide, 1);
  EXPECT_EQ(effacetout, 1);
  EXPECT_EQ(grilleram[0].casepix, 40);
  getparamuser();  // no file
  EXPECT_EQ(grillenjeu, 1);
  EXPECT_EQ(printop, 60);
  EXPECT_EQ(prinleft, 60);
  EXPECT_EQ(taillechoisie, 40);
  EXPECT_EQ(globish, 0);
  EXPECT_EQ(avechrono, 1);
  EXPECT_EQ(cavipozerini, 0);
  EXPECT_TRUE(valuseram.isempty());
}

TEST_F(Reglages, FileWrittenAfterAKnownSession) {
  getparamuser();
  globish = 1;
  taillechoisie = 60;
  printop = 100;
  prinleft = 200;
  cavipozerini = 1;
  grillenjeu = 2;
  std::string etat(130, 'G');
  etat[0] = 'A';
  etat[129] = 'F';
  memogrilluser(2, etat.c_str());
  resolutime[2].ajoutsec(725);
  ecriparamusernew();
  std::string attendu = titre + commentaire + cles("1", "1", "2", "200", "2", "60", "100") +
                        "gv2:A=" + etat.substr(0, 60) + "\r\ngv2:B=" + etat.substr(60, 60) +
                        "\r\ngv2:C=" + etat.substr(120) + "\r\ntps2=725\r\n";
  EXPECT_EQ(lirefichier(fichier), attendu);

  // Saving grid 3 after a start without a file: entries 1 and 2 empty, tps
  // lines for the grids that have time, up to grid 3.
  valuseram.clear();
  resolutime[1].ajoutsec(9);
  resolutime[4].ajoutsec(50);
  memogrilluser(3, "AB");
  ecriparamusernew();
  attendu = titre + commentaire + cles("1", "1", "2", "200", "2", "60", "100") +
            "tps1=9\r\ntps2=725\r\ngv3:A=AB\r\n";
  EXPECT_EQ(lirefichier(fichier), attendu);
}

TEST_F(Reglages, HandEditedFileReadAndWrittenBack) {
  lit({"***-KYBE-demo-111-***",
       "ver=3.6",
       "gri=3",
       "GRI=1",
       "tca=55",
       "cviz=",
       "chro=0",
       "usr=a",
       "  usr = b",
       "user=x",
       "top=10",
       "top=5",
       "left=300",
       "lng=2",
       "gv1:A=ABC",
       "gv1:C=DEF",
       "gv2:A="
       "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
       "gv2:B=AB",
       "tps1=100",
       "tps2=100000001"});
  EXPECT_EQ(grillenjeu, 1);  // GRI=1 sorts before gri=3
  EXPECT_EQ(taillechoisie, 50);
  EXPECT_EQ(grilleram[0].casepix, 50);
  EXPECT_EQ(cavipozerini, 0);
  EXPECT_EQ(avechrono, 0);
  EXPECT_EQ(printop, 10);  // top=10 sorts before top=5
  EXPECT_EQ(prinleft, 300);
  EXPECT_EQ(globish, 1);
  ASSERT_EQ(valuseram.effectif(), 5);
  EXPECT_STREQ(valuseram.adr(1), "ABC");  // gv1:B is missing
  EXPECT_EQ(std::string(valuseram.adr(2)), std::string(60, 'G') + "AB");
  EXPECT_STREQ(valuseram.adr(3), "");
  EXPECT_EQ(resolutime[1].getsec(), 100);
  EXPECT_EQ(resolutime[2].getsec(), 0);  // beyond the largest time
  ASSERT_EQ(liguser.effectif(), 2);
  EXPECT_STREQ(liguser.adr(1), "  usr = b");  // leading blanks kept, sorted first
  EXPECT_STREQ(liguser.adr(2), "usr=a");

  ecriparamusernew();
  std::string attendu = titre + commentaire + cles("0", "0", "1", "300", "2", "50", "10") +
                        "gv1:A=ABC\r\ngv2:A=" + std::string(60, 'G') + "\r\ngv2:B=AB\r\n" +
                        "  usr = b\r\nusr=a\r\n";
  EXPECT_EQ(lirefichier(fichier), attendu);
}

TEST_F(Reglages, KeyRules) {
  struct cas {
    const char *ligne;
    short gri, tca, top;
    char lng, chro, cviz;
  };
  const cas table[] = {
      {"tca=45", 1, 40, 60, 0, 1, 0},          {"tca=55", 1, 50, 60, 0, 1, 0},
      {"tca=65", 1, 60, 60, 0, 1, 0},          {"tca=100", 1, 70, 60, 0, 1, 0},
      {"tca=99999999999", 1, 70, 60, 0, 1, 0}, {"tca=0", 1, 40, 60, 0, 1, 0},
      {"gri=0", 1, 40, 60, 0, 1, 0},           {"gri=9", 5, 40, 60, 0, 1, 0},
      {"gri=-3", 1, 40, 60, 0, 1, 0},          {"gri=4,xyz", 4, 40, 60, 0, 1, 0},
      {"top=0", 1, 40, 60, 0, 1, 0},           {"top=-5", 1, 40, 60, 0, 1, 0},
      {"top=32767", 1, 40, 32767, 0, 1, 0},    {"top=32768", 1, 40, 60, 0, 1, 0},
      {"top=4294967396", 1, 40, 60, 0, 1, 0},  {"top=abc", 1, 40, 60, 0, 1, 0},
      {"lng=1", 1, 40, 60, 0, 1, 0},           {"lng=2", 1, 40, 60, 1, 1, 0},
      {"lng=3", 1, 40, 60, 0, 1, 0},           {"chro=", 1, 40, 60, 0, 1, 0},
      {"chro=7", 1, 40, 60, 0, 1, 0},          {"chro=0", 1, 40, 60, 0, 0, 0},
      {"cviz=5", 1, 40, 60, 0, 1, 1},          {"cviz=0", 1, 40, 60, 0, 1, 0},
  };
  for (const cas &c : table) {
    remetjeu();
    grilledef("X");
    composenomaffi();
    fixefidemopara();
    lit({"ver=3.6", c.ligne});
    EXPECT_EQ(grillenjeu, c.gri) << c.ligne;
    EXPECT_EQ(taillechoisie, c.tca) << c.ligne;
    EXPECT_EQ(printop, c.top) << c.ligne;
    EXPECT_EQ(globish, c.lng) << c.ligne;
    EXPECT_EQ(avechrono, c.chro) << c.ligne;
    EXPECT_EQ(cavipozerini, c.cviz) << c.ligne;
  }
  taillechoisie = 60;
  lit({"tca=0"});  // keeps the current size
  EXPECT_EQ(taillechoisie, 60);
  EXPECT_EQ(taillenviron(-30000), 40);
  EXPECT_EQ(taillenviron(75), 70);
}

TEST_F(Reglages, SolvingTimesWithinRange) {
  lit({"ver=3.6", "tps1=100000000", "tps2=-5", "tps3=99999999999999999999", "tps4=12,7",
       "tps6=50"});
  EXPECT_EQ(resolutime[1].getsec(), 100000000);
  EXPECT_EQ(resolutime[2].getsec(), 0);
  EXPECT_EQ(resolutime[3].getsec(), 0);
  EXPECT_EQ(resolutime[4].getsec(), 12);
  EXPECT_EQ(resolutime[5].getsec(), 0);
  EXPECT_EQ(valuseram.effectif(), 5);
}

TEST_F(Reglages, OldFormat) {
  lit({"ver=1", "gri=2,1230", "gv1:A=ABC", "tps2=50"});
  EXPECT_EQ(grillenjeu, 2);
  ASSERT_EQ(valuseram.effectif(), 2);
  EXPECT_STREQ(valuseram.adr(1), "");
  EXPECT_STREQ(valuseram.adr(2), "ABCG");
  EXPECT_EQ(resolutime[2].getsec(), 0);
  remetjeu();
  lit({"gri=0,123"});  // no grid: no state
  EXPECT_EQ(grillenjeu, 1);
  EXPECT_TRUE(valuseram.isempty());
}

TEST_F(Reglages, StateTooLongForTheLettersStopsAtZ) {
  memogrilluser(1, std::string(2000, 'G').c_str());
  ecriparamusernew();
  std::string f = lirefichier(fichier);
  EXPECT_NE(f.find("gv1:Z=" + std::string(60, 'G') + "\r\n"), std::string::npos);
  EXPECT_EQ(f.find("gv1:["), std::string::npos);
  getparamuser();
  EXPECT_EQ(std::string(valuseram.adr(1)), std::string(26 * 60, 'G'));
}

TEST_F(Reglages, SavedStates) {
  memogrilluser(0, "A");
  memogrilluser(-2, "A");
  EXPECT_TRUE(valuseram.isempty());
  memogrilluser(3, "ABC");
  memogrilluser(3, nullptr);
  EXPECT_EQ(valuseram.effectif(), 3);
  gstring t;
  memogrilluser(2, "XY");
  grilluserfromram(t, 2);
  EXPECT_STREQ(t.adr(), "XY");
  for (short n : {0, 4, -1}) {
    grilluserfromram(t, n);
    EXPECT_STREQ(t.adr(), "") << n;
  }
  gstring ancien;
  ancien.set("1234560789");
  translatold(ancien);
  EXPECT_STREQ(ancien.adr(), "ABCDEFG789");
}

// A file of 100,000 lines: 60,000 "usr=" lines, lines of no known code that
// sort before every key, and the known keys at the end of the file, so that
// once the lines are sorted every key stands beyond position 32767. The read
// takes every key and every "usr=" line; the save writes every "usr=" line
// back, in their sorted order. Both stay well under half a second of
// processor time natively (a walk from the head at every line took seconds).
TEST_F(Reglages, HundredThousandLines) {
  const int usagers = 60000, autres = 39989;
  std::vector<std::string> usr;
  char t[40];
  for (int i = 0; i < usagers; ++i) {
    std::snprintf(t, sizeof t, "usr=%06d,x=y", i);
    usr.push_back(t);
  }
  std::string contenu = titre;
  for (int i = 0, u = usagers - 1; i < autres || u >= 0; ++i) {
    if (u >= 0) contenu += usr[size_t(u--)] + "\r\n";  // last first: sorting puts them back
    if (i < autres) {
      std::snprintf(t, sizeof t, i % 3 ? "aux%d=%d" : "#note %d %d", i, i * 7);
      contenu += std::string(t) + (i % 2 ? "\r\n" : "\n");
    }
  }
  const char *const finales[] = {"ver=3.6",  "lng=2",  "gri=3",  "tca=60",    "top=123",
                                 "left=234", "chro=1", "cviz=1", "gv3:A=ABC", "tps3=77"};
  for (const char *c : finales) contenu += std::string(c) + "\r\n";
  ASSERT_EQ(std::count(contenu.begin(), contenu.end(), '\n'), 100000);
  ecrirefichier(fichier, contenu);

  double lecture = tempsde([] { getparamuser(); });
  EXPECT_LT(lecture, 0.5 * margetemps);
  EXPECT_EQ(grillenjeu, 3);
  EXPECT_EQ(taillechoisie, 60);
  EXPECT_EQ(printop, 123);
  EXPECT_EQ(prinleft, 234);
  EXPECT_EQ(globish, 1);
  EXPECT_EQ(avechrono, 1);
  EXPECT_EQ(cavipozerini, 1);
  ASSERT_EQ(valuseram.effectif(), 5);
  EXPECT_STREQ(valuseram.adr(3), "ABC");
  EXPECT_EQ(resolutime[3].getsec(), 77);
  EXPECT_TRUE(tous(liguser) == usr);

  double ecriture = tempsde([] { ecriparamusernew(); });
  EXPECT_LT(ecriture, 0.5 * margetemps);
  std::string attendu = titre + commentaire + cles("1", "1", "3", "234", "2", "60", "123") +
                        "gv3:A=ABC\r\ntps3=77\r\n";
  for (const std::string &u : usr) attendu += u + "\r\n";
  EXPECT_TRUE(lirefichier(fichier) == attendu);
}

// Hand-edited states with blanks and characters outside the tokens in their
// pieces: the read stores each state in the form the state reader takes it,
// so that a save and a second read give the same states and a second save
// the same file. Under the old reading, the blanks that a new cut into
// pieces of 60 put at a piece's end or start were lost at the second read,
// and every later token moved by one.
TEST_F(Reglages, StatesReadBackAsThemselves) {
  const std::string g59(59, 'B');
  struct cas {
    const char *nom;
    std::vector<std::string> lignes;
    short grille;
    std::string compris;
  };
  const cas table[] = {
      {"blank at the end of a piece",
       {"ver=3.6", "gv1:A=" + g59 + " ", "gv1:B=C D" + std::string(57, 'E')},
       1,
       g59 + "CGD" + std::string(57, 'E')},
      {"blank at the start of a piece",
       {"ver=3.6", "gv2:A=" + std::string(58, 'A'), "gv2:B= B C" + std::string(20, 'D')},
       2,
       std::string(58, 'A') + "BGC" + std::string(20, 'D')},
      {"blanks in the middle of pieces",
       {"ver=3.6", "gv3:A=AB CD", "gv3:B=" + std::string(55, 'E') + " FFFF", "gv3:C=1 2"},
       3,
       "ABGCD" + std::string(55, 'E') + "GFFFF1G2"},
      {"lower-case letters",
       {"ver=3.6", "gv1:A=abcdefghk", "gv1:B=xyz h12"},
       1,
       "ABCDEFGHKGGGGH12"},
      {"bytes of 128 and above",
       {"ver=3.6",
        "gv4:A=\xe9\xe0"
        "A\xff\x80 ",
        "gv4:B=\xa0G"},
       4,
       "GGAGGGG"},
      {"digits and signs outside the tokens", {"ver=3.6", "gv5:A=1289=,:\t;7"}, 5, "12GGGGGGG7"},
      {"too long for the letters",
       {"ver=3.6", "gv1:A=" + std::string(2000, 'K')},
       1,
       std::string(piecesgv * longueurgv, 'K')},
      {"old format", {"ver=1", "gri=2,12 3a0x"}, 2, "ABGCAGG"},
  };
  for (const cas &c : table) {
    remetjeu();
    grilledef("X");
    composenomaffi();
    fixefidemopara();
    std::string s;
    for (const std::string &l : c.lignes) s += l + "\r\n";
    ecrirefichier(fichier, s);
    getparamuser();
    ASSERT_GE(valuseram.effectif(), c.grille) << c.nom;
    EXPECT_EQ(std::string(valuseram.adr(c.grille)), c.compris) << c.nom;
    std::vector<std::string> lus = tous(valuseram);
    lus.resize(size_t(grinombre));  // the old format holds one grid; the others read as empty
    ecriparamusernew();
    std::string premier = lirefichier(fichier);
    getparamuser();
    EXPECT_TRUE(tous(valuseram) == lus) << c.nom;
    ecriparamusernew();
    EXPECT_EQ(lirefichier(fichier), premier) << c.nom;
  }
}

}  // namespace
