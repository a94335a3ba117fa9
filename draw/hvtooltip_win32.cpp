#include "hvtooltip.h"

#include <algorithm>

#include "gdiobjets.h"
#include "hvcouleurs.h"
#include "hvnombre.h"
#include "popupfen.h"

short identizero = 777;
static hvboutriproche boutriproche = 0;

void setidnuzero(short base) { identizero = base; }
void setboutriproche(hvboutriproche finder) { boutriproche = finder; }

clahvtooltip montooltip;

clahvtooltip::clahvtooltip()
    : hinstance(0),
      rects(0),
      hwndmain(0),
      hwndpopup(0),
      hwndstatic(0),
      hfont(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))) {
  // rects must already be null here, because clear deletes it.
  clear();
}

clahvtooltip::~clahvtooltip() { scratch(); }

void clahvtooltip::clear() {
  curid = shownid = 0;
  curtext.clear();
  texts.clear();
  popx = popy = popw = poph = 0;
  statx = staty = 1;
  statw = 100;
  stath = 18;
  decalage = hvcouple{15, 20};
  staticid = 1;
  delete[] rects;
  rects = 0;
  nrects = maxrects = 0;
  classname.set("HVTTIP");
  created = shown = hasmain = false;
}

void clahvtooltip::scratch() {
  clear();
  curtext.scratch();
  classname.scratch();
  texts.scratch();
}

bool clahvtooltip::creawinklassetooltip(HINSTANCE instance) {
  hinstance = instance;
  return popupclasse(classname.adr(), tooltyproc, instance,
                     static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
}

void clahvtooltip::setdecalage(short dx, short dy) { decalage = hvcouple{dx, dy}; }

void clahvtooltip::settextip(short id, const char *text) {
  gstring v;
  v.set("  ", text ? text : "", "  ");
  texts.setparam(vi(id), v.adr());
}

void clahvtooltip::settextip(short id, const char *prefix, short n) {
  gstring t;
  t.set(prefix ? prefix : "", vi(n));
  settextip(id, t.adr());
}

void clahvtooltip::cleartextips() {
  texts.clear();
  curtext.clear();
  // With both ids at 0, the next query over a button looks its text up again.
  curid = shownid = 0;
}

bool clahvtooltip::addboutcoo(short id, short left, short right, short top, short bottom) {
  // Stops early enough for maxrects + 10 to fit in 16 bits.
  if (nrects >= 32767 - 10) return false;
  if (nrects + 1 > maxrects) {
    short nmax = static_cast<short>(maxrects + 10);
    // One more than the capacity because slot 0 is unused: growing from 10 to 20 allocates 21
    // records.
    hvtiprect *n = new hvtiprect[nmax + 1]();
    // Only the records held so far (slot 0 included) are copied.
    if (rects) std::copy(rects, rects + nrects + 1, n);
    delete[] rects;
    rects = n;
    maxrects = nmax;
  }
  ++nrects;
  rects[nrects] = hvtiprect{id, left, right, top, bottom};
  return true;
}

short clahvtooltip::idsous(short x, short y) const {
  short id = 0;
  for (short i = 1; i <= nrects; ++i) {
    const hvtiprect &r = rects[i];
    // Where rectangles overlap, the one registered first wins.
    if (r.left <= x && x <= r.right && r.top <= y && y <= r.bottom) {
      id = r.id;
      break;
    }
  }
  short d = boutriproche ? boutriproche(x, y) : 0;
  // A digit triangle takes precedence over any rectangle: digit 3 with the base 777 gives 780.
  // Other answers of the finder leave the rectangle's id.
  if (d >= 1 && d <= 6) id = static_cast<short>(identizero + d);
  return id;
}

short clahvtooltip::danszoclifen(HWND window, short x, short y) {
  short id = idsous(x, y);
  if (id != curid) {
    // Going straight from one button to another hides the popup here, which lets the same query
    // open it again with the new text.
    virefentooltip();
    curid = id;
  }
  if (curid) tooltipaffiloc(window, x, y);
  // May be 0 over a registered button: tooltipaffichecr resets curid when the button has no text.
  return curid;
}

void clahvtooltip::tooltipaffiloc(HWND window, short x, short y) {
  // While the mouse stays on a button the popup keeps the place where it opened.
  if (shown) return;
  POINT p = {x, y};
  ClientToScreen(window, &p);
  tooltipaffichecr(static_cast<short>(p.x), static_cast<short>(p.y));
}

void clahvtooltip::textof(short id) { texts.getparam(curtext, vi(id)); }

void clahvtooltip::crea() {
  // Owned by the main window when one was recorded: the system then keeps the
  // popup above that window, also when the window is brought to the front
  // after the popup was shown (a size change, a grid load); a popup without
  // an owner would be left behind it.
  hwndpopup = CreateWindowExA(0, classname.adr(), "", WS_POPUP | WS_DISABLED, popx, popy, popw,
                              poph, hasmain ? hwndmain : 0, 0, 0, 0);
  hwndstatic = CreateWindowExA(
      0, "static", "", WS_CHILD | WS_VISIBLE | WS_BORDER | SS_CENTER, statx, staty, statw, stath,
      hwndpopup, reinterpret_cast<HMENU>(static_cast<INT_PTR>(staticid)), hinstance, 0);
  SendMessageA(hwndstatic, WM_SETFONT, reinterpret_cast<WPARAM>(hfont), FALSE);
  created = true;
}

short clahvtooltip::largeurtexte() {
  // Measured in the font the text control draws with, not the device
  // context's own; the two blanks that lead every stored text are lost when
  // it is read back, and put back here so that the text keeps two blanks on
  // each side; the control's border takes one pixel on each side.
  gstring mesure;
  mesure.set("  ", curtext.adr());
  HDC dc = GetDC(hwndstatic);
  HGDIOBJ ancienne = SelectObject(dc, hfont);
  short large = longenpixels(dc, mesure.adr());
  SelectObject(dc, ancienne);
  ReleaseDC(hwndstatic, dc);
  // The sum is made as an int and held at 32767, so a very long text cannot turn the width
  // negative.
  return static_cast<short>(std::min(large + 2, 32767));
}

void clahvtooltip::tooltipaffichecr(short x, short y) {
  popx = static_cast<short>(x + decalage.x);
  popy = static_cast<short>(y + decalage.y);
  // Covers the return to the last button shown after passing over one without text: curid equals
  // shownid again, but curtext was emptied in between.
  if (curid && curtext.isempty()) textof(curid);
  if (curid != shownid) {
    textof(curid);
    if (curtext.isempty()) curid = 0;
  }
  if (curid && curtext.isempty()) curid = 0;
  if (!curid) return;
  statw = largeurtexte();
  // With the text control at (1, 1), this leaves one pixel around it: a text of 80 pixels gives a
  // control of 82 and a popup of 84.
  popw = static_cast<short>(statw + 2);
  poph = static_cast<short>(stath + 2);
  if (created && shown) return;
  if (!created) crea();
  SetWindowTextA(hwndstatic, curtext.adr());
  shownid = curid;
  // Shown without activation, so the game window keeps the keyboard.
  SetWindowPos(hwndpopup, 0, popx, popy, popw, poph, SWP_SHOWWINDOW | SWP_NOACTIVATE);
  SetWindowPos(hwndstatic, 0, statx, staty, statw, stath, SWP_SHOWWINDOW);
  ShowWindow(hwndstatic, SW_SHOW);
  shown = true;
}

void clahvtooltip::virefentooltip() {
  if (!shown) return;
  // The zero position and size are ignored because of the two NO flags; only the hiding takes
  // effect.
  SetWindowPos(hwndpopup, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_HIDEWINDOW);
  shown = false;
}

void clahvtooltip::sethwndprin(HWND main) {
  hwndmain = main;
  hasmain = true;
}

short clahvtooltip::longenpixels(HDC dc, const char *text) {
  SIZE s = {0, 0};
  if (!text || !GetTextExtentPoint32A(dc, text, gditextlen(text), &s)) return 0;
  return static_cast<short>(std::min<LONG>(s.cx, 32767));
}

LRESULT CALLBACK tooltyproc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // No drawing function is passed, since the static control draws the text itself.
  return popupproc(hwnd, msg, wp, lp, static_cast<COLORREF>(clair(noir)), 0);
}
