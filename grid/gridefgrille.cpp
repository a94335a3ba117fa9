// A grid model built from its definition lines, and definition lines rebuilt
// from a grid.
#include <string>

#include "gridefiligne.h"
#include "grikybe.h"
#include "grikybe_index.h"
#include "hvtexte.h"

namespace {

// The trace hook of the definition loader: tracing is off.
void tracedefinition(const char *) {}

// t begins with p, letters a to z compared without regard to case.
bool commenceu(const char *t, const char *p) {
  for (; *p; t++, p++)
    if (!*t || carmaju(*t) != carmaju(*p)) return false;
  return true;
}

}  // namespace

void clagrikybe::setfromgrivecdef(lichaky *lines) {
  videlikykbetotale();
  clagridefiligne ligne;
  gstring nom, valeur;
  lichakyfin finhexas(lihexas), fincases(licases);
  for (const lichaky::lxnoeud *p = lines ? lines->head : nullptr; p; p = p->next) {
    ligne.setfromlignecond(p->text);
    // The two parts of a line are handled independently: one with both the X and a cell part adds
    // a name to each list.
    if (ligne.esthexa) {
      ligne.givelikyhex(&nom);
      finhexas.padd(nom.adr());
    }
    if (!ligne.estcase) continue;
    ligne.givelikycase(&nom);
    fincases.padd(nom.adr());
    // The reader gives 1 to 6, or 0 for no value. A line ending in WSK%60 has 'S' - 'O' = 4 and is
    // stored as "4,60".
    if (ligne.valeur != 0) {
      valeur.set(vi(ligne.valeur), ",");
      valeur.cat(vi(ligne.pourcent));
      valfixes.setparam(nom.adr(), valeur.adr());
      avalfixes = true;
    }
  }
  licases.trikilldoubles();
  lihexas.trikilldoubles();
  fautbasexhaustive();
  tracedefinition("(fin setfromgrivecdef)");
}

void clagrikybe::recreegrivecdef(lichaky *) {
  lichaky temp;
  clagridefiligne ligne;
  gstring texte;
  short n = 0;
  for (const lichaky::lxnoeud *p = licases.head; p && n < rangscases(); p = p->next) {
    // n counts along with the list, so tabcases, used from 1, must hold the cells in the order of
    // licases.
    n++;
    const structcase &c = tabcases[n];
    short v = c.valeur > 0 ? c.valeur : (c.valfixe > 0 ? c.valfixe : 0);
    if (v <= 0) continue;
    ligne.clear();
    ligne.estcase = true;
    ligne.aplat = triaplat(p->text);
    ligne.setchemin(p->text);
    ligne.valeur = v;
    ligne.lettrefixe = c.fixe;
    // A fixed cell adds 1 and a placed value 2, so both give 3, written as 'M'. A value taken from
    // valfixe alone leaves the 2 out, and veclitotableaux then reads it back into valfixe without
    // placing it.
    ligne.code = static_cast<short>((c.fixe ? 1 : 0) + (c.valeur > 0 ? 2 : 0));
    ligne.pourcent = c.pourcent;
    ligne.givelignecourt(&texte);
    temp.padd(texte.adr());
  }
  short h = 0;
  for (const lichaky::lxnoeud *p = lihexas.head; p && h < nbhexcompletes; p = p->next) {
    h++;
    ligne.clear();
    ligne.esthexa = true;
    ligne.setchemin(p->text);
    ligne.givelignecourt(&texte);
    temp.padd(texte.adr());
  }
  regroupeleshexas(&temp);
  lidefinition.clear();
  lidefinition.mergeclean(temp);
}

void clagrikybe::tabloversliste() {
  lichaky temp;
  recreegrivecdef(&temp);
}

void clagrikybe::regroupeleshexas(lichaky *lines) {
  clagridefiligne hexa, cellule;
  gstring t, texte;
  // Runs from the end up, so that removing line a shifts only lines already visited.
  for (short a = lines->effectif(); a >= 1; a--) {
    hexa.setfromlignecond(lines->adr(a));
    if (!hexa.hexaseul()) continue;
    t.set(lines->adr(a));
    t.ltrim();
    if (carmaju(t.adr()[0]) == 'X') t.set(t.adr() + 1);
    t.ltrim();
    t.rtrim();
    for (short j = 1; j <= lines->effectif(); j++) {
      const char *lj = lines->adr(j);
      if (!commenceu(sansblancsdeb(lj), t.adr())) continue;
      cellule.setfromlignecond(lj);
      if (!cellule.estcase || !strugal(cellule.texte.adr(), hexa.texte.adr())) continue;
      cellule.esthexa = true;
      cellule.givelignecourt(&texte);
      // The cell line takes the X and the hexagon's own line goes: "XA2" and "A2WSK" become one
      // line. Only the first cell line with that path is marked.
      lines->modif(j, texte.adr());
      lines->kill(a);
      break;
    }
  }
  lines->trialpha();
}

void clagrikybe::veclitotableaux(short mode) {
  // Mode 16 enters the hexagons and cells; mode 17 has to come after it, as it looks each cell up
  // by number and skips those not found.
  if (mode != 16 && mode != 17) return;
  clagridefiligne ligne;
  gstring nom;
  for (const lichaky::lxnoeud *p = lidefinition.head; p; p = p->next) {
    ligne.setfromlignecond(p->text);
    if (mode == 16 && ligne.esthexa) {
      ligne.givelikyhex(&nom);
      rangehexago(nom.adr());
    }
    if (!ligne.estcase) continue;
    ligne.givelikycase(&nom);
    if (mode == 16) {
      licases.pinsertone(nom.adr());
      nbcases = licases.effectif();
      continue;
    }
    short n = numerodelacase(nom.adr());
    structcase *c = n > 0 ? lacase(n) : nullptr;
    if (!c) continue;
    // A data line that ends before its state character has a code of 0 - 'J' = -74: neither test
    // passes, yet valfixe still takes the value.
    if (ligne.code > 1) c->valeur = ligne.valeur;
    if (ligne.code > 0 && ligne.code % 2 == 1) c->fixe = true;
    c->pourcent = ligne.pourcent;
    c->valfixe = ligne.valeur;
  }
}
