// The foreground of a page: digits, candidate marks, hexagon dots, the grid's
// lines, the scroll arrows, and the highlighted hexagons.
#include <cstring>

#include "gdiobjets.h"
#include "hvnombre.h"
#include "kycouleurs.h"
#include "kydessin.h"
#include "kyetat.h"
#include "kyforme.h"
#include "kyjeu.h"
#include "kypage.h"
#include "kyreglages.h"
#include "kyregles.h"

namespace {

// One fortieth of the cell, at least one pixel: casepix 79 gives 1, 80 gives 2.
short largeurtrait(const clagripage *page) {
  return page->casepix / 40 > 1 ? static_cast<short>(page->casepix / 40) : 1;
}

// The lift of the candidate marks above their slots, by the chosen cell size.
short levemarques() {
  // The table differs from the default eighth at 60 and 70, which give 8 and 9 where the division
  // would give 7 and 8.
  switch (taillechoisie) {
    case 40:
      return 5;
    case 50:
      return 6;
    case 60:
      return 8;
    case 70:
      return 9;
    default:
      return static_cast<short>(taillechoisie / 8);
  }
}

void marquesde(clagripage *page, cladevout *device, short cell) {
  // Most cells hold no mark: no font is made for them.
  short m = page->getpossuser(cell);
  if (!m) return;
  short e = levemarques();
  short hm = static_cast<short>(taillechoisie / 4);
  mapolice.create(hm, static_cast<short>(hm / 2), 0, 0, 200, "Arial");
  mapolice.useon(device->hdc);
  mapolice.colornoback(0xFF0000);
  mapolice.setcentrage(1);
  for (short d = 1; d <= 6; ++d) {
    // Bit d - 1 stands for digit d: a mask of 5 shows 1 and 3.
    if (!(m & (1 << (d - 1)))) continue;
    short x = 0, y = 0;
    page->givepossofuser(cell, d, &x, &y);
    // Cell coordinates grow upward and are subtracted from origloca.y, so adding e raises the
    // mark.
    y = static_cast<short>(y + e);
    mapolice.print(static_cast<short>(device->origloca.x + x),
                   static_cast<short>(device->origloca.y - y), vi(d));
  }
  mapolice.enduse();
}

void contraintes(clagripage *page, cladevout *device, short n) {
  device->setgeocrayonpix(1, 0x00FF00);
  device->setcreabrosse(0x00FF00);
  short cx = page->getcacentrix(n), cy = page->getcacentry(n);
  for (short k = 0; k < 12; ++k) {
    short m = page->casevoisine(n, k);
    // Linking only to lower numbered neighbours draws a pair that list each other once; slots of 0
    // or less are skipped.
    if (m > 0 && m < n) device->atrasegpur(cx, cy, page->getcacentrix(m), page->getcacentry(m));
  }
  device->devecerclepix(cx, cy, 4);
}

void symbole(clagripage *page, cladevout *device, short n, short v) {
  short t = static_cast<short>(page->casemillipix * 19 * 0.025);
  short cx = page->getcacentrix(n), cy = page->getcacentry(n);
  // The symbols lie side by side in bmsymbo, 19 pixels wide every 20 from x = 6: value 3 is read
  // at 6 + 40 = 46. The top edge is cy + t / 2 because cy grows upward.
  bmsymbo.stretchimage(device->hdc, static_cast<short>(device->origloca.x + cx - t / 2),
                       static_cast<short>(device->origloca.y - (cy + t / 2)), t, t,
                       static_cast<short>(6 + 20 * (v - 1)), 6, 19, 19);
}

void unecase(clagripage *page, cladevout *device, short n, short w) {
  float s = page->testaffi(7, 10) ? 0.75f : 1.0f;
  short v = page->getcaseval(n);
  // Clearing v rather than returning lets the marks and the red dot below still be drawn.
  if (afficalipos || afficalisys || afficavecto) v = 0;
  // Outside the game display only the givens are shown, and the player's digits count as empty for
  // the dot.
  if (!mainone) v = page->casestfixe(n) ? v : 0;
  if (v > 0 && !page->symboles) {
    if (grivide) {
      v = 0;
    } else {
      int colour = page->casestfixe(n) ? grischiffrefixe : grischiffrejoue;
      grichiffroulettres(page->indice, page, page, device, colour, n, boncarac(page->indice, v), s,
                         page->anglepage);
    }
  }
  // With contraffi the constraint links take the place of the user's marks.
  if (contraffi)
    contraintes(page, device, n);
  else if (mode != 5 && page->casestvide(n))
    marquesde(page, device, n);
  if (v > 0 && page->symboles) symbole(page, device, n, v);
  if (avecpoint && v == 0) {
    device->setgeocrayonpix(w, 0x0000FF);
    device->devecerclepix(page->getcacentrix(n), page->getcacentry(n), 1);
  }
}

void pointshexas(clagripage *page, cladevout *device, short w) {
  if (!mainone || page->traitmm || page->testaffi(8)) return;
  short r = device->poursixcent(10);
  device->setgeocrayonpix(w, 0);
  // On the screen the dots take the brush the picture holds; printed or
  // bitmap output fills them.
  bool papier = sortimprim || sortiebmp;
  if (papier) device->setcreabrosse(travasimu ? griscontour : 0);
  for (short h = 1; h <= page->nbhexcompletes; ++h)
    device->devecerclepix(page->gethexacentrix(h), page->gethexacentry(h), r);
  // Puts the cell background brush back, so that shapes drawn next don't fill with the dot colour.
  if (papier) device->setcreabrosse(grisfondcase);
}

// A pair of arrows, both drawn when either is active: red when active, grey
// when not, with the pen the device context holds.
void pairefleches(cladevout *device, const hvpoint *a, char oka, const hvpoint *b, char okb) {
  if (!oka && !okb) return;
  const hvpoint *tri[2] = {a, b};
  char ok[2] = {oka, okb};
  for (int k = 0; k < 2; ++k) {
    POINT p[4];
    for (int i = 0; i < 4; ++i) p[i] = POINT{tri[k][i].x, tri[k][i].y};
    // The origin is taken off because devepolygopix draws relative to it, as it does for the
    // cells.
    translapoint(p, p, 4, static_cast<short>(-device->origloca.x),
                 static_cast<short>(-device->origloca.y));
    invertical(p, p, 4);
    device->setcreabrosse(ok[k] ? 0x0000FF : grisvingt);
    device->devepolygopix(0, 0, p, 4);
  }
}

}  // namespace

short boncarac(short pageindex, short value) {
  // A page index outside 0 to nbgrilleram - 1 falls back to digits. On a page with letters, value
  // 3 gives alphajeu[2], an E.
  bool lettres = pageindex >= 0 && pageindex < nbgrilleram && grilleram[pageindex].lettres;
  if (lettres && value > 0 && value <= 6) return alphajeu[value - 1];
  return static_cast<short>('0' + value);
}

void grichiffroulettres(short, clagripage *page, clagrikybe *model, cladevout *device, int colour,
                        short cell, short character, float scale, short angle) {
  if (!page || !model || !device) return;
  short h = static_cast<short>(page->chiffrepix * scale);
  short wd = static_cast<short>(h / 2);
  // The width is computed before this, so letters are a fifth lower than digits but as wide.
  if (page->lettres) h = static_cast<short>(h * 0.8);
  mapolice.createbis(h, wd, static_cast<short>(angle * 10), 0, 200, "Arial");
  mapolice.useon(device->hdc);
  mapolice.colornoback(colour);
  mapolice.setcentrage(1);
  char texte[2] = {static_cast<char>(character), 0};
  mapolice.printpix(static_cast<short>(device->origloca.x + model->getcacentrix(cell)),
                    static_cast<short>(device->origloca.y - model->getcacentry(cell)), texte);
  mapolice.enduse();
}

void affipossofuser(clagripage *page, short cell) {
  if (page && page->devout) marquesde(page, page->devout, cell);
}

void affipossofuser(short cell) { affipossofuser(&grilleram[0], cell); }

// Finishes what dessingrifond began and must follow it with the same device: locapop undoes its
// locapush, grillant is cleared and sablierfin answers sablierdeb. The digits go first and the
// grid lines over them.
void dessingrifin(clagripage *page, cladevout *device, short solution, int, int outlinecolour) {
  if (!page || !device) return;
  short w = largeurtrait(page);
  // During a partial paint, cells whose box misses avantzone are left as the last paint drew them;
  // with no zone set, all pass.
  if (!contourseul)
    for (short n = 1; n <= page->nbcases; ++n)
      if (dansavantzone(boitecase(page, device, n))) unecase(page, device, n, w);
  pointshexas(page, device, w);
  page->setlocagrideux(solution, device);
  traitsdepage(page, device, solution, static_cast<short>(page->casepix / 12 + 1), outlinecolour);
  pairefleches(device, grifledroite, flechokdroite, griflegauche, flechokgauche);
  pairefleches(device, griflehaut, flechokhaut, griflebas, flechokbas);
  device->locapop();
  grillant = false;
  sablierfin();
}

void dessingrifin(cladevout *device, short solution, int spare, int outlinecolour) {
  dessingrifin(&grilleram[0], device, solution, spare, outlinecolour);
}

void reglecrayomilli(float widthmm, int colour) {
  reglecraycou = colour;
  if (pdevactu) pdevactu->setgeocrayonmilli(widthmm, colour);
}

// The name is looked up in page 0 but placed on ptgriactu when one is set. The size and colour
// arguments are ignored, so the pen must already be set, as hexaplacer does.
void hexaplacerpix(short point, short x, short y, short, int) {
  clagripage *page = ptgriactu ? ptgriactu : &grilleram[0];
  const char *nom = grilleram[0].lipoints.adr(point);
  if (!nom || !pdevactu) return;
  short px = 0, py = 0;
  page->giveposipoint(nom, &px, &py);
  short s = page->taillepix;
  // Adding 0.5 rounds the circle's radius to the nearest pixel: size 30 gives 26.9, cut to 26.
  if (page->testaffi(8))
    pdevactu->devecerclepix(static_cast<short>(px + x), static_cast<short>(py + y),
                            static_cast<short>(0.88 * s + 0.5));
  else
    pdevactu->devehexagopix(static_cast<short>(px + x), static_cast<short>(py + y), 0, s);
}

void hexaplacermilli(short point, float xmm, float ymm, short size, int colour) {
  if (!pdevactu) return;
  hexaplacerpix(point, pdevactu->ammxtopix(xmm), pdevactu->ammytopix(ymm), size, colour);
}

RECT boitehexagone(short point) {
  RECT r = {0, 0, 0, 0};
  clagripage *zero = &grilleram[0];
  clagripage *page = ptgriactu ? ptgriactu : zero;
  // Same limits as in hexaplacer, so a point number it refuses to draw gets an empty box.
  if (point < 1 || point > zero->nbhexas + 50 || !pdevactu) return r;
  const char *nom = zero->lipoints.adr(point);
  if (!nom) return r;
  short px = 0, py = 0;
  page->giveposipoint(nom, &px, &py);
  // Must place the hexagon as hexaplacer does, including the cut of posgri to whole millimetres
  // (12.7 becomes 12); otherwise a partial paint could miss part of it.
  int x = pdevactu->origloca.x + px +
          pdevactu->ammxtopix(static_cast<float>(static_cast<int>(zero->posgri.x)));
  int y = pdevactu->origloca.y -
          (py + pdevactu->ammytopix(static_cast<float>(static_cast<int>(zero->posgri.y))));
  // The hexagon's corners lie at its size from the centre, the circle of
  // the round display within it; the pen adds its width on each side.
  int d = page->taillepix + pdevactu->ammxtopix(largeurtrait(zero)) + 2;
  // The right and bottom edges of a RECT are exclusive, hence the extra pixel.
  r = RECT{x - d, y - d, x + d + 1, y + d + 1};
  return r;
}

void hexaplacer(short point, int colour) {
  clagripage *zero = &grilleram[0];
  if (point < 1 || point > zero->nbhexas + 50 || !pdevactu) return;
  // No fill, so the digits and lines already drawn stay visible inside the hexagon.
  pdevactu->transpabrosse();
  short w = largeurtrait(zero);
  // Set before the call below, since hexaplacerpix ignores the colour it is given.
  reglecrayomilli(w, colour);
  hexaplacermilli(point, static_cast<float>(static_cast<int>(zero->posgri.x)),
                  static_cast<float>(static_cast<int>(zero->posgri.y)), w, colour);
}
