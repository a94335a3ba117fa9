// The game window's procedure: every message goes to a short handler, and
// every handled message ends with the common tail.
#include <windows.h>

#include "hvpooltexte.h"
#include "hvtooltip.h"
#include "kychrono.h"
#include "kydessin.h"
#include "kydevices.h"
#include "kyfenetre.h"
#include "kyfenetre_win32.h"
#include "kyjeu.h"
#include "kymessages.h"
#include "kypage.h"
#include "kypeinture.h"
#include "kyregles.h"
#include "kyseams.h"
#include "kytaille.h"

namespace {

// A handled message: its result, and the tail runs.
LRESULT traite(HWND window, LRESULT result) {
  // The tail comes after the handler, so a redraw the handler asked for starts before the message
  // returns.
  findemessage(window);
  return result;
}

// A restore arrives as SIZE_RESTORED, which neither test takes; the tail notices it by comparing
// IsIconic with fenetreduite.
LRESULT surtaille(HWND window, WPARAM wparam) {
  if (wparam == SIZE_MINIMIZED) fenetreduction(1);
  if (wparam == SIZE_MAXIMIZED) fenetreduction(0);
  return traite(window, 0);
}

}  // namespace

// quicreafen drops to 0 at the end, so a later WM_CREATE reaching the same procedure does nothing
// here.
void surcreation(HWND window) {
  if (quicreafen != 2) return;
  getsizefenetre(window);
  devoutok = false;
  if (avechrono) SetTimer(window, 1, static_cast<UINT>(chronodelai), nullptr);
  quicreafen = 0;
}

void surdestruction(HWND window) {
  if (quellefen != 2) return;
  KillTimer(window, 1);
  destrucursou();
  PostQuitMessage(0);
}

void surfermeture(HWND window) {
  if (quellefen != 2) return;
  gstring texte;
  createmsg(&texte, msgquitter, "", "");
  if (chronoboite(kyboiteouinon, texte.adr(), kyboitehand | kyboitedefbouton2))
    DestroyWindow(window);
}

// WM_SETCURSOR carries no coordinates, hence the query. mxdown and mydown therefore follow the
// pointer while it hovers, not only at a press.
void surcurseur(HWND window) {
  POINT p;
  if (!GetCursorPos(&p)) return;
  ScreenToClient(window, &p);
  mxdown = p.x;
  mydown = p.y;
  montooltip.danszoclifen(window, static_cast<short>(p.x), static_cast<short>(p.y));
}

void findemessage(HWND window) {
  // While bloquegripaint is above 0 the request stays set for a later message. Once taken it is
  // cleared before the paint starts, so a nested message finds nothing to repeat; if prinafficher
  // is not 1 the request is dropped.
  if (mgridraw && window == hwndmainwin && bloquegripaint == 0) {
    mgridraw = 0;
    if (prinafficher == 1) lancerunpaint(window);
  }
  if (hwndmainwin) {
    bool reduite = IsIconic(hwndmainwin) != 0;
    if (reduite && fenetreduite == 0) fenetreduction(1);
    if (!reduite && fenetreduite == 1) fenetreduction(0);
  }
  captouchauvol();
}

void versjeu(MSG &msg) {
  if (msg.message == WM_KEYDOWN && hwndmainwin && msg.hwnd != hwndmainwin &&
      touchejeu(static_cast<int32_t>(msg.wParam)) && IsChild(hwndmainwin, msg.hwnd))
    msg.hwnd = hwndmainwin;
}

LRESULT CALLBACK WindProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  quellefen = (hwndmainwin && window == hwndmainwin) ? 2 : 0;
  wiraz();
  switch (message) {
    case WM_CREATE:
      surcreation(window);
      return traite(window, 1);
    case WM_DESTROY:
      surdestruction(window);
      return traite(window, 0);
    case WM_SIZE:
      return surtaille(window, wparam);
    case WM_PAINT:
      if (quellefen == 2)
        surpeinture(window);
      else {
        PAINTSTRUCT ps;
        BeginPaint(window, &ps);
        EndPaint(window, &ps);
      }
      return traite(window, 1);
    case WM_CLOSE:
      surfermeture(window);
      return traite(window, 0);
    case WM_ERASEBKGND:
      return traite(window, 0);
    case WM_SETCURSOR:
      surcurseur(window);
      return traite(window, 1);
    case WM_COMMAND:
      surcommande(window, wparam);
      return traite(window, 0);
    case WM_TIMER:
      if (wparam == 1) affichronocourt();
      if (wparam == minuteprecharge) surprecharge(window);
      return traite(window, 0);
    case WM_MOUSEMOVE:
      surdeplacement(window, lparam);
      return traite(window, 0);
    case WM_LBUTTONDOWN:
      surpression(window, lparam);
      return traite(window, 1);
    case WM_LBUTTONUP:
      surrelache(window, lparam);
      return traite(window, 1);
    case WM_RBUTTONDOWN:
      surdroitbas(lparam);
      return traite(window, 1);
    case WM_RBUTTONUP:
      surdroithaut(lparam);
      return traite(window, 0);
    case WM_MOVING:
      getwinposition(window);
      return traite(window, 1);
    case WM_EXITSIZEMOVE:
      // Each WM_MOVING reads where the window stood before that step of the
      // drag, and a system that drags an outline moves the window only at
      // the end: the place where the drag left it is read here, so that the
      // next placing and the settings file keep it. Where it now stands
      // decides what of the grid falls off the screen: the tail asks for the
      // paint that shows the arrows.
      finbouger(window);
      return traite(window, 0);
    case WM_KEYDOWN:
      // Each press of a key, and each repeat of a key held down past the
      // keyboard's delay, is one message: it is recorded here and applied
      // by the tail. A short tap between two ticks of the timer, the pointer
      // still, is a message like any other; keys typed into another program
      // never come here.
      notetouche(static_cast<int32_t>(wparam));
      return traite(window, 0);
    default:
      return DefWindowProcA(window, message, wparam, lparam);
  }
}
