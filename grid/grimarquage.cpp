// Marked cell numbers, each held at most once: a stack whose top is the last
// number marked, and a ring that gives the numbers back in the order they
// were marked.
#include <algorithm>

#include "grisieve.h"
#include "shortabunedim.h"

namespace {

// Arrays for numbers 1 to n: n entries and n + 1 presence bytes.
short dimensionne(short n, std::vector<short> &cases, std::vector<uint8_t> &presence) {
  // A negative size counts as 0, and then no number passes the range tests. Presence byte k
  // belongs to number k, so byte 0 is unused.
  short c = std::max<short>(n, 0);
  cases.assign(static_cast<size_t>(c), 0);
  presence.assign(static_cast<size_t>(c) + 1, 0);
  return c;
}

void libere(std::vector<short> &cases, std::vector<uint8_t> &presence) {
  std::vector<short>().swap(cases);
  std::vector<uint8_t>().swap(presence);
}

// Shuffles the first n entries.
void melangeentrees(std::vector<short> &cases, short n) {
  shortabunedim vue;
  vue.setontab(n, cases.data());
  vue.melanger();
}

}  // namespace

void marquacasesdernentre::clear() {
  nombre = capacite = 0;
  if (alloue) libere(cases, presence);
  alloue = false;
}

void marquacasesdernentre::diminit(short n) {
  clear();
  capacite = dimensionne(n, cases, presence);
  nombre = 0;
  alloue = true;
}

bool marquacasesdernentre::present(short k) const {
  return alloue && k >= 1 && k <= capacite && presence[k] != 0;
}

// Marking a number again moves it to the top: with 3, 5, 8 on the stack, marking 3 gives 5, 8, 3.
void marquacasesdernentre::inscrire(short k) {
  if (!alloue || k < 1 || k > capacite) return;
  supprimer(k);
  if (nombre >= capacite) return;
  cases[nombre++] = k;
  presence[k] = 1;
}

void marquacasesdernentre::supprimer(short k) {
  if (!present(k)) return;
  auto fin = cases.begin() + nombre;
  auto ou = std::find(cases.begin(), fin, k);
  if (ou != fin) {
    // Closing the gap keeps the remaining numbers in their order, at the cost of a linear search
    // and shift.
    std::copy(ou + 1, fin, ou);
    nombre--;
  }
  presence[k] = 0;
}

short marquacasesdernentre::prelever() {
  // 0 is never a marked number, so callers can read it as "nothing left".
  if (!alloue || nombre <= 0) return 0;
  short k = cases[--nombre];
  if (k >= 1 && k <= capacite) presence[k] = 0;
  return k;
}

void marquacasesdernentre::melanger() {
  // Up to four entries keep their order. Shuffling changes no membership, so the presence bytes
  // stay valid.
  if (alloue && nombre > 4) melangeentrees(cases, nombre);
}

void marquacasesprementre::clear() {
  capacite = premier = suivant = 0;
  if (alloue) libere(cases, presence);
  alloue = false;
}

void marquacasesprementre::diminit(short n) {
  clear();
  capacite = dimensionne(n, cases, presence);
  premier = suivant = 0;
  alloue = true;
}

bool marquacasesprementre::present(short k) const {
  return alloue && k >= 1 && k <= capacite && presence[k] != 0;
}

// Unlike the stack, a number already waiting keeps its place and the new request is ignored; once
// taken out it can be marked again.
void marquacasesprementre::inscrire(short k) {
  if (!alloue || k < 1 || k > capacite || present(k)) return;
  if (effectif() >= capacite - 1) return;  // full: one more would read as empty
  presence[k] = 1;
  cases[suivant] = k;
  suivant = static_cast<short>((suivant + 1) % capacite);
}

short marquacasesprementre::prelever() {
  if (!alloue || premier == suivant) return 0;
  short k = cases[premier];
  if (k >= 1 && k <= capacite) presence[k] = 0;
  premier = static_cast<short>((premier + 1) % capacite);
  return k;
}

short marquacasesprementre::effectif() const {
  // The difference is negative once suivant has wrapped: with capacity 10, premier 8 and suivant
  // 2, -6 + 10 gives 4 entries.
  int n = suivant - premier;
  return static_cast<short>(n < 0 ? n + capacite : n);
}

void marquacasesprementre::melanger() {
  // Only while premier is 0 do the entries fill the array from its start without wrapping, so that
  // suivant is also their count.
  if (alloue && premier == 0 && effectif() > 4) melangeentrees(cases, suivant);
}
