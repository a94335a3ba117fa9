// The drawing of the grid in play. The grid is never drawn straight onto the
// game window but on three off-screen pictures of the client area's size:
// the window background (the client area in the background colour), the
// background layer (a copy of it with the cells drawn on it) and the
// foreground layer (a copy of the background layer with the digits, the
// candidate marks, the grid's lines, the scroll arrows and the highlighted
// hexagons). The background layer lives until the grid, its size, its
// position or the window shape changes; the foreground layer is made again at
// every paint and copied to the window in one block.
#ifndef KYDESSIN_H
#define KYDESSIN_H

#include <windows.h>

#include <cstdint>

#include "devout.h"
#include "grikybe.h"
#include "lichaky.h"
#include "sysangle.h"

class clagripage;
class clagrikybe;

// ---- The layers
extern HBITMAP fenetrefond, grillefond, grilletout;
// The foreground layer's pixels, top row first, when it is a 32-bit picture.
extern uint32_t *grilletoutpixels;
extern bool fenfondcreated, grifondcreated, gritoutcreated;
extern int fenfondwid, fenfondhgt;  // size of all three layers

// Makes the window background: the client area in cyan with a black frame.
void creafenetrefond(HWND window, HDC hdc);
// 1 (all layers dropped) when the client size differs from the layers' size,
// else 0; in both cases the window background exists afterwards.
int verifenetrefond(HWND window, HDC hdc);
// A fresh background layer, copied from the window background (no grid yet).
void creagrillefond(HWND window, HDC hdc);
// A fresh foreground layer, copied from the background layer.
void creagrilletout(HWND window, HDC hdc);
void killgrilletout();
// A w x h picture of 32 bits a pixel, top row first, and its pixels in
// *bits; 0 (and no pixels) when none can be made.
HBITMAP sectioncouche(HDC hdc, int w, int h, uint32_t **bits);
void killgrillefond();   // also the foreground layer
void killfenetrefond();  // also the two other layers

// Keys of what a held drawing was made from: values mixed one after the
// other (FNV-1a over 64-bit values) from clefdepart.
constexpr uint64_t clefdepart = 14695981039346656037ull;
inline uint64_t melangeclef(uint64_t h, uint64_t v) { return (h ^ v) * 1099511628211ull; }

// ---- The grid's lines held for the foreground layer
// Set while the game's grid is drawn on its foreground layer: its lines are
// then drawn once and laid over from that copy at later paints, for as long
// as the background layer lives and nothing they are drawn from changes.
extern bool traitsgardes;
// The inner lines and the outline of a page, from the held copy when
// traitsgardes allows it.
void traitsdepage(clagripage *page, cladevout *device, short solution, short width, int colour);
void killtraitsgrille();  // the held copy let go (with the background layer)
bool traitstenus();       // a held copy is there

// ---- The foreground layer drawn again where the grid changed
// While set, the paint draws only this box of the foreground layer; the rest
// is kept from the last paint.
extern const RECT *avantzone;
// Whether the next paint may draw only a box of the foreground layer, and
// which: the boxes of the cells and of the highlighted hexagons that changed
// since the last paint noted. False when anything else the drawing reads
// changed, when none was noted, outside the plain game display, or when the
// box would cover more than half the layer.
bool avantpartiel(clagripage *page, cladevout *device, RECT *zone);
void avantnote(clagripage *page, cladevout *device);  // after a paint of the layer
void avantoublie();                                   // the next paint draws the whole layer
// Boxes, in the device's pixels, holding all a cell's drawing and all a
// highlighted hexagon's (empty for none).
RECT boitecase(const clagripage *page, const cladevout *device, short n);
RECT boitehexagone(short point);
bool dansavantzone(const RECT &r);  // r meets avantzone, or none is set

// ---- Display options (all off in the game but sanzexternes)
extern bool contourseul, transpagrille, sanzinternes, sanzexternes;
extern bool afficalipos, afficalisys, afficavecto, avecpoint;
extern char grivide;           // hide the digits; cleared after each rule page
extern const char alphajeu[];  // the letters shown instead of the digits

// ---- Drawing a page. Without a page argument they draw page 0.
void dessingrifond(clagripage *page, cladevout *device, short solution, int linkcolour, int spare);
void dessingrifin(clagripage *page, cladevout *device, short solution, int spare,
                  int outlinecolour);
void dessingrifond(cladevout *device, short solution, int linkcolour, int spare);
void dessingrifin(cladevout *device, short solution, int spare, int outlinecolour);
// The inner lines and the outline of page pageindex.
void dessincontourtritop(short pageindex, short solution, short width, int colour);
// Each cell named in the list filled as a triangle of page 0.
void trianglintex(lichaky *cells, int pencolour, int brushcolour);
void trianglintex(clagripage *page, lichaky *cells, int pencolour, int brushcolour);
// The user candidate marks of an empty cell of a page.
void affipossofuser(clagripage *page, short cell);
void affipossofuser(short cell);

// ---- Helpers
// One character centred on a cell.
void grichiffroulettres(short pageindex, clagripage *page, clagrikybe *model, cladevout *device,
                        int colour, short cell, short character, float scale, short angle);
// The character shown for a value: a digit, or a letter of alphajeu.
short boncarac(short pageindex, short value);
// The pixel position of a lattice point of a page.
void coordochemin(short *x, short *y, clagripage *page, const char *path);
// One lattice segment "point:letters" drawn with the current pen.
void dessinsegment(clagripage *page, const char *segment);
// Outlines the hexagon around lattice point number point of page 0.
void hexaplacer(short point, int colour);
void hexaplacermilli(short point, float xmm, float ymm, short size, int colour);
void hexaplacerpix(short point, short x, short y, short size, int colour);
// The shared pen widthmm millimetres wide; the colour kept for the rule texts.
void reglecrayomilli(float widthmm, int colour);

#endif
