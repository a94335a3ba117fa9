// Angles, point rotation and point helpers shared by the lattice geometry and
// every drawing routine.
//
// floatopix is the one rule by which a real coordinate becomes a 16-bit pixel
// coordinate. sysangle rotates points about the origin, counter-clockwise for
// a y axis pointing up; the four quarter turns are rotated exactly, without
// trigonometry, so that whole coordinates stay whole.
#ifndef SYSANGLE_H
#define SYSANGLE_H

#include <cstdint>

// Nearest integer, halves away from zero (2.5 gives 3, -2.5 gives -3). Values
// whose rounded magnitude would pass 32767 give +-32767; NaN gives 0.
short floatopix(float v);

class sysangle {
 public:
  float adeg;  // angle in degrees, as last given
  float arad;  // the same angle in radians
  float x;     // point to rotate
  float y;
  bool exact;   // the angle counts as an exact quarter turn
  short quart;  // that quarter turn: 0, 90, 180 or 270; 0 when not exact

  sysangle();
  ~sysangle();

  // Angle 0, counted as the exact quarter turn 0; the point is kept.
  void clear();
  // The angle in degrees; from a quarter degree below a quarter turn to just
  // under three quarters of a degree above it, it counts as that quarter turn.
  void setadeg(float degrees);
  // The angle in tenths of a degree (font escapements).
  void setadix(float tenths);
  // The radians alone: always rotated with cosine and sine; degrees kept.
  void setarad(float radians);
  void setxy(float px, float py);

  // The rotated point.
  float getxf() const;
  float getyf() const;
  // The rotated point truncated toward zero.
  short getx() const;
  short gety() const;
};

// A point of 32-bit coordinates with the layout of the Windows POINT record,
// for the code that may not see the system headers.
struct hvpoint {
  int32_t x;
  int32_t y;
};

// Wrapping 32-bit sum and negation, as the system's own point arithmetic.
inline int32_t hvaddpix(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t hvnegpix(int32_t a) { return static_cast<int32_t>(0u - static_cast<uint32_t>(a)); }

// dst[i] = src[i] shifted by (dx, dy), for i = 0 to n - 1 (nothing when
// n <= 0). src and dst may be the same array. P is any point record with
// 32-bit x and y (hvpoint, or the Windows POINT in the drawing code).
template <typename P>
void translapoint(const P *src, P *dst, short n, short dx, short dy) {
  static_assert(sizeof(src->x) == 4 && sizeof(src->y) == 4, "32-bit point coordinates");
  for (short i = 0; i < n; ++i) {
    dst[i].x = hvaddpix(static_cast<int32_t>(src[i].x), dx);
    dst[i].y = hvaddpix(static_cast<int32_t>(src[i].y), dy);
  }
}

// dst[i] = src[i] mirrored in the x axis (y negated), for i = 0 to n - 1.
template <typename P>
void invertical(const P *src, P *dst, short n) {
  static_assert(sizeof(src->x) == 4 && sizeof(src->y) == 4, "32-bit point coordinates");
  for (short i = 0; i < n; ++i) {
    dst[i].x = src[i].x;
    dst[i].y = hvnegpix(static_cast<int32_t>(src[i].y));
  }
}

#endif
