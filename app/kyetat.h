// State of the game kept in plain globals that every handler reads and
// writes directly, grouped by the code that owns it. This header holds the
// state read by the window-free half that belongs to neither the undo
// history, the chronometer, the colours nor the messages (each of those
// declares its own in its header).
#ifndef KYETAT_H
#define KYETAT_H

class classauxitri;

// Start-up and message loop.
extern classauxitri clauxitri;  // the library's file sorter, built with the game, unused
extern short grinombre;         // number of playable grids, set by every catalogue lookup
extern char messaboucle;        // 0 until the message loop starts, then 1

// Grid catalogue and loading.
extern short grillenjeu;  // number (1 to grinombre) of the grid in play; 0 none

// Window procedure and placing a digit.
extern char globish;     // language: 0 French, 1 English
extern short nombractu;  // current digit 0 to 6; 0 erases

// Grid drawing.
extern char grillant;  // a page is being drawn

#endif
