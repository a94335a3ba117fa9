#include "gridefiligne.h"

#include <string>

#include "grikybe_index.h"
#include "hvtexte.h"

namespace {

// Removes the spaces at the front of t from position i on.
void sautblancs(const std::string &t, size_t &i) {
  while (i < t.size() && t[i] == ' ') i++;
}

// After spaces, t continues with s: then s and the spaces after it are
// passed over and true is returned; otherwise i is left where it was.
bool prend(const std::string &t, size_t &i, const char *s) {
  size_t j = i;
  sautblancs(t, j);
  size_t n = std::char_traits<char>::length(s);
  if (t.compare(j, n, s) != 0) return false;
  i = j + n;
  sautblancs(t, i);
  return true;
}

bool estdechemin(char c) { return (c >= 'A' && c <= 'F') || (c >= '0' && c <= '9'); }

}  // namespace

clagridefiligne::clagridefiligne() { clear(); }

clagridefiligne::~clagridefiligne() { scratch(); }

void clagridefiligne::clear() {
  texte.clear();
  esthexa = estcase = lettrefixe = aplat = false;
  valeur = pourcent = code = 0;
}

void clagridefiligne::scratch() {
  clear();
  texte.scratch();
  clakychemin::scratch();
}

void clagridefiligne::setfromlignecond(const char *line) {
  clear();
  std::string t(line ? line : "");
  for (char &c : t) c = carmaju(c);
  size_t i = 0;
  size_t j = 0;
  sautblancs(t, j);
  if (j < t.size() && t[j] == 'X') {
    esthexa = true;
    i = j + 1;
    sautblancs(t, i);
  }
  size_t debut = i;
  while (i < t.size() && estdechemin(t[i])) i++;
  texte.set(t.substr(debut, i - debut).c_str());
  setchemin(texte.adr());
  bool donnees = false;
  if (prend(t, i, "W")) {
    estcase = aplat = donnees = true;
  } else if (prend(t, i, "V")) {
    estcase = donnees = true;
  } else if (prend(t, i, ":AB")) {
    estcase = aplat = true;
  } else if (prend(t, i, ":AF")) {
    estcase = true;
  }
  if (!donnees) return;
  if (i < t.size()) {
    unsigned char c = static_cast<unsigned char>(t[i++]);
    if (c >= 'J' && c <= 'O') {
      valeur = static_cast<short>(c - 'I');
      lettrefixe = true;
    } else if (c >= 'P' && c <= 'U') {
      valeur = static_cast<short>(c - 'O');
    }
  }
  unsigned char etat = i < t.size() ? static_cast<unsigned char>(t[i++]) : 0;
  code = static_cast<short>(etat - 'J');
  if (prend(t, i, "%")) {
    std::string reste = t.substr(i);
    pourcent = borne16(depilint(&reste[0]));
  }
}

void clagridefiligne::givelikyhex(gstring *out) {
  out->set("");
  if (esthexa) givedecompacte(out);
}

void clagridefiligne::givelikycase(gstring *out) {
  out->set("");
  if (!estcase) return;
  givedecompacte(out);
  out->cat(aplat ? ":AB" : ":AF");
}

char *clagridefiligne::compactechem() {
  givecompacte(&texte);
  return texte.adr();
}

char *clagridefiligne::decompactechem() {
  givedecompacte(&texte);
  return texte.adr();
}

// A cell without a value is written in its ":AB"/":AF" form: the data form
// has no letter for "no value" (the letter before "P" reads back as 6).
void clagridefiligne::givelignecourt(gstring *out) {
  out->set(esthexa ? "X" : "");
  out->cat(compactechem());
  if (!estcase) return;
  if (valeur < 1 || valeur > 6) {
    out->cat(aplat ? ":AB" : ":AF");
    return;
  }
  char lettres[3] = {static_cast<char>('O' + valeur), static_cast<char>('J' + code), 0};
  out->cat(aplat ? "W" : "V", lettres);
  if (pourcent >= 50) out->cat("%", vi(pourcent));
}

void clagridefiligne::majlicha(lichaky *list, short k) {
  gstring g;
  givelignecourt(&g);
  list->modif(k, g.adr());
}
