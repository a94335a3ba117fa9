// Editing the shape of a grid: hexagons added, removed and moved, the whole
// grid shifted, turned or mirrored, its origin moved, and the placed values
// stored as its definition. Every change of the hexagon list throws the
// derived data away; the on-demand builders make them again from the list.
#include <cstring>
#include <string>

#include "grikybe.h"
#include "grikybe_index.h"
#include "hvtexte.h"
#include "kynoms.h"
#include "kytopo.h"

namespace {

// A name under one of the whole-grid transformations, in canonical expanded
// form.
void transforme(short mode, const char *path, const char *name, gstring *out) {
  // Only mode 21 uses path. The turns and mirrors work in place on the copy in out, and a mode not
  // listed leaves the name merely normalised.
  if (mode == 21) {
    kydecalage(out, name, path);
  } else {
    out->set(name);
    switch (mode) {
      case 22:
        kyrotacentquatrevingt(out->adr());
        break;
      case 24:
        kyrotagausoixante(out->adr());
        break;
      case 25:
        kysymethoriz(out->adr());
        break;
      case 26:
        kysymetverti(out->adr());
        break;
      default:
        break;
    }
  }
  chemieuxcasedec(out);
}

// The items of a code=value list with their codes passed through fn, in a
// new code=value list.
template <typename F>
void recodevaleurs(const paraliky &source, paraliky *out, F fn) {
  gstring code;
  for (const lichaky::lxnoeud *p = source.head; p; p = p->next) {
    // An item without an equals sign is taken whole as the code and gets an empty value.
    const char *egal = std::strchr(p->text, '=');
    const char *t = p->text;
    std::string avant(t, egal ? static_cast<size_t>(egal - t) : std::strlen(t));
    fn(avant.c_str(), &code);
    out->setparam(code.adr(), egal ? egal + 1 : "");
  }
}

}  // namespace

void clagrikybe::nomhexanormal(gstring *out, const char *name) {
  gstring t;
  t.set(name);
  strmaju(t.adr());
  // geomain serves as the work path here, so the path it held is replaced.
  geomain.setchemin(t.adr());
  geomain.givedecompacte(out);
}

short clagrikybe::yatilunhexa(const char *name) {
  if (!name || !*name) return 0;
  gstring nom;
  nomhexanormal(&nom, name);
  return numerodelhexanor(nom.adr());
}

void clagrikybe::ajoutunhexa(const char *name) {
  // Names are compared exactly, so the caller has to pass the normal form, as creatoukillhexa
  // does. A duplicate returns early and leaves the derived data alone.
  if (!name || lihexas.trouvexact(name) > 0) return;
  lihexas.padd(name);
  lihexas.trialpha();
  vidertoutsauflikykbe();
}

void clagrikybe::supprimunhexa(const char *name) {
  short k = name ? lihexas.trouvexact(name) : 0;
  if (k <= 0) return;
  lihexas.kill(k);
  vidertoutsauflikykbe();
}

void clagrikybe::modifunhexa(short n, const char *path) {
  const char *ancien = n >= 1 ? lihexas.adr(n) : nullptr;
  if (!ancien) return;
  gstring nom;
  // Two paths joined lead along the first and then the second, so this is the old place moved by
  // path.
  nom.set(ancien, path);
  chemieuxcasedec(&nom);
  lihexas.modif(n, nom.adr());
  // Sorting can renumber the hexagons: n may stand for another one afterwards.
  lihexas.trialpha();
  vidertoutsauflikykbe();
}

void clagrikybe::supprimetroishexas(short n) {
  const char *cellule = n >= 1 ? licases.adr(n) : nullptr;
  if (!cellule) return;
  gstring coins;
  topogivetroispointscase(&coins, cellule);
  parchamptrim(coins.adr(), [&](const char *centre) {
    // Looked up afresh for each centre, since a removal shifts the numbers after it; a centre not
    // in the list is passed over.
    short k = lihexas.trouvexact(centre);
    if (k > 0) lihexas.kill(k);
  });
  vidertoutsauflikykbe();
}

void clagrikybe::rangetoushexas() {
  okautour = false;
  for (const lichaky::lxnoeud *p = lihexas.head; p; p = p->next) rangehexago(p->text);
}

void clagrikybe::creatoukillhexa(short mode, const char *name) {
  if (!name || !*name) return;
  gstring nom;
  nomhexanormal(&nom, name);
  short k = numerodelhexanor(nom.adr());
  okautour = false;
  switch (mode) {
    case 2:
      if (k != 0) break;
      vidertoutsauflikykbe();
      ajoutunhexa(nom.adr());
      rangetoushexas();
      break;
    case 8:
      // Modes 8 and 9 act only from number 2 on: 0 is an unknown name, and hexagon 1 is kept.
      if (k > 1) supprimunhexa(nom.adr());
      break;
    case 9:
      if (k <= 1) break;
      supprimunhexa(nom.adr());
      rangetoushexas();
      break;
    case 18:
      rangetoushexas();
      break;
    default:
      break;
  }
}

void clagrikybe::transfogrille(short mode, const char *path) {
  // The loop below stops at nbhexcompletes, so the base is brought up to date first.
  fautbasexhaustive();
  gstring nom;
  short n = 0;
  for (lichaky::lxnoeud *p = lihexas.head; p && n < nbhexcompletes; p = p->next, n++) {
    transforme(mode, path, p->text, &nom);
    deletechaine(p->text);
    p->text = heapnew(nom.adr());
  }
  lihexas.trialpha();
  paraliky nouvelles;
  // Recoded before the clearing and merged after it, so the values live through it in nouvelles
  // whatever happens to valfixes.
  recodevaleurs(valfixes, &nouvelles,
                [&](const char *code, gstring *out) { transforme(mode, path, code, out); });
  vidertoutsauflikykbe();
  valfixes.mergeclean(nouvelles);
  avalfixes = true;
}

void clagrikybe::changepointdepartgrille(const char *path) {
  gstring retour;
  // The path turned by 180 degrees is the way from the new origin back to the old one. Put before
  // a name, it gives the place as seen from the new origin: for the hexagon at path itself it goes
  // back and out again, ending where it began.
  retour.set(path);
  kyrotacentquatrevingt(retour.adr());
  gstring nom;
  for (lichaky::lxnoeud *p = lihexas.head; p; p = p->next) {
    nom.set(retour.adr(), p->text);
    chemieuxcasedec(&nom);
    deletechaine(p->text);
    p->text = heapnew(nom.adr());
  }
  paraliky nouvelles;
  recodevaleurs(valfixes, &nouvelles, [&](const char *code, gstring *out) {
    // Putting the way back in front leaves a cell's suffix at the end of its code.
    out->set(retour.adr(), code);
    chemieuxcasedec(out);
  });
  modifdelalikykbe();
  if (nouvelles.isempty()) return;
  videvalcasentables();
  valfixes.mergeclean(nouvelles);
  valfixes.trikilldoubles();
  avalfixes = true;
}

void clagrikybe::raznidef() {
  // valeur and fixe are left alone, so a memodef call afterwards stores the placed values afresh.
  for (short n = 1; n <= rangscases(); n++) {
    tabcases[n].pourcent = 0;
    tabcases[n].valfixe = 0;
  }
}

void clagrikybe::memodef(short p) {
  for (short n = 1; n <= rangscases(); n++) {
    structcase &c = tabcases[n];
    // A cell that already has a valfixe keeps its percentage: after memodef(60) and then
    // memodef(80), only values placed in between get 80.
    if (c.valeur <= 0 || c.valfixe != 0) continue;
    c.pourcent = p;
    c.valfixe = c.valeur;
  }
}
