// Placing the game window in its grid form or its rule-page form, and
// following the position where the player drags it.
#include <windows.h>

#include "kyfenetre.h"
#include "kyfenetre_win32.h"
#include "kyjeu.h"
#include "kypage.h"
#include "kyreglages.h"
#include "kytaille.h"

// Places the window and also shows or hides it: a prinafficher other than 1 hides it.
void mainwinposornot() {
  if (!hwndmainwin) return;
  UINT drapeaux = prinafficher == 1 ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
  if (anymode(5, 0)) {
    short w, h;
    tailleregle(regionprin.decalx, regionprin.decaly, w, h);
    SetWindowPos(hwndmainwin, HWND_TOP, prinleft, printop, w, h, drapeaux);
    return;
  }
  taillegrifen();
  SetWindowPos(hwndmainwin, HWND_TOP, craleft, cratop, crawid, crahgt, drapeaux);
}

void setgriwinposition(HWND) {
  // SetWindowPos sends messages before it returns, so the block must be up during the call. Adding
  // and subtracting 1 keeps a block that a caller already holds.
  bloquegripaint = static_cast<short>(bloquegripaint + 1);
  mainwinposornot();
  bloquegripaint = static_cast<short>(bloquegripaint - 1);
}

void mainwinshowornot() {
  if (prinafficher == 0 && hwndmainwin) ShowWindow(hwndmainwin, SW_HIDE);
}

void getwinposition(HWND window) {
  RECT r;
  // On failure the last known position stays.
  if (!GetWindowRect(window, &r)) return;
  printop = static_cast<short>(r.top);
  prinleft = static_cast<short>(r.left);
}

void finbouger(HWND window) {
  getwinposition(window);
  // The rule pages have no shape and no arrows; coming back to the grid
  // recomputes them.
  if (anymode(5, 0) || !fenetredeplacee()) return;
  posiregok = false;
  reaffigri();
}

void fenetraffiregle(HWND window) {
  // The grid form's shape must go first, or it would cut the rule page.
  SetWindowRgn(window, nullptr, TRUE);
  mainwinposornot();
}
