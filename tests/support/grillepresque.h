// A grid page filled with its solution but for one cell: the last cell that
// is not a given is left empty. Returns that cell (0 when every cell is a
// given) and its digit in chiffre. Serves the loading tests and the helper of
// the end-to-end solving test. Also the loading of a playable grid that the
// end-to-end helpers share.
#ifndef GRILLEPRESQUE_H
#define GRILLEPRESQUE_H

#include <cstdio>

#include "kycatalogue.h"
#include "kymasques.h"
#include "kypage.h"

// Loads playable grid n (1 to 5) from the catalogue into page 0, as the game
// does, at the cell size given, and leaves its name in nom; false, with a
// message, when there is no such grid.
inline bool chargejouable(short n, short taille, gstring &nom) {
  globinitkycalcul();
  branchepages();
  nomgrinit();
  gstring reste;
  reste.set(nomdegrinu.adr());
  for (short k = 1; k <= n && reste.notempty(); k++) nom.depilefrom(reste.adr());
  if (n < 1 || nom.isempty() || !grilledef(nom.adr())) {
    std::fprintf(stderr, "no playable grid %d\n", n);
    return false;
  }
  ligridef.clear();
  grilleload(0, nom.adr());
  grilleram[0].settaillemmpix(0, taille);
  grilleram[0].debutmodaffichagrille();
  return true;
}

inline short remplisaufune(clagripage &g, short &chiffre) {
  short vide = 0;
  for (short c = 1; c <= g.nbcases; c++) {
    if (g.casestfixe(c)) continue;
    g.setcaseval(c, g.lacase(c)->valfixe);
    vide = c;
  }
  chiffre = vide ? g.lacase(vide)->valfixe : 0;
  if (vide) g.setcaseval(vide, 0);
  return vide;
}

#endif
