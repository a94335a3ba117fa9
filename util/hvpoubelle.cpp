// Rolling backup copies.
#include "hvpoubelle.h"

#include <cstring>
#include <string>

#include "hvdate.h"
#include "hvfichier.h"
#include "hvos.h"
#include "hvtexte.h"

// The pattern with its first '#' replaced by x.
static void generation(gstring &out, const char *pattern, const char *x) {
  out.set(pattern);
  out.replaceone(xdiese, x);
}

// Copies generation g - 1 (the source for g = 1) over generation g, from the
// oldest down to 2; generation 1 is left to the caller.
static void decale(const char *pattern, int32_t n) {
  gstring ancien, nouveau;
  for (int32_t g = n; g >= 2; --g) {
    generation(ancien, pattern, vi(g - 1));
    generation(nouveau, pattern, vi(g));
    recopier(ancien.adr(), nouveau.adr());
  }
}

void poubelle(const char *source, int32_t n, const char *pattern) {
  if (!source || !pattern || !std::strchr(pattern, '#') || !fichexiste(source)) return;
  if (n > 99999) n = 99999;
  if (n < 1) return;
  decale(pattern, n);
  gstring premier;
  generation(premier, pattern, "1");
  recopier(source, premier.adr());
}

clapoubelle::clapoubelle() : generations(5), periode(0), fait(false), datee(false) { clear(); }

clapoubelle::clapoubelle(int16_t n) : generations(n), periode(0), fait(false), datee(false) {
  clear();
}

clapoubelle::~clapoubelle() {
  clear();
  generations = 0;
}

void clapoubelle::clear() {
  gnomdefinor::clear();
  source.clear();
  periode = 0;
  fait = false;
  datee = false;
}

void clapoubelle::setfin(const char *path) {
  source.set(path);
  fait = false;
}

void clapoubelle::setfout(const char *pattern) {
  setcomplet(pattern);
  fait = false;
}

void clapoubelle::setfoutfromthis(const char *path) {
  setcomplet(path);
  gstring nom;
  nom.set("PB-", fichier.adr(), "-x#");
  fichier.gset(nom);
  fait = false;
}

void clapoubelle::setniv(int16_t n) {
  generations = n;
  fait = false;
}

// Generation 1 through the work file "Ptempo.TXT" of its folder: the dating
// line, then the source's lines. A source that is the work file itself is
// copied plainly, since writing the work file would empty it.
static void premieredatee(const char *source, const char *cible) {
  gstring tempo, nom;
  gnomdefinor g;
  g.setcomplet(cible);
  g.setfichex("Ptempo.TXT");
  g.givefinom(tempo, "URFX");
  if (hvossamefile(source, tempo.adr())) {
    recopier(source, cible);
    return;
  }
  nomficourt(nom, source);
  gstring ligne;
  ligne.set("//:SAUVEG-(", nom.adr(), ")-le-");
  ligne.cat(sysjour, "-", sysheure);
  FILE *f;
  openout(f, tempo.adr());
  if (!f) return;
  ligne.write(f);
  std::fclose(f);
  recopalafin(source, tempo.adr(), 0);
  recopier(tempo.adr(), cible);
}

void clapoubelle::go() {
  if (!fichexiste(source.adr())) return;
  recupheure();
  gstring pattern, premier;
  givefinom(pattern, "URFX");
  if (generations >= 1) {
    decale(pattern.adr(), generations);
    generation(premier, pattern.adr(), "1");
    if (datee)
      premieredatee(source.adr(), premier.adr());
    else
      recopier(source.adr(), premier.adr());
  }
  fait = true;
  copieperiode(pattern.adr());
}

// yymmd0 for ten-day periods, yymm for months, from sysjour.
void clapoubelle::copieperiode(const char *pattern) {
  if (periode != 1 && periode != 2) return;
  std::string x = "d";
  x += std::string(sysjour + 2, periode == 1 ? 5 : 4);
  if (periode == 1) x += '0';
  gstring copie;
  generation(copie, pattern, x.c_str());
  recopier(source.adr(), copie.adr());
}

bool clapoubelle::uniquego() {
  if (fait) return false;
  go();
  return true;
}
