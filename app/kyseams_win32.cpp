// The seams of the window-free half filled with the real window's sounds,
// label, keyboard, cursors, redraw, message boxes and start-up window.
#include <windows.h>

#include "fendemarrage.h"
#include "kycatalogue.h"
#include "kydessin.h"
#include "kydevices.h"
#include "kyfenetre_win32.h"
#include "kypage.h"
#include "kypeinture.h"
#include "kyregles.h"
#include "kyseams.h"
#include "messages.h"

namespace {

void bipwin(int32_t hz, int32_t ms) { Beep(static_cast<DWORD>(hz), static_cast<DWORD>(ms)); }

void etiquettewin(const char *text) {
  if (hbtchrono) SetWindowTextA(hbtchrono, text);
}

// The player works in the game: the window in front is one of the game's own
// (the game window, its boxes and its start-up window all belong to its
// thread).
bool jeudevant() {
  HWND f = GetForegroundWindow();
  return hwndmainwin && f &&
         GetWindowThreadProcessId(f, nullptr) == GetWindowThreadProcessId(hwndmainwin, nullptr);
}

// A key counts while it is held down: on the keyboard now, or in the state
// of the game's own key messages (a short tap is over before its message is
// read, but the message still holds it down). Neither counts while another
// program is in front: the game's timer polls the keyboard then too, and both
// states hold that program's keys (the thread's own follows the keyboard
// while the thread reads no key message), so digits typed into another
// program chose the game's digit. The low bit of the keyboard state ("pressed
// since the last call") is not used: the system documents it as unreliable,
// and it also counts presses made while another program had the keyboard.
bool touchewin(int32_t key) {
  // Which window is in front is asked only of a key that is down: the tail of
  // every message polls fifteen keys, and each question is a round trip to
  // the window server under Wine.
  bool bas = (GetAsyncKeyState(key) & 0x8000) != 0 || (GetKeyState(key) & 0x8000) != 0;
  return bas && jeudevant();
}

void curseurwin(short index) {
  HCURSOR c = curseurdindex(index);
  if (c) SetCursor(c);
}

void redessinwin() {
  if (hwndmainwin) lancerunpaint(hwndmainwin);
}

bool boitewin(short kind, const char *text, int32_t style) {
  switch (kind) {
    case kyboiteouinon:
      return winboxouinon(text, style);
    case kyboiteokannul:
      return winboxokcancel(text, style);
    default:
      return winvalider(text, style) == IDOK;
  }
}

void montredemarragewin(short x, short y) {
  fenetredem.fixesurecran(x, y);
  fenetredem.simplaffidem(true);
}

}  // namespace

void branchefenetre() {
  kyfen.bip = bipwin;
  kyfen.etiquette = etiquettewin;
  kyfen.touchebas = touchewin;
  kyfen.curseur = curseurwin;
  kyfen.redessin = redessinwin;
  kyfen.boite = boitewin;
  kycharge.montredemarrage = montredemarragewin;
  kycharge.killfenetrefond = killfenetrefond;
  branchepages();
}
