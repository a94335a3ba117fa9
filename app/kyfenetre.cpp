/*
 * Keeps the window and mouse state in globals, with small helpers that count button blocks,
 * remember the last three hexagons, sort a distance and turn window positions into grid
 * coordinates.
 */
#include "kyfenetre.h"

#include <cstdio>

#include "devout.h"
#include "grikybe_index.h"
#include "hvnombre.h"
#include "kycatalogue.h"
#include "kypage.h"

char prograbonpourexe[20] = "KYBE-demo#";
const char *const monclassname = "DemoKYBE";
short quicreafen = 0;
char prinafficher = 0;
char bonpourcreaboutons = 0;
short bloquegripaint = 0;

short quellefen = 0;
short boutignore = 0;
int mxdown = 0;
int mydown = 0;
int mxup = 0;
int myup = 0;
short screendownx = 0;
short screendowny = 0;
short screenupx = 0;
short screenupy = 0;
short screenmovex = 0;
short screenmovey = 0;
gstring gruplico;
gstring grilluderval;

void fixeprograbon(short numero) {
  gstring nom;
  nom.set("KYBE-demo#");
  nom.replaceone("#", vi(numero));
  std::snprintf(prograbonpourexe, sizeof prograbonpourexe, "%s", nom.adr());
}

// Blocks nest: two calls need two of boutonlaisser, which stops at zero.
void boutonbloquer() { boutignore = static_cast<short>(boutignore + 1); }

void boutonlaisser() {
  if (boutignore > 0) boutignore = static_cast<short>(boutignore - 1);
}

// From 5, 8, 2 (oldest first), point 9 gives 8, 2, 9; 9 again clears all three.
void designehexa(short point) {
  if (point == hexadernier) {
    hexadernier = hexavantder = hexantepen = 0;
    return;
  }
  hexantepen = hexavantder;
  hexavantder = hexadernier;
  hexadernier = point;
}

kytrajet trajetpoint(int d) {
  if (d > 24) return trajetdefile;
  // From 6 to 24 neither case applies, giving trajetrien.
  if (d <= 5) return trajetdesigne;
  return trajetrien;
}

short versgrillex(int x) { return borne16(x - fenecrout.origloca.x); }
// Flips the axis: origin 300, window y 260 gives 40.
short versgrilley(int y) { return borne16(fenecrout.origloca.y - y); }
