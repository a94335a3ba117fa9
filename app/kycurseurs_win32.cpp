// The mouse cursors: the nine the program makes from its own masks and the
// system's arrow and hourglass.
#include <windows.h>

#include "kycurseurs.h"
#include "kyfenetre_win32.h"

HCURSOR hcurscratcroix = nullptr, hcurscratbombe = nullptr, hcurpetithex = nullptr;
HCURSOR hcurfleche = nullptr, hcursablier = nullptr;
// Indexed by the digit itself; entry 0 stays null.
HCURSOR hcurchiffres[7] = {};

namespace {

HCURSOR cree(short index) {
  kymasque m;
  if (!masquecurseur(index, m)) return nullptr;
  return CreateCursor(globalhinst, m.hotx, m.hoty, cotecurseur, cotecurseur, m.et, m.ou);
}

void detruit(HCURSOR &c) {
  if (c) DestroyCursor(c);
  // The null lets a second call do nothing and makes curseurdindex return null instead of a dead
  // handle.
  c = nullptr;
}

}  // namespace

// A second call overwrites the handles from cree, so destrucursou has to run in between.
void creacursouris() {
  // These two are shared system cursors, so destrucursou leaves them alone: DestroyCursor is for
  // cursors made by CreateCursor.
  hcurfleche = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  hcursablier = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT));
  hcurscratcroix = cree(0);
  for (short d = 1; d <= 6; d++) hcurchiffres[d] = cree(d);
  hcurpetithex = cree(9);
  hcurscratbombe = cree(10);
}

void destrucursou() {
  detruit(hcurscratcroix);
  for (short d = 1; d <= 6; d++) detruit(hcurchiffres[d]);
  detruit(hcurpetithex);
  detruit(hcurscratbombe);
}

HCURSOR curseurdindex(short index) {
  switch (index) {
    case 0:
      return hcurscratcroix;
    case 7:
      return hcursablier;
    case 8:
      return hcurfleche;
    case 9:
      return hcurpetithex;
    case 10:
      return hcurscratbombe;
    default:
      return index >= 1 && index <= 6 ? hcurchiffres[index] : nullptr;
  }
}
