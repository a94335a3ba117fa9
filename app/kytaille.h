// The game window's two forms: the grid form, large enough for the grid and
// the button column (the window shape then hides what lies outside them), and
// the rule-page form, whose client area is 800 by 600 pixels without a shape.
#ifndef KYTAILLE_H
#define KYTAILLE_H

#include "kyboutons.h"

extern short craleft, cratop, crawid, crahgt;  // window rectangle of the grid form
extern short fenetregriwid, fenetregrihgt;     // what the grid form needs
extern short fenetrebouthgt;                   // what the button column needs
// The position read from the settings file was off this screen: it was
// moved onto it before the window was first shown, and the first geometry
// computed with the grid then gives the grid form its room.
extern char positionlue;
// The client size of the rule-page form, fenetreglewid by fenetreglehgt,
// stands with the rule pages (kyregles.h).

// The grid-form rectangle from the position and the needs.
void taillegrifen();
// The window size of the rule-page form around its client area, with the
// client-area offset of the window.
void tailleregle(short decalx, short decaly, short &w, short &h);

// The rows of the screen's bottom left to the system (a taskbar): the room
// on the screen below the window's corner ends this far above the bottom.
constexpr short margebasecran = 30;

// The parts of the window shape besides the grid, in window coordinates
// from the client-area offset: the strip of the caption bar (the window is
// moved by it) and the button column, which holds the Exit button.
constexpr short legendex = xprembou - 20;  // + decalx
constexpr short legendelarg = 110;         // the strip is decaly high from the top
constexpr short colonnex = xprembou - 10;  // + decalx
constexpr short colonnelarg = 50;          // from decaly down, ysuibou + 10 high

// A window placed at a position that was stored, not dragged, one axis at a
// time: pos is the stored coordinate of its corner and debut to fin, from
// the corner, the part that must be on the screen, of extent ecran, for the
// window to be used.
bool surecran(int pos, int debut, int fin, int ecran);
// A stored position whose part is off the screen on either axis comes from
// another screen: on each axis it moves just far enough that the window's
// extent besoin lies within the room salle that the screen gives a window
// from 0, and that the part ending at fin is on the screen; a window larger
// than the room goes to the screen's start, never before it, where the
// overflow that the arrows scroll is not measured.
short placesurecran(int pos, int fin, int besoin, int salle, int ecran);
// The position read from the settings file (printop, prinleft), before the
// window is first shown, with the client-area offset of the window: kept
// when the window shape's caption strip and column are on this screen, else
// moved just far enough that they are (positionlue then 1). Nothing moves
// while the screen's size is unknown.
void placepositionlue(short decalx, short decaly);
// After placepositionlue moved the position, once the grid form's needs
// are known (fenetregriwid, fenetregrihgt): the position moves on to give
// the window its room (placesurecran); positionlue goes back to 0.
void placepourgrille(short decalx, short decaly);
// Where the start-up window shows at start-up: 180 pixels right of and
// below the stored position of the game window, moved just far enough to
// be wholly on the screen.
void placedemarrage(short &x, short &y);
// The window stands elsewhere than where the grid form was last placed.
bool fenetredeplacee();

#endif
