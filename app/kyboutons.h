// The button column at the left edge of the game window: the layout of its
// push buttons and labels, the tooltip texts in French and English, and the
// six digit triangles drawn around a hexagon, with their hit test. The
// controls themselves are child windows made by the window side
// (kyboutons_win32.cpp).
#ifndef KYBOUTONS_H
#define KYBOUTONS_H

#include "kychemin.h"
#include "sysangle.h"

// Layout, in client pixels.
constexpr short xboutaxe = 55;  // axis of the column
constexpr short xprembou = 40;  // left edge used by the panel and the window shape
constexpr short ytopbou = 20;   // top of the first row
constexpr short yhgtbou = 20;   // row height
constexpr short tabou = 15;     // width of the half-width buttons
extern short ysuibou;           // bottom of the column once laid out
extern short versy, gr1y, gr6y, bt3x, bt3y;
extern char raffiboutons;  // the cell size changed: the enabling is refreshed in full

// Control ids of the column.
enum kyboutid : short {
  idgros = 10,
  idlangue = 36,
  idgri5 = 30,
  idgri2 = 31,
  idgri4 = 32,
  idgri3 = 33,
  idgri1 = 34,
  idpetit = 20,
  idregle = 23,
  idinfo = 12,
  idlicolo = 27,
  iddefaire = 8,
  idfaire = 9,
  idzero = 13,
  idrefixe = 26,
  idpause = 28,
  idsave = 29,
  idquitter = 21,
  idregprec = 24,
  idregsui = 25,
  idfinregle = 22,
};

// One control of the column: its kind, id, caption, rectangle (with the
// chronometer option on) and tooltip texts (Windows-1252).
enum kyboutgenre : short { boutonpoussoir = 0, boutonetiquette = 1, boutonchrono = 2 };
struct kybouton {
  short genre;
  short id;
  const char *titre;
  short x, y, w, h;
  const char *tipen;
  const char *tipfr;
  bool grille;  // one of the five grid buttons (their tooltip ends with the number)
  bool basse;   // below the chronometer label: 15 pixels higher without it
};
constexpr short nbkyboutons = 22;
extern const kybouton kyboutons[nbkyboutons];
// The control of an id (the first one for the two labels' id 27), null when
// none.
const kybouton *boutonde(short id);
// The top of a control with or without the chronometer option.
short boutony(const kybouton &b, bool chrono);
// Lays the column out: the row values and ysuibou (ysuiboude).
void placeboutons(bool chrono);
// The bottom of the column laid out with or without the chronometer option:
// 485 or 470.
short ysuiboude(bool chrono);
// Tooltip texts of the digit triangles.
extern const char *const tipchiffreen;
extern const char *const tipchiffrefr;

// ---- The digit triangles
extern short boutrilarge;             // side of the triangles, 0 until first computed
extern short boutritop;               // top of the triangle area
extern short boutrihaut;              // half the height of the area
extern short boutriposx, boutriposy;  // centre of the hexagon of triangles
extern hvpoint boutrisommets[19];     // triangle i: points 3i to 3i + 3
extern hvpoint boutricentres[12];     // six centres, then six decoy centres
extern hvpoint boutrichiffres[6];     // label positions
extern clakychemin boutrichemsix;

void calcuboutri();
// The digit of triangle i (0 to 5): 1, 6, 5, 4, 3, 2; 0 for any other i.
short valeurboutri(short i);
// The digit of the triangle under a client point, 0 when none.
short boutriproche(short x, short y);

// An empty trace hook; the game does not call it.
void tracegrosbouton(const char *text);

#endif
