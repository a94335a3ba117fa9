// The grid catalogue carried inside the program and the loading of a grid.
// Each entry has a name (a code such as "1709-16"), a fixed difficulty level
// and definition lines stored scrambled, deciphered when the grid is looked
// up. A built-in list names the playable grids that the grid buttons load.
//
// Item rules of a definition line (a comma list): a field "%N" gives the
// annotation "%N" to the items after it on the same line, "%0" clears it, a
// field beginning with "#" is a note and is skipped; every other field becomes
// one definition item, followed directly by the annotation in force.
#ifndef KYCATALOGUE_H
#define KYCATALOGUE_H

#include "fendemarrage_donnees.h"
#include "gstring.h"
#include "lichaky.h"

// One catalogue entry: the name and level stored plain, the lines scrambled.
struct kygrilledonnee {
  const char *nom;
  short niveau;
  short nblignes;
  const char *const *lignes;
};

extern lichaky ligridef;    // deciphered lines of the grid being looked up
extern short nigridef;      // level of the grid found; 0 none
extern gstring nomdegrinu;  // comma list of the playable grid names
extern short grafficher;    // display mode given to the page after a load
// demonumero, the demo number that every lookup sets, stands with the
// start-up window's settings, which show it (fendemarrage_donnees.h).

// Window state that a load resets: the three highlighted hexagons.
extern short hexadernier, hexavantder, hexantepen;

// The built-in catalogue, in the order of its lookup.
extern const kygrilledonnee *const kycatalogue;
extern const short kycatalnombre;

// Seams of a load to the window side; a null seam does nothing.
struct kychargeur {
  // Shows the start-up window at this screen position (hidden by the next paint).
  void (*montredemarrage)(short x, short y);
  // Drops the cached background layer of the window.
  void (*killfenetrefond)();
};
extern kychargeur kycharge;

// True when name is a catalogue grid; its lines then go to ligridef and its
// level to nigridef. Sets demonumero and grinombre in every case.
bool grilledef(const char *name);
void nomgrinit();
// The definition items of one deciphered line, by the item rules, appended
// to items.
void itemsdeligne(const char *line, lichaky &items);
// The same for every line of lines, in order.
void itemsdelignes(const lichaky &lines, lichaky &items);
// Loads the named catalogue grid into page page; a name outside the
// catalogue leaves the page as it was.
void grilleload(short page, const char *name);
// Brings grid n into play (field n of nomdegrinu when name is empty), after a
// Yes/No question when ask; true when a grid was brought into play.
bool grillecharger(void *window, short n, const char *name, bool ask);
// The first page 1 to 15 named name (letter case aside), else 0.
short existensimu(const char *name);
// The first page 1 to 15 without a name, else 0.
short librensimu();

#endif
