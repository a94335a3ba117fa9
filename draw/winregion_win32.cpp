/*
 * Builds a window's shape in one region and measures windows. Each shape goes through combine,
 * which starts an empty region when none is held, so building can begin again straight after a
 * handover. The owned flag decides who deletes the handle: it is set when a region is made and
 * falls when SetWindowRgn accepts it. The measurements are snapshots in short values and do not
 * follow a window that is moved or resized later.
 */
#include "winregion.h"

// 6 and 32 stand as the client offset until decalaset measures a real window.
clawinregion::clawinregion(HWND window) : hrgn(0), decalx(6), decaly(32), owned(false) {
  vieuxclear();
  if (window) decalaset(window);
}

clawinregion::~clawinregion() { kill(); }

// Offset of the client area's origin inside a window's rectangle.
static void decalage(HWND window, short &dx, short &dy) {
  RECT r = {0, 0, 0, 0};
  POINT p = {0, 0};
  GetWindowRect(window, &r);
  ClientToScreen(window, &p);
  // With the window's left edge at 100 and its client area starting at screen column 108, dx is 8.
  dx = static_cast<short>(p.x - r.left);
  dy = static_cast<short>(p.y - r.top);
}

void clawinregion::decalaset(HWND window) { decalage(window, decalx, decaly); }

void clawinregion::combine(HRGN other, int mode) {
  // A fresh region is empty, so an intersection made first stays empty: a shape has to be added
  // before it.
  nouvocreate();
  HRGN temp = CreateRectRgn(0, 0, 0, 0);
  CombineRgn(temp, hrgn, 0, RGN_COPY);
  CombineRgn(hrgn, temp, other, mode);
  DeleteObject(temp);
}

// The region behind other stays the caller's to delete, unlike one passed to addcreate.
void clawinregion::add(HRGN *other) {
  if (other) combine(*other, RGN_OR);
}

void clawinregion::intersec(HRGN *other) {
  if (other) combine(*other, RGN_AND);
}

void clawinregion::addcreate(HRGN region) {
  combine(region, RGN_OR);
  DeleteObject(region);
}

void clawinregion::addellipse(short cx, short cy, short w, short h) {
  // The halves are whole numbers: a w of 5 reaches from cx - 2 to cx + 2, which is 4 wide.
  addcreate(CreateEllipticRgn(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2));
}

void clawinregion::addrectanglen(short left, short top, short w, short h) {
  addcreate(CreateRectRgn(left, top, left + w, top + h));
}

void clawinregion::addrectanglec(short cx, short cy, short w, short h) {
  addcreate(CreateRectRgn(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2));
}

void clawinregion::addpolygone(const POINT *pts, short n) {
  // Fewer than three points enclose nothing.
  if (!pts || n < 3) return;
  addcreate(CreatePolygonRgn(pts, n, ALTERNATE));
}

void clawinregion::vieuxclear() {
  kill();
  hrgn = CreateRectRgn(0, 0, 0, 0);
  owned = hrgn != 0;
}

void clawinregion::kill() {
  if (owned) DeleteObject(hrgn);
  owned = false;
  hrgn = 0;
}

void clawinregion::nouvocreate() {
  if (!owned) vieuxclear();
}

void clawinregion::nouvoclear() {
  kill();
  nouvocreate();
}

void clawinregion::move(int dx, int dy) {
  if (owned) OffsetRgn(hrgn, dx, dy);
}

int clawinregion::donnefenetre(HWND window, BOOL redraw) {
  if (!owned) return 0;
  int r = SetWindowRgn(window, hrgn, redraw);
  // On failure the region stays the builder's, to be deleted as usual.
  if (r) owned = false, hrgn = 0;
  return r;
}

clawinpix::clawinpix()
    : wintop(0),
      winleft(0),
      winwidth(0),
      winheight(0),
      decaly(0),
      decalx(0),
      clitop(0),
      clileft(0),
      cliwidth(0),
      cliheight(0) {}

clawinpix::~clawinpix() {}

void clawinpix::sethd(HWND window) {
  RECT w = {0, 0, 0, 0}, c = {0, 0, 0, 0};
  GetWindowRect(window, &w);
  GetClientRect(window, &c);
  wintop = static_cast<short>(w.top);
  winleft = static_cast<short>(w.left);
  winwidth = static_cast<short>(w.right - w.left);
  winheight = static_cast<short>(w.bottom - w.top);
  decalage(window, decalx, decaly);
  clitop = static_cast<short>(c.top);
  clileft = static_cast<short>(c.left);
  cliwidth = static_cast<short>(c.right - c.left);
  cliheight = static_cast<short>(c.bottom - c.top);
}

short largeurfenetre = 0;
short hauteurfenetre = 0;
short xmidfenetre = 0;
short ymidfenetre = 0;

void getsizefenetre(HWND window) {
  RECT c = {0, 0, 0, 0};
  GetClientRect(window, &c);
  largeurfenetre = static_cast<short>(c.right - c.left);
  hauteurfenetre = static_cast<short>(c.bottom - c.top);
  xmidfenetre = static_cast<short>(largeurfenetre / 2);
  ymidfenetre = static_cast<short>(hauteurfenetre / 2);
}
