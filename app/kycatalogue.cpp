#include "kycatalogue.h"

#include "hvcompare.h"
#include "hvcrypt.h"
#include "hvnombre.h"
#include "kybetextes.h"
#include "kychrono.h"
#include "kyetat.h"
#include "kygrilles.h"
#include "kyhistoire.h"
#include "kyjeu.h"
#include "kymessages.h"
#include "kypage.h"
#include "kyreglages.h"
#include "kyseams.h"
#include "kytaille.h"

lichaky ligridef;
short nigridef = 0;
// On Windows the start-up window's code (fendemarrage_win32.cpp) defines it.
gstring nomdegrinu;
short grafficher = 6;
short hexadernier = 0;
short hexavantder = 0;
short hexantepen = 0;

const kygrilledonnee *const kycatalogue = kygrilles;
const short kycatalnombre = short(sizeof kygrilles / sizeof kygrilles[0]);
kychargeur kycharge = {};

namespace {

constexpr short numerodemo = 111;
constexpr short grillesjouables = 5;

// The catalogue entry of name, letter case aside and whole text equal; null
// when none.
const kygrilledonnee *trouvegrille(const char *name) {
  if (!name) return nullptr;
  for (short k = 0; k < kycatalnombre; k++)
    if (strugal(name, kycatalogue[k].nom)) return &kycatalogue[k];
  return nullptr;
}

// Field n (from 1) of the playable list; empty when there is none.
void nomjouable(gstring &out, short n) {
  out.clear();
  if (n < 1) return;
  gstring reste;
  reste.set(nomdegrinu.adr());
  for (short k = 1; k <= n; k++) {
    if (reste.isempty()) {
      out.clear();
      return;
    }
    out.depilefrom(reste.adr());
  }
}

}  // namespace

namespace {

// The items of one line appended through fin.
void itemsde(const char *line, lichaky::accrocheur &fin) {
  gstring reste, champ, note, item;
  reste.set(line);
  note.clear();
  while (reste.notempty()) {
    champ.depilefrom(reste.adr());
    if (champ.adr()[0] == '%') {
      if (champ.uqual("%0"))
        note.clear();
      else
        note.set(champ.adr());
    } else if (champ.adr()[0] != '#') {
      fin.padd(item.set(champ.adr(), note.adr()));
    }
  }
}

}  // namespace

void itemsdeligne(const char *line, lichaky &items) {
  lichaky::accrocheur fin(items);
  itemsde(line, fin);
}

void itemsdelignes(const lichaky &lines, lichaky &items) {
  lichaky::accrocheur fin(items);
  for (const lichaky::lxnoeud *l = lines.head; l; l = l->next) itemsde(l->text, fin);
}

bool grilledef(const char *name) {
  demonumero = numerodemo;
  grinombre = grillesjouables;
  const kygrilledonnee *g = trouvegrille(name);
  if (!g) return false;
  for (short k = 0; k < g->nblignes; k++) ligridef.padd(decrypkybe(g->lignes[k]));
  nigridef = g->niveau;
  return true;
}

void nomgrinit() { nomdegrinu.set(decrypkybe(kyc_nomdegrinu)); }

void grilleload(short page, const char *name) {
  ligridef.clear();
  nigridef = 0;
  grafficher = 6;
  if (grilledef(name) && page >= 0 && page < nbgrilleram) {
    clagripage &g = grilleram[page];
    g.liitems.clear();
    g.setnom(name);
    itemsdelignes(ligridef, g.liitems);
    g.metgrillenhexa();
    if (nigridef > 0) g.setnidem(nigridef);
    g.fautunetabledescases();
    g.fautunetablevoisiquinze();
    g.ajustepossicase();
  }
  ligridef.clear();
}

bool grillecharger(void *, short n, const char *name, bool ask) {
  sablierdeb();
  gstring nom;
  nom.set(name ? name : "");
  if (nom.isempty()) nomjouable(nom, n);
  bool oui = true;
  if (ask) {
    chronomactiver(0);
    gstring question;
    createmsg(&question, n == grillenjeu ? msgrecharger : msgcharger, vi(n), nullptr);
    oui = chronoboite(kyboiteouinon, question.adr(), kyboitequestion);
  }
  // A name that is no catalogue grid loads nothing and leaves the game as it was.
  bool charge = oui && trouvegrille(nom.adr());
  if (charge) {
    setmode(4);
    if (kycharge.montredemarrage) {
      short x, y;
      placedemarrage(x, y);
      kycharge.montredemarrage(x, y);
    }
    if (kycharge.killfenetrefond) kycharge.killfenetrefond();
    grilleload(0, nom.adr());
    grillenjeu = n;
    affichronocourt();
    posiregok = false;
    hexadernier = hexavantder = hexantepen = 0;
    // The level is applied before the saved state, so that a state that
    // contradicts a given is found and the grid returns to its givens.
    grilleram[0].fautappliquerniveau();
    gstring etat;
    grilluserfromram(etat, n);
    grilleram[0].setactudatabis(etat.adr());
    boutondefaire.clear();
  }
  ptgriactu->setmodaffi(grafficher);
  chronomactiver(1);
  sablierfin();
  return charge;
}

short existensimu(const char *name) {
  for (short k = 1; k < nbgrilleram; k++)
    if (grilleram[k].nomgri.uqual(name ? name : "")) return k;
  return 0;
}

short librensimu() {
  for (short k = 1; k < nbgrilleram; k++)
    if (grilleram[k].nomgri.isempty()) return k;
  return 0;
}
