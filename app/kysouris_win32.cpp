// The mouse on the game window: the row-and-column label and the hexagon
// cursor on a move, the press, the release (scroll arrows, a cell, a lattice
// point or a digit triangle) and the right click on a cell.
#include <windows.h>
#include <windowsx.h>

#include <cstdlib>

#include "devout.h"
#include "hvtooltip.h"
#include "kyboutons.h"
#include "kyfenetre.h"
#include "kyfenetre_win32.h"
#include "kyforme.h"
#include "kyjeu.h"
#include "kypage.h"
#include "kyreglages.h"

namespace {

// GET_X_LPARAM and GET_Y_LPARAM keep the sign, so a position left of or above the client area
// stays negative instead of turning into a large number.
void position(LPARAM lparam, int &x, int &y) {
  x = GET_X_LPARAM(lparam);
  y = GET_Y_LPARAM(lparam);
}

// With cell 0 the new text stays empty, which clears the label. The last text is kept in gruplico,
// and an equal one returns early, so moving inside one cell does not rewrite the label.
void etiquettelicolo(short cell) {
  gstring texte;
  if (cell > 0) ptgriactu->ecricalignouv(&texte, 1, cell, " ");
  if (texte.uqual(gruplico.adr())) return;
  gruplico.set(texte.adr());
  if (hbtlicolo) SetWindowTextA(hbtlicolo, gruplico.adr());
}

// A release over a lattice point: a drag scrolls, a click designates its
// hexagon.
void surpoint(short point) {
  // The length of the drag is the sum of both axes, not the straight line: 3 across and 4 down
  // count as 7.
  int d = std::abs(screendownx - screenupx) + std::abs(screendowny - screenupy);
  switch (trajetpoint(d)) {
    case trajetdefile:
      decalagrisouris(static_cast<short>(screenupx - screendownx),
                      static_cast<short>(screenupy - screendowny));
      break;
    case trajetdesigne:
      designehexa(point);
      reaffigri();
      break;
    default:
      break;
  }
}

}  // namespace

void surdeplacement(HWND, LPARAM lparam) {
  fixecursouris(1);
  if (anymode(5, 0)) return;
  // A move writes the same mxdown and mydown as a press does. A drag is therefore measured from
  // screendownx and screendowny, which a move leaves alone.
  position(lparam, mxdown, mydown);
  screenmovex = versgrillex(mxdown);
  screenmovey = versgrilley(mydown);
  short cell = ptgriactu->caseproche(screenmovex, screenmovey);
  etiquettelicolo(cell);
  if (cell == 0)
    souronhexa = ptgriactu->hexapartproche(screenmovex, screenmovey) > 0;
  else
    souronhexa = 0;
}

void surpression(HWND window, LPARAM lparam) {
  montooltip.virefentooltip();
  position(lparam, mxdown, mydown);
  screendownx = versgrillex(mxdown);
  screendowny = versgrilley(mydown);
  // The window holds the pointer until the release: a release over a hole
  // of its shape, past its outline or off the window would otherwise go to
  // the window below, and a drag that ends there would be lost. The release
  // then comes here with its position in client coordinates, negative or
  // past the window when outside it.
  SetCapture(window);
}

void surrelache(HWND window, LPARAM lparam) {
  if (GetCapture() == window) ReleaseCapture();
  position(lparam, mxup, myup);
  screenupx = versgrillex(mxup);
  screenupy = versgrilley(myup);
  if (flechesclic(mxup, myup)) return;
  short cell = ptgriactu->caseproche(screendownx, screendowny);
  short point = ptgriactu->pointproche(screendownx, screendowny);
  if (!anymode(4, 0)) return;
  if (cell > 0) {
    casactu = cell;
    reaffigri();
    ptgriactu->ajustepossicase();
    posevaleur();
  } else if (point > 0) {
    surpoint(point);
  } else {
    short digit = boutriproche(static_cast<short>(mxup), static_cast<short>(myup));
    if (digit >= 1 && digit <= 6) cliquechiffre(sourcetriangle, digit);
  }
}

void surdroitbas(LPARAM lparam) { position(lparam, mxdown, mydown); }

void surdroithaut(LPARAM lparam) {
  position(lparam, mxup, myup);
  // The cell is found from mxdown and mydown, not from the release position just stored.
  screendownx = versgrillex(mxdown);
  screendowny = versgrilley(mydown);
  if (!anymode(4, 0)) return;
  short cell = ptgriactu->caseproche(screendownx, screendowny);
  if (cell <= 0) return;
  casactu = cell;
  reaffigri();
  // While cavipozerini is 0, a cell whose possuser is 0 gets its six low bits set at once (63 is
  // binary 111111), and no single mark is swapped by that click.
  if (cavipozerini == 0 && ptgriactu->getpossuser(cell) == 0 && ptgriactu->lacase(cell)) {
    ptgriactu->lacase(cell)->possuser = 63;
    return;
  }
  short mark = ptgriactu->possiproche(cell, screendownx, screendowny);
  if (mark >= 1) {
    ptgriactu->swapossuser(cell, mark);
    reaffigri();
  }
}
