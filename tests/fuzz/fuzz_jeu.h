// The game's globals set up as at start-up for the fuzz targets, and the
// checks of a loaded grid: digits 0 to 6, candidate marks 0 to 63, and the
// givens of the grid's level unchanged by the saved state.
#ifndef FUZZ_JEU_H
#define FUZZ_JEU_H

#include <string>
#include <vector>

#include "fuzzcommun.h"
#include "jeutest.h"


// The givens of a grid: the digit of each given cell, -1 for the others.
inline std::vector<short> donnees(const clagripage &g) {
  std::vector<short> d(size_t(g.nbcases) + 1, -1);
  for (short c = 1; c <= g.nbcases; c++)
    if (g.casestfixe(c)) d[size_t(c)] = g.getcaseval(c);
  return d;
}

inline void verifiegrille(const clagripage &g, const std::vector<short> &avant,
                          const std::string &quoi) {
  verifie(g.nbcases > 0, quoi);
  verifie(avant.size() == size_t(g.nbcases) + 1, quoi);
  for (short c = 1; c <= g.nbcases; c++) {
    short v = g.getcaseval(c);
    verifie(v >= 0 && v <= 6, quoi);
    short m = g.getpossuser(c);
    verifie(m >= 0 && m <= 63, quoi);
    if (avant[size_t(c)] >= 0) {
      verifie(g.casestfixe(c), quoi);
      verifie(v == avant[size_t(c)], quoi);
    }
  }
}

#endif
