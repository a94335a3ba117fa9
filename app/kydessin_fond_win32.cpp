// The layers of the grid drawing and the background of a page: the cells.
#include "kydessin.h"

#include <vector>

#include "gdiobjets.h"
#include "hvcouleurs.h"
#include "kycouleurs.h"
#include "kyetat.h"
#include "kyjeu.h"
#include "kypage.h"
#include "kytopo.h"

HBITMAP fenetrefond = 0, grillefond = 0, grilletout = 0;
uint32_t *grilletoutpixels = nullptr;
bool fenfondcreated = false, grifondcreated = false, gritoutcreated = false;
// Written by creafenetrefond and verifenetrefond; every layer is made at this size, so they can be
// copied whole onto one another.
int fenfondwid = 0, fenfondhgt = 0;

bool contourseul = false, transpagrille = false, sanzinternes = false, sanzexternes = true;
bool afficalipos = false, afficalisys = false, afficavecto = false, avecpoint = false;
char grivide = 0;
const char alphajeu[] = "AVENIR";

namespace {

void tuecouche(HBITMAP &bitmap, bool &created) {
  // The flag and the handle are cleared together, so a repeated kill does nothing and the next
  // creation test sees no layer.
  if (created && bitmap) DeleteObject(bitmap);
  bitmap = 0;
  created = false;
}

// Copies source over bitmap, both of the layers' size.
void recopiecouche(HDC hdc, HBITMAP source, HBITMAP bitmap) {
  HDC de = CreateCompatibleDC(hdc), vers = CreateCompatibleDC(hdc);
  HGDIOBJ vieuxde = SelectObject(de, source), vieuxvers = SelectObject(vers, bitmap);
  BitBlt(vers, 0, 0, fenfondwid, fenfondhgt, de, 0, 0, SRCCOPY);
  // A bitmap can be selected into one device context at a time, so both are released before the
  // contexts go and the layers can be used elsewhere.
  SelectObject(de, vieuxde);
  SelectObject(vers, vieuxvers);
  DeleteDC(de);
  DeleteDC(vers);
}

// A new layer of the layers' size holding a copy of source.
void copiecouche(HDC hdc, HBITMAP source, HBITMAP &bitmap, bool &created) {
  // Overwrites the handle without deleting it: the caller has to have dropped the old layer, as
  // creagrillefond does.
  bitmap = CreateCompatibleBitmap(hdc, fenfondwid, fenfondhgt);
  created = true;
  recopiecouche(hdc, source, bitmap);
}

// A polygon of the model's points, drawn from the local origin.
void polygone(cladevout *device, const hvpoint *pts, short n) {
  std::vector<POINT> p(static_cast<size_t>(n));
  for (short i = 0; i < n; ++i) p[static_cast<size_t>(i)] = POINT{pts[i].x, pts[i].y};
  device->devepolygopix(0, 0, p.data(), n);
}

// Mode 7: a line between the centres of every two cells sharing an edge, and
// short spokes from the centres of the partial hexagons.
void dessinliens(clagripage *page, cladevout *device, short solution, int linkcolour) {
  device->setcreabrosse(fondessin);
  // Solution drawings get half the width: taillepix 40 gives 6, or 3 in a solution.
  short w = static_cast<short>(page->taillepix * 0.15f);
  device->setgeocrayonpix(solution ? static_cast<short>(w / 2) : w, linkcolour);
  gstring voisins, nom;
  for (short n = 1; n <= page->nbcases; ++n) {
    topogivetroisvoisicase(&voisins, page->licases.adr(n));
    while (voisins.adr() && *voisins.adr()) {
      // depilefrom takes one name off voisins at each turn, so the loop ends when the list is
      // empty.
      nom.depilefrom(voisins.adr());
      short k = page->numerodelacase(nom.adr());
      // Both cells list each other, and k > n draws their link once, from the lower number.
      if (k > n)
        device->atrasegpur(page->getcacentrix(n), page->getcacentry(n), page->getcacentrix(k),
                           page->getcacentry(k));
    }
  }
  if (solution) return;
  device->setgeocrayonpix(1, linkcolour);
  // Partial hexagons are numbered after the complete ones. Slots without a cell are skipped, and a
  // spoke covers a fifth of the way: a cell centre 25 pixels off gives 5.
  for (short h = static_cast<short>(page->nbhexcompletes + 1); h <= page->nbhexas; ++h) {
    short hx = page->gethexacentrix(h), hy = page->gethexacentry(h);
    for (short k = 0; k < 6; ++k) {
      short c = page->tabhexas[static_cast<size_t>(h)].cases[k];
      if (c <= 0) continue;
      short cx = page->getcacentrix(c), cy = page->getcacentry(c);
      device->atrasegpur(hx, hy, static_cast<short>(hx + (cx - hx) / 5),
                         static_cast<short>(hy + (cy - hy) / 5));
    }
  }
}

void dessincases(clagripage *page, cladevout *device) {
  short w = page->casepix / 40 > 1 ? static_cast<short>(page->casepix / 40) : 1;
  if (page->traitmm) w = device->ammxtopix(0.12f);
  device->setgeocrayonpix(w, cjeutourcase);
  // No 0x00BBGGRR colour is -1, so the first filled cell sets its brush; after that the brush
  // changes only when the colour does.
  int brosse = -1;
  hvpoint pts[7];
  for (short n = 1; n <= page->nbcases; ++n) {
    if (transpagrille) {
      if (brosse != hvtranspa) device->transpabrosse();
      brosse = hvtranspa;
    } else {
      // The colour is asked per cell because the digit aid may tint an empty one.
      int c = coulfondecase(page->indice, n, grisfondcase);
      if (c != brosse) device->setcreabrosse(c);
      brosse = c;
    }
    short cx = page->getcacentrix(n), cy = page->getcacentry(n);
    if (page->testaffi(6, 9)) {
      page->givecasepoints(n, pts);
      polygone(device, pts, 4);
    } else if (page->testaffi(8)) {
      device->devecerclepix(cx, cy, static_cast<short>(page->taillepix * 0.32f));
    } else if (page->testaffi(7)) {
      device->devecerclepix(cx, cy, static_cast<short>(page->taillepix * 0.25f));
    } else if (page->testaffi(10)) {
      page->givepthexapoints(cx, cy, pts);
      polygone(device, pts, 7);
    }
  }
}

}  // namespace

void killgrilletout() {
  tuecouche(grilletout, gritoutcreated);
  // The pointer refers to memory of the deleted bitmap, and the next paint has no earlier picture
  // to keep, hence avantoublie.
  grilletoutpixels = nullptr;
  avantoublie();
}

void killgrillefond() {
  // Dependants go first: the foreground and the held lines rest on this layer's grid.
  killgrilletout();
  killtraitsgrille();
  tuecouche(grillefond, grifondcreated);
}

void killfenetrefond() {
  killgrillefond();
  tuecouche(fenetrefond, fenfondcreated);
}

void creafenetrefond(HWND window, HDC hdc) {
  RECT r = {0, 0, 0, 0};
  GetClientRect(window, &r);
  fenfondwid = r.right - r.left;
  fenfondhgt = r.bottom - r.top;
  killfenetrefond();
  fenetrefond = CreateCompatibleBitmap(hdc, fenfondwid, fenfondhgt);
  fenfondcreated = true;
  HDC mem = CreateCompatibleDC(hdc);
  HGDIOBJ vieux = SelectObject(mem, fenetrefond);
  // The frame comes from the context's default black pen, the filling from the brush, which is
  // given back before the context is deleted.
  mabrosse.set(mem, CreateSolidBrush(static_cast<COLORREF>(fondecran)));
  Rectangle(mem, r.left, r.top, r.right, r.bottom);
  mabrosse.enduse();
  SelectObject(mem, vieux);
  DeleteDC(mem);
}

int verifenetrefond(HWND window, HDC hdc) {
  RECT r = {0, 0, 0, 0};
  GetClientRect(window, &r);
  int changed = 0;
  // A change of size drops the layers, and creafenetrefond below then rebuilds only the lowest;
  // the caller learns from 1 that the others must be drawn again.
  if (r.right - r.left != fenfondwid || r.bottom - r.top != fenfondhgt) {
    fenfondwid = r.right - r.left;
    fenfondhgt = r.bottom - r.top;
    killfenetrefond();
    changed = 1;
  }
  if (!fenfondcreated) creafenetrefond(window, hdc);
  return changed;
}

void creagrillefond(HWND window, HDC hdc) {
  if (!fenfondcreated) creafenetrefond(window, hdc);
  // Also drops the foreground, which was copied from the old background.
  killgrillefond();
  copiecouche(hdc, fenetrefond, grillefond, grifondcreated);
}

void creagrilletout(HWND window, HDC hdc) {
  if (!fenfondcreated) creafenetrefond(window, hdc);
  // Has to come before the test of the foreground, since creagrillefond deletes that layer.
  if (!grifondcreated) creagrillefond(window, hdc);
  // The layers only change size through killfenetrefond, which deletes this
  // one too: a layer still here has the right size and is refilled in place
  // rather than allocated again at every paint. It is a 32-bit picture whose
  // pixels the held grid lines are written into (see traitsdepage); the
  // display's kind of picture when none can be made.
  if (!gritoutcreated || !grilletout) {
    grilletout = sectioncouche(hdc, fenfondwid, fenfondhgt, &grilletoutpixels);
    // In this case grilletoutpixels is null, which tells that the pixels can't be written
    // directly.
    if (!grilletout) grilletout = CreateCompatibleBitmap(hdc, fenfondwid, fenfondhgt);
    gritoutcreated = true;
  }
  // Copying the background wipes the digits and marks of the last paint.
  recopiecouche(hdc, grillefond, grilletout);
}

HBITMAP sectioncouche(HDC hdc, int w, int h, uint32_t **bits) {
  void *pixels = nullptr;
  HBITMAP b = sectiondib(hdc, w, h, 32, true, &pixels);
  *bits = static_cast<uint32_t *>(pixels);
  return b;
}

namespace {

void remplittriangles(clagripage *page, cladevout *device, lichaky *cells, int pencolour,
                      int brushcolour) {
  if (!page || !cells || !device) return;
  device->setgeocrayonpix(2, pencolour);
  device->setcreabrosse(brushcolour);
  hvpoint pts[4];
  // Names are numbered from 1, and effectif is the last number.
  for (short n = 1; n <= cells->effectif(); ++n) {
    page->givetripoints(pts, cells->adr(n));
    polygone(device, pts, 4);
  }
}

}  // namespace

void trianglintex(clagripage *page, lichaky *cells, int pencolour, int brushcolour) {
  if (page) remplittriangles(page, page->devout, cells, pencolour, brushcolour);
}

void trianglintex(lichaky *cells, int pencolour, int brushcolour) {
  trianglintex(&grilleram[0], cells, pencolour, brushcolour);
}

// Opens a drawing that dessingrifin closes: the pushed location and grillant stay in force on
// return, including the early one for contourseul, so each such call needs its match.
void dessingrifond(clagripage *page, cladevout *device, short solution, int linkcolour, int) {
  if (!page || !device) return;
  page->debutmodaffichagrille();
  sablierdeb();
  grillant = true;
  device->locapush();
  page->setlocagrideux(solution, device);
  if (contourseul && !sortimprim && !sortiebmp) return;
  if (page->testaffi(6) && !sanzinternes) {
    // The surrounding cells are worked out here, before their lists are read; they are painted
    // before the grid's cells, whose borders then lie on top.
    page->fautdeslistescasautour();
    remplittriangles(page, device, &page->licasenclos, coulinterne, coulinterne);
    if (!sanzexternes) remplittriangles(page, device, &page->licasexter, 0, 0xFF);
  }
  if (page->testaffi(7, 8) && !solution) {
    device->setgeocrayonpix(1, coulinterne);
    device->setcreabrosse(coulinterne);
    for (short h = 1; h <= page->nbhexcompletes; ++h)
      device->devecerclepix(page->gethexacentrix(h), page->gethexacentry(h),
                            static_cast<short>(page->taillepix / 2));
  }
  // Links go before the cells, whose discs then cover the line ends at the centres.
  if (page->testaffi(7)) dessinliens(page, device, solution, linkcolour);
  dessincases(page, device);
}

void dessingrifond(cladevout *device, short solution, int linkcolour, int spare) {
  dessingrifond(&grilleram[0], device, solution, linkcolour, spare);
}
