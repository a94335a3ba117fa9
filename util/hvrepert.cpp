// Folders: attribute tests, name patterns, the enumeration of the entries
// matching a search path, existence and creation of folders.
#include "hvrepert.h"

#include <cstring>
#include <string>

#include "hvos.h"
#include "hvtexte.h"

bool isfichreadonly(uint16_t a) { return (a & 1) != 0; }
bool isfichiercache(uint16_t a) { return (a & 2) != 0; }
bool isfichiersysteme(uint16_t a) { return (a & 4) != 0; }
bool isfichiervolumid(uint16_t a) { return (a & 8) != 0; }
bool isfichsubdir(uint16_t a) { return (a & 16) != 0; }
bool isficharchive(uint16_t a) { return (a & 32) != 0; }

hvfiquete::hvfiquete() : dossier(nullptr) {}

hvfiquete::~hvfiquete() { fermer(); }

void hvfiquete::fermer() {
  hvosdirferme(dossier);
  dossier = nullptr;
}

// '*' and '?' matched with one step back to the last '*' on a mismatch, so
// that a long name never costs more than its length times the pattern's.
static bool correspond(const char *m, const char *n) {
  const char *etoile = nullptr, *reprise = nullptr;
  while (*n) {
    if (*m == '*') {
      etoile = m++;
      reprise = n;
    } else if (*m && (*m == '?' || carmaju(*m) == carmaju(*n))) {
      ++m;
      ++n;
    } else if (etoile) {
      m = etoile + 1;
      n = ++reprise;
    } else {
      return false;
    }
  }
  while (*m == '*') ++m;
  return *m == 0;
}

bool motifcorrespond(const char *motif, const char *nom) {
  if (!motif || !nom || !*nom) return false;
  if (correspond(motif, nom)) return true;
  size_t lg = std::strlen(motif);
  if (lg < 2 || std::strcmp(motif + lg - 2, ".*") != 0 || std::strchr(nom, '.')) return false;
  return correspond(std::string(motif, lg - 2).c_str(), nom);
}

// The folder part of a search path (up to and with its last separator or
// drive colon) and its last component, the name pattern.
static void coupechemin(const char *path, std::string &dossier, std::string &motif) {
  std::string p = path ? path : "";
  size_t k = p.find_last_of("/\\:");
  dossier = k == std::string::npos ? std::string() : p.substr(0, k + 1);
  motif = k == std::string::npos ? p : p.substr(k + 1);
}

static void remplitentree(hvfindata &e, const hvosentree &x) {
  e.attrib = x.attributs;
  e.time_write = x.ecriture;
  e.size = x.taille;
  std::memcpy(e.name, x.nom.c_str(), x.nom.size() + 1);
}

bool fisuivant(bool &first, const char *pattern, hvfiquete &handle, hvfindata &entry) {
  if (first) {
    first = false;
    handle.fermer();
    std::string dossier, motif;
    coupechemin(pattern, dossier, motif);
    handle.motif.set(motif.c_str());
    handle.dossier = hvosdirouvre(dossier.c_str());
  }
  hvosentree x;
  while (handle.dossier && hvosdirsuivant(handle.dossier, x)) {
    if (x.nom.size() >= sizeof entry.name) continue;
    if (!motifcorrespond(handle.motif.adr(), x.nom.c_str())) continue;
    remplitentree(entry, x);
    return false;
  }
  handle.fermer();
  return true;
}

static bool amotif(const char *path) {
  std::string dossier, motif;
  coupechemin(path, dossier, motif);
  return motif.find_first_of("*?") != std::string::npos;
}

bool repertexiste(const char *path) {
  if (!path || !*path) return false;
  if (!amotif(path)) return hvosattributs(path) >= 0;
  bool first = true;
  hvfiquete h;
  hvfindata e;
  return !fisuivant(first, path, h, e);
}

bool repertexiste(const char *dossier, const char *nom) {
  gstring p;
  composefi(p, dossier, nom);
  return repertexiste(p.adr());
}

// A name holding a pattern character is no folder name on any system.
bool crearepabsent(const char *path) {
  if (!path || !*path || std::strpbrk(path, "*?")) return false;
  if (repertexiste(path)) return false;
  return hvosmkdir(path);
}
