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

// Loads grid n with no state (its givens), then with its saved state.
void chargeverifie(short n, const std::string &quoi) {
  gstring garde;
  grilluserfromram(garde, n);
  memogrilluser(n, "");
  verifie(grillecharger(nullptr, n, "", false), quoi);
  grilleram[0].debutmodaffichagrille();
  std::vector<short> avant = donnees(grilleram[0]);
  memogrilluser(n, garde.adr());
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

  for (short n = 1; n <= grinombre; n++) chargeverifie(n, contenu);
  short enjeu = grillenjeu;
  verifie(grillecharger(nullptr, enjeu, "", false), contenu);
  clagripage &g = grilleram[0];
  g.debutmodaffichagrille();
  g.ajustepossicase();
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
