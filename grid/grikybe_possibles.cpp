// The rule of the puzzle as the grid model enforces it: candidate masks
// recomputed from the placed digits, a placed digit excluded from the empty
// cells that share a corner with it (and, when asked, from its opposite
// cells); placed values, the solved test and the return to the givens.
#include <algorithm>
#include <cstdlib>

#include "grikybe.h"
#include "kymasques.h"

namespace {

// The mask tables have rows 0 to 7; any other digit has no bit.
short masque(short v) { return (v >= 0 && v < 8) ? masquevaleur[v] : 0; }
// Outside the table, 63 keeps all six candidate bits, so interdicaval removes nothing and reports
// no change.
short masqueinv(short v) { return (v >= 0 && v < 8) ? masquevalinv[v] : 63; }

}  // namespace

void clagrikybe::ajustepossicase() {
  fautunetabledescases();
  fautunetablevoisiquinze();
  short dernier = std::min(nbcases, rangscases());
  // All masks are reopened before any digit is applied. In a single pass, opening a later cell
  // would bring back a candidate that an earlier digit had just excluded.
  for (short n = 1; n <= dernier; n++) tabcases[n].possibles = 63;
  for (short n = 1; n <= dernier; n++) {
    short v = tabcases[n].valeur;
    if (v > 0) metencase(n, v);
  }
}

// The result tells whether the value changed or a neighbour lost a candidate; a change to the
// cell's own mask alone is not reported.
bool clagrikybe::metencaseleger(short n, short v) {
  structcase *c = lacase(n);
  if (!c) return false;
  bool change = false;
  if (c->valeur != v) {
    c->valeur = v;
    change = true;
  }
  c->possibles = masque(v);
  if (interdiquinze(n, v)) change = true;
  return change;
}

bool clagrikybe::interdiquinze(short n, short v) {
  // Both calls are made before the results are joined, because a direct || would skip the opposite
  // cells whenever the first call changed something.
  bool a = interdidouze(n, v);
  bool b = interditrois(n, v);
  return a || b;
}

// Removes v from the empty cells among count cell numbers.
bool clagrikybe::interdiliste(const short *cells, short count, short v) {
  bool change = false;
  for (short k = 0; k < count; k++)
    if (cells[k] > 0 && interdicaval(cells[k], v)) change = true;
  return change;
}

bool clagrikybe::interdidouze(short n, short v) {
  if (!regledouze || !tabvoisinscour || n < 0 || n > rangsvoisins()) return false;
  return interdiliste(tabvoisinscour[n].voisins, 12, v);
}

// The opposite cells are spared while qvractif is set or interdimini is not 0, whatever the corner
// rule does.
bool clagrikybe::interditrois(short n, short v) {
  if (qvractif || interdimini != 0) return false;
  if (!tabvoisinscour || n < 0 || n > rangsvoisins()) return false;
  return interdiliste(tabvoisinscour[n].opposees, 3, v);
}

// A filled cell keeps its mask, and true means that the candidate was really present and has gone.
bool clagrikybe::interdicaval(short c, short v) {
  structcase *k = c > 0 ? lacase(c) : nullptr;
  if (!k || k->valeur > 0) return false;
  short m = k->possibles;
  short m2 = static_cast<short>(m & masqueinv(v));
  if (m2 == m) return false;
  k->possibles = m2;
  return true;
}

// Only the value is written; the masks of this cell and its neighbours stay as they were until
// ajustepossicase recomputes them.
void clagrikybe::setcaseval(short n, short v) {
  if (structcase *c = lacase(n)) c->valeur = v;
}

bool clagrikybe::isautorisee(short n, short v) const {
  if (v <= 0 || v > 6) return false;
  return (getvaluposs(n) & masque(v)) != 0;
}

// Tests that the cells are filled, not that the digits obey the rule. A table shorter than the
// cell count is never solved, while a grid of no cells is.
bool clagrikybe::cestfini() const {
  if (nbcases > rangscases()) return false;
  for (short n = 1; n <= nbcases; n++)
    if (tabcases[n].valeur == 0) return false;
  return true;
}

// Givens keep their value, but every mask falls to 0, so no candidate is allowed anywhere until
// the masks are computed again.
void clagrikybe::retourafixe() {
  for (short n = 1; n <= rangscases(); n++)
    if (!tabcases[n].fixe) tabcases[n].valeur = 0;
  for (short n = 1; n <= rangscases(); n++) tabcases[n].possibles = 0;
}

// The pointer leads into the cell table and must not be kept across a rebuild of it.
short *clagrikybe::possitabladr(short n) {
  structcase *c = lacase(n);
  return c ? &c->possibles : nullptr;
}

short clagrikybe::nombrevadansmasque(short m) {
  // The count table has to be ready before it is read; masks outside 0 to 63 count as 0.
  kymasquesprets();
  return (m >= 0 && m <= 63) ? nbrevadansposs[m] : 0;
}

short clagrikybe::nombrevides() const {
  short k = 0;
  for (short n = 1; n <= nbcases && n <= rangscases(); n++)
    if (tabcases[n].valeur <= 0) k++;
  return k;
}

short clagrikybe::nombrefixes() const {
  short k = 0;
  for (short n = 1; n <= nbcases && n <= rangscases(); n++)
    if (tabcases[n].fixe) k++;
  return k;
}

// Empty cells lose the fixed mark as well. The valfixe field, which listefixesfromtable reads, is
// not updated here.
void clagrikybe::fixernonvides() {
  for (short n = 1; n <= nbcases && n <= rangscases(); n++)
    tabcases[n].fixe = tabcases[n].valeur > 0;
}

bool clagrikybe::setvalupossmod(short n, short m) {
  structcase *c = lacase(n);
  if (!c || c->possibles == m) return false;
  c->possibles = m;
  return true;
}

bool clagrikybe::hexacontientval(short h, short v) const {
  const structhexa *x = lehexa(h);
  // Refusing 0 matters because empty cells hold 0 and would otherwise match.
  if (v <= 0 || !x) return false;
  for (short c : x->cases)
    if (c > 0 && getcaseval(c) == v) return true;
  return false;
}

// Fills all six entries, with 0 for an empty cell, an absent one or an unknown hexagon.
void clagrikybe::gethexagoval(short h, short *out) const {
  const structhexa *x = lehexa(h);
  for (short i = 0; i < 6; i++) {
    short c = x ? x->cases[i] : 0;
    out[i] = c > 0 ? getcaseval(c) : 0;
  }
}

// Rebuilds the grid as the single hexagon "X". Any k other than 1 ends the whole process with
// status 0, so nothing after such a call runs.
void clagrikybe::generhexajeu(short k) {
  if (k != 1) std::exit(0);
  // The old grid is emptied first, which lowers okbase and lets the later steps build from the new
  // definition.
  videlikykbetotale();
  lichaky def;
  def.padd("X");
  setfromgrivecdef(&def);
  fautbasexhaustive();
  fautunetabledeshexas();
  fautunetabledescases();
  fautunetablecasesdeshexas();
}
