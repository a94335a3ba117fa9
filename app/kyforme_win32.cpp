// The shape of the game window: a strip of the caption, the button column
// and the grid's enlarged hexagons with the active scroll arrows.
#include <windows.h>

#include "devout.h"
#include "kyboutons.h"
#include "kydessin.h"
#include "kydevices.h"
#include "kyfenetre_win32.h"
#include "kyforme.h"
#include "kypage.h"
#include "kypeinture.h"
#include "kyreglages.h"
#include "kyregles.h"
#include "kytaille.h"

clawinregion regionprin;
clawinregion hexaregion;

namespace {

// A client-coordinate triangle moved into window coordinates.
void ajoutefleche(const hvpoint *t) {
  POINT p[4];
  for (short k = 0; k < 4; k++) p[k] = {t[k].x + regionprin.decalx, t[k].y + regionprin.decaly};
  hexaregion.addpolygone(p, 4);
}

// Window coordinates of a page point (grid pixels, y upward).
POINT fenetrede(short x, short y) {
  return {regionprin.decalx + fenecrout.origloca.x + x,
          regionprin.decaly + fenecrout.origloca.y - y};
}

// Multiplying before dividing keeps the integer sizes close: c = 25 gives 30 for the hexagons and
// 20 for the cells. In the round display an incomplete hexagon gets a small ellipse (5 here);
// otherwise it adds nothing to the shape.
void hexagones(clagripage &p, short c) {
  clakydirections vecteurs;
  vecteurs.settaillangle(static_cast<short>(c * 12 / 10), 0);
  bool ronds = p.testaffi(8);
  if (ronds) {
    short d = static_cast<short>(c * 8 / 10);
    for (short n = 1; n <= p.nbcases; n++) {
      POINT o = fenetrede(p.getcacentrix(n), p.getcacentry(n));
      hexaregion.addellipse(static_cast<short>(o.x), static_cast<short>(o.y), d, d);
    }
  }
  for (short h = 1; h <= p.nbhexas; h++) {
    // The complete hexagons come first in the table.
    bool complet = h <= p.nbhexcompletes;
    POINT o = fenetrede(p.gethexacentrix(h), p.gethexacentry(h));
    if (ronds) {
      short d = complet ? c : static_cast<short>(c / 5);
      hexaregion.addellipse(static_cast<short>(o.x), static_cast<short>(o.y), d, d);
    } else if (complet) {
      // The seventh point repeats the first through k % 6 and closes the outline. The vertical
      // part is subtracted because page y goes up and window y goes down.
      POINT q[7];
      for (short k = 0; k < 7; k++)
        q[k] = {o.x + vecteurs.reulatx(k % 6), o.y - vecteurs.reulaty(k % 6)};
      hexaregion.addpolygone(q, 7);
    }
  }
}

}  // namespace

void calcuposiregion() {
  if (calcugeometrie(regionprin.decalx, regionprin.decaly)) setgriwinposition(hwndmainwin);
}

void crearegiongrille() {
  hexaregion.vieuxclear();
  hexaregion.decalaset(hwndmainwin);
  clagripage *p = ptgriactu;
  if (!p || p->tabcases.empty() || p->tabhexas.empty()) return;
  hexagones(*p, p->taillepix);
  // Both triangles of a direction join the shape as soon as one of them is active.
  if (flechokdroite || flechokgauche) {
    ajoutefleche(grifledroite);
    ajoutefleche(griflegauche);
  }
  if (flechokhaut || flechokbas) {
    ajoutefleche(griflehaut);
    ajoutefleche(griflebas);
  }
  // Clipping to the grid area cuts whatever the enlarged hexagons spread over the button column or
  // the caption.
  HRGN cadre = CreateRectRgn(margauche + regionprin.decalx, regionprin.decaly,
                             margauche + regionprin.decalx + besoingrigauche + besoingridroite,
                             regionprin.decaly + besoingrihaut + besoingribas);
  hexaregion.intersec(&cadre);
  if (cadre) DeleteObject(cadre);
}

// Takes hexaregion as it stands, so crearegiongrille must have run first. The bottom of the column
// is kept in window coordinates: decaly = 30 and ysuibou = 400 give 440.
void composeregionprin() {
  regionprin.vieuxclear();
  regionprin.addrectanglen(static_cast<short>(legendex + regionprin.decalx), 0, legendelarg,
                           regionprin.decaly);
  regionprin.addrectanglen(static_cast<short>(colonnex + regionprin.decalx), regionprin.decaly,
                           colonnelarg, static_cast<short>(ysuibou + 10));
  regionprin.add(&hexaregion.hrgn);
  fenetrebouthgt = static_cast<short>(regionprin.decaly + ysuibou + 10);
}

void appliqueregprin(HWND window) { regionprin.donnefenetre(window, TRUE); }

// The order matters: the client offsets feed the geometry, the geometry gives the needs and
// triangles that the grid's region is built from, and that region goes into the main one. The
// result is not given to the window here; appliqueregprin does that.
void recalcureg(HWND window) {
  if (ptgriactu) ptgriactu->fautcoordentableaux();
  regionprin.decalaset(window);
  killfenetrefond();
  calcuposiregion();
  crearegiongrille();
  composeregionprin();
  posiregok = true;
}

// Only the client offsets are read again; the region is given as it stands. With posiregok set,
// the next paint does not call recalcureg.
void calcuregmini(HWND window) {
  posiregok = true;
  regionprin.decalaset(window);
  regionprin.donnefenetre(window, TRUE);
}
