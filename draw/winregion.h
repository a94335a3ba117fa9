// Window shapes: a region built as a union or intersection of ellipses,
// rectangles and polygons, in window coordinates (measured from the window's
// top left corner), with the offset of the client area inside the window so
// that shapes computed in client coordinates can be placed.
//
// A region handed to a window (donnefenetre) belongs to the window from then
// on: the builder forgets the handle and never changes or deletes it. A region
// never handed over is deleted whenever it is replaced, so rebuilding a shape
// again and again leaks nothing.
#ifndef WINREGION_H
#define WINREGION_H

#include <windows.h>

class clawinregion {
 public:
  HRGN hrgn;     // the region being built; 0 once handed to a window
  short decalx;  // client area's origin inside the window rectangle
  short decaly;
  bool owned;  // hrgn belongs to the builder

  explicit clawinregion(HWND window = 0);
  ~clawinregion();
  clawinregion(const clawinregion &) = delete;
  clawinregion &operator=(const clawinregion &) = delete;

  void decalaset(HWND window);
  void add(HRGN *other);
  void intersec(HRGN *other);
  // Adds the region, then deletes it.
  void addcreate(HRGN region);
  void addellipse(short cx, short cy, short w, short h);
  void addrectanglen(short left, short top, short w, short h);
  void addrectanglec(short cx, short cy, short w, short h);
  void addpolygone(const POINT *pts, short n);
  // A new empty region; the one held before is deleted unless it was handed
  // to a window.
  void vieuxclear();
  void kill();
  // A new empty region only when none is held.
  void nouvocreate();
  void nouvoclear();
  void move(int dx, int dy);
  // Hands the region to the window (SetWindowRgn): from then on it is the
  // window's. With no region held (already handed over) the window keeps the
  // shape it has. Returns SetWindowRgn's result, 0 when nothing was handed.
  int donnefenetre(HWND window, BOOL redraw);

 private:
  void combine(HRGN other, int mode);
};

// A window's rectangles: window top, left, width, height; client-area offset
// y and x inside the window rectangle; client rectangle top, left, width,
// height.
class clawinpix {
 public:
  short wintop, winleft, winwidth, winheight;
  short decaly, decalx;
  short clitop, clileft, cliwidth, cliheight;

  clawinpix();
  ~clawinpix();
  void sethd(HWND window);
};

// Client size of the main window and its halves, set by getsizefenetre.
extern short largeurfenetre;
extern short hauteurfenetre;
extern short xmidfenetre;
extern short ymidfenetre;
void getsizefenetre(HWND window);

#endif
