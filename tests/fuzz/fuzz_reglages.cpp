// The settings file as the game uses it: read, every playable grid loaded
// with its saved state, one move played on the grid in play, the file saved,
// read again and written again. The second file must equal the first, every
// written line must end with CR LF, and every value read must stay in range.
#include <cstdint>
#include <string>

#include "fichiertest.h"
#include "fuzz_jeu.h"

namespace {

std::string fichier;

void verifievaleurs(const std::string &quoi) {
  verifie(grillenjeu >= 1 && grillenjeu <= grinombre, quoi);
  verifie(printop >= 1 && prinleft >= 1, quoi);
  verifie(taillechoisie >= tacasemin && taillechoisie <= tacasemax && taillechoisie % 10 == 0,
          quoi);
  verifie(globish == 0 || globish == 1, quoi);
}

// The givens of each playable grid, found once by loading it without state.
const std::vector<short> &donneesde(short n) {
  static std::vector<short> connues[16];
  std::vector<short> &d = connues[n & 15];
  if (d.empty()) {
    gstring garde;
    grilluserfromram(garde, n);
    memogrilluser(n, "");
    verifie(grillecharger(nullptr, n, "", false), "no grid");
    grilleram[0].debutmodaffichagrille();
    d = donnees(grilleram[0]);
    memogrilluser(n, garde.adr());
  }
  return d;
}

// Loads grid n with its saved state, as the grid buttons do.
void chargeverifie(short n, const std::string &quoi) {
  const std::vector<short> &avant = donneesde(n);
  verifie(grillecharger(nullptr, n, "", false), quoi);
  grilleram[0].debutmodaffichagrille();
  grilleram[0].ajustepossicase();
  verifiegrille(grilleram[0], avant, quoi);
}

// The first digit allowed in the first empty cell, as a player would write it.
void joue(clagripage &g) {
  for (short c = 1; c <= g.nbcases; c++) {
    if (!g.casestvide(c)) continue;
    for (short v = 1; v <= 6; v++)
      if (g.isautorisee(c, v)) {
        g.setcaseval(c, v);
        memorisaction(1, v, c);
        return;
      }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  fichier = chemin("KYBE-demo-111.TXT");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string contenu = deplie(data, size);
  fenetrefausse fen;
  demarrejeu(fen);
  fidemopara.set(fichier.c_str());
  ecrirefichier(fichier.c_str(), contenu);
  getparamuser();
  verifievaleurs(contenu);

  // The grid in play is loaded last, and played.
  short enjeu = grillenjeu;
  for (short n = 1; n <= grinombre; n++)
    if (n != enjeu) chargeverifie(n, contenu);
  chargeverifie(enjeu, contenu);
  clagripage &g = grilleram[0];
  joue(g);
  gstring etat;
  g.getactudata(3, &etat);
  memogrilluser(enjeu, etat.adr());
  ecriparamusernew();
  std::string premier = lirefichier(fichier.c_str());
  verifie(toutcrlf(premier), premier);

  demarrejeu(fen);
  fidemopara.set(fichier.c_str());
  getparamuser();
  verifievaleurs(premier);
  verifie(grillenjeu == enjeu, premier);
  ecriparamusernew();
  std::string second = lirefichier(fichier.c_str());
  verifie(second == premier, "first:\n" + premier + "\nsecond:\n" + second);
  remetjeu();
  std::remove(fichier.c_str());
  return 0;
}
