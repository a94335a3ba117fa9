/*
 * Sets and moves rectangles in 16-bit arithmetic, with setxwid passing through setxyaxyb so that
 * both apply the ordering chosen at construction.
 */
#include "hvrectan.h"

hvrectan::hvrectan(short order) : x1(0), y1(0), x2(0), y2(0), ordered(order > 0) {}

void hvrectan::setcarre(short size) {
  // The halving truncates: a size of 5 gives -2 to 2, the same as 4.
  short h = static_cast<short>(size / 2);
  x1 = y1 = static_cast<short>(-h);
  x2 = y2 = h;
}

void hvrectan::ordonner() {
  short t;
  if (x2 < x1) t = x1, x1 = x2, x2 = t;
  if (y2 < y1) t = y1, y1 = y2, y2 = t;
}

void hvrectan::setxyaxyb(short xa, short ya, short xb, short yb) {
  x1 = xa;
  y1 = ya;
  x2 = xb;
  y2 = yb;
  if (ordered) ordonner();
}

void hvrectan::setxwid(short x, short y, short w, short h) {
  setxyaxyb(x, y, static_cast<short>(x + w), static_cast<short>(y + h));
}

void hvrectan::shift(short dx, short dy) {
  x1 = static_cast<short>(x1 + dx);
  x2 = static_cast<short>(x2 + dx);
  y1 = static_cast<short>(y1 + dy);
  y2 = static_cast<short>(y2 + dy);
}
