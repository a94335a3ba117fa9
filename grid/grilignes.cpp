// Readers of the older line forms of a grid: a cell line (a cell name and one
// value character) and a raw definition line split into comma fields.
#include <string>

#include "grikybe.h"
#include "hvtexte.h"

namespace {

bool entre(char c, char a, char b) { return c >= a && c <= b; }

// The value of an older value character and whether it marks a given: the
// digits 1 to 9 (7, 8 and 9 standing for 1, 2 and 3) and "J" to "O" are
// givens, "P" to "U" placed values; 0 for anything else.
short valeurancienne(char c, bool *donnee) {
  *donnee = false;
  if (entre(c, '1', '9')) {
    *donnee = true;
    return static_cast<short>((c - '1') % 6 + 1);
  }
  if (entre(c, 'J', 'O')) {
    *donnee = true;
    return static_cast<short>(c - 'I');
  }
  if (entre(c, 'P', 'U')) return static_cast<short>(c - 'O');
  return 0;
}

// The characters of t from i on that satisfy keep, passed over.
template <typename F>
std::string prendtant(const std::string &t, size_t &i, F keep) {
  size_t debut = i;
  while (i < t.size() && keep(t[i])) i++;
  return t.substr(debut, i - debut);
}

}  // namespace

short clagrikybe::valignecase(gstring *text, short mode) const {
  if (!text || !text->adr()) return 0;
  gstring t;
  t.set(text->adr());
  t.ltrim();
  t.rtrim();
  strmaju(t.adr());
  formelongue(&t);
  std::string s = t.adr();
  if (!s.empty() && s[0] == 'X') return 0;
  size_t p = s.find(":A");
  // Without a suffix the name is taken as its first two characters.
  size_t fin = p == std::string::npos ? 2 : p + 3;
  std::string nom = s.substr(0, fin);
  switch (mode) {
    case 1:
    case 2: {
      if (p == std::string::npos || s.size() != fin + 1) return 0;
      bool donnee = false;
      short v = valeurancienne(s[fin], &donnee);
      if (mode == 1) return v;
      return (v > 0 && donnee) ? 1 : 0;
    }
    case 3:
      return numerodelacase(nom.c_str());
    case 4:
      text->set(nom.c_str());
      return 0;
    default:
      return 0;
  }
}

void clagrikybe::decoupebrutca(gstring *text) {
  if (!text || !text->adr()) return;
  std::string t = text->adr();
  for (char &c : t) c = carmaju(c);
  size_t i = 0;
  auto blancs = [&] {
    while (i < t.size() && t[i] == ' ') i++;
  };
  blancs();
  std::string out = "-,";
  if (i < t.size() && t[i] == 'X') {
    out = "X,";
    i++;
    blancs();
  }
  gstring chemin;
  chemin.set(
      prendtant(t, i, [](char c) { return entre(c, 'A', 'F') || entre(c, '1', '9'); }).c_str());
  decompactechemexa(&chemin);
  out.append(chemin.adr()).append(",");
  if (i < t.size()) {
    out +=
        prendtant(t, i, [](char c) { return std::string("VW:ABF").find(c) != std::string::npos; });
    out += ",";
    if (i < t.size() && entre(t[i], 'P', 'U')) out.append(1, t[i++]).append(",");
    if (i < t.size() && entre(t[i], 'J', 'O')) out.append(1, t[i++]).append(",");
    out += t.substr(i);
  }
  text->set(out.c_str());
}
