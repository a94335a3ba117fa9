// The colour slots of the grid drawing. One drawing code serves several
// outputs (the game window, and printed, bitmap, booklet and presentation
// outputs that the game never selects), so the colours it uses live in global
// slots that the scheme of the output in force fills. In the game the outcome
// is always the game scheme: blue lines, light yellow cells, light blue
// enclosed cells, black givens and magenta digits of the player.
#ifndef KYCOULEURS_H
#define KYCOULEURS_H

#include "devout.h"
#include "flagfield.h"

// Colour slots (0x00BBGGRR).
extern int griscontour;      // outline and inner lines of the grid
extern int cjeutourcase;     // border of each cell
extern int grisfondcase;     // background of each cell
extern int coulinterne;      // cells enclosed by the grid but not part of it
extern int grischiffrefixe;  // digits of the givens
extern int grischiffrejoue;  // digits placed by the player
extern int grisvingt;        // inactive scroll arrows
extern int grisquatvingt;    // dark grey outline of grey outputs
extern int grispapier;       // paper grey of enclosed cells in grey outputs
extern int fondecran;        // background layer of the window
extern int fondessin;        // background of a drawing

// What the output is: the game display, then the outputs of other tools.
extern bool mainone;  // the game display
// sortimprim, sortiebmp and coulibre are the drawing device's (devout.h).
extern bool travalivrets, travasimu, pourpresentation, journalout;
extern bool pasolencours, journasolout, grinoire, grigrise, bleuchiffrok, couverture;
extern bool flagris, flableu, topcouleurs;

// Cells whose background shows that the current digit fits them.
extern char aidacceptees;
// The six candidate bits of a cell's mask, as the cell colouring tests them.
extern flagfield flagada;

// Background of a cell that the current digit fits, while the aid is on.
constexpr int couleuraide = 0x7FFF7F;

// Start-up colours.
void jeucouleurs();
// Outline and enclosed-cell colours by output, then bonnesdemocouleurs.
void grisoubleu();
void grisoubleubis();
// The scheme of the output in force.
void bonnesdemocouleurs();
// Background of a cell of page page: colour, or the aid's light green.
int coulfondecase(short page, short cell, int colour);
// Colour filters of printed and bitmap output.
int hvccaaa(int colour);
int hvcfaaa(int colour);

#endif
