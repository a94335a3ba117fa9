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
#include <utility>
#include <vector>

#include "lichaky.h"
#include "paraliky.h"

// A 32-bit value held in a signed 16-bit field, clamped at its bounds.
inline short borne16(int32_t v) {
  return static_cast<short>(std::clamp<int32_t>(v, -32768, 32767));
}

//
// An open-addressing table of the folded names: a name is hashed and
// compared folding its letters as it is read, with no text made for it.
class kyindexnoms {
 public:
  explicit kyindexnoms(const lichaky &list);
  // The position of name in the list, 0 when absent.
  short numero(const char *name) const;
  // Records name at position n unless it is there already, for a list that
  // grows while it is looked up.
  void ajoute(const char *name, short n);
  // The name as the look-up compares it: letters a to z folded.
  static std::string pli(const char *name);

 private:
  static std::string cle(const char *name);
  // The slot of name: where it is, or the free slot where it would go.
  size_t place(const char *name) const;
  void agrandit(size_t slots);
  std::vector<std::string> cles;
  std::vector<short> numeros;
  std::vector<int32_t> table;  // 1 + index into cles, 0 for a free slot
};

// The code=value items that setparam would give one after the other, in one
// pass when the list holds nothing yet and the codes are plain (no "=", no
// leading space) and differ even ignoring case: each is then new, and the
// items sorted once are what inserting each in sorted place gives. Otherwise
// setparam is called for each in turn.
void setparamstous(paraliky &l, const std::vector<std::pair<std::string, std::string>> &items);

// The list that appending the names in their order, then trialpha (and
// killdoubles when sansdoubles) give: for an empty list in sort mode 0, the
// names compared through their folded texts, made once (ordered as byte
// strings, they order as the list compares its items).
void remplittrie(lichaky &l, const std::vector<std::string> &noms, bool sansdoubles);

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
