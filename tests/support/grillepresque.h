// A grid page filled with its solution but for one cell: the last cell that
// is not a given is left empty. Returns that cell (0 when every cell is a
// given) and its digit in chiffre. Serves the loading tests and the helper of
// the end-to-end solving test.
#ifndef GRILLEPRESQUE_H
#define GRILLEPRESQUE_H

#include "kypage.h"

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
