// Drawing the rule pages: the page, its illustration and its texts.
#include "kyregles.h"

#include "gdiobjets.h"
#include "hvcouleurs.h"
#include "hvcrypt.h"
#include "hvnombre.h"
#include "kybetextes.h"
#include "kycatalogue.h"
#include "kycouleurs.h"
#include "kydessin.h"
#include "kypage.h"

claminibitmap pagereg1, pagereg2, pagereg3, pagereg4, pagereg5, pagereg6, pagereg7, pagereg8,
    pagereg9;

namespace {

// Entry n - 1 serves page n, and tienillustration loads bitmap resource n into it, so the order
// here must stay that of the resources.
claminibitmap *const illustrations[reglepages] = {&pagereg1, &pagereg2, &pagereg3,
                                                  &pagereg4, &pagereg5, &pagereg6,
                                                  &pagereg7, &pagereg8, &pagereg9};

// Where a line of a page's body goes: H a heading, P a plain line, I an
// italic line, M the shared line M.
struct placeligne {
  char style;
  // Millimetres from the page centre, y growing upward; x is where the line starts, since
  // corpsdepage writes the body uncentred.
  short x, y;
};

// Lines step by 5 mm, about 20 pixels at 100 dots per inch; a wider step, such as 5 to -5, leaves
// a gap between two groups.
const placeligne corps2[] = {{'H', -10, 25}, {'P', 0, 20},  {'P', 0, 15},  {'P', 0, 10},
                             {'P', 0, 5},    {'I', 0, -5},  {'I', 0, -10}, {'H', -10, -20},
                             {'P', 0, -25},  {'P', 0, -30}, {'P', 0, -35}, {'P', 0, -40},
                             {'I', 0, -50},  {'I', 0, -55}, {'M', 50, -65}};
const placeligne corps3[] = {{'H', -10, 20}, {'P', 0, 15},  {'P', 0, 10},    {'P', 0, 5},
                             {'I', 0, -5},   {'I', 0, -10}, {'H', -10, -20}, {'P', 0, -25},
                             {'P', 0, -30},  {'P', 0, -35}, {'I', 0, -45},   {'I', 0, -50},
                             {'M', 50, -60}};
const placeligne corps4[] = {{'H', -10, 20}, {'P', 0, 15},  {'P', 0, 10},    {'I', 0, 0},
                             {'I', 0, -5},   {'I', 0, -10}, {'H', -10, -20}, {'P', 0, -25},
                             {'P', 0, -30},  {'I', 0, -40}, {'I', 0, -45},   {'M', 50, -55}};
const placeligne corps5[] = {{'H', -10, 30},  {'P', 0, 25},  {'P', 0, 20},  {'P', 0, 15},
                             {'H', -10, -15}, {'P', 0, -20}, {'P', 0, -25}, {'P', 0, -30}};
// Pages 6 and 7 share these places, so moving a line here moves it on both.
const placeligne corps6[] = {{'H', 0, 25},   {'P', 10, 20},  {'P', 10, 15},  {'P', 10, 10},
                             {'P', 10, 5},   {'I', 10, -5},  {'I', 10, -10}, {'H', 0, -20},
                             {'P', 10, -25}, {'P', 10, -30}, {'P', 10, -35}, {'P', 10, -40},
                             {'I', 10, -50}, {'I', 10, -55}, {'M', 50, -65}};
const placeligne corps8[] = {{'H', 5, 25},   {'P', 15, 20},  {'P', 15, 15},  {'P', 15, 10},
                             {'P', 15, 5},   {'P', 15, 0},   {'I', 15, -10}, {'H', 5, -20},
                             {'P', 15, -25}, {'P', 15, -30}, {'P', 15, -35}, {'P', 15, -40},
                             {'P', 15, -45}, {'I', 15, -55}, {'M', 50, -65}};
const placeligne corps9[] = {{'H', 5, 25},   {'P', 15, 20},  {'P', 15, 15},  {'P', 15, 10},
                             {'I', 15, 5},   {'I', 15, 0},   {'I', 15, -5},  {'H', 5, -20},
                             {'P', 15, -25}, {'P', 15, -30}, {'P', 15, -35}, {'I', 15, -40},
                             {'I', 15, -45}, {'I', 15, -50}};

// One text per place, in the same order, except for the M place: corps2 has 15 places and textes2
// has 14 texts.
const char *const textes2[] = {kyc_rg2l01, kyc_rg2l02, kyc_rg2l03, kyc_rg2l04, kyc_rg2l05,
                               kyc_rg2l06, kyc_rg2l07, kyc_rg2l08, kyc_rg2l09, kyc_rg2l10,
                               kyc_rg2l11, kyc_rg2l12, kyc_rg2l13, kyc_rg2l14};
const char *const textes3[] = {kyc_rg3l01, kyc_rg3l02, kyc_rg3l03, kyc_rg3l04,
                               kyc_rg3l05, kyc_rg3l06, kyc_rg3l07, kyc_rg3l08,
                               kyc_rg3l09, kyc_rg3l10, kyc_rg3l11, kyc_rg3l12};
const char *const textes4[] = {kyc_rg4l01, kyc_rg4l02, kyc_rg4l03, kyc_rg4l04,
                               kyc_rg4l05, kyc_rg4l06, kyc_rg4l07, kyc_rg4l08,
                               kyc_rg4l09, kyc_rg4l10, kyc_rg4l11};
const char *const textes5[] = {kyc_rg5l01, kyc_rg5l02, kyc_rg5l03, kyc_rg5l04,
                               kyc_rg5l05, kyc_rg5l06, kyc_rg5l07, kyc_rg5l08};
const char *const textes6[] = {kyc_rg6l01, kyc_rg6l02, kyc_rg6l03, kyc_rg6l04, kyc_rg6l05,
                               kyc_rg6l06, kyc_rg6l07, kyc_rg6l08, kyc_rg6l09, kyc_rg6l10,
                               kyc_rg6l11, kyc_rg6l12, kyc_rg6l13, kyc_rg6l14};
const char *const textes7[] = {kyc_rg7l01, kyc_rg7l02, kyc_rg7l03, kyc_rg7l04, kyc_rg7l05,
                               kyc_rg7l06, kyc_rg7l07, kyc_rg7l08, kyc_rg7l09, kyc_rg7l10,
                               kyc_rg7l11, kyc_rg7l12, kyc_rg7l13, kyc_rg7l14};
const char *const textes8[] = {kyc_rg8l01, kyc_rg8l02, kyc_rg8l03, kyc_rg8l04, kyc_rg8l05,
                               kyc_rg8l06, kyc_rg8l07, kyc_rg8l08, kyc_rg8l09, kyc_rg8l10,
                               kyc_rg8l11, kyc_rg8l12, kyc_rg8l13, kyc_rg8l14};
const char *const textes9[] = {kyc_rg9l01, kyc_rg9l02, kyc_rg9l03, kyc_rg9l04, kyc_rg9l05,
                               kyc_rg9l06, kyc_rg9l07, kyc_rg9l08, kyc_rg9l09, kyc_rg9l10,
                               kyc_rg9l11, kyc_rg9l12, kyc_rg9l13, kyc_rg9l14};

// Points into the static tables above and owns nothing. The number of texts is not kept, because
// corps compares it with the places while compiling.
struct corpspage {
  const placeligne *places;
  short nplaces;
  const char *const *textes;
};

template <size_t N, size_t T>
constexpr corpspage corps(const placeligne (&p)[N], const char *const (&t)[T]) {
  // A line added to one table but not to the other stops the build here, before corpsdepage could
  // read past the texts. An extra place must be the M, which the counts alone cannot show.
  static_assert(N == T || N == T + 1, "one place per line, and M last");
  return {p, static_cast<short>(N), t};
}

// Entry n - 2 is page n; page 1 has no body table and is written by pageune.
const corpspage corpsdespages[reglepages - 1] = {
    corps(corps2, textes2), corps(corps3, textes3), corps(corps4, textes4), corps(corps5, textes5),
    corps(corps6, textes6), corps(corps6, textes7), corps(corps8, textes8), corps(corps9, textes9)};

void face(const char *stored) { reglepoli.set(decrypkybe(stored)); }

// The game's name, with the registered sign 35 mm right of it and 4 higher.
void nom(short x, short y) {
  regletexte(x, y, 0, 24, 1, 650, 1, decrypkybe(kyc_rgnom));
  if (pdevactu) pdevactu->deveregistredmmbon(x + 35, y + 4, 4);
}

void pied(short x) { regletexte(x, -70, 0, 3.5f, 1, 0, 0, decrypkybe(kyc_rgpied)); }

void centree(short x, short y, float size, const char *stored) {
  regletexte(x, y, 0, size, 1, 0, 1, decrypkybe(stored));
}

// n must be 2 to 9, which pageregledef ensures by sending page 1 to pageune.
void corpsdepage(short n) {
  const corpspage &c = corpsdespages[n - 2];
  // t advances apart from k because M takes its text from kyc_rgm, not from the page's table. On
  // page 2 the M is place 14, reached when t has used the 14 texts 0 to 13.
  short t = 0;
  for (short k = 0; k < c.nplaces; ++k) {
    const placeligne &p = c.places[k];
    if (p.style == 'M') {
      regletexte(p.x, p.y, 0, 5, 0, 0, 0, decrypkybe(kyc_rgm));
      continue;
    }
    const char *texte = decrypkybe(c.textes[t++]);
    if (p.style == 'H')
      regletexte(p.x, p.y, 0, 5, 1, 600, 0, texte);
    else
      regletexte(p.x, p.y, 0, 5, p.style == 'I' ? 1 : 0, 0, 0, texte);
  }
}

void pageune() {
  centree(-30, 65, 14, kyc_rg1a);
  centree(20, 52, 14, kyc_rg1b);
  pied(-80);
  face(kyc_rgpolb);
  face(kyc_rgpolt);
  regletexte(33, 24, 0, 24, 1, 650, 1, decrypkybe(kyc_rgnom));
  // The same offsets from the name as in nom: 33 + 35 = 68 and 24 + 4 = 28.
  if (pdevactu) pdevactu->deveregistredmmbon(68, 28, 4);
}

// The heading group of pages 2 to 9, written before the body, and what
// pages 4 and 5 write after it.
void entete(short n) {
  face(kyc_rgpolt);
  if (n <= 5) {
    nom(0, 60);
    if (n <= 3) {
      centree(-55, -63, 5, kyc_rgk);
      pied(-80);
    }
    // Pages 4 and 5 leave with just the name written; apres adds their bottom line and foot after
    // the body.
    return;
  }
  nom(-40, 60);
  centree(-45, -63, 5, kyc_rgl);
  pied(n == 6 ? -70 : -80);
  centree(45, 55, 8, kyc_rgs);
}

void apres(short n) {
  if (n != 4 && n != 5) return;
  // The body was written in the face kyc_rgpolb, so the heading face has to be set again.
  face(kyc_rgpolt);
  if (n == 4)
    centree(-55, -63, 5, kyc_rgk);
  else
    regletexte(-55, -63, 0, 5, 1, 650, 1, decrypkybe(kyc_rgnom));
  pied(-80);
}

}  // namespace

// The colour is recorded even when there is no current device to give the brush to.
void reglebrosse(int colour) {
  reglebrocou = colour;
  if (pdevactu) pdevactu->setcreabrosse(colour);
}

// regletexte reads reglecraycou, so the last call here decides the colour of the texts that
// follow.
void reglecrayon(short width, int colour) {
  reglecraycou = colour;
  if (pdevactu) pdevactu->setgeocrayonpix(width, colour);
}

void regletexte(short x, short y, short angle, float size, char italic, short weight, char centred,
                const char *text) {
  if (!pdevactu) return;
  // The size becomes a height in pixels: 5 mm at 100 dots per inch is 5 / 25.4 x 100, about 20.
  short h = pdevactu->ammxtopix(size);
  // The characters are a third as wide as high, and the angle is passed in tenths of a degree, the
  // unit of Windows fonts: 90 becomes 900.
  mapolice.createbis(h, static_cast<short>(h / 3), static_cast<short>(angle * 10), italic, weight,
                     reglepoli.adr() ? reglepoli.adr() : "");
  mapolice.useon(pdevactu->hdc);
  mapolice.colornoback(reglecraycou);
  // Just the value 1 centres the text; another nonzero value writes it from x.
  pdevactu->ecrimm(x, y, text, centred == 1 ? 1 : 0);
  mapolice.enduse();
}

void pageregledef(short n) {
  if (n < 1 || n > reglepages || !pdevactu) return;
  reglepafin = reglepages;
  pdevactu->transpabrosse();
  // pagereglaffi arrives with a cyan pen, whose colour the texts would take and vanish into the
  // page; this makes them black.
  reglecrayon(1, 0);
  if (n == 1) {
    pageune();
    return;
  }
  // The order matters because the face is shared state: entete sets the heading face, the body
  // needs the other one, and apres sets the heading face again for pages 4 and 5.
  entete(n);
  face(kyc_rgpolb);
  corpsdepage(n);
  apres(n);
}

namespace {

// Page n's illustration, loaded and kept at the page's size: the page only
// ever shows it stretched to 800 x 600, and the whole picture would be
// 16 MiB. Reduced with the stretch mode of dc.
bool tienillustration(short n, HDC dc) {
  // n must already be within 1 to 9. The reduction follows a successful load and is not repeated:
  // once the picture is held, later calls return at once whatever their dc. While it is not held,
  // each call tries the load again.
  claminibitmap *b = illustrations[n - 1];
  if (!b->loaded && b->loadbmpressource(n, GetModuleHandleA(nullptr)))
    b->reduit(dc, fenetreglewid, fenetreglehgt);
  return b->loaded;
}

// The next page drawn whole ahead of its first view, while the game waits:
// its paint then copies it to the window in one block. One page is held, one
// pixel wider and higher than the page, the pixels its frame reaches.
HBITMAP pageprete = 0;
// 0 while no page is held; it changes together with pageprete.
short pagepretenum = 0;
bool composition = false;  // a page is being drawn ahead

// What drawing a page leaves behind for what is drawn after it, whichever
// the page: the brush, the pen and the face of its last steps.
void finpage(cladevout &d) {
  // These steps repeat the state a full drawing ends in. A change to the last steps of
  // pagereglaffi or pageregledef must be made here too, or a copied page would leave another state
  // than a drawn one.
  reglebrosse(0xFFFF00);
  d.transpabrosse();
  reglepafin = reglepages;
  reglepoli.set("Helvetica");
  reglecrayon(1, 0);
}

}  // namespace

bool reglepageprete(short n) { return pageprete && n >= 1 && pagepretenum == n; }

// Both variables return to 0, so a second call deletes nothing and reglepageprete answers false.
void lachepageprete() {
  if (pageprete) DeleteObject(pageprete);
  pageprete = 0;
  pagepretenum = 0;
}

// Draws the page by pointing fenecrout at a memory context for the length of one pagereglaffi
// call, so the page held ahead comes from the same code as a direct paint. The bitmap then belongs
// to pageprete until lachepageprete deletes it.
bool composeregle(HDC dc, short n) {
  if (n < 1 || n > reglepages || !dc || composition) return false;
  if (reglepageprete(n)) return true;
  // The old page goes before the new bitmap is made, so a failure below leaves no page held.
  lachepageprete();
  uint32_t *pixels = nullptr;
  HBITMAP b = sectioncouche(dc, fenetreglewid + 1, fenetreglehgt + 1, &pixels);
  HDC m = b ? CreateCompatibleDC(dc) : 0;
  // Covers both failures: no bitmap, or a bitmap without a context, which must then be deleted.
  if (!m) {
    if (b) DeleteObject(b);
    return false;
  }
  HGDIOBJ vieux = SelectObject(m, b);
  // A new memory context starts with the default stretch mode; taking that of dc makes the
  // illustration look as it would in the window.
  SetStretchBltMode(m, GetStretchBltMode(dc));
  HDC garde = fenecrout.hdc;
  fenecrout.hdc = m;
  // While this is set, pagereglaffi draws instead of copying, and a nested composeregle returns
  // false.
  composition = true;
  pagereglaffi(n);
  composition = false;
  // Only the context is put back; the origin, zoom and resolution that pagereglaffi gave fenecrout
  // stay.
  fenecrout.hdc = garde;
  // A bitmap can be selected into just one context at a time, so it is released here before a
  // later paint copies from it.
  SelectObject(m, vieux);
  DeleteDC(m);
  pageprete = b;
  pagepretenum = n;
  return true;
}

bool reglepagetenue(short n) { return n >= 1 && n <= reglepages && illustrations[n - 1]->loaded; }

bool prechargeregle(HDC dc, short n) {
  if (n < 1 || n > reglepages || !dc) return false;
  return tienillustration(n, dc);
}

void pagereglaffi(short n) {
  if (n < 1 || n > reglepages) return;
  bondevactu();
  cladevout &d = fenecrout;
  // The origin is the middle of the page, pixel (400, 300). At 100 dots per inch a millimetre is
  // about 3.94 pixels, so the page number at (95, 70) falls near (774, 24).
  d.origpage.x = static_cast<short>(fenetreglewid / 2);
  d.origpage.y = static_cast<short>(fenetreglehgt / 2);
  d.zoom = 1.0f;
  d.setdpi(100, 100);
  d.setlocal(0, 0);
  // If the copy fails, the page is drawn in full below.
  if (!composition && reglepageprete(n) &&
      copieimage(d.hdc, pageprete, 0, 0, fenetreglewid + 1, fenetreglehgt + 1, 0, 0, 0, 0, false)) {
    finpage(d);
    return;
  }
  reglebrosse(0xFFFF00);
  reglecrayon(1, 0xFFFF00);
  // Pen and brush have the same cyan, so no outline shows. If the illustration cannot be loaded,
  // the texts still appear on this plain page.
  d.deverectanpix(0, 0, 0, fenetreglewid, fenetreglehgt);
  claminibitmap *b = illustrations[n - 1];
  if (tienillustration(n, d.hdc))
    b->stretchblt(d.hdc, 0, 0, fenetreglewid, fenetreglehgt, 0, 0, 0, 0);
  pageregledef(n);
  // The page number is written in this face, not in the one the page's texts left in reglepoli.
  reglepoli.set("Helvetica");
  reglecrayon(1, 0);
  regletexte(95, 70, 0, 10, 1, 0, 1, vi(n));
}

// Works in grilleram[1], replacing the grid held there. The colours and grivide keep the values
// given here after the call; wpaintpagederegle clears grivide once the page is drawn.
void reglegrille(short x, short y, short angle, const char *name, short size, short, char empty) {
  if (!pdevactu) return;
  clagripage &p = grilleram[1];
  grilleload(1, name);
  settaillegrille(1, pdevactu->ammxtopix(size));
  griscontour = 0;
  grischiffrefixe = grischiffrejoue = 0xFF0000;
  grisfondcase = 0xFFFFFF;
  coulinterne = clair(0xFF0000);
  p.anglepage = angle;
  p.posgri = {static_cast<float>(x), static_cast<float>(y)};
  // The x of these two positions is fixed, at 115 and 120 mm; just their height follows the grid.
  p.possol = {115, static_cast<float>(y)};
  p.poslib = {120, static_cast<float>(y)};
  grivide = empty;
  dessingrifond(&p, pdevactu, 0, 0xFF00FF, 0);
  dessingrifin(&p, pdevactu, 0, 0xFF00FF, 0);
  p.posgri = p.possol = p.poslib = {0, 0};
}
