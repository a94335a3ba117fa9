/*
 * Fills a table with one pixel vector per direction letter and places path texts with it. Setting
 * a base allocates the table, and gracalcul fills it for the current side and angle in one of
 * three ways: square, lattice or equal angles. Only the lattice fill sets valide, which sends
 * posichemin through the inherited path counters; otherwise it adds up table vectors letter by
 * letter. After freetab, positions are 0 until a base is set again.
 */
#include "kygeometrie.h"

#include <cmath>

#include "hvtexte.h"
#include "sysangle.h"

clagravec::clagravec() {
  clear();
  setbase(6, 20);
}

clagravec::~clagravec() { clear(); }

void clagravec::clear() {
  valide = false;
  freetab();
  nbdir = 0;
  angledeg = 0;
  carre = false;
  hexa = false;
}

void clagravec::freetab() {
  delete[] tabvec;
  tabvec = nullptr;
  nbrec = 0;
  valide = false;
}

void clagravec::nouvelletable(short n, short records) {
  freetab();
  nbdir = n;
  demi = static_cast<short>(n / 2);
  nbrec = records > 0 ? records : 0;
  if (nbrec > 0) tabvec = new vecgra[nbrec]();
}

void clagravec::setbase(short n, short c) {
  nouvelletable(n, n);
  carre = false;
  cote = c;
  // This must precede gracalcul, which copies the lattice vectors when n is 6. The lattice rounds
  // an odd side up to even, while cote keeps the value given.
  settaille(c);
  gracalcul();
}

void clagravec::setbaserec(short n, short c) {
  // The square base always has six vectors, whatever count it is given.
  nouvelletable(n, n > 6 ? n : 6);
  carre = true;
  cote = c;
  gracalcul();
}

void clagravec::setangle(short degres) {
  angledeg = degres;
  clakydirections::setangle(degres);
  gracalcul();
}

const vecgra *clagravec::givevec(short i) const {
  return (tabvec && i >= 0 && i < nbrec) ? &tabvec[i] : nullptr;
}

namespace {

void nomme(vecgra &v, int i) {
  v.nom[0] = static_cast<char>('A' + i);
  v.nom[1] = 0;
}

}  // namespace

void clagravec::gracalcul() {
  if (!tabvec) return;
  if (carre) {
    // Unrotated vectors in units of cote: with 20, A is (40, 0) and B is (20, 20). C is still B -
    // A, as on the lattice.
    static const short locaux[6][2] = {{2, 0}, {1, 1}, {-1, 1}, {-2, 0}, {-1, -1}, {1, -1}};
    sysangle rot;
    rot.setadeg(angledeg);
    for (int i = 0; i < 6; i++) {
      rot.setxy(static_cast<float>(locaux[i][0] * cote), static_cast<float>(locaux[i][1] * cote));
      tabvec[i].x = rot.getx();
      tabvec[i].y = rot.gety();
    }
    valide = false;
  } else if (nbdir == 6) {
    for (short i = 0; i < 6; i++) {
      tabvec[i].x = reulatx(i);
      tabvec[i].y = reulaty(i);
      nomme(tabvec[i], i);
    }
    valide = true;
  } else {
    // Angles are added as fractions of a turn: direction 2 of 8 at 45 degrees is 0.25 + 0.125, or
    // 135 degrees.
    for (short i = 0; i < nbrec; i++) {
      long double t =
          static_cast<long double>(i) / nbdir + static_cast<long double>(angledeg) / 360.0L;
      float a = static_cast<float>(t * 6.283185307179586L);
      tabvec[i].x = floatopix(static_cast<float>(std::cos(static_cast<double>(a)) * cote));
      tabvec[i].y = floatopix(static_cast<float>(std::sin(static_cast<double>(a)) * cote));
      nomme(tabvec[i], i);
    }
    valide = false;
  }
}

short clagravec::posichemin(const char *path, bool y) {
  // This branch overwrites the stored path with the text, whereas the table walk below leaves it
  // alone.
  if (valide) return y ? valducheminy(path) : valducheminx(path);
  if (!tabvec) return 0;
  int64_t s = 0;
  for (const char *p = path; p && *p && *p != ':'; p++) {
    // Anything that names no vector of the table is passed over.
    int i = static_cast<unsigned char>(carmaju(*p)) - 'A';
    if (i < 0 || i >= nbrec) continue;
    s += y ? tabvec[i].y : tabvec[i].x;
  }
  return garde16(s);
}

short clagravec::posicheminx(const char *path) { return posichemin(path, false); }

short clagravec::posicheminy(const char *path) { return posichemin(path, true); }

// Hides the inherited method, which subtracts the y offsets; neither is virtual, so the static
// type of the object decides the sense.
short clagravhexa::givesixcentres(hvpoint *pts, short x, short y) const {
  return sixcentresselon(pts, x, y, 1);
}
