#include "sysangle.h"

#include "hvnombre.h"

#include <cmath>

namespace {

// The largest magnitude a 16-bit pixel coordinate takes here; symmetric so
// that a value and its opposite give opposite pixels.
const double pixmax = 32767.0;

// A non-negative real (in double) truncated toward zero and saturated.
short tronquepositif(double v) {
  if (!(v < pixmax + 1.0)) return std::isnan(v) ? 0 : static_cast<short>(pixmax);
  return static_cast<short>(static_cast<int>(v));
}

// Truncated toward zero, saturated at +-32767, NaN giving 0.
short tronque(float v) {
  if (v < 0) return static_cast<short>(-tronquepositif(-static_cast<double>(v)));
  return tronquepositif(v);
}

}  // namespace

short floatopix(float v) {
  if (v < 0) return static_cast<short>(-floatopix(-v));
  // Widened first, so that 0.49999997 + 0.5 stays below 1.
  return tronquepositif(static_cast<double>(v) + 0.5);
}

sysangle::sysangle() : x(0), y(0) { clear(); }

sysangle::~sysangle() { clear(); }

void sysangle::clear() {
  adeg = 0;
  arad = 0;
  exact = true;
  quart = 0;
}

void sysangle::setadeg(float degrees) {
  adeg = degrees;
  arad = radeg(degrees);
  exact = false;
  quart = 0;
  // Whole degrees of d + 0.25, toward zero, brought into 0..359. fmod keeps
  // huge angles exact and cheap; a non-finite angle is no quarter turn.
  double n = std::trunc(static_cast<double>(degrees) + 0.25);
  if (!std::isfinite(n)) return;
  n = std::fmod(n, 360.0);
  if (n < 0) n += 360.0;
  int q = static_cast<int>(n);
  if (q % 90 == 0) {
    exact = true;
    quart = static_cast<short>(q);
  }
}

void sysangle::setadix(float tenths) { setadeg(tenths / 10.0f); }

void sysangle::setarad(float radians) {
  arad = radians;
  exact = false;
  quart = 0;
}

void sysangle::setxy(float px, float py) {
  x = px;
  y = py;
}

float sysangle::getxf() const {
  if (exact) {
    switch (quart) {
      case 90:
        return -y;
      case 180:
        return -x;
      case 270:
        return y;
      default:
        return x;
    }
  }
  double a = arad;
  return static_cast<float>(static_cast<double>(x) * std::cos(a) -
                            static_cast<double>(y) * std::sin(a));
}

float sysangle::getyf() const {
  if (exact) {
    switch (quart) {
      case 90:
        return x;
      case 180:
        return -y;
      case 270:
        return -x;
      default:
        return y;
    }
  }
  double a = arad;
  return static_cast<float>(static_cast<double>(x) * std::sin(a) +
                            static_cast<double>(y) * std::cos(a));
}

short sysangle::getx() const { return tronque(getxf()); }

short sysangle::gety() const { return tronque(getyf()); }
