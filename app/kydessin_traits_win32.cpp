// The grid's lines: the inner lines between the cells and the outline, drawn
// as lattice segments, and the copy of them the game's foreground layer is
// given at every paint.
//
// The inner lines are drawn with a one-pixel geometric pen. Wine draws such
// a pen through a region built pixel by pixel, at some 60 us a line: at the
// largest cell size of the largest grid that was 5 to 7 ms of every click's
// paint, for lines that only change with the grid's layers. They are drawn
// once, off screen, and each paint writes the pixels they cover into the
// foreground layer at the same step of the drawing, which gives the same
// pixels as drawing them there.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "gdiobjets.h"
#include "kycouleurs.h"
#include "kydessin.h"
#include "kypage.h"

bool traitsgardes = false;

namespace {

// A lattice segment "point:letters": from the point to the point followed by
// the letters.
void segment(clagripage *page, cladevout *device, const char *text) {
  const char *deux = text ? std::strchr(text, ':') : nullptr;
  if (!page || !device || !deux) return;
  gstring debut, fin;
  debut.set(text);
  debut.adr()[deux - text] = 0;
  fin.set(debut.adr());
  fin.cat(deux + 1);
  short x1, y1, x2, y2;
  coordochemin(&x1, &y1, page, debut.adr());
  coordochemin(&x2, &y2, page, fin.adr());
  device->atrasegpur(x1, y1, x2, y2);
}

int couleurtraits(int colour) { return topcouleurs ? griscontour : colour; }

void contourpage(clagripage *page, cladevout *device, short solution, short width, int colour) {
  int c = couleurtraits(colour);
  if (!page->testaffi(6)) return;
  page->fautdeslistesegtour();
  if (solution) width = static_cast<short>(width * 3 / 4);
  device->setgeocrayonpix(1, contourseul ? 0x00FF00 : c);
  for (short n = 1; n <= page->lisegintern.effectif(); ++n)
    segment(page, device, page->lisegintern.adr(n));
  if (page->traitmm) width = device->ammxtopix(0.3f);
  device->setgeocrayonpix(width, c);
  for (short n = 1; n <= page->lisegtour.effectif(); ++n)
    segment(page, device, page->lisegtour.adr(n));
  if (contourseul) device->devecerclepix(0, 0, width);
  moncrayon.enduse();
}

// The held lines: their pixels as drawn, in runs along the rows of the
// layers' picture, with their colours.
struct course {
  size_t debut;  // index of the first pixel, row by row from the top
  size_t longueur;
};
std::vector<course> courses;
std::vector<uint32_t> couleurs;  // the runs' pixels, one after the other
POINT plume = {0, 0};            // where the drawing leaves the current position
uint64_t clef = 0;               // what the lines were drawn from
bool tenus = false;

// Everything the lines' pixels follow from: the segments, the page's
// geometry, the device's origin and scale, the pen and the colour.
uint64_t clefdestraits(clagripage *page, cladevout *device, short solution, short width,
                       int colour) {
  uint64_t h = clefdepart;
  const int64_t nombres[] = {page->nbcases,
                             page->casepix,
                             page->taillepix,
                             page->anglepage,
                             page->traitmm,
                             device->origloca.x,
                             device->origloca.y,
                             device->ammxtopix(0.3f),
                             solution,
                             width,
                             couleurtraits(colour),
                             fenfondwid,
                             fenfondhgt};
  for (int64_t v : nombres) h = melangeclef(h, static_cast<uint64_t>(v));
  lichaky *listes[] = {&page->lisegintern, &page->lisegtour};
  for (lichaky *l : listes)
    for (short n = 1; n <= l->effectif(); ++n) {
      for (const char *t = l->adr(n); t && *t; ++t)
        h = melangeclef(h, static_cast<unsigned char>(*t));
      h = melangeclef(h, 0x100);
    }
  return h;
}

// Draws the lines once on a picture of the layers' size filled with a colour
// they do not have, and keeps the pixels that changed.
bool faittraits(clagripage *page, cladevout *device, short solution, short width, int colour) {
  killtraitsgrille();
  uint32_t *p = nullptr;
  HBITMAP b = sectioncouche(device->hdc, fenfondwid, fenfondhgt, &p);
  HDC m = b ? CreateCompatibleDC(device->hdc) : 0;
  if (!m) {
    if (b) DeleteObject(b);
    return false;
  }
  HGDIOBJ vieux = SelectObject(m, b);
  // Black and white are both their own colour in either byte order.
  const uint32_t fond = couleurtraits(colour) == 0 ? 0xFFFFFFu : 0u;
  const size_t taille = static_cast<size_t>(fenfondwid) * static_cast<size_t>(fenfondhgt);
  std::fill(p, p + taille, fond);
  HDC garde = device->hdc;
  device->hdc = m;
  contourpage(page, device, solution, width, colour);
  device->hdc = garde;
  GetCurrentPositionEx(m, &plume);
  GdiFlush();
  const size_t w = static_cast<size_t>(fenfondwid);
  for (size_t i = 0; i < taille; ++i) {
    if ((p[i] & 0xFFFFFFu) == fond) continue;
    if (!courses.empty() && courses.back().debut + courses.back().longueur == i && i % w != 0)
      ++courses.back().longueur;
    else
      courses.push_back(course{i, 1});
    couleurs.push_back(p[i]);
  }
  SelectObject(m, vieux);
  DeleteDC(m);
  DeleteObject(b);
  clef = clefdestraits(page, device, solution, width, colour);
  tenus = true;
  return true;
}

// Writes the held lines into the pixels, and leaves the device's context as
// drawing them would: the pen it held before them selected back, the current
// position where the last segment ended.
void posetraits(cladevout *device, uint32_t *pixels) {
  HDC dc = device->hdc;
  GdiFlush();
  const uint32_t *c = couleurs.data();
  const size_t w = static_cast<size_t>(fenfondwid);
  for (const course &r : courses) {
    const uint32_t *source = c;
    c += r.longueur;
    size_t y = r.debut / w, x = r.debut % w, a = x, b = x + r.longueur;
    if (avantzone) {
      // Only the pixels within the box being drawn again.
      if (y < static_cast<size_t>(avantzone->top) || y >= static_cast<size_t>(avantzone->bottom))
        continue;
      a = std::max(a, static_cast<size_t>(avantzone->left));
      b = std::min(b, static_cast<size_t>(avantzone->right));
      if (a >= b) continue;
    }
    std::memcpy(pixels + y * w + a, source + (a - x), (b - a) * sizeof *source);
  }
  moncrayon.useon(dc);
  moncrayon.enduse();
  MoveToEx(dc, plume.x, plume.y, nullptr);
}

}  // namespace

void coordochemin(short *x, short *y, clagripage *page, const char *path) {
  clakychemin *k = page->kychemad();
  k->setchemin(path);
  *x = k->valcheminx();
  *y = k->valcheminy();
}

void dessinsegment(clagripage *page, const char *text) {
  if (page) segment(page, page->devout, text);
}

void dessincontourtritop(short pageindex, short solution, short width, int colour) {
  if (pageindex < 0 || pageindex >= nbgrilleram) return;
  clagripage *page = &grilleram[pageindex];
  if (page->devout) contourpage(page, page->devout, solution, width, colour);
}

void traitsdepage(clagripage *page, cladevout *device, short solution, short width, int colour) {
  // Only the game's grid, drawn on its foreground layer, takes the held
  // copy; the green inner lines of the outline-only display draw directly.
  bool garde = traitsgardes && page == &grilleram[0] && !contourseul && page->testaffi(6);
  if (!garde) {
    contourpage(page, device, solution, width, colour);
    return;
  }
  // The pixels are written straight into the foreground layer.
  bool couche = grilletout && GetCurrentObject(device->hdc, OBJ_BITMAP) == grilletout;
  uint32_t *pixels = couche ? grilletoutpixels : nullptr;
  page->fautdeslistesegtour();
  bool tenusajour = tenus && clef == clefdestraits(page, device, solution, width, colour);
  bool prets = pixels && (tenusajour || faittraits(page, device, solution, width, colour));
  if (prets)
    posetraits(device, pixels);
  else
    contourpage(page, device, solution, width, colour);
}

bool traitstenus() { return tenus; }

void killtraitsgrille() {
  courses.clear();
  courses.shrink_to_fit();
  couleurs.clear();
  couleurs.shrink_to_fit();
  clef = 0;
  tenus = false;
}
