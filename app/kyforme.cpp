/*
 * Measures the current page around its origin, sizes the window from it, works out how much falls
 * off the screen, then places the scrolled grid origin and the arrows. calcugeometrie runs this
 * whole chain and leaves its results in shared globals. The scroll functions only change the
 * offsets, clear posiregok and ask for a redraw. The limits are applied when the geometry is next
 * computed, so until then an offset may lie outside its range.
 */
#include "kyforme.h"

#include <cstdlib>

#include "devout.h"
#include "grikybe_index.h"
#include "hvdebut.h"
#include "kyboutons.h"
#include "kyjeu.h"
#include "kypage.h"
#include "kyreglages.h"
#include "kytaille.h"

short besoingrigauche = 0;
short besoingridroite = 0;
short besoingrihaut = 0;
short besoingribas = 0;
short margauche = xprembou + 40;
short centregrillx = 0;
short centregrilly = 0;
short maxifenlarg = 0;
short maxifenhaut = 0;
short manquedroite = 0;
short manquebas = 0;
float decalagrilladroite = 0;
float decalagrillenhaut = 0;
int posifleche[16] = {};

namespace {

short positif(int v) { return borne16(v > 0 ? v : 0); }

// The result serves as a divisor, so a missing page or one with no size counts as 1 pixel.
short taillecase() {
  short c = ptgriactu ? ptgriactu->taillepix : 0;
  return c > 0 ? c : 1;
}

// A rectangle and its triangle (corner, corner, apex, the first repeated).
void fleche(short k, int x1, int y1, int x2, int y2, hvpoint a, hvpoint b, hvpoint apex,
            hvpoint *tri) {
  posifleche[4 * k] = x1;
  posifleche[4 * k + 1] = y1;
  posifleche[4 * k + 2] = x2;
  posifleche[4 * k + 3] = y2;
  tri[0] = a;
  tri[1] = b;
  tri[2] = apex;
  tri[3] = a;
}

}  // namespace

void decalaccordfleches() {
  float c = taillecase();
  flechokdroite = flechokgauche = flechokhaut = flechokbas = 0;
  if (manquedroite == 0) {
    decalagrilladroite = 0;
  } else {
    // c is a float, so the limit keeps parts of a cell: 50 pixels off the screen with cells of 20
    // give a = -2.5. An offset of -3 is brought back to -2.5, which leaves the left arrow active
    // and the right one off.
    float a = -manquedroite / c;
    if (decalagrilladroite > 0) decalagrilladroite = 0;
    if (decalagrilladroite < a) decalagrilladroite = a;
    flechokgauche = decalagrilladroite < 0;
    flechokdroite = decalagrilladroite > a;
  }
  if (manquebas == 0) {
    decalagrillenhaut = 0;
  } else {
    float b = manquebas / c;
    if (decalagrillenhaut < 0) decalagrillenhaut = 0;
    if (decalagrillenhaut > b) decalagrillenhaut = b;
    flechokhaut = decalagrillenhaut > 0;
    flechokbas = decalagrillenhaut < b;
  }
}

void calcufleches() {
  // The arrows grow with the window: 800 by 600 gives l = 35, m = 17 and q = 8, so the right arrow
  // is 16 wide and 70 high. The overflow is taken off the positions below to keep the arrows
  // within the part on the screen.
  int l = (fenetregriwid + fenetregrihgt) / 40;
  int m = l / 2;
  int q = l / 4;
  int cx = margauche + (besoingrigauche + besoingridroite - manquedroite) / 2;
  int cy = (besoingrihaut + besoingribas - manquebas) / 2;
  int x = margauche + besoingrigauche + besoingridroite - (manquedroite + m);
  fleche(0, x - q, cy - l, x + q, cy + l, {x - q, cy - l}, {x - q, cy + l}, {x + q, cy},
         grifledroite);
  x = margauche + m;
  fleche(1, x - q, cy - l, x + q, cy + l, {x + q, cy - l}, {x + q, cy + l}, {x - q, cy},
         griflegauche);
  int y = m;
  fleche(2, cx - l, y - q, cx + l, y + q, {cx + l, y + q}, {cx - l, y + q}, {cx, y - q},
         griflehaut);
  y = besoingrihaut + besoingribas - (manquebas + m);
  fleche(3, cx - l, y - q, cx + l, y + q, {cx + l, y - q}, {cx - l, y - q}, {cx, y + q}, griflebas);
}

bool calcugeometrie(short decalx, short decaly) {
  clagripage *p = ptgriactu;
  if (!p) return false;
  p->fautcoordentableaux();
  if (p->nbhexas <= 0 || p->tabhexas.empty()) return false;
  cladevout *dev = &fenecrout;
  p->cadreblocsel(dev);
  besoingrigauche = dev->ammxtopix(static_cast<float>(std::abs(blokadre.x1)));
  besoingridroite = dev->ammxtopix(blokadre.x2);
  besoingrihaut = dev->ammxtopix(blokadre.y2);
  besoingribas = dev->ammxtopix(static_cast<float>(std::abs(blokadre.y1)));
  margauche = xprembou + 40;
  centregrillx = borne16(margauche + besoingrigauche);
  centregrilly = besoingrihaut;
  fenetregriwid = borne16(margauche + besoingrigauche + besoingridroite + 2 * decalx);
  fenetregrihgt = borne16(besoingrihaut + besoingribas + decaly + decalx);
  // A position read from a file made on another screen, brought onto this
  // one at start-up, is given the room the grid needs before it is measured.
  placepourgrille(decalx, decaly);
  maxifenhaut = borne16(hautecranpix - printop - margebasecran);
  maxifenlarg = borne16(largecranpix - prinleft);
  manquebas = positif(fenetregrihgt - maxifenhaut);
  manquedroite = positif(fenetregriwid - maxifenlarg);
  // The offsets must be within the new overflow before the origin uses them. At a limit of -2.5
  // cells of 20 pixels the origin moves 50 pixels left, exactly the overflow.
  decalaccordfleches();
  short c = taillecase();
  dev->origpage.x = borne16(centregrillx + static_cast<int>(c * decalagrilladroite));
  dev->origpage.y = borne16(centregrilly - static_cast<int>(c * decalagrillenhaut));
  dev->setlocal(0, 0);
  calcufleches();
  return true;
}

void decalagribouton(short code) {
  switch (code) {
    case flechegauche:
      decalagrilladroite += 1;
      break;
    case flechedroite:
      decalagrilladroite -= 1;
      break;
    case flechehaut:
      decalagrillenhaut -= 1;
      break;
    case flechebas:
      decalagrillenhaut += 1;
      break;
    default:
      return;
  }
  posiregok = false;
  reaffigri();
}

void decalagrisouris(short dx, short dy) {
  // A drag may scroll by part of a cell: dx = -30 with cells of 20 pixels adds -1.5.
  float c = taillecase();
  decalagrilladroite += dx / c;
  decalagrillenhaut += dy / c;
  posiregok = false;
  reaffigri();
}

short decalimites() { return taillecase(); }

bool flechesclic(int x, int y) {
  // The flags are copied before the loop, so a step that changes them does not alter which arrows
  // are tested. Both tables follow the order of posifleche.
  const char actives[4] = {flechokdroite, flechokgauche, flechokhaut, flechokbas};
  const short codes[4] = {flechedroite, flechegauche, flechehaut, flechebas};
  bool touche = false;
  for (short k = 0; k < 4; k++) {
    const int *r = posifleche + 4 * k;
    if (actives[k] && x >= r[0] && x <= r[2] && y >= r[1] && y <= r[3]) {
      decalagribouton(codes[k]);
      touche = true;
    }
  }
  return touche;
}
