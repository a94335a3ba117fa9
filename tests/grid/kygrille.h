// Small helpers of the grid engine's tests: lists of names from comma texts
// and back.
#ifndef KYGRILLE_TEST_H
#define KYGRILLE_TEST_H

#include <string>

#include "kychamps.h"
#include "lichaky.h"

// A list holding the fields of a comma list; the empty text is one empty
// field, so that the origin alone can be listed.
inline void remplit(lichaky &l, const char *liste) {
  l.clear();
  if (!*liste) l.padd("");
  parchamp(liste, [&l](const char *champ) { l.padd(champ); });
}

// The items of a list as a comma list, each followed by ",".
inline std::string texte(const lichaky &l) {
  gstring g;
  l.copytogstring(g);
  return g.adr();
}

#endif
