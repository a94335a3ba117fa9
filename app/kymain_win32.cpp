// The program's entry: the start-up sequence and the message loop.
#include <windows.h>

#include "fendemarrage.h"
#include "hvcouleurs.h"
#include "hvdebut.h"
#include "hvlance.h"
#include "hvtooltip.h"
#include "kyboutons.h"
#include "kycatalogue.h"
#include "kychrono.h"
#include "kydessin.h"
#include "kydevices.h"
#include "kyetat.h"
#include "kyfenetre.h"
#include "kyfenetre_win32.h"
#include "kymasques.h"
#include "kypage.h"
#include "kypeinture.h"
#include "kyreglages.h"
#include "kyregles.h"
#include "kyseams.h"
#include "kytaille.h"
#include "messages.h"

namespace {

void echec(const char *text) {
  // No owner window is given, as both failures are reported while there is no game window.
  MessageBoxA(nullptr, text, "Error!", MB_SYSTEMMODAL | MB_ICONWARNING);
}

bool enregistreclasse(HINSTANCE instance) {
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof wc;
  wc.style = 0;
  wc.lpfnWndProc = WindProc;
  wc.hInstance = instance;
  wc.hIcon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
  wc.hIconSm = wc.hIcon;
  wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  // Must be the same name that creefenetre passes to CreateWindowExA, or the window cannot be
  // created.
  wc.lpszClassName = monclassname;
  return RegisterClassExA(&wc) != 0;
}

// Everything before the game window exists: library, grid engine, start-up
// window, own-name check, settings. False when the start-up window's class
// cannot be registered.
bool avantfenetre(HINSTANCE instance) {
  globalhinst = instance;
  bloquegripaint = 0;
  grilleload(0, "X");
  // The display name comes first: debutstandard receives it, and fixefidemopara builds the
  // settings file name from it.
  composenomaffi();
  debutstandard(prograbonpouraffi);
  globinitkycalcul();
  fixeprograbon(demonumero);
  fenetredem.fixetaille(400, 150, clair(0xFF0000));
  if (!fenetredem.creafendem(instance)) return false;
  controlenomexe(prograbonpourexe, 1);
  fixefidemopara();
  // The defaults go in before getparamuser reads the file, so a missing file or an unusable window
  // coordinate leaves the default standing.
  paramdefaut();
  nomgrinit();
  nombractu = 1;
  getparamuser();
  short x, y;
  placedemarrage(x, y);
  fenetredem.fixesurecran(x, y);
  fenetredem.simplaffidem(true);
  return true;
}

HWND creefenetre(HINSTANCE instance) {
  montooltip.setdecalage(25, 0);
  taillegrifen();
  // Set before the creation because WindProc already receives messages inside CreateWindowExA,
  // before the handle is returned.
  quicreafen = 2;
  HWND w =
      CreateWindowExA(0, monclassname, prograbonpouraffi, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                      craleft, cratop, crawid, crahgt, nullptr, nullptr, instance, nullptr);
  if (!w) return nullptr;
  EnableWindow(w, TRUE);
  hwndmainwin = w;
  fenetredem.sethwndprin(w);
  montooltip.sethwndprin(w);
  textipenvoi();
  creacursouris();
  mainwinshowornot();
  return w;
}

// The grid in play, then the window shown and its button column.
void premiergrille(HWND w, int show) {
  regionprin.decalaset(w);
  placepositionlue(regionprin.decalx, regionprin.decaly);
  blokadre.setcarre(40);
  setgriwinposition(w);
  grillecharger(w, grillenjeu, "", false);
  // Applies the size read from the settings file, or its default. This marks the window shape
  // stale, so it comes before the shape and position calls below.
  settailleprin(taillechoisie);
  calcuregmini(w);
  bonpourcreaboutons = 1;
  prinafficher = 1;
  // The position is set a second time, now that the grid is loaded and its cell size is known.
  setgriwinposition(w);
  createwinboutons(globalhinst, show);
}

int boucle() {
  messaboucle = 1;
  MSG msg;
  // GetMessageA gives 0 for WM_QUIT and -1 on an error; testing for above 0 ends the loop on both.
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    // The game sees each message before it is translated and dispatched to a window procedure.
    versjeu(msg);
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  // For WM_QUIT, wParam holds the exit code given to PostQuitMessage.
  return static_cast<int>(msg.wParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  branchefenetre();
  // A window that cannot exist ends the program with a failure code.
  if (!avantfenetre(instance) || !enregistreclasse(instance) ||
      !montooltip.creawinklassetooltip(instance)) {
    // The three tests stop at the first failure, so this one message covers the start-up window,
    // the game's class and the tooltip's class.
    echec("Window Registration Failed!");
    return 1;
  }
  HWND w = creefenetre(instance);
  if (!w) {
    echec("Window Creation Failed!");
    return 1;
  }
  premiergrille(w, show);
  return boucle();
}
