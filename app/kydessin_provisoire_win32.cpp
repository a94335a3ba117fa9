// A plain drawing of the grid used while the game's own grid drawing is not
// part of the build: the layers, the cells as triangles (givens shaded), the
// digits and an empty rule page. The build leaves this file out as soon as
// another source defines dessingrifin.
#include <windows.h>

#include "devout.h"
#include "gdiobjets.h"
#include "kyboutons.h"
#include "kydessin_attendu.h"
#include "kyfenetre_win32.h"
#include "kyjeu.h"
#include "kypage.h"

// Three layers stacked in this order: grillefond starts as a copy of fenetrefond, and grilletout
// as a copy of grillefond. Dropping a layer therefore means dropping those above it too, and each
// flag must change together with its handle.
HBITMAP fenetrefond = nullptr, grillefond = nullptr, grilletout = nullptr;
bool fenfondcreated = false, grifondcreated = false, gritoutcreated = false;
int fenfondwid = 0, fenfondhgt = 0;
short reglepage = reglepadeb;

namespace {

// Clears handle and flag together, so a second call does nothing more. GDI refuses to delete a
// bitmap still selected into a context.
void efface(HBITMAP &b, bool &flag) {
  if (b) DeleteObject(b);
  b = nullptr;
  flag = false;
}

// A copy of a layer, or the background colour when there is none.
HBITMAP copiede(HDC dc, HBITMAP source) {
  // Made from dc, since a fresh memory context holds a monochrome bitmap and one compatible with
  // it would lose the colours. The caller owns the result.
  HBITMAP b = CreateCompatibleBitmap(dc, fenfondwid, fenfondhgt);
  HDC vers = CreateCompatibleDC(dc);
  HGDIOBJ avant = SelectObject(vers, b);
  if (source) {
    HDC de = CreateCompatibleDC(dc);
    HGDIOBJ avantde = SelectObject(de, source);
    BitBlt(vers, 0, 0, fenfondwid, fenfondhgt, de, 0, 0, SRCCOPY);
    SelectObject(de, avantde);
    DeleteDC(de);
  } else {
    RECT r = {0, 0, fenfondwid, fenfondhgt};
    // COLORREF is laid out 0xBBGGRR: full blue and green, no red, hence cyan.
    HBRUSH fond = CreateSolidBrush(0xFFFF00);
    FillRect(vers, &r, fond);
    DeleteObject(fond);
  }
  // Frees the bitmap for its next user, as a bitmap can be selected into only one context at a
  // time.
  SelectObject(vers, avant);
  DeleteDC(vers);
  return b;
}

void taillecliente(HWND window) {
  RECT r;
  GetClientRect(window, &r);
  fenfondwid = r.right;
  fenfondhgt = r.bottom;
}

// Grid y grows upwards, device y downwards: with the origin at y 300, a point at y 40 lands on
// 260.
POINT surdevice(const hvpoint &p) {
  return {fenecrout.origloca.x + p.x, fenecrout.origloca.y - p.y};
}

void cellules(HDC dc, clagripage &g) {
  clacrayon crayon;
  crayon.set(dc, CreatePen(PS_SOLID, 1, 0x808080));
  for (short n = 1; n <= g.nbcases; n++) {
    hvpoint t[5] = {};
    g.givecasepoints(n, t);
    POINT p[4];
    for (short k = 0; k < 4; k++) p[k] = surdevice(t[k]);
    clabrosse brosse;
    brosse.set(dc, CreateSolidBrush(g.casestfixe(n) ? 0xE0E0E0 : 0xFFFFFF));
    Polygon(dc, p, 4);
  }
}

void chiffres(HDC dc, clagripage &g) {
  clapolice police;
  police.create(static_cast<short>(g.taillepix / 2), 0, 0, 0, 600, "Arial");
  police.useon(dc);
  SetTextAlign(dc, TA_CENTER | TA_BASELINE);
  for (short n = 1; n <= g.nbcases; n++) {
    short v = g.getcaseval(n);
    if (v <= 0) continue;
    POINT c = surdevice({g.getcacentrix(n), g.getcacentry(n)});
    police.colornoback(g.casestfixe(n) ? 0 : 0xFF0000);
    // A single character, so v must stay within 1 to 9.
    char t[2] = {static_cast<char>('0' + v), 0};
    // The text stands on its baseline, so that line goes below the centre: for taillepix 60, a
    // font 30 high has it 10 pixels lower.
    police.print(static_cast<short>(c.x), static_cast<short>(c.y + g.taillepix / 6), t);
  }
}

}  // namespace

void getalldevice(HDC hdc) {
  if (devoutok) return;
  devoutok = true;
  posiregok = false;
  for (cladevout *d : {&ecrout, &fenecrout}) {
    d->hdc = hdc;
    d->setdpi(static_cast<short>(GetDeviceCaps(hdc, LOGPIXELSX)),
              static_cast<short>(GetDeviceCaps(hdc, LOGPIXELSY)));
    d->setfeuillepix(static_cast<short>(GetDeviceCaps(hdc, HORZRES)),
                     static_cast<short>(GetDeviceCaps(hdc, VERTRES)));
    d->setpagepix(static_cast<short>(GetDeviceCaps(hdc, HORZRES)),
                  static_cast<short>(GetDeviceCaps(hdc, VERTRES)));
    d->centrajuste();
    d->mmajuste();
  }
}

int verifenetrefond(HWND window, HDC hdc) {
  // The old size is kept for the comparison, as taillecliente overwrites the globals.
  int w = fenfondwid, h = fenfondhgt;
  taillecliente(window);
  int change = w != fenfondwid || h != fenfondhgt;
  // Layers of the old size no longer fit, and copiede would copy them at the new one.
  if (change) killfenetrefond();
  if (!fenfondcreated) {
    fenetrefond = copiede(hdc, nullptr);
    fenfondcreated = true;
  }
  return change;
}

void creagrillefond(HWND window, HDC hdc) {
  if (!fenfondcreated) verifenetrefond(window, hdc);
  efface(grilletout, gritoutcreated);
  efface(grillefond, grifondcreated);
  grillefond = copiede(hdc, fenetrefond);
  grifondcreated = true;
}

void creagrilletout(HWND window, HDC hdc) {
  efface(grilletout, gritoutcreated);
  // Builds the missing lower layers first; creagrillefond in turn makes fenetrefond when needed.
  if (!grifondcreated) creagrillefond(window, hdc);
  grilletout = copiede(hdc, grillefond);
  gritoutcreated = true;
}

void killfenetrefond() {
  efface(grilletout, gritoutcreated);
  efface(grillefond, grifondcreated);
  efface(fenetrefond, fenfondcreated);
}

void dessingrifond(cladevout *device, short, int, int) {
  if (!device || !device->hdc) return;
  grilleram[0].setlocagrideux(0, device);
  cellules(device->hdc, grilleram[0]);
}

void dessingrifin(cladevout *device, short, int, int) {
  if (!device || !device->hdc) return;
  grilleram[0].setlocagrideux(0, device);
  chiffres(device->hdc, grilleram[0]);
}

void hexaplacer(short, int) {}

int lancerunpaint(HWND window) {
  mgridraw = 0;
  // Marks the whole client area for a later WM_PAINT; without RDW_UPDATENOW the call does not wait
  // for the drawing.
  return RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE);
}

void wpaintgrillajouer() { boutaffiches(); }

void wpaintpagederegle() { boutaffiches(); }
