// Drawing operations of the drawing device used by the game: pens, brushes,
// lines, polygons, ellipses, rotated rectangles, lattice hexagons and text,
// all placed from the local origin with y upward.
#include <cmath>
#include <vector>

#include "devout.h"
#include "devout_interne.h"
#include "gdiobjets.h"
#include "hvcouleurs.h"
#include "kydirections.h"
#include "sysangle.h"

void cladevout::setgeocrayonpix(short width, int colour) {
  logbrush = hvlogbrush{BS_SOLID, static_cast<uint32_t>(colour), 0};
  LOGBRUSH lb = {BS_SOLID, static_cast<COLORREF>(colour), 0};
  // A negative width is raised to 0, since the cast to DWORD would turn it into a huge one.
  HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND,
                          static_cast<DWORD>(width < 0 ? 0 : width), &lb, 0, 0);
  moncrayon.set(hdc, pen);
}

void cladevout::setgeocrayonmilli(float widthmm, int colour) {
  setgeocrayonpix(ammxtopix(widthmm), colour);
}

void cladevout::setcosmecrayon(int style, int colour) {
  logbrush = hvlogbrush{BS_SOLID, static_cast<uint32_t>(colour), 0};
  LOGBRUSH lb = {BS_SOLID, static_cast<COLORREF>(colour), 0};
  // A cosmetic pen must have width 1. PS_COSMETIC is 0, so a plain line style already asks for
  // this kind of pen.
  moncrayon.set(hdc, ExtCreatePen(static_cast<DWORD>(style), 1, &lb, 0, 0));
}

void cladevout::setcreabrosse(int colour) {
  mabrosse.set(hdc, CreateSolidBrush(static_cast<COLORREF>(colour)));
}

void cladevout::setcreabrossoktran(int colour) {
  // hvtranspa is a marker, not a colour to paint with, so it must be caught before a solid brush
  // is made from it.
  if (colour == hvtranspa)
    transpabrosse();
  else
    setcreabrosse(colour);
}

// With the null brush, closed shapes draw their outline and leave the inside as it was.
void cladevout::transpabrosse() {
  mabrosse.set(hdc, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
}

void cladevout::atrasegpur(short x1, short y1, short x2, short y2) {
  MoveToEx(hdc, devx(origloca, x1), devy(origloca, y1), 0);
  LineTo(hdc, devx(origloca, x2), devy(origloca, y2));
}

void cladevout::devepplignepix(short x1, short y1, short x2, short y2) {
  atrasegpur(x1, y1, x2, y2);
}

// Polygon closes the figure itself and fills it with the current brush, so callers that repeat
// their first point at the end get the same shape.
void cladevout::devepolygopix(short x, short y, const POINT *pts, short n) {
  if (!pts || n <= 0) return;
  std::vector<POINT> d = versdevice(origloca, x, y, pts, n);
  Polygon(hdc, d.data(), n);
}

// The radii are applied in device pixels, after the centre is converted: centre 100 and rx 5 give
// a box from 95 to 105.
void cladevout::devellipsepix(short x, short y, short rx, short ry) {
  short cx = devx(origloca, x), cy = devy(origloca, y);
  Ellipse(hdc, cx - rx, cy - ry, cx + rx, cy + ry);
}

void cladevout::devecerclepix(short x, short y, short r) { devellipsepix(x, y, r, r); }

// Turns the points in place around (0, 0), overwriting the caller's array. It must run before the
// points are moved to their position, or they would swing around the local origin.
void cladevout::incliner(short degrees, POINT *pts, short n) {
  if (!pts) return;
  sysangle a;
  a.setadeg(degrees);
  for (short i = 0; i < n; ++i) {
    a.setxy(static_cast<float>(pts[i].x), static_cast<float>(pts[i].y));
    pts[i].x = a.getx();
    pts[i].y = a.gety();
  }
}

void cladevout::deverectanpix(short x, short y, short degrees, short w, short h) {
  // Halves are cut to whole pixels, so a width of 5 spans from -2 to 2. The corners lie around (0,
  // 0), which makes (x, y) the centre of the rotation.
  LONG hw = w / 2, hh = h / 2;
  POINT p[5] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}, {-hw, -hh}};
  incliner(degrees, p, 5);
  devepolygopix(x, y, p, 5);
}

void cladevout::devehexagopix(short x, short y, short degrees, short size) {
  clakydirections k;
  k.settaillangle(size, degrees);
  POINT p[7];
  for (short i = 0; i < 6; ++i) p[i] = POINT{k.reulatx(i), k.reulaty(i)};
  p[6] = p[0];
  devepolygopix(x, y, p, 7);
}

void cladevout::devetrianglepix(short x, short y, char second, short degrees, short size) {
  clakydirections k;
  k.settaillangle(size, degrees);
  // Of the six directions used for the hexagon, 1 and 5 are the neighbours of direction 0 on
  // either side. The flag thus chooses which of two triangles sharing the side along direction 0
  // is drawn.
  short j = second ? 1 : 5;
  POINT p[4] = {{0, 0}, {k.reulatx(0), k.reulaty(0)}, {k.reulatx(j), k.reulaty(j)}, {0, 0}};
  devepolygopix(x, y, p, 4);
}

void cladevout::ecripixlo(short x, short y, const char *text, short centred) {
  ecripixab(devx(origloca, x), devy(origloca, y), text, centred);
}

// Takes device pixels and does not add the local origin. The device context is not passed on, so
// mapolice must already be in use on it, as deveregistredmmbon arranges with useon.
void cladevout::ecripixab(short x, short y, const char *text, short centred) {
  mapolice.setcentrage(centred);
  mapolice.printpix(x, y, text);
}

void cladevout::ecrimm(float xmm, float ymm, const char *text, short centred) {
  ecripixlo(ammxtopix(xmm), ammytopix(ymm), text, centred);
}

void cladevout::deveregistredmmbon(float xmm, float ymm, float size) {
  static const char xregistered[] = "\xAE";
  // The height is twice the size given: size 3 asks for 6 mm, converted to pixels, and a third of
  // that is passed as the second value.
  short h = ammxtopix(2 * size);
  mapolice.createbis(h, static_cast<short>(h / 3), 0, 0, 0, "Times New Roman");
  mapolice.useon(hdc);
  // The position loses its fraction of a millimetre before the conversion to pixels: 12.7 becomes
  // 12.
  ecrimm(std::trunc(xmm), std::trunc(ymm), xregistered, 1);
  mapolice.enduse();
}

void cladevout::direpoint(const char *, const POINT *, short) const {}
