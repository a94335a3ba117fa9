// Placement rule shared by the drawing operations of the drawing device: a
// local pixel (x, y) is the device pixel (origin x + x, origin y - y), in
// 16-bit arithmetic.
#ifndef DEVOUT_INTERNE_H
#define DEVOUT_INTERNE_H

#include <windows.h>

#include <cstdint>
#include <vector>

#include "hvcouple.h"

inline short devx(hvcouple o, short x) {
  return static_cast<short>(static_cast<uint16_t>(o.x + x));
}
inline short devy(hvcouple o, short y) {
  return static_cast<short>(static_cast<uint16_t>(o.y - y));
}

// Device points of n local points offset by (dx, dy), y upward.
inline std::vector<POINT> versdevice(hvcouple o, short dx, short dy, const POINT *pts, short n) {
  std::vector<POINT> d(n > 0 ? static_cast<size_t>(n) : 0);
  for (short i = 0; i < n; ++i) {
    d[i].x = static_cast<LONG>(static_cast<int64_t>(o.x) + dx + pts[i].x);
    d[i].y = static_cast<LONG>(static_cast<int64_t>(o.y) - dy - pts[i].y);
  }
  return d;
}

#endif
