// Derived lists of the grid model: the completed base lists, the lattice
// points, the corner-neighbour lines, the neighbouring hexagons, the outline
// and the cells around the grid, and the operations that empty derived data.
#include "grikybe.h"
#include "hvtexte.h"
#include "kycontour.h"
#include "kynoms.h"
#include "kytopo.h"

// Builds the derived lists of the grid on first demand and empties them on request. The hexagon
// list is the source: fautbasexhaustive completes it and derives the cells and partial hexagons,
// and the other fautun and fautdes builders call it before filling their own lists. A flag per
// result makes a repeated call return at once, so an emptying method must lower the flag with the
// list or the next demand finds nothing. Lowering okbase alone does not renew the lists built from
// it; vidertoutsauflikykbe drops them together.
void clagrikybe::fautbasexhaustive() {
  if (okbase) return;
  gstring g;
  for (lichaky::lxnoeud *p = lihexas.head; p; p = p->next) {
    chemieuxcasedec(&g, p->text);
    deletechaine(p->text);
    // The new form is already held in g, so the old name can be freed before the node receives its
    // own heap copy.
    p->text = heapnew(g.adr());
  }
  topocompletecases(&licases, &lihexas);
  nbcases = licases.effectif();
  topoajoutcompartiels(&lihexas, &lipartiels, &licases);
  nbhexcompletes = lihexas.effectif();
  combiendhexas();
  okbase = true;
}

// The partial hexagons stay in their list while qvractif is set and merely count as 0. The sum is
// made in int and capped before narrowing: 32000 complete and 1000 partial hexagons give 32766,
// not a negative short.
void clagrikybe::combiendhexas() {
  nbhexcompletes = lihexas.effectif();
  nbhexpartiels = qvractif ? 0 : lipartiels.effectif();
  int total = nbhexcompletes + nbhexpartiels;
  nbhexas = static_cast<short>(total > 32766 ? 32766 : total);
}

void clagrikybe::fautunelikypoint() {
  if (okpoints) return;
  fautbasexhaustive();
  topocalculipoint(&lipoints, &licases);
  nbpoints = lipoints.effectif();
  okpoints = true;
}

void clagrikybe::fautunelistevoisidouze() {
  if (okdouze) return;
  fautbasexhaustive();
  topofuturvoisidouze(&lidouze, &lidouzeqvr, &licases, &lihexas);
  okdouze = true;
}

void clagrikybe::fautunelisthexavoisins() {
  if (okhexavoisins) return;
  fautbasexhaustive();
  lichaky vide;
  // Under qvractif an empty list stands in for the partial hexagons. The choice is made at build
  // time and holds until the list is emptied.
  topolisthexasvoisins(&lihexavoisins, &lihexas, qvractif ? &vide : &lipartiels);
  okhexavoisins = true;
}

void clagrikybe::fautdeslistesegtour() {
  if (oksegments) return;
  fautbasexhaustive();
  topocontourtritop(&lihexas, &lisegintern, &lisegtour);
  oksegments = true;
}

void clagrikybe::fautdeslistescasautour() {
  if (okautour) return;
  fautbasexhaustive();
  topocasesautourgri(&licasenclos, &licasexter, &licases, &lihexas);
  okautour = true;
}

// The current pointer looks into the storage of tabvoisins, so it has to be set again whenever
// that table is rebuilt. While it is null, interdidouze and interditrois exclude nothing.
void clagrikybe::qvrfixetables(const char *) {
  tabvoisinscour = oktabvoisins && !tabvoisins.empty() ? tabvoisins.data() : nullptr;
}

bool clagrikybe::qvrcontexte() {
  bool avant = qvractif;
  // The mode changes first because combiendhexas reads it to decide whether partial hexagons
  // count.
  qvractif = qvrdemande;
  topotravenqvr = qvractif;
  combiendhexas();
  qvrfixetables("qvrcontexte");
  return avant != qvractif;
}

void clagrikybe::videlikytri() {
  licases.clear();
  nbcases = 0;
  okbase = false;
}

void clagrikybe::videlikypoint() {
  lipoints.clear();
  nbpoints = 0;
  okpoints = false;
}

void clagrikybe::videlikypartie() {
  lipartiels.clear();
  nbhexpartiels = 0;
}

void clagrikybe::videlistecavoisines() {
  lidouze.clear();
  lidouzeqvr.clear();
  okdouze = false;
}

void clagrikybe::videlisthexavoisins() {
  lihexavoisins.clear();
  okhexavoisins = false;
}

void clagrikybe::videlivalcafixes() {
  valfixes.clear();
  avalfixes = false;
  okvalfixes = false;
}

void clagrikybe::videlisegmentour() {
  lisegintern.clear();
  lisegtour.clear();
  oksegments = false;
}

void clagrikybe::videlicasesautour() {
  licasenclos.clear();
  licasexter.clear();
  okautour = false;
}

// The hexagon list survives while okbase falls through videlikytri, so the next fautbasexhaustive
// derives everything again from the same hexagons.
void clagrikybe::vidertoutsauflikykbe() {
  killtabloppodemi();
  killtablevoisiquinze();
  killtabledescases();
  killtabledeshexas();
  killtabledeuxoppo();
  killtablevoisiquinze();
  killtablintersec();
  videlisthexavoisins();
  videtablecasesdeshexas();
  videtablepossibles();
  videvalcasentables();
  videlicasesautour();
  videlisegmentour();
  videlistecavoisines();
  videlisthexavoisins();
  videlivalcafixes();
  videlikypartie();
  videlikypoint();
  videlikytri();
  killtabnuka();
  okcentres = okcaseshexas = oktroisoppo = false;
}

void clagrikybe::videlikykbetotale() {
  vidertoutsauflikykbe();
  lihexas.clear();
  nbhexas = 0;
  nbhexcompletes = 0;
  okbase = false;
}

// A lower kind empties more: 4 drops the tables and the two neighbour lists, 3 adds the points,
// outline, surroundings and givens, 2 adds the cells and partial hexagons, and 1 the hexagons
// themselves. Any other kind does nothing.
void clagrikybe::viderlistables(short kind) {
  if (kind < 1 || kind > 4) return;
  if (kind == 1) {
    lihexas.clear();
    nbhexas = 0;
    nbhexcompletes = 0;
  }
  if (kind <= 2) {
    videlikytri();
    videlikypoint();
    videlikypartie();
  }
  // The tables.
  killtabledescases();
  killtabledeshexas();
  killtabledeuxoppo();
  killtablevoisiquinze();
  killtablintersec();
  killtabloppodemi();
  supprimecoordentableaux();
  videlistecavoisines();
  videlisthexavoisins();
  videtablecasesdeshexas();
  videtroiscasoppo();
  if (kind <= 3) {
    // The other lists.
    videlicasesautour();
    videlisegmentour();
    videlivalcafixes();
    videlikypoint();
    videvalcasentables();
  }
}

// The list and the table are walked in step, the first name matching entry 1. A given of 4 with
// pourcent 50 is stored under its cell name as "4,50". Both flags rise even when no cell is fixed.
void clagrikybe::listefixesfromtable() {
  valfixes.clear();
  short n = 0;
  for (lichaky::lxnoeud *p = licases.head; p && n < rangscases(); p = p->next) {
    n++;
    const structcase &c = tabcases[n];
    if (!c.fixe) continue;
    gstring v;
    v.set(vi(c.valfixe), ",");
    v.cat(vi(c.pourcent));
    valfixes.setparam(p->text, v.adr());
  }
  okvalfixes = true;
  avalfixes = true;
}
