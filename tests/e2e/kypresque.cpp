// A helper of the end-to-end test: the saved state of a playable grid solved
// but for one cell, computed by the game's own loader and state writer.
//   kypresque N   loads playable grid N from the catalogue at its level,
//                 fills every cell with the grid's solution, empties the last
//                 cell that is not a given and prints four lines: the
//                 game-state text, the row-and-column text of the empty cell
//                 (as the game's label shows it), its digit, the grid's name
//                 and its number of cells.
#include <cstdio>
#include <cstdlib>

#include "grillepresque.h"
#include "kycatalogue.h"
#include "kymasques.h"
#include "kypage.h"

int main(int argc, char **argv) {
  short n = static_cast<short>(argc >= 2 ? std::atoi(argv[1]) : 1);
  gstring nom;
  if (!chargejouable(n, 60, nom)) return 1;
  clagripage &g = grilleram[0];
  short chiffre = 0;
  short vide = remplisaufune(g, chiffre);
  if (vide == 0) {
    std::fprintf(stderr, "grid %s has no cell to fill\n", nom.adr());
    return 1;
  }
  gstring etat, licolo;
  g.getactudata(3, &etat);
  g.ecricalignouv(&licolo, 1, vide, " ");
  std::printf("%s\n%s\n%d\n%s\n%d\n", etat.adr(), licolo.adr(), chiffre, nom.adr(), g.nbcases);
  return 0;
}
