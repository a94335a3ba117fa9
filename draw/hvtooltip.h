// The tooltip window: a short text in a small borderless popup next to the
// mouse while the mouse is over one of the game window's buttons. There is no
// timer and no delay: the popup opens at the first cursor query over a button
// and closes at the first query elsewhere.
//
// The buttons register their rectangles; the digit triangles, which are not
// rectangles, are found by a function the game registers (setboutriproche),
// which gives the digit 1 to 6 under a client point, or 0.
#ifndef HVTOOLTIP_H
#define HVTOOLTIP_H

#include <windows.h>

#include "gstring.h"
#include "hvcouple.h"
#include "paraliky.h"

// Id base of the digit triangles: digit d has the tooltip id identizero + d.
extern short identizero;
void setidnuzero(short base);

typedef short (*hvboutriproche)(short x, short y);
// The game's finder of the digit triangle under a client point (0: none).
void setboutriproche(hvboutriproche finder);

// One registered button: its id and its rectangle in client pixels, bounds
// included.
struct hvtiprect {
  short id, left, right, top, bottom;
};

class clahvtooltip {
 public:
  HINSTANCE hinstance;
  hvtiprect *rects;  // records 1 to nrects; slot 0 unused
  paraliky texts;    // code: the button id in decimal; value: its text
  short curid;       // id under the mouse, 0 none
  short shownid;     // id whose text was last put in the popup
  short nrects;
  short maxrects;
  gstring curtext;
  gstring classname;
  short popx, popy;
  short popw, poph;
  short statx, staty;
  short stath;
  short statw;
  hvcouple decalage;  // popup offset from the mouse
  HWND hwndmain;
  HWND hwndpopup;
  HWND hwndstatic;
  int staticid;
  HFONT hfont;
  bool created;
  bool shown;
  bool hasmain;

  clahvtooltip();
  ~clahvtooltip();
  clahvtooltip(const clahvtooltip &) = delete;
  clahvtooltip &operator=(const clahvtooltip &) = delete;

  void clear();
  void scratch();
  // Registers the popup's class; false when it cannot be registered.
  bool creawinklassetooltip(HINSTANCE instance);
  void setdecalage(short dx, short dy);
  void settextip(short id, const char *text);
  void settextip(short id, const char *prefix, short n);
  void cleartextips();
  // Registers a button; false (nothing registered) when the table is full.
  bool addboutcoo(short id, short left, short right, short top, short bottom);
  // The id of the button under a client point (0 none), without side effect.
  short idsous(short x, short y) const;
  // The id under a client point (0 none); shows or hides the popup.
  short danszoclifen(HWND window, short x, short y);
  void tooltipaffiloc(HWND window, short x, short y);
  void tooltipaffichecr(short x, short y);
  void virefentooltip();
  // Records the main window: the popup, created later, is then owned by it and
  // stays in front of it.
  void sethwndprin(HWND main);
  short longenpixels(HDC dc, const char *text);
  void tratooltiprin() const {}
  void tratooltiprin(const char *) const {}

 private:
  void textof(short id);
  // Width of the text control for curtext, its border included.
  short largeurtexte();
  void crea();
};

extern clahvtooltip montooltip;
LRESULT CALLBACK tooltyproc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

#endif
