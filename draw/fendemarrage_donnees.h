// Settings of the start-up window that window-free code reads and writes too
// (the catalogue sets the edition number at every lookup, the game places
// the window on the screen by its size), so they are declared apart from the
// window itself and built on every system.
#ifndef FENDEMARRAGE_DONNEES_H
#define FENDEMARRAGE_DONNEES_H

// Size the game gives the window, also used to place its texts.
extern short demarrafenlarge;
extern short demarrafenhaut;
// The edition number written after "KYBE "; the game sets it at start-up.
extern short demonumero;
// The web address written on the second line.
extern const char *fendemadresse;

#endif
