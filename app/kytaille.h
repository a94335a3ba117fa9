// The game window's two forms: the grid form, large enough for the grid and
// the button column (the window shape then hides what lies outside them), and
// the rule-page form, whose client area is 800 by 600 pixels without a shape.
#ifndef KYTAILLE_H
#define KYTAILLE_H

extern short craleft, cratop, crawid, crahgt;  // window rectangle of the grid form
extern short fenetregriwid, fenetregrihgt;     // what the grid form needs
extern short fenetrebouthgt;                   // what the button column needs
// The client size of the rule-page form, fenetreglewid by fenetreglehgt,
// stands with the rule pages (kyregles.h).

// The grid-form rectangle from the position and the needs.
void taillegrifen();
// The window size of the rule-page form around its client area, with the
// client-area offset of the window.
void tailleregle(short decalx, short decaly, short &w, short &h);

#endif
