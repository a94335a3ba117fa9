// A grid page: a grid model placed on a page of a drawing device. To the
// model it adds the grid's name and definition items, three positions on the
// page in millimetres, the cell size in millimetres and pixels, the digit
// height, the wanted level percentage, the lattice angle and a display mode.
//
// The game keeps sixteen pages in grilleram. Page 0 holds the grid in play and
// is the only one ever loaded and drawn; page 1 is current while the rule
// pages show; the others are built and destroyed with the program.
#ifndef KYPAGE_H
#define KYPAGE_H

#include "grikybe.h"
#include "gstring.h"
#include "hvrectan.h"
#include "lichaky.h"
#include "paraliky.h"

class cladevout;

struct kyposmm {
  float x;
  float y;
};

class clagripage : public clagrikybe {
 public:
  gstring nomgri;               // catalogue key of the grid on the page
  cladevout *devout = nullptr;  // lent, never owned
  lichaky lireserve;
  paraliky parareserve;
  short indicedev = 0;
  short indicebis = 0;
  short indice = 0;  // index of the page in grilleram
  gstring textea;
  lichaky lireserveb;
  gstring texteb;
  paraliky paraa;
  paraliky parab;
  lichaky liitems;  // the grid's definition items, one per entry
  kyposmm posgri = {};
  kyposmm possol = {};
  kyposmm poslib = {};
  short casemm = 0;
  short casepix = 15;
  float casemilli = 0;
  short casemillipix = 0;
  short chiffrepix = 10;
  short pourcentpage = 100;
  short anglepage = 0;
  short modaffi = 6;  // display mode 6 to 10; the game uses 6
  bool symboles = false;
  bool lettres = false;
  bool repeint = false;
  bool traitmm = false;

  clagripage();
  ~clagripage();

  void clear();
  void setnom(const char *name);
  void setdevice(short index, cladevout *device);
  void setindice(short index);
  // Cell size in millimetres and pixels; the digits are 0.55 of the pixels.
  void settaillemmpix(short mm, short px);
  void setmodaffi(short mode);
  bool testaffi(short m) const { return modaffi == m; }
  bool testaffi(short m1, short m2) const { return modaffi == m1 || modaffi == m2; }
  void setlocagrille(cladevout *device);
  void setlocagrisol(cladevout *device);
  void setlocagrilib(cladevout *device);
  void setlocagrideux(short solution, cladevout *device);
  // The grid's frame in whole millimetres into blokadre.
  void cadreblocsel(cladevout *device);
  // Builds the model from liitems, unless it already holds this grid.
  void metgrillenhexa();
  void setnidem(short level) { bonsniveaux(level); }
  short libgriniveaubis(gstring *out, short mode, short flag) const {
    return libniveaubis(out, mode, flag);
  }
  void setgrillactu(short index);

  // Not called by the game.
  void copygfrom(clagripage *other);
  void setposmm(float x, float y) { posgri = {x, y}; }
  void movegrille(short x, short y);
  void setangle(short a);
  void setallpos(float xg, float yg, float xs, float ys, float xl, float yl);
  void setallpos(char *text);
  char *getallpos() const;
  void settaillemilli(short unused, short mm);
  short diffichange(short how);
  short fixedifficulte(short p);
  void veclitogrille();
  void tdire();
  void diretapoint(const lichaky &points);
  void signalebouton(short what) const;
  void signalebouton(short what, const char *text) const;
};

constexpr short nbgrilleram = 16;
extern clagripage grilleram[nbgrilleram];
extern clagripage *ptgriactu;
extern short grillactu;
// Name of the grid last built from definitions, followed by ",".
extern gstring grilledeja;
// Frame of the grid in whole millimetres.
extern hvrectan blokadre;
// Options of the page placing that the game never raises (journasolout
// stands with the output flags of the colours).
extern bool pagecentrale, doublacinq, gosolumap;

// Page n becomes current with index n.
void relaisfixegractu(short n);
// The model of page n runs generhexajeu(1); not called by the game.
void hexaminimal(short n);
// ---- The game's drawing devices and the cell size of the grid in play.
// Only the window device fenecrout is ever drawn on; it is always current.
extern cladevout ecrout, fenecrout, simulout, proutun, bmpout;
extern cladevout *pdevactu;
extern bool devoutok;        // the devices are prepared
extern bool posiregok;       // the window shape is up to date
extern short printaillepix;  // cell size in pixels of the grid in play
extern short taillechoisie;  // the chosen cell size, tacasemin to tacasemax by 10
constexpr short tacasemin = 40;
constexpr short tacasemax = 70;
constexpr short kasemilli = 12;  // cell size in millimetres given to page 0 at every paint

// The window device becomes current at zoom 1.0 on the drawing background.
void bondevactu();
// The grid in play gets the cell size px; the window shape becomes stale.
void settailleprin(short px);
// Page page gets the cell size px pixels and 0 millimetres.
void settaillegrille(short page, short px);

// Coordinates from a comma list: the first field goes to zotemp; x and y are
// the next two integer fields divided by divisor (when 2 or more); a is the
// field after them when the first field is "xya", else 0. text keeps the rest.
extern gstring zotemp;
void depilexya(short *x, short *y, short *a, short divisor, char *text);

// Points the grid-page seams of the window-free half at the current page.
void branchepages();

#endif
