/*
 * Swaps in the wait cursor and puts back the one kept in cursourisave: cursourirest does so at
 * once, cursourifin when the count falls to zero.
 */
#include "attente.h"

HCURSOR cursourisave = 0;
short cursouriforme = 0;

void cursouriwait() { cursourisave = SetCursor(LoadCursorA(0, IDC_WAIT)); }

void cursourirest() { SetCursor(cursourisave); }

void cursouriset(HICON) {
  if (cursouriforme < 32767) ++cursouriforme;
}

void cursourifin() {
  if (cursouriforme <= 0) return;
  if (--cursouriforme == 0) SetCursor(cursourisave);
}
