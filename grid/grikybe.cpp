// Lifecycle, settings and record accessors of the grid model.
#include "grikybe.h"

#include "grikybe_index.h"
#include "hvtexte.h"
#include "kymasques.h"

// Keeps the grid model's settings, sizes and per-cell records consistent as a grid is made,
// resized and emptied. The constructor and the destructor both go through clear, and each change
// of angle or pixel size ends in geretaille, which rebuilds the geometry and drops the stored
// positions. Record access goes through lacase and lehexa, which test a validity flag and the row
// range first. When the tables are rebuilt, tableauxredim frees, creates and then blanks them in
// that order, since tableauxinit does nothing without a hexagon table.
char interdimini = 0;
lichaky listepossuval;
shortabunedim shortruc;

clagrikybe::clagrikybe() {
  kymasquesprets();
  clear('C');
  niveaudemande = 6;
  niveaueffectif = 6;
}

clagrikybe::~clagrikybe() { clear('N'); }

// Mode 'C' forgets the tables of a model just constructed; every other mode
// empties all derived data and the lists (as 'N'). Both then reset the
// settings to their defaults.
void clagrikybe::clear(char mode) {
  if (mode == 'C') {
    // The levels go back to 6 only in this branch; for another mode this method does not set them
    // itself.
    tabvoisinscour = nullptr;
    taboppocour = nullptr;
    okcaseshexas = okcentres = okautour = oksegments = okdouze = okhexavoisins = false;
    avalfixes = okbase = okpoints = oktabcases = oktabhexas = okoppo = false;
    oktroisoppo = oktabvoisins = okintersec = okoppodemi = oknuka = okvalfixes = false;
    niveaudemande = 6;
    niveaueffectif = 6;
  } else {
    videlikykbetotale();
  }
  resetcommun();
}

void clagrikybe::resetcommun() {
  qvrdemande = qvractif = modecarre = false;
  nblignes = nbcolonnes = nbhexcompletes = nbhexpartiels = nbhexas = nbcases = 0;
  nbpoints = nbintersec = nbcc = nbcp = nbpaires = nbpairesqvr = nboppodemi = 0;
  regledouze = true;
  // A null pointer here makes casevoisine and casopposee answer 0 until a neighbour table is put
  // in force.
  tabvoisinscour = nullptr;
  taboppocour = nullptr;
  nom.set("");
  valeurclasse = 0;
  niveauxvalides = false;
  pourcentvoulu = pourcenteffectif = 100;
  pourcentapplique = 0;
  settaillepix(40, false);
}

// The base class and both geometries must share one angle; geretaille then recomputes what depends
// on it.
void clagrikybe::setangle(short a) {
  clakydirections::setangle(a);
  geomain.setangle(a);
  geopetite.setangle(a);
  geretaille();
}

void clagrikybe::settaillepix(short size, bool square) {
  taillepix = size;
  modecarre = square;
  geretaille();
}

// In square mode only geomain gets a new base, and geopetite keeps the one it had. The stored
// positions were computed for the former base, so they are dropped last.
void clagrikybe::geretaille() {
  if (modecarre) {
    geomain.setbaserec(6, taillepix);
  } else {
    // This is a third rounded to the nearest whole: 40 gives 13, since 39 is not below 39, while
    // 41 gives 13 and then 14, since 39 is below 40.
    short t = static_cast<short>(taillepix / 3);
    if (3 * t < taillepix - 1) t++;
    geomain.setbase(6, taillepix);
    geopetite.setbase(6, t);
  }
  geomain.forhexa();
  geopetite.forhexa();
  supprimecoordentableaux();
}

// Row 0 is not counted, so a table of 25 records answers 24, the last valid number.
short clagrikybe::rangscases() const {
  return oktabcases && !tabcases.empty() ? static_cast<short>(tabcases.size() - 1) : 0;
}

short clagrikybe::rangsvoisins() const {
  return oktabvoisins && !tabvoisins.empty() ? static_cast<short>(tabvoisins.size() - 1) : 0;
}

short clagrikybe::ranghexas() const {
  return oktabhexas && !tabhexas.empty() ? static_cast<short>(tabhexas.size() - 1) : 0;
}

// Row 0 is accepted and gives a real record, so callers that must exclude "no cell" have to test n
// themselves. The pointer holds only until the table is resized or freed.
clagrikybe::structcase *clagrikybe::lacase(short n) {
  return (oktabcases && n >= 0 && n < static_cast<int>(tabcases.size())) ? &tabcases[n] : nullptr;
}

const clagrikybe::structcase *clagrikybe::lacase(short n) const {
  return (oktabcases && n >= 0 && n < static_cast<int>(tabcases.size())) ? &tabcases[n] : nullptr;
}

bool clagrikybe::casestfixe(short n) const { return champ(n, &structcase::fixe); }

void clagrikybe::defixercase(short n) {
  if (structcase *c = lacase(n)) c->fixe = false;
}

short clagrikybe::getcaseval(short n) const { return champ(n, &structcase::valeur); }

short clagrikybe::getvaluposs(short n) const { return champ(n, &structcase::possibles); }

void clagrikybe::setvaluposs(short n, short m) {
  if (structcase *c = lacase(n)) c->possibles = m;
}

short clagrikybe::getcacentrix(short n) const { return champ(n, &structcase::centrex); }

short clagrikybe::getcacentry(short n) const { return champ(n, &structcase::centrey); }

const clagrikybe::structhexa *clagrikybe::lehexa(short h) const {
  return (oktabhexas && h >= 0 && h < static_cast<int>(tabhexas.size())) ? &tabhexas[h] : nullptr;
}

short clagrikybe::gethexacentrix(short h) const {
  const structhexa *x = lehexa(h);
  return x ? x->centrex : 0;
}

short clagrikybe::gethexacentry(short h) const {
  const structhexa *x = lehexa(h);
  return x ? x->centrey : 0;
}

// The row limit is measured on tabvoisins but the row is read through tabvoisinscour, so that
// pointer must address at least as many rows.
short clagrikybe::casevoisine(short n, short k) const {
  if (!tabvoisinscour || n < 0 || n > rangsvoisins() || k < 0 || k > 11) return 0;
  return tabvoisinscour[n].voisins[k];
}

short clagrikybe::casevoisine(const structvoi *row, short k) {
  return (row && k >= 0 && k < 12) ? row->voisins[k] : 0;
}

short clagrikybe::casopposee(short n, short k) const {
  if (!tabvoisinscour || n < 0 || n > rangsvoisins() || k < 0 || k > 2) return 0;
  return tabvoisinscour[n].opposees[k];
}

// The number is a position in licases, so it stays valid only while that list keeps its content
// and order.
short clagrikybe::numerodelacase(const char *name) const { return licases.trouvexact(name); }

short clagrikybe::numerodelhexanor(const char *name) const { return lihexas.trouvexact(name); }

bool clagrikybe::triaplat(const char *name) { return name && ptrouvumot(name, ":AB") != nullptr; }

bool clagrikybe::triaplat(short n) const {
  if (n <= 0) return false;
  return triaplat(licases.adr(n));
}

// Works in place and is undone by formelongue: a ":AB" becomes "W", and "W" becomes ":AB" again.
void clagrikybe::formecourte(gstring *text) {
  text->replaceone(":AB", "W");
  text->replaceone(":AF", "V");
}

void clagrikybe::formelongue(gstring *text) {
  text->replaceone("W", ":AB");
  text->replaceone("V", ":AF");
}

void clagrikybe::casevaluclear(short n) {
  structcase *c = lacase(n);
  if (!c) return;
  c->valeur = 0;
  c->fixe = false;
  // 63 has the six low bits set, so every digit is a candidate again; 0 would mean that none is
  // left.
  c->possibles = 63;
  c->valfixe = 0;
  c->pourcent = 0;
}

// Goes further than casevaluclear by also erasing the position, the row and column, and the
// opposite cells. The marks in possuser stay, which is why tableauxinit calls razallpuser as well.
void clagrikybe::casetoutclear(short n) {
  structcase *c = lacase(n);
  if (!c) return;
  casevaluclear(n);
  c->centrex = c->centrey = 0;
  c->ligne = c->colonne = c->colonnebis = 0;
  // The neighbour tables are separate from the cell table and can be absent or shorter, so both
  // sizes are checked before writing.
  if (oktabvoisins && n < static_cast<int>(tabvoisins.size()) &&
      n < static_cast<int>(tabvoisinsbis.size())) {
    for (short k = 0; k < 3; k++) tabvoisins[n].opposees[k] = tabvoisinsbis[n].opposees[k] = 0;
  }
}

void clagrikybe::videtoucases() {
  for (short n = 0; n <= rangscases(); n++) casevaluclear(n);
  // The request is withdrawn before qvrcontexte runs, so that call already finds it false.
  qvrdemande = false;
  qvrcontexte();
}

void clagrikybe::tableauxinit() {
  if (!oktabhexas) return;
  for (structhexa &h : tabhexas) h = structhexa{};
  videtoucases();
  for (short n = 0; n <= rangscases(); n++) casetoutclear(n);
  razallpuser();
}

void clagrikybe::tableauxkill() {
  killtabledescases();
  killtabledeshexas();
  killtabnuka();
  finmoderempli();
}

// Creation has to come before tableauxinit, which blanks the new rows. The neighbour table is
// dropped here because tableauxkill does not ask for it.
void clagrikybe::tableauxredim() {
  tableauxkill();
  creatabledescasesvide();
  creatabledeshexasvide();
  fautunetabnuka();
  killtablevoisiquinze();
  tableauxinit();
  declassecalc();
}

// Joins the values in cell order without a separator: values 3, 0 and 5 give "305". An absent cell
// table gives an empty text.
void clagrikybe::getcurrentval(gstring *out) const {
  std::string s;
  for (short n = 1; n <= nbcases && n <= rangscases(); n++) s += vi(tabcases[n].valeur);
  out->set(s.c_str());
}
