/*
 * Keeps a path as six step counters and reads, edits, reduces, prints and places it through them.
 * Text enters through comptechemin, whose counts setchemin stores and ajoutechemin and
 * retirechemin add in. The text getters first run bonchemin, which reduces the counters in place,
 * then fill one cached string that holds either text form; flags say which, so code that changes a
 * counter must reset them. Pixel positions are sums over the inherited vectors, which need a size
 * or angle set first.
 */
#include "kychemin.h"

#include <string>

namespace {

const char lettres[] = "ABCDEF";

// Index 0 to 5 of a direction letter (lower case read as upper case), or -1.
int indexlettre(char c) {
  if (c >= 'A' && c <= 'F') return c - 'A';
  if (c >= 'a' && c <= 'f') return c - 'a';
  return -1;
}

short sature(int v) { return static_cast<short>(v > kypasmax ? kypasmax : (v < 0 ? 0 : v)); }

}  // namespace

clakychemin::clakychemin() { clear(); }

clakychemin::~clakychemin() { scratch(); }

void clakychemin::clear() {
  cache.clear();
  pasfixes = false;
  normalise = false;
  cachedecompacte = false;
  cachecompacte = false;
}

void clakychemin::scratch() {
  clear();
  cache.scratch();
}

// A letter counts one step and a digit adds its value less one: A3 gives 1 + 2 = 3, A99 gives 1 +
// 8 + 8 = 17. The digit 0 ends the reading, and a null text leaves six zeros.
void clakychemin::comptechemin(const char *text, short *out) {
  int n[6] = {0, 0, 0, 0, 0, 0};
  int courant = -1;
  for (const char *p = text ? text : ""; *p; p++) {
    int i = indexlettre(*p);
    if (i >= 0) {
      courant = i;
      n[i] = n[i] < kypasmax ? n[i] + 1 : kypasmax;
    } else if (*p >= '1' && *p <= '9') {
      // A repeat digit adds to the most recent letter; before any letter it
      // has nothing to repeat and is skipped.
      if (courant >= 0) n[courant] = sature(n[courant] + (*p - '1'));
    } else {
      break;
    }
  }
  for (int i = 0; i < 6; i++) out[i] = sature(n[i]);
}

void clakychemin::apreschangement() {
  pasfixes = true;
  cache.clear();
  normalise = false;
  cachedecompacte = false;
  cachecompacte = false;
}

void clakychemin::setchemin(const char *text) {
  comptechemin(text, pas);
  apreschangement();
}

void clakychemin::ajoutepas(const short *autre) {
  for (int i = 0; i < 6; i++) pas[i] = sature(pas[i] + autre[i]);
  apreschangement();
}

void clakychemin::ajoutechemin(const char *text) {
  short autre[6];
  comptechemin(text, autre);
  ajoutepas(autre);
}

void clakychemin::retirechemin(const char *text) {
  short autre[6], inverse[6];
  comptechemin(text, autre);
  // Taking a path away is adding its opposite, three places on: A2B is added as D2E, so no counter
  // goes below zero.
  for (int i = 0; i < 6; i++) inverse[i] = autre[(i + 3) % 6];
  ajoutepas(inverse);
}

void clakychemin::chinverse() {
  for (int i = 0; i < 3; i++) {
    short t = pas[i];
    pas[i] = pas[i + 3];
    pas[i + 3] = t;
  }
  normalise = false;
  cachedecompacte = false;
  cachecompacte = false;
}

// Each cut lowers the total number of steps, so the loop ends; it repeats because a merged step
// may meet a new partner. A2C3D becomes AC3 when A cancels D, then BC2 when A merges with C. At
// most two counters stay non-zero, and they belong to neighbouring directions.
void clakychemin::normalisepas(short *pas) {
  bool change = true;
  while (change) {
    change = false;
    // Opposite steps cancel: A/D, B/E, C/F.
    for (int i = 0; i < 3; i++) {
      int d = pas[i] < pas[i + 3] ? pas[i] : pas[i + 3];
      if (d > 0) {
        pas[i] = static_cast<short>(pas[i] - d);
        pas[i + 3] = static_cast<short>(pas[i + 3] - d);
        change = true;
      }
    }
    // Two directions two apart make the one between: A + C = B, and so on.
    for (int i = 0; i < 6; i++) {
      int j = (i + 2) % 6, k = (i + 1) % 6;
      int d = pas[i] < pas[j] ? pas[i] : pas[j];
      if (d > 0) {
        pas[i] = static_cast<short>(pas[i] - d);
        pas[j] = static_cast<short>(pas[j] - d);
        pas[k] = sature(pas[k] + d);
        change = true;
      }
    }
  }
}

void clakychemin::bonchemin() {
  if (normalise) return;
  normalisepas(pas);
  normalise = true;
  cachedecompacte = false;
  cachecompacte = false;
}

void clakychemin::givecompacte(gstring *out) {
  bonchemin();
  if (!cachecompacte) {
    std::string t;
    for (int i = 0; i < 6; i++) {
      // A digit holds 9 at most, so long runs are split: 12 steps of A are written A9A3, which
      // comptechemin reads back as 9 + 3.
      for (int n = pas[i]; n > 0;) {
        int d = n < 9 ? n : 9;
        t += lettres[i];
        if (d > 1) t += static_cast<char>('0' + d);
        n -= d;
      }
    }
    cache.set(t.c_str());
    cachecompacte = true;
    cachedecompacte = false;
  }
  out->set(cache.adr());
}

void clakychemin::givedecompacte(gstring *out) {
  bonchemin();
  if (!cachedecompacte) {
    std::string t;
    for (int i = 0; i < 6; i++) t.append(static_cast<size_t>(pas[i]), lettres[i]);
    cache.set(t.c_str());
    cachedecompacte = true;
    cachecompacte = false;
  }
  out->set(cache.adr());
}

short clakychemin::valcheminx() const {
  // Six products of shorts can pass 32 bits, hence the 64-bit sum. The counters need not be
  // normal: C is B - A and D to F are negatives, so, saturation aside, reducing them leaves the
  // sum unchanged.
  int64_t s = 0;
  for (short i = 0; i < 6; i++) s += static_cast<int64_t>(pas[i]) * reulatx(i);
  return garde16(s);
}

short clakychemin::valcheminy() const {
  int64_t s = 0;
  for (short i = 0; i < 6; i++) s += static_cast<int64_t>(pas[i]) * reulaty(i);
  return garde16(s);
}

short clakychemin::valchemincasix(char k) const {
  return garde16(static_cast<int64_t>(valcheminx()) + relatcentx(k));
}

short clakychemin::valchemincasy(char k) const {
  return garde16(static_cast<int64_t>(valcheminy()) + relatcenty(k));
}

short clakychemin::valducheminx(const char *text) {
  setchemin(text);
  return valcheminx();
}

short clakychemin::valducheminy(const char *text) {
  setchemin(text);
  return valcheminy();
}

// pts must hold 19 points. Each triangle starts at the centre, so the four points from pts[3 * i]
// form a closed outline; the returned 4 is that length.
short clakychemin::givesixtriangles(hvpoint *pts, short x, short y) const {
  for (short i = 0; i < 6; i++) {
    short j = static_cast<short>((i + 1) % 6);
    pts[3 * i] = {x, y};
    pts[3 * i + 1] = {x + reulatx(i), y + reulaty(i)};
    pts[3 * i + 2] = {x + reulatx(j), y + reulaty(j)};
  }
  pts[18] = {x, y};
  return 4;
}

short clakychemin::sixcentresselon(hvpoint *pts, short x, short y, int sens) const {
  for (short i = 0; i < 6; i++) {
    short j = static_cast<short>((i + 1) % 6);
    pts[i] = {x + (reulatx(i) + reulatx(j)) / 3, y + sens * ((reulaty(i) + reulaty(j)) / 3)};
  }
  return 6;
}

// The centres are meant for a device whose y points down: their y offsets
// are subtracted.
short clakychemin::givesixcentres(hvpoint *pts, short x, short y) const {
  return sixcentresselon(pts, x, y, -1);
}

short clakychemin::givehexacontour(hvpoint *pts, short x, short y) const {
  for (short i = 0; i < 7; i++) {
    short k = static_cast<short>(i % 6);
    pts[i] = {x + reulatx(k), y + reulaty(k)};
  }
  return 7;
}

short clakychemin::givehexadiacontour(hvpoint *pts, short x, short y) const {
  // One unbroken line: the six sides back to A, then A-D, D-E, E-B, B-C and C-F, which draws the
  // three diagonals and retraces two sides between them.
  static const short ordre[12] = {0, 1, 2, 3, 4, 5, 0, 3, 4, 1, 2, 5};
  for (short i = 0; i < 12; i++) pts[i] = {x + reulatx(ordre[i]), y + reulaty(ordre[i])};
  return 12;
}
