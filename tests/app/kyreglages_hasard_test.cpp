// The settings file is outside input: whatever a user or a damaged disk puts
// in it, reading it, loading every grid with its saved state, playing a move
// and writing the file back stays within the tables (the sanitizer build
// watches every access) and leaves the game in a state it can show.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "chainetest.h"
#include "fichiertest.h"
#include "jeutest.h"

namespace {

const char fichier[] = "KYBE-demo-111.TXT";

// One random value: numbers in and out of every range, state tokens, bytes of
// every kind (NUL excepted, which ends a line's text), long runs.
std::string valeur(std::mt19937 &rng) {
  static const char *const nombres[] = {
      "0",     "1",     "2",      "5", "6",  "-1",        "70",
      "32767", "32768", "-32769", "",  " 3", "100000001", "99999999999999999999"};
  static const char jetons[] = "ABCDEFGHK0123456789 ,=:%#";
  switch (rng() % 4) {
    case 0:
      return nombres[rng() % (sizeof nombres / sizeof *nombres)];
    case 1: {
      std::string s(rng() % 300, 'G');
      for (char &c : s) c = jetons[rng() % (sizeof jetons - 1)];
      return s;
    }
    case 2: {
      std::string s(rng() % 80, 'x');
      for (char &c : s) c = static_cast<char>(1 + rng() % 255);
      return s;
    }
    default:
      return std::string(rng() % 2000, static_cast<char>('A' + rng() % 11));
  }
}

std::string ligne(std::mt19937 &rng) {
  static const char *const cles[] = {"ver",  "lng",  "gri",  "tca", "top", "left", "vcr",
                                     "cmpd", "chro", "cviz", "usr", "GRI", " tca "};
  std::string l;
  switch (rng() % 3) {
    case 0:
      l = cles[rng() % (sizeof cles / sizeof *cles)];
      break;
    case 1:
      l = "tps" + std::to_string(static_cast<int>(rng() % 9) - 1);
      break;
    default:
      l = "gv" + std::to_string(static_cast<int>(rng() % 9) - 1) + ":" +
          static_cast<char>('@' + rng() % 29);
  }
  return l + (rng() % 10 ? "=" : "") + valeur(rng);
}

}  // namespace

TEST(ReglagesHasard, AnyFileReadsLoadsPlaysAndWritesBack) {
  std::mt19937 rng(20261218);
  fichierstemp temp{fichier};
  for (int essai = 0; essai < 15; ++essai) {
    fenetrefausse fen;
    demarrejeu(fen);

    std::string contenu = "***-KYBE-demo-111-***\r\n";
    for (int n = static_cast<int>(rng() % 40); n > 0; --n)
      contenu += ligne(rng) + (rng() % 2 ? "\r\n" : "\n");
    ecrirefichier(fichier, contenu);
    getparamuser();
    ASSERT_GE(grillenjeu, 1) << contenu;
    ASSERT_LE(grillenjeu, grinombre) << contenu;

    for (short n = 1; n <= grinombre; ++n) {
      ASSERT_TRUE(grillecharger(nullptr, n, "", false)) << n << "\n" << contenu;
      clagripage &g = grilleram[0];
      g.debutmodaffichagrille();
      g.ajustepossicase();
      ASSERT_GT(g.nbcases, 0);
      for (short c = 1; c <= g.nbcases; ++c) {
        short v = g.getcaseval(c);
        ASSERT_TRUE(v >= 0 && v <= 6) << n << " " << c;
        if (g.casestvide(c))
          for (v = 1; v <= 6 && !g.isautorisee(c, v); ++v) {
          }
        if (v >= 1 && v <= 6 && g.casestvide(c)) {
          g.setcaseval(c, v);
          memorisaction(1, v, c);
          break;
        }
      }
      gstring etat;
      g.getactudata(3, &etat);
      memogrilluser(n, etat.adr());
    }
    ecriparamusernew();
    getparamuser();
    ASSERT_GE(grillenjeu, 1);
    ASSERT_LE(grillenjeu, grinombre);
  }
  remetjeu();
}

// Whatever the file holds, what a save writes reads back as what was read:
// a read, a save and a second read give the same saved states and "usr="
// lines, and a second save the same file.
TEST(ReglagesHasard, AnyFileReadSavedAndReadAgainIsStable) {
  std::mt19937 rng(20260114);
  fichierstemp temp{fichier};
  for (int essai = 0; essai < 200; ++essai) {
    remetjeu();
    grilledef("X");
    composenomaffi();
    fixefidemopara();
    paramdefaut();
    std::string contenu = rng() % 2 ? "ver=3.6\r\n" : "";
    for (int n = static_cast<int>(rng() % 40); n > 0; --n)
      contenu += ligne(rng) + (rng() % 2 ? "\r\n" : "\n");
    ecrirefichier(fichier, contenu);
    getparamuser();
    std::vector<std::string> etats = tous(valuseram), usagers = tous(liguser);
    ecriparamusernew();
    std::string premier = lirefichier(fichier);
    getparamuser();
    etats.resize(size_t(grinombre));  // a file of the old format holds one grid, or none
    ASSERT_TRUE(tous(valuseram) == etats) << contenu;
    ASSERT_TRUE(tous(liguser) == usagers) << contenu;
    ecriparamusernew();
    ASSERT_EQ(lirefichier(fichier), premier) << contenu;
  }
  remetjeu();
}
