// The seams of the window-free half filled with the real window's sounds,
// label, cursors, redraw, message boxes and start-up window.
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

// Beep returns only once the sound has ended, so the caller waits about ms milliseconds.
void bipwin(int32_t hz, int32_t ms) { Beep(static_cast<DWORD>(hz), static_cast<DWORD>(ms)); }

void etiquettewin(const char *text) {
  if (hbtchrono) SetWindowTextA(hbtchrono, text);
}

void curseurwin(short index) {
  HCURSOR c = curseurdindex(index);
  // SetCursor with a null handle would remove the cursor from the screen; an index without a
  // cursor keeps the present one.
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
      // Unknown kinds come here along with kyboitenote, and any answer but IDOK gives false.
      return winvalider(text, style) == IDOK;
  }
}

void montredemarragewin(short x, short y) {
  // Placed before it is shown, so that it does not appear first at its previous position.
  fenetredem.fixesurecran(x, y);
  fenetredem.simplaffidem(true);
}

}  // namespace

// Until this has run, the kyfen wrappers stay silent and kyboite answers false.
void branchefenetre() {
  kyfen.bip = bipwin;
  kyfen.etiquette = etiquettewin;
  kyfen.curseur = curseurwin;
  kyfen.redessin = redessinwin;
  kyfen.boite = boitewin;
  kycharge.montredemarrage = montredemarragewin;
  kycharge.killfenetrefond = killfenetrefond;
  branchepages();
}
