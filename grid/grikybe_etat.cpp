// The game-state text of a grid: one token per cell ("A" to "F" a digit, "G"
// an empty cell without marks, two octal digits for the marks, low digit
// first), runs of "G" shortened to "K" (GGG) and "H" (GG). The reader also
// queues what it read in the pending list, which the next display
// preparation applies after the level has set the givens.
//
// The text comes from the settings file, which the user may edit: a given
// keeps its digit whatever its token, a token outside the set reads as "G",
// and a mark digit without an octal digit after it makes the whole text
// inconsistent, as more tokens than cells or a letter contradicting a given
// do.
#include <string>

#include "grikybe.h"
#include "grikybe_index.h"
#include "hvtexte.h"

namespace {

// Every occurrence of motif in t becomes the character par, left to right
// without rescanning a replacement.
std::string remplacer(const std::string &t, const char *motif, char par) {
  std::string r;
  size_t n = std::char_traits<char>::length(motif);
  r.reserve(t.size());
  for (size_t i = 0; i < t.size();) {
    if (t.compare(i, n, motif) == 0) {
      r += par;
      i += n;
    } else {
      r += t[i++];
    }
  }
  return r;
}

// Every "GGG" becomes "K", then every "GG" becomes "H".
std::string raccourcir(const std::string &t) {
  return remplacer(remplacer(t, "GGG", 'K'), "GG", 'H');
}

bool estoctal(char c) { return c >= '0' && c <= '7'; }

// A character of a state text as the reader takes it: upper-cased (a to z),
// and "G" when it is no token.
char compris(char c) {
  c = carmaju(c);
  return (c >= 'A' && c <= 'H') || c == 'K' || estoctal(c) ? c : 'G';
}

// The characters of a state text as the reader takes them, "H" and "K"
// expanded into their runs of "G"; 0 at the end.
class lecteuretat {
 public:
  explicit lecteuretat(const char *t) : p(t ? t : "") {}
  char suivant() {
    if (reste > 0) {
      reste--;
      return 'G';
    }
    if (!*p) return 0;
    char c = compris(*p++);
    if (c == 'H' || c == 'K') {
      reste = c == 'H' ? 1 : 2;
      return 'G';
    }
    return c;
  }

 private:
  const char *p;
  int reste = 0;
};

}  // namespace

void clagrikybe::getactudata(short mode, gstring *out) const {
  std::string t;
  if (mode >= 3 && mode <= 6) {
    for (short n = 1; n <= nbcases && n <= rangscases(); n++) {
      const structcase &c = tabcases[n];
      short v = c.valeur;
      int m = c.possuser & 63, m1 = m & 7, m2 = (m - m1) / 8;
      if (v > 0) m1 = m2 = 0;
      if (mode == 3) {
        if (v > 0) {
          t += static_cast<char>(64 + v);
        } else if (m1 + m2 <= 0) {
          t += 'G';
        } else {
          t += vi(m1);
          t += vi(m2);
        }
      } else if (mode == 4) {
        t += vi(m1);
        t += vi(m2);
      } else if (mode == 5) {
        t += vi(v > 0 ? v : 0);
      } else {
        t += vi(m1);
        t += vi(v);
        t += vi(m2);
      }
    }
  }
  out->set(raccourcir(t).c_str());
}

void clagrikybe::setactudatabis(const char *text) {
  fautunetabledescases();
  listepossuval.clear();
  lichaky::accrocheur entrees(listepossuval);
  bool coherent = true;
  lecteuretat lecteur(text);
  gstring entree;
  short k = 0;
  for (char c = lecteur.suivant(); c && coherent; c = lecteur.suivant()) {
    if (k >= nbcases || k >= rangscases()) {
      coherent = false;
      break;
    }
    k++;
    structcase &cas = tabcases[k];
    if (c >= 'A' && c <= 'F') {
      short v = static_cast<short>(c - 64);
      if (!cas.fixe) {
        entrees.padd(entree.setxdiese("v,#,#", k, v));
        cas.valeur = v;
      } else if (v != cas.valeur) {
        coherent = false;
      }
      cas.possuser = 0;
    } else if (estoctal(c)) {
      char c2 = lecteur.suivant();
      if (!estoctal(c2)) {
        coherent = false;
        break;
      }
      short m = static_cast<short>((c2 - '0') * 8 + (c - '0'));
      if (!cas.fixe) cas.valeur = 0;
      cas.possuser = m;
      entrees.padd(entree.setxdiese("p,#,#", k, m));
    } else {  // "G"
      if (!cas.fixe) cas.valeur = 0;
      cas.possuser = 0;
    }
  }
  if (!coherent) {
    retourafixe();
    razallpuser();
    listepossuval.clear();
  }
}

void clagrikybe::etatcompris(gstring &text) {
  for (char *c = text.adr(); c && *c; c++) *c = compris(*c);
}

void clagrikybe::injecterpossuval() {
  while (listepossuval.notempty()) {
    char *entree = listepossuval.pop();
    char *genre = heapdepilumot(entree);
    int32_t n = depilint(entree);
    int32_t x = depilint(entree);
    bool dedans = n >= 1 && n <= nbcases && n <= rangscases();
    if (dedans && strugal(genre, "V")) {
      if (!tabcases[n].fixe) setcaseval(static_cast<short>(n), borne16(x));
    } else if (dedans && strugal(genre, "P")) {
      setvaluposs(static_cast<short>(n), borne16(x));
    }
    deletechaine(genre);
    deletechaine(entree);
  }
}
