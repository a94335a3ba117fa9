// The nine rule pages, which replace the grid while mode 5 is on: a cyan page
// of 800 x 600 pixels, the page's illustration (bitmap resource 1 to 9)
// stretched over it, the page's texts laid out in millimetres from the page
// centre at 100 dots per inch, and the page number. Every text of the pages
// and the names of their two font faces are built-in enciphered texts.
#ifndef KYREGLES_H
#define KYREGLES_H

#include "gstring.h"

extern gstring reglepoli;                   // font face of the next rule-page text
extern int reglecraycou;                    // colour of the rule-page texts
extern int reglebrocou;                     // the last colour given to reglebrosse
extern short reglepage;                     // the rule page shown, 1 to 9
extern short reglepafin;                    // the last rule page, set to 9 by every page layout
extern short fenetreglewid, fenetreglehgt;  // size of a rule page in pixels
constexpr short reglepages = 9;             // pages that have an illustration

#ifdef _WIN32
#include <windows.h>

#include "minibitmap.h"

extern claminibitmap pagereg1, pagereg2, pagereg3, pagereg4, pagereg5, pagereg6, pagereg7, pagereg8,
    pagereg9;

// Draws rule page n (1 to 9) on the window device; any other n draws nothing.
void pagereglaffi(short n);
// Whether page n's illustration is held (loaded and reduced to the page).
bool reglepagetenue(short n);
// Loads and reduces page n's illustration ahead of its first view, as the
// page's paint on dc would: loading it takes longer than drawing the page,
// and done while the game waits, the page turn only draws. Returns whether
// it is held; any other n, or no dc, does nothing.
bool prechargeregle(HDC dc, short n);
// Draws page n whole ahead of its first view, off screen, as its paint on dc
// would draw it; its paint then copies it in one block. One page is held:
// drawing another lets the last one go. Returns whether page n is held; any
// other n, or no dc, does nothing.
bool composeregle(HDC dc, short n);
bool reglepageprete(short n);  // page n is held, drawn whole
void lachepageprete();         // the held page let go
// Writes the texts of rule page n; any other n writes nothing.
void pageregledef(short n);
// One text at (x, y) millimetres: face reglepoli, size in millimetres, the
// angle in degrees, italic, weight (0 the default), centred on x or from x.
void regletexte(short x, short y, short angle, float size, char italic, short weight, char centred,
                const char *text);
// The shared brush, solid of the colour.
void reglebrosse(int colour);
// The shared pen, solid of the width in pixels and the colour, which the
// texts take too.
void reglecrayon(short width, int colour);
// A catalogue grid drawn on a page at (x, y) millimetres (not used by the
// game).
void reglegrille(short x, short y, short angle, const char *name, short size, short unused,
                 char empty);
#endif

#endif
