// Placement rule shared by the drawing operations of the drawing device: a
// local pixel (x, y) is the device pixel (origin x + x, origin y - y), in
// 16-bit arithmetic.
#ifndef DEVOUT_INTERNE_H
#define DEVOUT_INTERNE_H

#include <cstdint>

#include "hvcouple.h"

inline short devx(hvcouple o, short x) {
  return static_cast<short>(static_cast<uint16_t>(o.x + x));
}
inline short devy(hvcouple o, short y) {
  return static_cast<short>(static_cast<uint16_t>(o.y - y));
}

#endif
