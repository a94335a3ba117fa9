// Tables of the grid model that the game does not use: opposite pairs and
// the opposite cells of the neighbour rows, half-opposite patterns, hexagon
// intersections and the work array.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "grikybe.h"
#include "grikybe_index.h"
#include "hvtexte.h"
#include "kytopo.h"

namespace {

// The cell numbers of the first count fields of a line, 0 for the others.
void champsennumeros(const char *line, const kyindexnoms &index, short *out, short count) {
  short k = 0;
  // Zeroing first covers short lines: with count 4 and two names, the last two places stay 0.
  // Fields beyond count are ignored.
  for (short i = 0; i < count; i++) out[i] = 0;
  parchamptrim(line, [&](const char *champ) {
    if (k < count) out[k++] = index.numero(champ);
  });
}

// Fills rows 1.. of a table of width numbers from the lines of a list.
void remplirrangs(std::vector<short> &table, short width, const lichaky &list,
                  const kyindexnoms &index) {
  size_t r = 1;
  // The bound keeps the whole row inside the table: with width 2 and 8 numbers, rows 1 to 3 are
  // filled and row 4 would need 10.
  for (const lichaky::lxnoeud *p = list.head; p && (r + 1) * width <= table.size(); p = p->next) {
    champsennumeros(p->text, index, &table[r * width], width);
    r++;
  }
}

}  // namespace

// Builds the pairs only when the flag is down, after making sure of the name lists they come from;
// creatabledeuxoppo rebuilds them unconditionally.
void clagrikybe::fautunetabledeuxoppo() {
  if (okoppo) return;
  fautbasexhaustive();
  creatabledeuxoppo();
}

// Both pair lists are computed, but only the one in force is stored, and it fills both tables.
// Sorting makes the row order independent of the order in which the pairs were found.
void clagrikybe::creatabledeuxoppo() {
  killtabledeuxoppo();
  lichaky normal, qvr;
  topocrealicasoppo(&normal, &qvr, &licases, &lihexas);
  normal.trialpha();
  qvr.trialpha();
  lichaky &enforce = qvractif ? qvr : normal;
  nbpaires = nbpairesqvr = enforce.effectif();
  // One extra row holds the unused row 0, so 3 pairs take 8 numbers.
  taboppo.assign((static_cast<size_t>(nbpaires) + 1) * 2, 0);
  taboppobis.assign((static_cast<size_t>(nbpaires) + 1) * 2, 0);
  okoppo = true;
  kyindexnoms index(licases);
  remplirrangs(taboppo, 2, enforce, index);
  remplirrangs(taboppobis, 2, enforce, index);
  // This points into a vector's storage, so it must be reset whenever that vector is freed, as
  // killtabledeuxoppo does.
  taboppocour = qvractif ? taboppobis.data() : taboppo.data();
  nbpairescour = qvractif ? nbpairesqvr : nbpaires;
}

void clagrikybe::killtabledeuxoppo() {
  if (okoppo) {
    // Swapping with an empty vector releases the memory, which clear() need not do.
    std::vector<short>().swap(taboppo);
    std::vector<short>().swap(taboppobis);
  }
  okoppo = false;
  taboppocour = nullptr;
  // The opposite cells in the neighbour rows come from these pairs, so they are erased along with
  // them.
  videtroiscasoppo();
}

void clagrikybe::fautunetabletroisoppo() {
  if (oktroisoppo) return;
  fautunetabledeuxoppo();
  fautunetablevoisiquinze();
  inscriptroiscasoppo();
}

void clagrikybe::inscriptroiscasoppo() {
  // Needed because inscrire takes the first zero place: old entries would otherwise keep their
  // places and be joined by repeats.
  videtroiscasoppo();
  if (!okoppo || !oktabvoisins) return;
  const std::vector<short> &paires = qvractif ? taboppobis : taboppo;
  short dernier = rangsvoisins();
  // A row holds three opposite cells; a fourth finds no zero and is dropped.
  auto inscrire = [](structvoi &row, short v) {
    for (short &o : row.opposees)
      if (o == 0) {
        o = v;
        return;
      }
  };
  // Each pair is entered in both directions: pairs 4,9 and 4,12 leave 9, 12, 0 in row 4, and put 4
  // in rows 9 and 12.
  for (size_t r = 1; (r + 1) * 2 <= paires.size(); r++) {
    short a = paires[r * 2], b = paires[r * 2 + 1];
    if (a <= 0 || b <= 0 || a > dernier || b > dernier) continue;
    inscrire(tabvoisins[a], b);
    inscrire(tabvoisins[b], a);
    inscrire(tabvoisinsbis[a], b);
    inscrire(tabvoisinsbis[b], a);
  }
  oktroisoppo = true;
}

void clagrikybe::videtroiscasoppo() {
  for (short n = 1; n <= rangsvoisins(); n++)
    for (short k = 0; k < 3; k++) tabvoisins[n].opposees[k] = tabvoisinsbis[n].opposees[k] = 0;
  oktroisoppo = false;
}

void clagrikybe::fautunetabloppodemi() {
  if (okoppodemi) return;
  // No half-opposite table is kept while qvractif is set; the flag stays down, so a later call
  // tests the mode again.
  if (qvractif) {
    killtabloppodemi();
    return;
  }
  fautbasexhaustive();
  lichaky list;
  topocrealistoppodemi(&list, &licases, &lihexas);
  creatabloppodemi(&list);
}

void clagrikybe::creatabloppodemi(lichaky *list) {
  killtabloppodemi();
  // Set after killtabloppodemi, which puts this count back to 0.
  nboppodemi = list->effectif();
  taboppodemi.assign((static_cast<size_t>(nboppodemi) + 1) * 4, 0);
  okoppodemi = true;
  remplirrangs(taboppodemi, 4, *list, kyindexnoms(licases));
}

void clagrikybe::killtabloppodemi() {
  if (okoppodemi) std::vector<short>().swap(taboppodemi);
  okoppodemi = false;
  nboppodemi = 0;
}

void clagrikybe::fautunetablintersec() {
  if (okintersec) return;
  fautunelisthexavoisins();
  creatablintersec();
}

// Makes one row of ten per pair of neighbouring hexagons: the two shared cells, the other four of
// the first, then the other four of the second. Cells 1 to 6 and 5 to 10 give 5, 6, 1, 2, 3, 4, 7,
// 8, 9, 10.
void clagrikybe::creatablintersec() {
  fautunelisthexavoisins();
  nbcc = nbcp = 0;
  lihexavoisins.trialpha();
  std::vector<short> rangs(10, 0);  // row 0
  for (const lichaky::lxnoeud *p = lihexavoisins.head; p; p = p->next) {
    const char *t = p->text;
    // Lines are counted before the test on shared cells, so nbcc plus nbcp can exceed the number
    // of rows.
    if (std::strncmp(t, "cc:", 3) == 0) nbcc++;
    if (std::strncmp(t, "cp:", 3) == 0) nbcp++;
    std::string noms[2];
    short k = 0;
    // Skips the three-character prefix; a shorter text is read from its end, not past it.
    parchamptrim(t + (hvlen(t) >= 3 ? 3 : hvlen(t)), [&](const char *champ) {
      if (k < 2) noms[k++] = champ;
    });
    std::vector<short> cellules[2];
    for (short i = 0; i < 2; i++) {
      short six[6];
      cellulesdhexagone(noms[i].c_str(), six);
      for (short c : six)
        if (c > 0) cellules[i].push_back(c);
      // std::set_intersection requires both inputs sorted.
      std::sort(cellules[i].begin(), cellules[i].end());
    }
    std::vector<short> communes;
    std::set_intersection(cellules[0].begin(), cellules[0].end(), cellules[1].begin(),
                          cellules[1].end(), std::back_inserter(communes));
    // The row layout needs exactly two shared cells, so other pairs get no row.
    if (communes.size() != 2) continue;
    short rang[10] = {communes[0], communes[1]};
    for (short i = 0; i < 2; i++) {
      short j = 0;
      for (short c : cellules[i])
        if (c != communes[0] && c != communes[1] && j < 4) rang[2 + 4 * i + j++] = c;
    }
    rangs.insert(rangs.end(), rang, rang + 10);
  }
  killtablintersec();
  // Row 0 is taken off, and the count is capped at what a short can hold.
  nbintersec = static_cast<short>(std::min<size_t>(rangs.size() / 10 - 1, 32767));
  tabintersec.swap(rangs);
  okintersec = true;
}

void clagrikybe::killtablintersec() {
  if (okintersec) std::vector<short>().swap(tabintersec);
  okintersec = false;
}

void clagrikybe::fautunetabnuka() {
  if (!oknuka) creatabnuka();
}

// Sizes everything from nbcases, so it must run again after that count changes. With no cells the
// table still has one element and the view has length 0.
void clagrikybe::creatabnuka() {
  killtabnuka();
  tabnuka.assign(static_cast<size_t>(nbcases > 0 ? nbcases : 0) + 1, 0);
  pilenuka.setinc(nbcases > 0 ? nbcases : 1);
  for (short i = 0; i < nbcases; i++) pilenuka.pushfin(0);
  oknuka = true;
  vuenuka.setraztab(nbcases, tabnuka.data());
}

void clagrikybe::killtabnuka() {
  if (oknuka) std::vector<short>().swap(tabnuka);
  oknuka = false;
  pilenuka.clear();
  // The view was set on tabnuka's storage, so it is detached once that storage is released.
  vuenuka.setontab(0, nullptr);
}

void clagrikybe::controloppo() const {
  gstring t;
  for (short n = 1; n <= rangsvoisins(); n++)
    for (short k = 0; k < 3; k++) t.cat(vi(tabvoisins[n].opposees[k]), ",");
}
