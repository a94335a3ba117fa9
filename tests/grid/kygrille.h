// Small helpers of the grid engine's tests: lists of names from comma texts
// and back.
#ifndef KYGRILLE_TEST_H
#define KYGRILLE_TEST_H

#include <string>

#include "lichaky.h"

// A list holding the fields of a comma list ("" is one empty field when
// alone, so that the origin can be listed).
inline void remplit(lichaky &l, const char *liste) {
  l.clear();
  std::string champ;
  for (const char *p = liste;; p++) {
    if (*p == ',' || *p == 0) {
      if (*p == 0 && champ.empty() && p != liste && p[-1] == ',') break;
      l.padd(champ.c_str());
      champ.clear();
      if (*p == 0) break;
    } else {
      champ += *p;
    }
  }
}

// The items of a list as a comma list, each followed by ",".
inline std::string texte(const lichaky &l) {
  gstring g;
  l.copytogstring(g);
  return g.adr();
}

#endif
