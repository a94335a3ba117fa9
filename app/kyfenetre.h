// State of the game window that the window procedure keeps between messages,
// and the parts of its handling that need no window: the re-entrance counter
// of the button commands, the highlighted hexagons and what a release over a
// lattice point does.
#ifndef KYFENETRE_H
#define KYFENETRE_H

#include "gstring.h"

// Start-up and message loop.
extern char prograbonpourexe[20];       // expected program-file name, "KYBE-demo#" at first
extern const char *const monclassname;  // class of the game window
extern short quicreafen;                // 2 while the game window is being created
extern char prinafficher;               // the grid in play is loaded: the window may show
extern char bonpourcreaboutons;         // the button column may be created
extern short bloquegripaint;            // paint-block counter

// Window procedure.
extern short quellefen;   // 2 when the message is for the game window
extern short boutignore;  // button re-entrance counter, never below 0
// Pointer positions: client pixels, and grid pixels (y upward).
extern int mxdown, mydown, mxup, myup;
extern short screendownx, screendowny, screenupx, screenupy, screenmovex, screenmovey;
extern gstring gruplico;         // text last written into the row-and-column label
extern gstring grilluderval;     // state of the grid in play while the rule pages show
constexpr short reglepadeb = 1;  // the first rule page (the last: reglepafin)

// The demo number written into the expected program-file name.
void fixeprograbon(short numero);

void boutonbloquer();
void boutonlaisser();

// Designates the hexagon of a lattice point: the same as the last one clears
// all three highlights, else the highlights move back by one.
void designehexa(short point);
// What a release over a lattice point does for a pointer travel d.
enum kytrajet : short { trajetrien = 0, trajetdesigne = 1, trajetdefile = 2 };
kytrajet trajetpoint(int d);

// Client pixels to grid pixels on the window device's local origin.
short versgrillex(int x);
short versgrilley(int y);

#endif
