// The game defaults and the user settings file: one text file of code=value
// lines in the current folder, named after the display name, holding the
// window position, the language, the cell size, two options, and for each
// playable grid its saved game state and its solving time. It is read once at
// start-up after the defaults are set and written only when the player saves.
// Lines that begin with "usr=" are carried from the read to every later write.
//
// The file is outside input: every value read is kept within the range the
// game can use, so that no value of the file can make the program read
// outside a table.
#ifndef KYREGLAGES_H
#define KYREGLAGES_H

#include "gstring.h"
#include "lichaky.h"

// Display name: a built-in text followed by the demo number; the window
// title, the caption of message boxes and the stem of the settings file.
constexpr short tailleprograbon = 42;
extern char prograbonpouraffi[tailleprograbon];
extern gstring fidemopara;  // name of the settings file, in the current folder

extern lichaky valuseram;  // saved game-state text of grid n at entry n ("" never saved)
extern lichaky liguser;    // the "usr=" lines of the last read, in their order

extern short printop;  // window position, default 60 and 60
extern short prinleft;
extern char cavipozerini;  // right-click option, default 0
constexpr short proversion = 3;
constexpr short sousversion = 6;

// Window state that the defaults set.
extern char flechokdroite, flechokgauche, flechokhaut, flechokbas;  // scroll arrows active
extern char flechaide;   // the help message on the scroll arrows is due
extern char effacetout;  // the window background layer is validated at the next paint

// Length of the pieces of a state text in the gv lines, and their number
// (lettered A to Z): the longest state text the file holds.
constexpr short longueurgv = 60;
constexpr short piecesgv = 26;
// Largest solving time the file may give a clock, in seconds.
constexpr int32_t tpsmaxi = 100000000;

// The display name from its built-in text and demonumero; then the settings
// file name, the display name followed by ".TXT".
void composenomaffi();
void fixefidemopara();

void paramdefaut();
void getparamuser();
void ecriparamusernew();
// Stores text as the saved state of grid n (1 and above), adding empty
// entries up to n first.
void memogrilluser(short n, const char *text);
// The nearest of the cell sizes, the smaller on a tie.
short taillenviron(int32_t size);
void grilluserfromram(gstring &out, short n);
// The state of the old format (digits 1 to 6, 0 empty) as letters A to G.
void translatold(gstring &text);

#endif
