/*
 * Shows a disabled, topmost popup with a title and an address, centred on the screen or on the
 * main window. The placing methods compute posx and posy, then pass through repositionner, the one
 * place that moves the window. Visibility is tracked in shown, and the last hidden placing is
 * remembered to avoid repeating it. Painting goes from fendemproc to the shared popup procedure
 * and back to dessinfendem.
 */
#include "fendemarrage.h"

#include <cstdio>

#include "gdiobjets.h"
#include "hvcouleurs.h"
#include "hvdebut.h"
#include "popupfen.h"

clafendemarrage fenetredem;

clafendemarrage::clafendemarrage() : hinstance(0), hwndmain(0), hwnddem(0) { clear(); }

clafendemarrage::~clafendemarrage() { scratch(); }

void clafendemarrage::clear() {
  posx = posy = 0;
  width = height = 100;
  // Gives 0xFF9999: blue stays at 0xFF, red and green rise from 0 to 0x99.
  colour = clair(bleu);
  classname.set("DEMFEN");
  created = shown = hasmain = cachee = false;
  cachex = cachey = cachew = cacheh = 0;
}

void clafendemarrage::scratch() {
  clear();
  classname.scratch();
}

// Only records the values: a new size reaches an existing window at the next repositionner.
void clafendemarrage::fixetaille(short w, short h, int c) {
  width = w;
  height = h;
  colour = c;
}

void clafendemarrage::sethwndprin(HWND main) {
  hwndmain = main;
  hasmain = true;
}

bool clafendemarrage::creafendem(HINSTANCE instance) {
  hinstance = instance;
  if (!popupclasse(classname.adr(), fendemproc, instance,
                   CreateSolidBrush(static_cast<COLORREF>(colour))))
    return false;
  hwnddem =
      CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, classname.adr(), "",
                      WS_POPUP | WS_DISABLED | WS_BORDER, posx, posy, width, height, 0, 0, 0, 0);
  // Must be set before the centring below, since repositionner does nothing while created is
  // false.
  created = true;
  shown = false;
  fixaucentrecran();
  return true;
}

void fendemcentrecran(short w, short h, short scrw, short scrh, short &x, short &y) {
  // A 400 x 150 window on a 1920 x 1080 screen goes to x = 760, y = 465 - 20 = 445.
  x = static_cast<short>((scrw - w) / 2);
  y = static_cast<short>((scrh - h) / 2 - 20);
}

void fendemcentremain(short w, short h, const RECT &main, short &x, short &y) {
  long cx = (main.left + main.right) / 2, cy = (main.top + main.bottom) / 2 - 20;
  long px = cx - w / 2, py = cy - h / 2;
  // A main window spanning 50 to 250 has its centre at 150; a width of 400 gives px = -50, raised
  // to 0.
  x = static_cast<short>(px < 0 ? 0 : px);
  y = static_cast<short>(py < 0 ? 0 : py);
}

void clafendemarrage::fixesurecran(short x, short y) {
  posx = x;
  posy = y;
  repositionner();
}

void clafendemarrage::fixaucentrecran() {
  fendemcentrecran(width, height, largecranpix, hautecranpix, posx, posy);
  repositionner();
}

void clafendemarrage::fixaucentremain() {
  if (!hasmain) {
    fixaucentrecran();
    return;
  }
  centresurmain();
  repositionner();
}

void clafendemarrage::centresurmain() {
  RECT r = {0, 0, 0, 0};
  GetWindowRect(hwndmain, &r);
  fendemcentremain(width, height, r, posx, posy);
}

void clafendemarrage::fixaucentremain(HWND main) {
  sethwndprin(main);
  fixaucentremain();
}

void clafendemarrage::simplaffidem(bool show) {
  if (show && !shown) {
    // Shown without taking the activation: the window is disabled and only
    // informs; were it active, the keyboard would go to it, and would stay
    // with it once hidden, instead of going to the game window.
    ShowWindow(hwnddem, SW_SHOWNOACTIVATE);
    shown = true;
    // The remembered hidden placing no longer holds, so the first hide after this places the
    // window again.
    cachee = false;
    // Paints at once, without waiting for the caller to get back to its message loop.
    UpdateWindow(hwnddem);
  } else if (!show && shown) {
    ShowWindow(hwnddem, SW_HIDE);
    shown = false;
  }
}

void clafendemarrage::fixafficentremain(bool show) {
  if (show) {
    fixaucentremain();
    simplaffidem(true);
  } else {
    simplaffidem(false);
    if (!hasmain) {
      fixaucentremain();
      return;
    }
    // Under Wine every placing is a round trip to the window server, half a
    // millisecond at each click. A hidden window shows nothing, and every
    // showing places it first: one left where it is loses nothing.
    centresurmain();
    if (created && cachee && posx == cachex && posy == cachey && width == cachew &&
        height == cacheh)
      return;
    repositionner();
  }
}

void clafendemarrage::fixafficentrecran(bool show) {
  if (show) {
    fixaucentrecran();
    simplaffidem(true);
  } else {
    simplaffidem(false);
    fixaucentrecran();
  }
}

void clafendemarrage::repositionner() {
  if (!created) return;
  // The show or hide flag repeats the current state, so moving the window never changes its
  // visibility.
  SetWindowPos(hwnddem, 0, posx, posy, width, height,
               SWP_NOACTIVATE | (shown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
  cachee = !shown;
  cachex = posx;
  cachey = posy;
  cachew = width;
  cacheh = height;
}

void clafendemarrage::fermer() {
  if (created) SendMessageA(hwnddem, WM_CLOSE, 0, 0);
}

void dessinfendem(HDC dc) {
  HFONT font = CreateFontA(40, 20, 0, 0, 600, TRUE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                           "Times New Roman");
  HGDIOBJ old = SelectObject(dc, font);
  // Makes the x given to TextOutA the middle of the text: at 400 x 150 the lines are centred on x
  // = 200, with tops at y = 30 and 75.
  SetTextAlign(dc, TA_CENTER | TA_TOP);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, 0);
  char titre[24];
  snprintf(titre, sizeof titre, "KYBE %d", demonumero);
  TextOutA(dc, demarrafenlarge / 2, demarrafenhaut / 5, titre, gditextlen(titre));
  TextOutA(dc, demarrafenlarge / 2, demarrafenhaut / 2, fendemadresse, gditextlen(fendemadresse));
  // The font must leave the device context before it is deleted.
  SelectObject(dc, old);
  DeleteObject(font);
}

LRESULT CALLBACK fendemproc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // The colour is read from fenetredem at each message, so a change needs no new class brush.
  return popupproc(hwnd, msg, wp, lp, static_cast<COLORREF>(fenetredem.colour), dessinfendem);
}
