// gnomdefinor: taking file names apart and rebuilding them, and the free
// functions on paths.
#include "gnomdefinor.h"

#include <cstring>
#include <string>

#include "hvfichier.h"
#include "hvos.h"
#include "hvtexte.h"

// A drive is the text up to and with the first ':', when it fits unite;
// a longer one is no drive and stays with the rest of the path.
static const size_t maxunite = sizeof(gnomdefinor::unite) - 1;

static size_t longueurunite(const char *path) {
  const char *deux = std::strchr(path, ':');
  if (!deux) return 0;
  size_t n = static_cast<size_t>(deux - path) + 1;
  return n <= maxunite ? n : 0;
}

gnomdefinor::gnomdefinor() { unite[0] = 0; }

gnomdefinor::~gnomdefinor() { scratch(); }

void gnomdefinor::clear() {
  unite[0] = 0;
  rep.clear();
  fichier.clear();
  extension.clear();
}

void gnomdefinor::scratch() {
  unite[0] = 0;
  rep.scratch();
  fichier.scratch();
  extension.scratch();
}

void gnomdefinor::setunite(const char *t, size_t n, bool majuscule) {
  if (n > maxunite) n = maxunite;
  for (size_t i = 0; i < n; ++i) unite[i] = majuscule ? carmaju(t[i]) : t[i];
  unite[n] = 0;
}

void gnomdefinor::setcomplet(const char *path) {
  clear();
  gstring copie;
  copie.set(path);
  slashnor(copie.adr());
  const char *reste = copie.adr();
  size_t u = longueurunite(reste);
  setunite(reste, u, true);
  reste += u;
  if (const char *slash = std::strrchr(reste, '/')) {
    rep.set(std::string(reste, static_cast<size_t>(slash - reste) + 1).c_str());
    reste = slash + 1;
  }
  setfichex(reste);
}

// The name is split at its last '.': what stands before, trimmed, is the
// name; what follows, without its leading spaces, the extension.
void gnomdefinor::setfichex(const char *nom) {
  gstring copie;
  copie.set(nom);  // nom may be one of the pieces
  fichier.clear();
  extension.clear();
  char *t = copie.adr();
  if (char *point = std::strrchr(t, '.')) {
    *point = 0;
    const char *apres = sansblancsdeb(point + 1);
    if (*apres) extension.set(".", apres);
  }
  fichier.set(t);
  fichier.ltrim();
  fichier.rtrim();
}

void gnomdefinor::setextension(const char *t) {
  const char *s = sansblancsdeb(t ? t : "");
  if (!*s || *s == '.')
    extension.set(t);
  else
    extension.set(".", t);
}

// An empty folder stays empty: "/" would name the root.
void gnomdefinor::setunirep(const char *dossier) {
  gstring copie;
  copie.set(dossier);
  unite[0] = 0;
  size_t u = longueurunite(copie.adr());
  setunite(copie.adr(), u, false);
  rep.set(copie.adr() + u);
  if (rep.notempty() && lastchar(rep.adr()) != '/') rep.cat("/");
}

void gnomdefinor::setrepactu() {
  gstring d;
  repertactu(d);
  setunirep(d.adr());
}

// Pieces named by the codes, joined as the codes ask: '/' after the drive
// when a folder follows ("UR"), after the folder when a name follows ("RF"),
// '.' after the name when an extension follows ("FX"). The doubled '/' that
// these joins make are removed from the whole text, the doubled '.' only
// where the name meets the extension, so that a folder "../" or a name
// holding ".." keeps its dots.
char *gnomdefinor::givefinom(gstring &out, const char *codes) const {
  std::string lettres;
  for (const char *c = codes; c && *c; ++c)
    if (*c != ' ') lettres += carmaju(*c);
  auto tient = [&lettres](const char *paire) { return lettres.find(paire) != std::string::npos; };
  std::string r;
  for (char c : lettres) {
    if (c == 'U' && unite[0]) {
      r += unite;
      if (tient("UR")) r += '/';
    } else if (c == 'R' && rep.notempty()) {
      r += rep.adr();
      if (tient("RF")) r += '/';
    } else if (c == 'F') {
      if (fichier.adr()) r += fichier.adr();
      if (tient("FX")) r += '.';
    } else if (c == 'X' && extension.notempty()) {
      const char *x = extension.adr();
      if (!r.empty() && r.back() == '.' && x[0] == '.') ++x;
      r += x;
    }
  }
  out.set(r.c_str());
  slashunique(out.adr());
  return out.adr();
}


bool gnomdefinor::ecrifinom(char *buf, size_t size, const char *codes) const {
  gstring g;
  givefinom(g, codes);
  return composermax(buf, size, g.adr());
}

char gnomdefinor::lettredunite() const { return unite[0] ? carmaju(unite[0]) : 0; }

// The candidate name for the number n.
static void candidat(gstring &c, const char *pattern, int n) {
  c.set(pattern);
  if (std::strchr(pattern, '#')) {
    c.replaceone(xdiese, vi(n));
  } else if (const char *point = std::strchr(pattern, '.')) {
    std::string s(pattern, static_cast<size_t>(point - pattern));
    s += vi(n);
    s += point;
    c.set(s.c_str());
  } else {
    c.cat(vi(n));
  }
}

// A candidate without extension is looked for without the '.' that "FX"
// would add, which would name another file outside Windows.
short gnomdefinor::givefitemponom(gstring &out, short first, const char *pattern) {
  out.clear();
  gstring c, path;
  for (int n = first > 1 ? first : 1; n <= 32759; ++n) {
    candidat(c, pattern, n);
    setfichex(c.adr());
    givefinom(path, extension.notempty() ? "URFX" : "URF");
    if (!fichexiste(path.adr())) {
      out.swapwith(path);
      return static_cast<short>(n);
    }
  }
  return 0;
}

short gnomdefinor::givefitemponom(gstring &out, const char *pattern) {
  return givefitemponom(out, 1, pattern);
}

char *nomficourt(gstring &out, const char *path) {
  gstring c;
  c.set(path);
  slashnor(c.adr());
  const char *slash = std::strrchr(c.adr(), '/');
  out.set(slash ? slash + 1 : c.adr());
  return out.adr();
}

// The folder and the name trimmed and joined by '/', '\' rewritten, doubled
// separators removed; the dots are left as they are, since the join adds none.
char *composefi(gstring &out, const char *dossier, const char *nom) {
  gstring d, n;
  d.set(dossier);
  d.ltrim();
  d.rtrim();
  n.set(nom);
  n.ltrim();
  n.rtrim();
  if (d.isempty())
    out.gset(n);
  else
    out.set(d.adr(), "/", n.adr());
  slashnor(out.adr());
  slashunique(out.adr());
  return out.adr();
}

bool composefi(char *buf, size_t size, const char *dossier, const char *nom) {
  gstring g;
  composefi(g, dossier, nom);
  return composermax(buf, size, g.adr());
}

char *heapcomposefi(const char *dossier, const char *nom) {
  gstring g;
  composefi(g, dossier, nom);
  return g.gdup();
}

// Reduces every run of the character c to one, in place.
static void unique(char *t, char c) {
  if (!t) return;
  char *w = t;
  for (const char *r = t; *r; ++r)
    if (!(*r == c && w > t && w[-1] == c)) *w++ = *r;
  *w = 0;
}

void slashunique(char *t) {
  unique(t, '/');
  unique(t, '\\');
}

void pointunique(char *t) { unique(t, '.'); }

char *repertactu(gstring &out) {
  out.set(hvoscurdir().c_str());
  slashnor(out.adr());
  return out.adr();
}
