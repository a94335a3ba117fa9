// A look-up of names to their 1-based positions in a list, built once for a
// table build, so that turning thousands of names into numbers does not walk
// the list for each of them. Names match as the list search does: letters a
// to z without regard to case, the first position winning.
#ifndef GRIKYBE_INDEX_H
#define GRIKYBE_INDEX_H

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "lichaky.h"

// A 32-bit value held in a signed 16-bit field, clamped at its bounds.
inline short borne16(int32_t v) {
  return static_cast<short>(std::clamp<int32_t>(v, -32768, 32767));
}

class kyindexnoms {
 public:
  explicit kyindexnoms(const lichaky &list);
  // The position of name in the list, 0 when absent.
  short numero(const char *name) const;
  // Records name at position n unless it is there already, for a list that
  // grows while it is looked up.
  void ajoute(const char *name, short n);

 private:
  static std::string cle(const char *name);
  std::unordered_map<std::string, short> positions;
};

// Calls fn with each comma field of text, trimmed of spaces on both sides;
// a final comma adds no field.
template <typename F>
void parchamptrim(const char *text, F fn) {
  std::string champ;
  const char *p = text ? text : "";
  while (*p) {
    const char *fin = p;
    while (*fin && *fin != ',') fin++;
    const char *a = p;
    const char *b = fin;
    while (a < b && *a == ' ') a++;
    while (b > a && b[-1] == ' ') b--;
    champ.assign(a, b);
    fn(champ.c_str());
    if (!*fin) break;
    p = fin + 1;
  }
}

#endif
