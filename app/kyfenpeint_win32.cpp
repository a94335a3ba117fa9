// The paint sequence of the game window: the shape recomputed and set when
// stale, the grid's layers drawn off screen and copied in one block, the
// panel of the button column, then the announcements that follow a paint.
#include <windows.h>

#include "devout.h"
#include "fendemarrage.h"
#include "gdiobjets.h"
#include "hvnombre.h"
#include "kyboutons.h"
#include "kycatalogue.h"
#include "kychrono.h"
#include "kydessin.h"
#include "kydevices.h"
#include "kyetat.h"
#include "kyfenetre.h"
#include "kyfenetre_win32.h"
#include "kyjeu.h"
#include "kymessages.h"
#include "kypage.h"
#include "kypeinture.h"
#include "kyreglages.h"
#include "kyregles.h"
#include "kyseams.h"
#include "kytaille.h"

namespace {

// A memory device context holding a layer's bitmap.
HDC contextecouche(HDC dc, HBITMAP bitmap) {
  HDC m = CreateCompatibleDC(dc);
  if (m && bitmap) SelectObject(m, bitmap);
  return m;
}

// The foreground layer ready to be drawn on: a fresh copy of the background
// layer; or, when a click changed only a cell and the highlighted hexagons,
// the one kept from the last paint with their box copied afresh and the
// drawing kept to that box.
HDC prepareavant(HWND window, HDC dc, HDC fond, bool neuf, RECT &zone) {
  bool partiel =
      !neuf && gritoutcreated && grilletout && avantpartiel(&grilleram[0], &fenecrout, &zone);
  if (!partiel) {
    creagrilletout(window, dc);
    zone = RECT{0, 0, fenfondwid, fenfondhgt};
  }
  HDC tout = contextecouche(dc, grilletout);
  BitBlt(tout, zone.left, zone.top, zone.right - zone.left, zone.bottom - zone.top, fond, zone.left,
         zone.top, SRCCOPY);
  if (partiel) {
    IntersectClipRect(tout, zone.left, zone.top, zone.right, zone.bottom);
    avantzone = &zone;
  }
  return tout;
}

// The grid's layers: the background drawn once, the foreground over a copy
// of it at every paint, the whole copied to the window in one block.
void couchesgrille(HWND window, HDC dc) {
  HDC garde = fenecrout.hdc;
  bool neuf = !grifondcreated;
  if (neuf) creagrillefond(window, dc);
  HDC fond = contextecouche(dc, grillefond);
  if (neuf) {
    fenecrout.hdc = fond;
    dessingrifond(&fenecrout, 0, 0xFF0000, 0xFF0000);
  }
  RECT zone;
  HDC tout = prepareavant(window, dc, fond, neuf, zone);
  fenecrout.hdc = tout;
  traitsgardes = true;
  dessingrifin(&fenecrout, 0, 0xFF0000, 0xFF0000);
  traitsgardes = false;
  grilleram[0].setlocagrideux(0, &fenecrout);
  if (anymode(4, 0)) {
    hexaplacer(hexantepen, 0x00A5FF);
    hexaplacer(hexavantder, 0x00FF00);
    hexaplacer(hexadernier, 0x0000FF);
  }
  avantzone = nullptr;
  avantnote(&grilleram[0], &fenecrout);
  BitBlt(dc, 0, 0, fenfondwid, fenfondhgt, tout, 0, 0, SRCCOPY);
  fenecrout.hdc = garde;
  DeleteDC(fond);
  DeleteDC(tout);
}

void couches(HWND window, HDC dc) {
  // A rule page covers the whole client area: the grid's layers would be
  // drawn under it, and held at the page's size, for nothing.
  if (!anymode(5, 0)) couchesgrille(window, dc);
  fenetredem.fixafficentremain(false);
  ShowWindow(window, SW_SHOW);
}

// A text of the panel centred on (x, y), horizontally and vertically.
void texte(HDC dc, short x, short y, const char *t, short hauteur, short largeur, int couleur) {
  clapolice police;
  police.createbis(hauteur, largeur, 0, 0, 600, "Arial");
  police.useon(dc);
  police.colornoback(couleur);
  police.setcentrage(1);
  police.printpix(x, y, t);
}

void panneau(HDC dc) {
  clacrayon crayon;
  crayon.set(dc, CreatePen(PS_SOLID, 1, 0));
  clabrosse brosse;
  brosse.set(dc, CreateSolidBrush(0xFFFF00));
  Rectangle(dc, xprembou - 10, 0, xprembou + 40, ysuibou + 10);
  gstring t;
  t.set("V.", vi(proversion), ".");
  t.cat(vi(sousversion));
  texte(dc, xboutaxe, versy, t.adr(), 16, 5, 0xFF0000);
  if (grillenjeu > 0)
    texte(dc, static_cast<short>(xboutaxe + 20),
          static_cast<short>(gr1y + grillenjeu * yhgtbou - static_cast<int>(0.4 * yhgtbou)), "*",
          16, 5, 0xFF0000);
  gstring niveau;
  grilleram[0].libgriniveaubis(&niveau, 11, 0);
  t.set("Niv.", niveau.adr());
  texte(dc, xboutaxe, gr6y, t.adr(), 16, 5, 0xFF0000);
  texte(dc, xboutaxe, bt3y, vi(nombractu), 24, 8, 0xFF0000);
  dessinboutri(dc);
}

void annonces() {
  if (flechaide && (flechokdroite || flechokgauche || flechokhaut || flechokbas)) {
    flechaide = 0;
    gstring m;
    createmsg(&m, msgfleches, "", "");
    chronoboite(kyboitenote, m.adr(), kyboiteinformation);
  }
  if (!bravo) return;
  // Cleared before the first box: the boxes pump messages, and a paint while
  // one is open must not announce the grid a second time.
  bravo = 0;
  gstring m;
  createmsg(&m, msgbravo, vi(grillenjeu), "");
  kybip(800, 80);
  kybip(1200, 35);
  kybip(1600, 35);
  // The clock waits while the boxes are open, as with every question; the
  // solved grid's own clock stays stopped until a move leaves a cell empty.
  chronoquestion(1);
  chronoboite(kyboitenote, m.adr(), kyboiteinformation);
  createmsg(&m, msgsauverbravo, "", "");
  if (chronoboite(kyboiteouinon, m.adr(), kyboitequestion) && grillenjeu > 0) sauvegrille();
  chronoquestion(0);
}

// The window's devices, shape and place, set before the paint begins: the
// window system invalidates a window whose shape or place changes, and a
// change made within the paint would have the whole paint done a second time
// at once (the first one clipped to the old shape).
void formeavant(HWND window) {
  if (!devoutok) {
    HDC dc = GetDC(window);
    getalldevice(dc);
    ReleaseDC(window, dc);
  }
  if (posiregok) return;
  recalcureg(window);
  taillegrifen();
  mainwinposornot();
  if (messaboucle == 1 && !anymode(5, 0)) appliqueregprin(window);
}

// The paint's device context. When the whole client area is to be painted,
// as in every redraw the game asks for, the area is validated (the child
// windows keep their own updates) and the paint draws through the window's
// common context. BeginPaint would rebuild the window's visible region from
// the window server at each paint: under Wine, with the shape of a large
// grid (two thousand rectangles), that alone took 15 to 25 ms, where the
// common context keeps its visible region until a window moves over it. A
// part to repaint (uncovered, or with the frame) goes through BeginPaint.
HDC debutpeinture(HWND window, PAINTSTRUCT &ps, bool &entier) {
  RECT client, maj;
  GetClientRect(window, &client);
  entier = GetUpdateRect(window, &maj, FALSE) && EqualRect(&maj, &client);
  if (!entier) return BeginPaint(window, &ps);
  RedrawWindow(window, &client, nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
  return GetDC(window);
}

void finpeinture(HWND window, PAINTSTRUCT &ps, HDC dc, bool entier) {
  if (entier)
    ReleaseDC(window, dc);
  else
    EndPaint(window, &ps);
}

}  // namespace

void surpeinture(HWND window) {
  sablierdeb();
  formeavant(window);
  PAINTSTRUCT ps;
  bool entier = false;
  HDC dc = debutpeinture(window, ps, entier);
  excluenfants(window, dc);
  bondevactu();
  fenecrout.hdc = dc;
  if (effacetout) {
    effacetout = 0;
    verifenetrefond(window, dc);
  }
  grilleram[0].setindice(0);
  grilleram[0].setdevice(0, &fenecrout);
  grilleram[0].casemilli = kasemilli;
  grilleram[0].casemillipix = fenecrout.ammxtopix(kasemilli);
  if (messaboucle == 1) couches(window, dc);
  if (anymode(5, 0))
    wpaintpagederegle();
  else
    wpaintgrillajouer();
  if (anymode(4, 0)) panneau(dc);
  ShowWindow(window, SW_SHOW);
  finpeinture(window, ps, dc, entier);
  sablierfin();
  short suivante = static_cast<short>(reglepage + 1);
  if (anymode(5, 0) && suivante <= reglepafin && !reglepageprete(suivante))
    SetTimer(window, minuteprecharge, USER_TIMER_MINIMUM, nullptr);
  annonces();
}

void surprecharge(HWND window) {
  KillTimer(window, minuteprecharge);
  if (!anymode(5, 0)) return;
  HDC dc = GetDC(window);
  short suivante = static_cast<short>(reglepage + 1);
  // Drawing the page ahead loads its picture; without room for the page the
  // picture alone is loaded.
  if (!composeregle(dc, suivante)) prechargeregle(dc, suivante);
  ReleaseDC(window, dc);
}
