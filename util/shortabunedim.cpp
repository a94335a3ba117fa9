/*
 * Handles a caller's array of 16-bit values as a small set, list or queue; the array is attached
 * by setontab or setraztab, is not freed here and must outlive its use. Zero marks a free slot:
 * add and addone fill the first one, while removals close the gap and put a zero at the end.
 * setval, getval, rangxi and supprimexi use indices counted from first, whereas slotde, echange
 * and retire use slots counted from 0.
 */
#include "shortabunedim.h"

#include "gstring.h"
#include "hvnombre.h"
#include "hvtrace.h"

#include <cstring>
#include <string>

namespace {

// Bytes of n 16-bit values (n may be 0 or below: none).
size_t octets(int n) { return n > 0 ? sizeof(short) * static_cast<size_t>(n) : 0; }

}  // namespace

shortabunedim::shortabunedim() : tab(nullptr), count(0), first(0), last(0) {}

shortabunedim::~shortabunedim() {}

void shortabunedim::setontab(short f, short l, short *t) {
  int n = static_cast<int>(l) - static_cast<int>(f) + 1;
  if (n < 0 || !t) n = 0;
  if (n > 32767) n = 32767;
  tab = t;
  count = static_cast<short>(n);
  first = f;
  last = l;
}

void shortabunedim::setontab(short n, short *t) {
  // A size of 0 or less becomes the range 0 to -1, which holds no slot.
  setontab(0, static_cast<short>(n > 0 ? n - 1 : -1), t);
}

void shortabunedim::setraztab(short n, short *t) {
  setontab(n, t);
  raz();
}

void shortabunedim::raz() { remplir(0); }

void shortabunedim::remplir(short v) {
  for (short i = 0; i < count; ++i) tab[i] = v;
}

// The search ends at the first zero, so a duplicate is noticed only before it; the values should
// be packed in front. A full array ignores v.
void shortabunedim::addone(short v) {
  for (short i = 0; i < count; ++i) {
    if (tab[i] == v) return;
    if (tab[i] == 0) {
      tab[i] = v;
      return;
    }
  }
}

void shortabunedim::add(short v) {
  short s = slotde(0);
  if (s >= 0) tab[s] = v;
}

void shortabunedim::copierdepuis(const short *src) {
  // memmove allows src to overlap tab; src must hold count values.
  if (src) std::memmove(tab, src, octets(count));
}

void shortabunedim::croissant(short start) {
  for (short i = 0; i < count; ++i) tab[i] = static_cast<short>(start + i);
}

void shortabunedim::setval(short i, short v) {
  int s = static_cast<int>(i) - first;
  if (s >= 0 && s < count) tab[s] = v;
}

short shortabunedim::getval(short i) const {
  int s = static_cast<int>(i) - first;
  return s >= 0 && s < count ? tab[s] : 0;
}

short shortabunedim::slotde(short v) const {
  for (short i = 0; i < count; ++i) {
    if (tab[i] == v) return i;
  }
  return -1;
}

bool shortabunedim::existe(short v) const { return slotde(v) >= 0; }

short shortabunedim::rangxi(short v) const {
  short s = slotde(v);
  // 0 means absent, but is also the index of a value found at index 0; existe tells the two apart.
  return s >= 0 ? static_cast<short>(s + first) : 0;
}

short shortabunedim::rangun(short v) const { return static_cast<short>(slotde(v) + 1); }

// i and j are slots, not indices from first, and are not checked.
void shortabunedim::echange(short i, short j) {
  short t = tab[i];
  tab[i] = tab[j];
  tab[j] = t;
}

// Sorts ascending in place, stepping back after each swap until the moved value fits: 3,1,2
// becomes 1,3,2 then 1,2,3. Zeros are sorted like other values, so they may end up in front.
void shortabunedim::tribu() {
  short p = 1;
  while (p < count) {
    if (tab[p] < tab[p - 1]) {
      echange(p, static_cast<short>(p - 1));
      if (p > 1) --p;
    } else {
      ++p;
    }
  }
}

void shortabunedim::inverser() {
  for (short i = 0, j = static_cast<short>(count - 1); i < j; ++i, --j) echange(i, j);
}

void shortabunedim::melanger() {
  if (count < 2) return;
  short fois = static_cast<short>(5 * count);
  int k = 0;
  for (short t = 0; t < fois; ++t) {
    int i = bndsrot(k + hvrandom(0, count - 1), 0, count - 1);
    int j = bndsrot(i + hvrandom(0, count - 1), 0, count - 1);
    echange(static_cast<short>(i), static_cast<short>(j));
    k = j;
  }
}

void shortabunedim::melangeraout() {
  if (count <= 0) return;
  if (count > 5) {
    int k = 0;
    for (int t = 0; t < 5 * count; ++t) {
      int i, j;
      do {
        i = bndsrot(k + hvrandom(0, count), 0, count - 1);
        j = bndsrot(i + hvrandom(0, count), 0, count - 1);
        // k moves on even when the pair is rejected, so a retry starts from another slot.
        k = j;
      } while (i == j);
      echange(static_cast<short>(i), static_cast<short>(j));
    }
    return;
  }
  // 1 to n - 1 then 0, shuffled; dropping count..n - 1 leaves a random order
  // of 0..count - 1 in front.
  short ordre[25];
  // At most 5 values reach this point, so n is at most 25 and fits ordre.
  short n = static_cast<short>(5 * count);
  shortabunedim vue;
  vue.setraztab(n, ordre);
  // Adding 0 changes nothing, since it lands on a zero slot; 1 therefore takes slot 0, and the
  // last slot keeps the 0.
  for (short v = 0; v < n; ++v) vue.add(v);
  vue.melanger();
  for (short v = count; v < n; ++v) vue.supprimuneval(v);
  short avant[5];
  std::memcpy(avant, tab, octets(count));
  // avant holds the old values, because tab is overwritten while it is being permuted.
  for (short i = 0; i < count; ++i) tab[i] = avant[ordre[i]];
}

// Everything shifts one slot towards the end, and the value in the last slot is lost.
void shortabunedim::push(short v) {
  if (count <= 0) return;
  std::memmove(tab + 1, tab, octets(count - 1));
  tab[0] = v;
}

// s must be a slot from 0 to count - 1; callers check this.
void shortabunedim::retire(short s) {
  std::memmove(tab + s, tab + s + 1, octets(count - s - 1));
  tab[count - 1] = 0;
}

short shortabunedim::pop() {
  if (count <= 0) return 0;
  short v = tab[0];
  retire(0);
  return v;
}

short shortabunedim::nbnonzero() const { return static_cast<short>(count - nboccur(0)); }

short shortabunedim::nboccur(short v) const {
  short n = 0;
  for (short i = 0; i < count; ++i) {
    if (tab[i] == v) ++n;
  }
  return n;
}

void shortabunedim::zerofin() { supprimetouteval(0); }

void shortabunedim::supprimetouteval(short v) {
  short w = 0;
  for (short r = 0; r < count; ++r) {
    // Zeros are dropped along with v, so the kept values end up packed in their order; with v 0
    // this only packs. w never passes r, so nothing unread is overwritten.
    if (tab[r] != v && tab[r] != 0) tab[w++] = tab[r];
  }
  while (w < count) tab[w++] = 0;
}

void shortabunedim::supprimexi(short i) {
  int s = static_cast<int>(i) - first;
  if (s >= 0 && s < count) retire(static_cast<short>(s));
}

bool shortabunedim::supprimuneval(short v) {
  short s = slotde(v);
  if (s < 0) return false;
  retire(s);
  return true;
}

bool shortabunedim::valaudebut(short v) {
  // Removing first frees the last slot, so the push that follows loses no value.
  if (!supprimuneval(v)) return false;
  push(v);
  return true;
}

// Every slot is written, zeros included, with a comma after each: 4,0 gives '4,0,'.
void shortabunedim::lister(gstring *out) const {
  std::string s;
  for (short i = 0; i < count; ++i) {
    s += vi(tab[i]);
    s += ',';
  }
  out->set(s.c_str());
}

void shortabunedim::dire(const char *label) const {
  gstring liste;
  lister(&liste);
  dhire(label, liste.adr());
}
