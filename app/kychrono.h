// The chronometer: one solving clock per playable grid. Only the clock of the
// grid in play runs, and only while the chronometer option is on, the program
// wants it running (not on the rule pages), no question of the program is
// open (the solving announcement's boxes included), the window is not
// minimised and the grid has an empty cell. A label shows the time of the
// grid in play; a 200 ms window timer rewrites it.
#ifndef KYCHRONO_H
#define KYCHRONO_H

#include <cstdint>

#include "durelapsed.h"
#include "gstring.h"

// Clock n measures grid n (1 to 5); clock 0 is never started.
constexpr short nbresolutime = 6;
extern durelapsed resolutime[nbresolutime];

extern char avechrono;         // the chronometer option (settings key chro)
extern char chronodemande;     // the program wants the clock of the grid in play running
extern short chronoquestions;  // questions of the program open now
extern char fenetreduite;      // the game window is minimised
extern char chronobon;         // the run condition last computed
extern int chronodelai;        // period of the label's window timer, in ms
extern gstring grup;           // the label text last written

// Runs the clock of the grid in play when every condition holds, suspends the
// others; called again after every move of the player, since a move can solve
// the grid or leave a cell of a solved grid empty.
void chronomevaluer();
void chronomactiver(char flag);
// A question of the program opens (1) or ends (0); the clock waits while any
// is open. The boxes have no owner window, so the game window stays usable
// behind an open one and a second question can open and end inside the
// first: counting them, rather than turning the wish off and on, lets the
// end of a question put back what stood before it, and the clock stays
// stopped until the outermost one ends.
void chronoquestion(char ouverte);
// A box of the program (kyboite), a question while it is open; true for OK
// or Yes. Every box of the game goes through it.
bool chronoboite(short kind, const char *text, int32_t style);
void fenetreduction(char flag);
// Back to the givens: the clock of the grid in play starts again from 0 (it
// runs at once when every condition holds).
void chronoazero();
// Rewrites the label when its text has changed.
void affichronocourt();
// The label text of a clock: its duration text led by 4 - length / 2 blanks.
void textechrono(gstring &out, durelapsed &clock);

#endif
