// Playing: the current digit (1 to 6, or 0 for erasing), chosen from the digit
// triangles, the "0" button, a click on a given or the keyboard, and applied to
// the cell the player clicked: a digit is placed where it is still a
// candidate, a player's digit is erased, candidate marks are cleared, or the
// action is refused with a sound. Six consecutive selections of digit 6 turn
// on the constraint display.
//
// Also the game's modes, the redraw request and the choice of the mouse
// cursor, which the playing code drives.
#ifndef KYJEU_H
#define KYJEU_H

#include <cstdint>

// ---- Modes, redraw request and cursor
extern short mode;         // 1 no grid in play, 4 a grid in play, 5 rule pages
extern short sousmode;     // set to 0 by every mode change
extern short application;  // application number; 3 in the game
extern char mgridraw;      // the redraw request
extern short sabletat;     // nesting depth of the hourglass, never below 0
extern char souronhexa;    // the pointer is over a hexagon part
extern short curactuel;    // index of the cursor last set; 999 at start

// Cursor indices beside the digits 0 to 6.
constexpr short cursablier = 7;
constexpr short curfleche = 8;
constexpr short curpetithex = 9;
constexpr short curbombe = 10;

// True when mode is above 0 and equals a or b.
bool anymode(short a, short b);
void setmode(short m);
void setappli(short n);
void reaffigri();
// Sets the cursor that fits the state (when it changed, or always with force).
void fixecursouris(short force);
void sablierdeb();
void sablierfin();

// ---- The current digit and placing
extern short casactu;      // the current cell, set by the window procedure
extern char contranombre;  // consecutive selections of digit 6, 0 to 6
extern char contraffi;     // the constraint display is on
extern char sourefface;    // the erase signal is playing
extern char bravo;         // the grid has just been solved

// Sources of a selection.
constexpr short sourcefixe = 70;      // the digit of a clicked given
constexpr short sourcetriangle = 84;  // a digit triangle
constexpr short sourceclavier = 75;   // the keyboard

// Virtual-key codes of the keys that choose a digit: 0 to 6 of the main row
// and of the numeric pad, and TAB.
constexpr int32_t touchezero = 0x30;
constexpr int32_t touchepavezero = 0x60;
constexpr int32_t touchetab = 0x09;

// Applies the current digit to the current cell of the grid in play.
void posevaleur();
// Selects a digit 0 to 6 from a button of the column.
void nombreclic(short digit);
// Selects a digit from a source; a digit outside 0 to 6 does nothing.
void cliquechiffre(short source, short digit);
// True for the fifteen keys that choose a digit.
bool touchejeu(int32_t key);
// Records one press of a key from a key-down message of the game (the
// keyboard's own auto-repeat gives one message per repeat); other keys than
// the fifteen do nothing.
void notetouche(int32_t key);
// Applies the presses recorded since the previous call, then forgets them:
// the first digit key of the main row, then the first of the pad, then each
// TAB (the next digit, 6 wrapping to 1). Called at the end of every handled
// message.
void captouchauvol();
// Counts the consecutive selections of digit 6.
void gestafficontraintes(short digit);

#endif
