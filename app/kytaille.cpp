/*
 * Works out the game window's position and size as plain numbers, leaving the window itself to its
 * callers. A stored position is corrected in two steps that share positionlue: placepositionlue
 * makes the first move and raises the flag, and placepourgrille finishes it and lowers the flag.
 * Both change prinleft and printop, which taillegrifen later copies into the grid form's
 * rectangle.
 */
#include "kytaille.h"

#include "fendemarrage_donnees.h"
#include "grikybe_index.h"
#include "hvdebut.h"
#include "kyboutons.h"
#include "kychrono.h"
#include "kyreglages.h"
#include "kyregles.h"

short craleft = 60;
short cratop = 60;
short crawid = 980;
short crahgt = 820;
short fenetregriwid = 980;
short fenetregrihgt = 820;
short fenetrebouthgt = 800;
char positionlue = 0;

namespace {
short plusgrand(int a, int b) { return static_cast<short>(a > b ? a : b); }
short pluspetit(int a, int b) { return static_cast<short>(a < b ? a : b); }
bool ecranconnu() { return largecranpix > 0 && hautecranpix > 0; }
}  // namespace

void taillegrifen() {
  craleft = prinleft;
  cratop = printop;
  crawid = fenetregriwid;
  crahgt = plusgrand(plusgrand(ysuibou, fenetregrihgt), borne16(fenetrebouthgt + 15));
}

// decalx serves as left, right and bottom border: offsets of 8 and 31 around 800 by 600 give 816
// by 639.
void tailleregle(short decalx, short decaly, short &w, short &h) {
  w = borne16(2 * decalx + fenetreglewid);
  h = borne16(decaly + fenetreglehgt + decalx);
}

bool surecran(int pos, int debut, int fin, int ecran) {
  return pos + debut >= 0 && pos + fin <= ecran;
}

short placesurecran(int pos, int fin, int besoin, int salle, int ecran) {
  int p = pos;
  if (p > salle - besoin) p = salle - besoin;
  if (p > ecran - fin) p = ecran - fin;
  // Comes last so that it wins for a window too large: needing 980 on a screen of 800 gives -180,
  // then 0.
  if (p < 0) p = 0;
  return borne16(p);
}

namespace {

// The caption strip and the column on each axis, from the window's corner.
struct visible {
  int gauche, droite, bas;
};

visible visiblede(short decalx, short decaly) {
  // The strip sets both sides, from xprembou - 20 to xprembou + 90; the column spans only xprembou
  // - 10 to xprembou + 40.
  return {pluspetit(legendex, colonnex) + decalx,
          plusgrand(legendex + legendelarg, colonnex + colonnelarg) + decalx,
          decaly + ysuiboude(avechrono != 0) + 10};
}

// Both axes placed for a window of besoinx by besoiny.
void placeles(const visible &v, int besoinx, int besoiny) {
  prinleft = placesurecran(prinleft, v.droite, besoinx, largecranpix, largecranpix);
  printop = placesurecran(printop, v.bas, besoiny, hautecranpix - margebasecran, hautecranpix);
}

}  // namespace

void placepositionlue(short decalx, short decaly) {
  positionlue = 0;
  if (!ecranconnu()) return;
  visible v = visiblede(decalx, decaly);
  if (surecran(prinleft, v.gauche, v.droite, largecranpix) &&
      surecran(printop, 0, v.bas, hautecranpix))
    return;
  // With needs of 0, only the strip and column limit this move.
  placeles(v, 0, 0);
  positionlue = 1;
}

void placepourgrille(short decalx, short decaly) {
  if (!positionlue) return;
  // Lowered even when the screen is unknown, so the second move is tried once only.
  positionlue = 0;
  if (ecranconnu()) placeles(visiblede(decalx, decaly), fenetregriwid, fenetregrihgt);
}

void placedemarrage(short &x, short &y) {
  x = borne16(prinleft + 180);
  y = borne16(printop + 180);
  if (!ecranconnu()) return;
  if (surecran(x, 0, demarrafenlarge, largecranpix) && surecran(y, 0, demarrafenhaut, hautecranpix))
    return;
  x = placesurecran(x, demarrafenlarge, demarrafenlarge, largecranpix, largecranpix);
  y = placesurecran(y, demarrafenhaut, demarrafenhaut, hautecranpix, hautecranpix);
}

// craleft and cratop change only in taillegrifen, so a drag made over a rule page still counts.
bool fenetredeplacee() { return prinleft != craleft || printop != cratop; }
