// Where the grid lies in the game window, how large the window must be and
// how much of it falls off the screen; the scroll offsets of a grid that does
// not fit, with the four arrow triangles that scroll it by one cell and the
// drag that scrolls it by the distance dragged. The window shape built from
// this geometry is made by the window side (kyforme_win32.cpp).
#ifndef KYFORME_H
#define KYFORME_H

#include "sysangle.h"

// Needs around the grid origin, in pixels.
extern short besoingrigauche, besoingridroite, besoingrihaut, besoingribas;
extern short margauche;                   // left edge of the grid area
extern short centregrillx, centregrilly;  // grid origin before scrolling
extern short maxifenlarg, maxifenhaut;    // room on the screen from the window's corner
extern short manquedroite, manquebas;     // pixels of the window off the screen
// Scroll offsets in cells: horizontal 0 or negative, vertical 0 or positive.
extern float decalagrilladroite, decalagrillenhaut;
// Arrow rectangles in client pixels, right, left, up, down, each x1, y1, x2, y2.
extern int posifleche[16];
// Arrow triangles, closed.
extern hvpoint grifledroite[4], griflegauche[4], griflehaut[4], griflebas[4];

// Direction codes of one scroll step.
constexpr short flechegauche = 2;
constexpr short flechedroite = 3;
constexpr short flechehaut = 4;
constexpr short flechebas = 5;

// The geometry of the current page with the client-area offset of the window:
// needs, window size, overflow, offsets and arrows, and the window device's
// page origin. False (nothing more done) when the page has no hexagons.
bool calcugeometrie(short decalx, short decaly);
// Keeps the offsets within the overflow and sets the active arrows.
void decalaccordfleches();
// The arrow rectangles and triangles from the needs and the overflow.
void calcufleches();
// One scroll step by an arrow's direction code; any other code does nothing.
void decalagribouton(short code);
// Scrolls by a drag of (dx, dy) grid pixels.
void decalagrisouris(short dx, short dy);
// The cell size in pixels of the current page.
short decalimites();
// A release at a client point: every active arrow whose rectangle holds it
// (bounds included), in the order right, left, up, down, scrolls one step.
// True when an arrow was hit.
bool flechesclic(int x, int y);

#endif
