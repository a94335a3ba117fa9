/*
 * Turns a size and an angle in degrees into the table of pixel vectors that path positions are
 * summed from. The setters store their values and then run calcupix, which refills the whole table
 * each time. The position methods only read the table, and clear sets the default size and angle
 * without filling it, so a setter or calcupix must come first.
 */
#include "kydirections.h"

#include <cmath>
#include <cstdint>

#include "sysangle.h"

namespace {

// One lattice vector component: the angle is formed in extended precision and
// rounded to single, the C runtime's double cosine or sine is taken of that,
// and the product with the size is rounded to single before it becomes a pixel.
float anglerad(int degres) {
  long double a = static_cast<long double>(degres) / 360.0L * 6.283185307179586L;
  return static_cast<float>(a);
}

short composante(double trigo, short taille) {
  return floatopix(static_cast<float>(trigo * taille));
}

}  // namespace

void clakydirections::clear() {
  angle = 0;
  taille = 30;
  calcule = false;
}

void clakydirections::calcupix() {
  // The even size replaces the stored one, so settaille(15) makes gettaille return 16. At angle 0
  // the x of B is half the size, which is then a whole number.
  if (taille % 2 != 0) taille = static_cast<short>(taille + 1);
  float a = anglerad(angle);
  float b = anglerad(angle + 60);
  tab[0] = composante(std::cos(static_cast<double>(a)), taille);
  tab[6] = composante(std::sin(static_cast<double>(a)), taille);
  tab[1] = composante(std::cos(static_cast<double>(b)), taille);
  tab[7] = composante(std::sin(static_cast<double>(b)), taille);
  tab[2] = static_cast<short>(tab[1] - tab[0]);
  tab[8] = static_cast<short>(tab[7] - tab[6]);
  for (int i = 3; i < 6; i++) {
    tab[i] = static_cast<short>(-tab[i - 3]);
    tab[6 + i] = static_cast<short>(-tab[6 + i - 3]);
  }
  // A centre is a third of the sum of its two directions, cut toward zero. With A = (30, 0) and F
  // = (15, -26) the ":AF" offset is (15, -8).
  tab[12] = static_cast<short>((tab[0] + tab[5]) / 3);
  tab[13] = static_cast<short>((tab[0] + tab[1]) / 3);
  tab[14] = static_cast<short>((tab[6] + tab[11]) / 3);
  tab[15] = static_cast<short>((tab[6] + tab[7]) / 3);
  calcule = true;
}

void clakydirections::settaille(short t) {
  if (t != taille) {
    taille = t;
    calcule = false;
  }
  calcupix();
}

void clakydirections::setangle(short a) {
  if (a != angle) {
    angle = a;
    calcule = false;
  }
  calcupix();
}

void clakydirections::settaillangle(short t, short a) {
  if (t != taille) {
    taille = t;
    calcule = false;
  }
  if (a != angle) {
    angle = a;
    calcule = false;
  }
  calcupix();
}

short clakydirections::giveabposx(short a, short b) const {
  return garde16(static_cast<int64_t>(a) * tab[0] + static_cast<int64_t>(b) * tab[1]);
}

short clakydirections::giveabposy(short a, short b) const {
  return garde16(static_cast<int64_t>(a) * tab[6] + static_cast<int64_t>(b) * tab[7]);
}

// As C is B - A, the steps a, b, c land where giveabposx puts a - c and b + c.
short clakydirections::giveabcx(short a, short b, short c) const {
  return garde16(static_cast<int64_t>(a) * tab[0] + static_cast<int64_t>(b) * tab[1] +
                 static_cast<int64_t>(c) * tab[2]);
}

short clakydirections::giveabcy(short a, short b, short c) const {
  return garde16(static_cast<int64_t>(a) * tab[6] + static_cast<int64_t>(b) * tab[7] +
                 static_cast<int64_t>(c) * tab[8]);
}
