// The paint of the game window as the game runs it: the shape it sets, the
// picture it shows, and the part it repaints after an act of the player.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>

#include "hvdebut.h"
#include "kyboutons.h"
#include "kycatalogue.h"
#include "kydessin.h"
#include "kydevices.h"
#include "kyetat.h"
#include "kyfenetre.h"
#include "kyfenetre_win32.h"
#include "kyforme.h"
#include "kyhistoire.h"
#include "kyjeu.h"
#include "kymasques.h"
#include "kypage.h"
#include "kypeinture.h"
#include "kyreglages.h"
#include "kyregles.h"
#include "kyseams.h"
#include "wintest.h"

namespace {

// The game's state for a paint of grid 1709-16, and a hidden 600 x 500
// window to paint.
HWND preparejeu() {
  setmode(4);
  messaboucle = 1;
  flechaide = 0;
  bravo = 0;
  taillechoisie = 40;
  grilleload(0, "1709-16");
  settailleprin(40);
  largeurfenetre = 600;
  hauteurfenetre = 500;
  devoutok = false;
  posiregok = false;
  return CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 600, 500, 0, 0, 0, 0);
}

void rendjeu(HWND w) {
  killfenetrefond();
  DestroyWindow(w);
  messaboucle = 0;
  setmode(1);
}

// A paint that finds the shape stale sets it before it begins. Set within
// the paint, the new shape showed parts of the window that the paint was
// clipped away from, the window was invalidated again and the whole paint
// was done a second time at once.
TEST(Peinture, StaleShapeIsSetBeforeThePaintAndLeavesNothingToRepaint) {
  if (!wintest::hasdisplay()) GTEST_SKIP() << "no display";
  HWND w = preparejeu();
  ASSERT_TRUE(w);
  // Before its first paint the game window has an empty shape.
  SetWindowRgn(w, CreateRectRgn(0, 0, 0, 0), FALSE);
  ShowWindow(w, SW_SHOWNOACTIVATE);
  InvalidateRect(w, nullptr, FALSE);
  surpeinture(w);
  EXPECT_TRUE(posiregok);
  EXPECT_FALSE(GetUpdateRect(w, nullptr, FALSE));
  HRGN forme = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetWindowRgn(w, forme), COMPLEXREGION);
  DeleteObject(forme);
  rendjeu(w);
}

// The window's client pixels as shown, read into m.
void lis(HWND w, wintest::memdc &m) {
  HDC dc = GetDC(w);
  BitBlt(m.dc, 0, 0, m.w, m.h, dc, 0, 0, SRCCOPY);
  ReleaseDC(w, dc);
  GdiFlush();
}

// The pixels that differ between two pictures of one size, and the first.
struct ecart {
  long n = 0;
  int x = -1, y = -1;
};
ecart compare(const wintest::memdc &a, const wintest::memdc &b) {
  GdiFlush();
  ecart e;
  for (int i = 0; i < a.w * a.h; ++i)
    if ((a.bits[i] & 0xFFFFFF) != (b.bits[i] & 0xFFFFFF) && e.n++ == 0) {
      e.x = i % a.w;
      e.y = i / a.w;
    }
  return e;
}
std::ostream &operator<<(std::ostream &o, const ecart &e) {
  return o << e.n << " pixels differ, the first at (" << e.x << ", " << e.y << ")";
}

// A paint of the whole client area, the redraw the game asks for, and a
// paint of a part, as a box closing uncovers it: each leaves nothing of the
// window to repaint and shows there the picture of the first paint, the
// rest left as it was; neither takes away the pending paint of a button,
// which draws itself after.
TEST(Peinture, WholeOrPartPaintedAndTheButtonsLeftTheirOwnPaint) {
  if (!wintest::hasdisplay()) GTEST_SKIP() << "no display";
  HWND w = preparejeu();
  ASSERT_TRUE(w);
  const RECT bouton = {10, 20, 40, 60};
  HWND b = CreateWindowExA(0, "button", "X", WS_CHILD | WS_VISIBLE, bouton.left, bouton.top,
                           bouton.right - bouton.left, bouton.bottom - bouton.top, w, 0, 0, 0);
  ASSERT_TRUE(b);
  ShowWindow(w, SW_SHOWNOACTIVATE);
  surpeinture(w);
  UpdateWindow(b);
  wintest::memdc premier(600, 500), noir(600, 500), attendu(600, 500), vu(600, 500);
  lis(w, premier);
  struct cas {
    const char *nom;
    RECT part;
  } cas[] = {{"whole", {0, 0, 600, 500}}, {"part", {200, 150, 400, 300}}};
  for (const auto &c : cas) {
    HDC dc = GetDC(w);
    RECT client = {0, 0, 600, 500};
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(w, dc);
    lis(w, noir);
    bool entier = EqualRect(&c.part, &client);
    RedrawWindow(w, entier ? nullptr : &c.part, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    surpeinture(w);
    EXPECT_FALSE(GetUpdateRect(w, nullptr, FALSE)) << c.nom;
    EXPECT_EQ(GetUpdateRect(b, nullptr, FALSE) != 0, entier) << c.nom;
    // The first paint's picture in the part, the black elsewhere and under
    // the button, which has not painted itself yet.
    BitBlt(attendu.dc, 0, 0, 600, 500, noir.dc, 0, 0, SRCCOPY);
    const RECT &r = c.part;
    BitBlt(attendu.dc, r.left, r.top, r.right - r.left, r.bottom - r.top, premier.dc, r.left, r.top,
           SRCCOPY);
    if (entier)
      BitBlt(attendu.dc, bouton.left, bouton.top, bouton.right - bouton.left,
             bouton.bottom - bouton.top, noir.dc, bouton.left, bouton.top, SRCCOPY);
    lis(w, vu);
    ecart e = compare(vu, attendu);
    EXPECT_EQ(e.n, 0) << c.nom << ": " << e;
    EXPECT_GT(compare(vu, noir).n, 1000) << c.nom;
    UpdateWindow(b);
  }
  rendjeu(w);
}

// The player's acts on a game window on the screen, through the game's own
// handlers as the window procedure calls them, and the redraw the game asks
// for after each.
struct joueur {
  HWND w;
  clagripage &p = grilleram[0];

  static LPARAM ou(POINT a) { return MAKELPARAM(a.x, a.y); }
  // Client pixels of a point in grid pixels (y upward).
  static POINT client(short x, short y) {
    return {fenecrout.origloca.x + x, fenecrout.origloca.y - y};
  }
  POINT cellule(short n) const { return client(p.getcacentrix(n), p.getcacentry(n)); }
  POINT marque(short n, short d) const {
    short x = 0, y = 0;
    p.givepossofuser(n, d, &x, &y);
    return client(x, y);
  }
  POINT point(short k) {
    short x = 0, y = 0;
    p.giveposipoint(p.lipoints.adr(k), &x, &y);
    return client(x, y);
  }
  void clic(POINT a) {
    surpression(w, ou(a));
    surrelache(w, ou(a));
  }
  void clicdroit(POINT a) {
    surdroitbas(ou(a));
    surdroithaut(ou(a));
  }
  void chiffre(short d) { cliquechiffre(sourcetriangle, d); }
  void bouton(short id) { surcommande(w, static_cast<WPARAM>(id)); }
  void repeint() {
    lancerunpaint(w);
    surpeinture(w);
  }
};

// The box of half-side r around a shows whole in the window: within its
// client area and its shape.
bool dedans(HWND w, POINT a, short r) {
  RECT boite = {a.x - r, a.y - r, a.x + r, a.y + r}, client;
  GetClientRect(w, &client);
  if (boite.left < 0 || boite.top < 0 || boite.right > client.right || boite.bottom > client.bottom)
    return false;
  HRGN forme = CreateRectRgn(0, 0, 0, 0), reste = CreateRectRgnIndirect(&boite);
  GetWindowRgn(w, forme);
  bool entier = CombineRgn(reste, reste, forme, RGN_DIFF) == NULLREGION;
  DeleteObject(reste);
  DeleteObject(forme);
  return entier;
}

// The acts of the player at the cell size in play, each followed by the
// game's repaint and then by a whole repaint of the same state. A pixel of
// the kept layer overwritten before the game's repaint tells whether that
// repaint kept the layer.
void joue(joueur &j) {
  clagripage &p = j.p;
  const HWND w = j.w;
  ASSERT_TRUE(flechokbas);
  // Two empty cells and two lattice points off the cells that show in the
  // window a cell away from its edges (and the arrows there), before and
  // after a scroll of one cell, and a digit the first cell may take.
  const short c = p.taillepix;
  auto montre = [&](POINT a) {
    for (POINT b : {a, POINT{a.x, a.y - c}}) {
      if (!dedans(w, b, c)) return false;
      RECT boite = {b.x - c, b.y - c, b.x + c, b.y + c}, rien;
      for (int k = 0; k < 16; k += 4) {
        RECT fleche = {posifleche[k], posifleche[k + 1], posifleche[k + 2], posifleche[k + 3]};
        if (IntersectRect(&rien, &boite, &fleche)) return false;
      }
    }
    return true;
  };
  short une = 0, autre = 0;
  for (short n = 1; n <= p.nbcases && !autre; ++n)
    if (p.casestvide(n) && montre(j.cellule(n))) (une ? autre : une) = n;
  ASSERT_TRUE(une && autre);
  p.ajustepossicase();
  short d = 1;
  while (d < 6 && !p.isautorisee(une, d)) ++d;
  ASSERT_TRUE(p.isautorisee(une, d));
  short points[2] = {0, 0};
  for (short k = 1, i = 0; k <= p.lipoints.effectif() && i < 2; ++k) {
    POINT a = j.point(k);
    short x = versgrillex(a.x), y = versgrilley(a.y);
    if (montre(a) && p.caseproche(x, y) == 0 && p.pointproche(x, y) == k) points[i++] = k;
  }
  ASSERT_TRUE(points[1]);
  struct acte {
    const char *nom;
    std::function<void()> fait;
    bool partiel;
  };
  const acte actes[] = {
      {"digit", [&] { j.chiffre(d), j.clic(j.cellule(une)); }, true},
      {"undo", [&] { j.bouton(iddefaire); }, true},
      {"redo", [&] { j.bouton(idfaire); }, true},
      {"all marks", [&] { j.clicdroit(j.cellule(autre)); }, true},
      {"one mark off", [&] { j.clicdroit(j.marque(autre, 3)); }, true},
      {"marks cleared", [&] { j.bouton(idzero), j.clic(j.cellule(autre)); }, true},
      {"highlight", [&] { j.clic(j.point(points[0])); }, true},
      {"second highlight", [&] { j.clic(j.point(points[1])); }, true},
      {"back to the givens", [&] { j.bouton(idrefixe); }, true},
      {"constraint display",
       [&] {
         for (int k = 0; k < 6; ++k) j.chiffre(6);
       },
       false},
      {"constraints off", [&] { j.bouton(idzero); }, false},
      {"scroll",
       [&] {
         const int *f = posifleche + 12;  // the down arrow's box
         j.clic({(f[0] + f[2]) / 2, (f[1] + f[3]) / 2});
       },
       false},
      {"digit after the scroll", [&] { j.chiffre(d), j.clic(j.cellule(une)); }, true},
      {"digit erased", [&] { j.clic(j.cellule(une)); }, true},
      {"highlight after the scroll", [&] { j.clic(j.point(points[0])); }, true},
  };
  RECT r;
  GetClientRect(w, &r);
  wintest::memdc avant(r.right, r.bottom), partielle(r.right, r.bottom), entiere(r.right, r.bottom);
  lis(w, avant);
  const uint32_t sonde = 0x00123456;
  for (const acte &a : actes) {
    a.fait();
    ASSERT_TRUE(grilletoutpixels) << a.nom;
    GdiFlush();
    grilletoutpixels[0] = sonde;
    j.repeint();
    lis(w, partielle);
    GdiFlush();
    EXPECT_EQ(grilletoutpixels && grilletoutpixels[0] == sonde, a.partiel) << a.nom;
    // The probe shows at the window's corner: that pixel is not the game's.
    partielle.bits[0] = avant.bits[0];
    avantoublie();
    j.repeint();
    lis(w, entiere);
    entiere.bits[0] = avant.bits[0];
    ecart e = compare(partielle, entiere);
    EXPECT_EQ(e.n, 0) << a.nom << ": " << e;
    EXPECT_GT(compare(avant, entiere).n, 0) << a.nom << ": the act showed nothing";
    BitBlt(avant.dc, 0, 0, avant.w, avant.h, entiere.dc, 0, 0, SRCCOPY);
  }
}

// After each act of the player (a digit, undo and redo, marks, erasing,
// highlighted hexagons, back to the givens) the game repaints only the
// changed cells and highlighted hexagons of its foreground layer and keeps
// the rest from the last paint; what the window then shows is, pixel for
// pixel, what a whole repaint of the same state shows. The constraint
// display and a scroll repaint the whole layer. At the smallest and the
// largest cell size, reached with "+".
TEST(Peinture, EachActRepaintsItsPartAsTheWholePaintWould) {
  if (!wintest::hasdisplay()) GTEST_SKIP() << "no display";
  globinitkycalcul();
  HWND w = preparejeu();
  ASSERT_TRUE(w);
  // The window low on a 1280 x 1024 screen: the grid's bottom falls off it
  // and the grid scrolls.
  const short haut = printop, gauche = prinleft, ecranl = largecranpix, ecranh = hautecranpix;
  largecranpix = 1280;
  hautecranpix = 1024;
  printop = 750;
  prinleft = 60;
  // The game's pages and boxes: every question answered yes.
  branchepages();
  auto boite = kyfen.boite;
  kyfen.boite = [](short, const char *, int32_t) { return true; };
  ShowWindow(w, SW_SHOWNOACTIVATE);
  joueur j{w};
  // The mark slots and the empty history a grid load leaves.
  j.p.setmodaffi(grafficher);
  boutondefaire.clear();
  surpeinture(w);
  joue(j);
  for (int k = 0; k < 10 && taillechoisie < tacasemax; ++k) j.bouton(idgros);
  EXPECT_EQ(taillechoisie, tacasemax);
  // Placed higher, as a player would to see more of the larger grid.
  printop = 600;
  posiregok = false;
  j.repeint();
  {
    SCOPED_TRACE("largest cells");
    joue(j);
  }
  kyfen.boite = boite;
  boutondefaire.clear();
  hexadernier = hexavantder = hexantepen = 0;
  decalagrilladroite = decalagrillenhaut = 0;
  printop = haut;
  prinleft = gauche;
  largecranpix = ecranl;
  hautecranpix = ecranh;
  rendjeu(w);
}

// Every command's redraw paints the column's buttons again with the window,
// a page turn's too: left to their own paint, "<" and ">" showed without
// their frames on the pages that followed, which the page's paint covers.
TEST(Peinture, EveryCommandPaintsTheButtonsAgain) {
  if (!wintest::hasdisplay()) GTEST_SKIP() << "no display";
  HWND w = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 200, 100, 0, 0, 0, 0);
  ASSERT_TRUE(w);
  short page = reglepage, fin = reglepafin;
  reglepage = 2;
  reglepafin = 9;
  struct cas {
    short id;
    short page;
    char boutons;
  } cas[] = {
      {idregsui, 3, 1}, {idregprec, 2, 1}, {idregprec, 1, 1}, {idregprec, 1, 1}, {999, 1, 1}};
  for (const auto &c : cas) {
    repeintboutons = 0;
    surcommande(w, static_cast<WPARAM>(c.id));
    EXPECT_EQ(reglepage, c.page) << c.id;
    EXPECT_EQ(repeintboutons, c.boutons) << c.id;
  }
  repeintboutons = 0;
  reglepage = page;
  reglepafin = fin;
  DestroyWindow(w);
}

}  // namespace
