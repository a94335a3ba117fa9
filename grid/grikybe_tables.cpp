// Tables of the grid model that the game uses: neighbour rows, cell and
// hexagon tables, pixel centres, defined values in the cells, candidate masks
// and the cells of each hexagon. Each table is allocated and freed under its
// own validity flag.
#include <algorithm>
#include <cstring>
#include <string>

#include "grikybe.h"
#include "grikybe_index.h"
#include "hvtexte.h"
#include "kytopo.h"

// Rows are built only while oktabvoisins is false, and fautunelistevoisidouze goes first because
// the build reads the lines it provides. The qvrfixetables call runs each time, even when the rows
// already exist.
void clagrikybe::fautunetablevoisiquinze() {
  if (!oktabvoisins) {
    fautunelistevoisidouze();
    creatablevoisiquinze();
  }
  qvrfixetables("fautunetablevoisiquinze");
}

void clagrikybe::creatablevoisiquinze() {
  killtablevoisiquinze();
  // Cells are numbered from 1, so each table has one row more than nbcases and row 0 belongs to no
  // cell.
  tabvoisins.assign(static_cast<size_t>(nbcases) + 1, structvoi{});
  tabvoisinsbis.assign(static_cast<size_t>(nbcases) + 1, structvoi{});
  lichaky *source = qvractif ? &lidouzeqvr : &lidouze;
  alimunetabvoidouze(tabvoisins.data(), source);
  // Filled from the same lines into the same empty rows, the second table is
  // a copy of the first.
  tabvoisinsbis = tabvoisins;
  oktroisoppo = false;
  oktabvoisins = true;
  qvrfixetables("creatablevoisiquinze");
}

void clagrikybe::alimunetabvoidouze(structvoi *rows, lichaky *list) {
  kyindexnoms index(licases);
  // The row limit is taken from tabvoisins, so that table must be sized before this call and rows
  // must have at least as many entries.
  short dernier = static_cast<short>(tabvoisins.size() - 1);
  for (const lichaky::lxnoeud *p = list->head; p; p = p->next) {
    short a = -1;
    shortabunedim vue;
    parchamptrim(p->text, [&](const char *champ) {
      short b = index.numero(champ);
      // The value -1 means that the line's first field, the cell that owns the row, is still to
      // come; the later fields are its neighbours, and those numbered 0 are dropped.
      if (a < 0) {
        // A number beyond the table is turned into row 0, so such a line writes its neighbours
        // there and not past the end.
        a = b <= dernier ? b : 0;
        vue.setraztab(12, rows[a].voisins);
      } else if (b > 0) {
        vue.addone(b);
      }
    });
  }
}

void clagrikybe::killtablevoisiquinze() {
  // Swapping with an empty temporary gives the memory back, which clear() would not do. The
  // current-row pointer is reset along with it so that it can't point into freed rows.
  std::vector<structvoi>().swap(tabvoisins);
  std::vector<structvoi>().swap(tabvoisinsbis);
  tabvoisinscour = nullptr;
  oktabvoisins = false;
  oktroisoppo = false;
}

void clagrikybe::fautunetabledescases() {
  if (oktabcases) return;
  fautbasexhaustive();
  creatabledescasesvide();
}

void clagrikybe::creatabledescasesvide() {
  killtabledescases();
  tabcases.assign(static_cast<size_t>(nbcases) + 1, structcase{});
  oktabcases = true;
  for (short n = 0; n <= nbcases; n++) casetoutclear(n);
  videtablepossibles();
  calnulibase();
  for (short n = 1; n <= nbcases; n++) tabcases[n].possuser = 0;
}

void clagrikybe::killtabledescases() {
  // Runs before the flag test, so it happens even when there is no cell table.
  killtabnuka();
  if (!oktabcases) return;
  std::vector<structcase>().swap(tabcases);
  oktabcases = false;
  // Centres and defined values were stored in the freed rows, so their flags fall too. An applied
  // percentage of 0 equals no level's percentage, which makes the next yaleuboniveau comparison
  // call for the level again.
  okcentres = false;
  okvalfixes = false;
  pourcentapplique = 0;
}

void clagrikybe::fautunetabledeshexas() {
  if (oktabhexas) return;
  fautbasexhaustive();
  creatabledeshexasvide();
}

void clagrikybe::creatabledeshexasvide() {
  killtabledeshexas();
  // The cap of 32766 lets a short counter that runs up to nbhexas step past it without
  // overflowing.
  nbhexas = static_cast<short>(std::min(32766, nbhexcompletes + nbhexpartiels));
  tabhexas.assign(static_cast<size_t>(nbhexas) + 1, structhexa{});
  nbrangshexas = nbhexas;
  oktabhexas = true;
  okcaseshexas = false;
}

void clagrikybe::killtabledeshexas() {
  if (!oktabhexas) return;
  std::vector<structhexa>().swap(tabhexas);
  oktabhexas = false;
  okcentres = false;
  okcaseshexas = false;
  nbrangshexas = 0;
}

void clagrikybe::fautcoordentableaux() {
  if (okcentres) return;
  fautunetabledescases();
  fautunetabledeshexas();
  metcoordentableaux();
}

// A cell's row number is its position in licases. Hexagon rows take the complete ones first and
// the partial ones after them with the same counter: with 7 complete hexagons in lihexas, the
// first partial one lands in row 8. inscripcasesdeshexas relies on the same numbering.
void clagrikybe::metcoordentableaux() {
  short n = 0;
  for (const lichaky::lxnoeud *p = licases.head; p && n < rangscases(); p = p->next) {
    n++;
    giveposicase(p->text, &tabcases[n].centrex, &tabcases[n].centrey);
  }
  short r = 0;
  const lichaky::lxnoeud *p = lihexas.head;
  for (; p && r < ranghexas() && r < nbhexcompletes; p = p->next) {
    r++;
    giveposipoint(p->text, &tabhexas[r].centrex, &tabhexas[r].centrey);
  }
  for (p = lipartiels.head; p && r < ranghexas() && r < nbhexas; p = p->next) {
    r++;
    giveposipoint(p->text, &tabhexas[r].centrex, &tabhexas[r].centrey);
  }
  okcentres = true;
}

void clagrikybe::supprimecoordentableaux() {
  for (short n = 1; n <= rangscases(); n++) tabcases[n].centrex = tabcases[n].centrey = 0;
  for (short h = 1; h <= ranghexas(); h++) tabhexas[h].centrex = tabhexas[h].centrey = 0;
  okcentres = false;
}

void clagrikybe::fautvalfixentables() {
  if (!avalfixes) {
    fautunetabledescases();
    videvalcasentables();
  } else if (!okvalfixes) {
    mettrevalfixentables();
  }
}

// Each line reads name=value and percentage. Lines without "=" or naming no known cell are
// skipped, and when two lines name the same cell the last one wins.
void clagrikybe::mettrevalfixentables() {
  fautunetabledescases();
  videvalcasentables();
  kyindexnoms index(licases);
  std::string code;
  for (const lichaky::lxnoeud *p = valfixes.head; p; p = p->next) {
    const char *egal = std::strchr(p->text, '=');
    if (!egal) continue;
    code.assign(static_cast<const char *>(p->text), egal);
    short n = index.numero(code.c_str());
    structcase *c = (n > 0) ? lacase(n) : nullptr;
    if (!c) continue;
    // The value is read first and the percentage second, in the order of the line. The reading
    // works on a heap copy, freed just below, so valfixes stays unchanged.
    char *reste = heapnew(egal + 1);
    c->valfixe = borne16(depilint(reste));
    c->pourcent = borne16(depilint(reste));
    deletechaine(reste);
    c->fixe = true;
  }
  // Must be set before appliquerniveau, which calls fautvalfixentables; with the flag still false
  // that would come back here without end.
  okvalfixes = true;
  appliquerniveau();
}

void clagrikybe::videvalcasentables() {
  for (short n = 1; n <= rangscases(); n++) {
    tabcases[n].pourcent = 0;
    tabcases[n].valfixe = 0;
    tabcases[n].fixe = false;
  }
  okvalfixes = false;
}

void clagrikybe::videtablepossibles() {
  for (short n = 1; n <= rangscases(); n++) tabcases[n].possibles = 0;
}

void clagrikybe::fautunetablecasesdeshexas() {
  if (okcaseshexas) return;
  fautunetabledeshexas();
  inscripcasesdeshexas();
}

// The numbers of the six cells around a centre point, 0 for a cell outside
// the grid, in the order of the hexagon's cells.
void clagrikybe::cellulesdhexagone(const char *centre, short *out) {
  gstring six;
  topocasespotcethexa(&six, centre);
  short k = 0;
  for (short i = 0; i < 6; i++) out[i] = 0;
  parchamptrim(six.adr(), [&](const char *nom) {
    // A cell outside the grid still uses up its place as 0, so an index in out keeps its meaning
    // as a position around the centre.
    if (k < 6) out[k++] = numerodelacase(nom);
  });
}

void clagrikybe::inscripcasesdeshexas() {
  const lichaky::lxnoeud *pc = lihexas.head;
  const lichaky::lxnoeud *pp = lipartiels.head;
  for (short r = 1; r <= ranghexas() && r <= nbhexas; r++) {
    bool complet = r <= nbhexcompletes;
    // p is a reference to the cursor of the chosen list, so advancing it below moves that list on
    // and leaves the other where it was.
    const lichaky::lxnoeud *&p = complet ? pc : pp;
    if (!p) break;
    short six[6];
    cellulesdhexagone(p->text, six);
    p = p->next;
    structhexa &h = tabhexas[r];
    h.nbcasesgri = 0;
    for (short i = 0; i < 6; i++) h.cases[i] = 0;
    for (short i = 0; i < 6; i++) {
      // A complete hexagon keeps its cells by position, while a partial one packs those inside the
      // grid to the front: 0, 14, 15, 0, 0, 9 becomes 14, 15, 9, 0, 0, 0 with nbcasesgri 3.
      if (complet) {
        h.cases[i] = six[i];
      } else if (six[i] > 0) {
        h.cases[h.nbcasesgri++] = six[i];
      }
    }
    if (complet) h.nbcasesgri = 6;
  }
  okcaseshexas = true;
}

void clagrikybe::videtablecasesdeshexas() {
  for (short h = 1; h <= ranghexas(); h++)
    for (short i = 0; i < 6; i++) tabhexas[h].cases[i] = 0;
  okcaseshexas = false;
}
