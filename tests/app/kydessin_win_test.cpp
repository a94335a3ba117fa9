// The grid drawn into its layers and checked pixel by pixel: the window
// background, the cells, the digits of givens and of the player, candidate
// marks in their slots, hexagon dots, the outline, the constraint display,
// the scroll arrows and the highlighted hexagons.
#include <gtest/gtest.h>

#include "dessintest.h"
#include "jeutest.h"
#include "kycouleurs.h"
#include "kydevices.h"
#include "kyforme.h"
#include "kypeinture.h"
#include "kyregles.h"
#include "winregion.h"

namespace {

const int largeur = 900, hauteur = 760;
const COLORREF bleuc = 0xFF0000, noirc = 0, violetc = 0xFF00FF, rougec = 0x0000FF;

class Dessin : public ::testing::Test {
 protected:
  HWND fen = 0;
  clagripage &p = grilleram[0];
  short donnee = 0, joueur = 0, marquee = 0, vide = 0;

  void SetUp() override {
    if (!wintest::hasdisplay()) GTEST_SKIP() << "no display";
    remetjeu();
    mainone = true;
    jeucouleurs();
    mode = 4;
    messaboucle = 1;
    taillechoisie = 40;
    grilleload(0, "1709-16");
    settailleprin(40);
    p.setmodaffi(6);  // the mark slots of this size
    fenecrout.clear();
    fenecrout.setdpi(96, 96);
    fenecrout.setfeuillepix(largeur, hauteur);
    fenecrout.setpagepix(largeur, hauteur);
    fenecrout.centrajuste();
    fenecrout.setlocal(0, 0);
    pdevactu = &fenecrout;
    fen = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, largeur, hauteur, 0, 0, 0, 0);
    p.debutmodaffichagrille();
    choisitcases();
  }
  void TearDown() override {
    killfenetrefond();
    if (fen) DestroyWindow(fen);
    contraffi = 0;
    flechokdroite = flechokgauche = flechokhaut = flechokbas = 0;
    hexadernier = hexavantder = hexantepen = 0;
    remetjeu();
  }

  // A given, and three empty cells: one gets a digit of the player, one two
  // candidate marks, one stays empty.
  void choisitcases() {
    for (short n = 1; n <= p.nbcases; ++n) {
      if (p.casestfixe(n) && p.getcaseval(n) > 0) {
        if (!donnee) donnee = n;
      } else if (p.casestvide(n)) {
        short &c = !joueur ? joueur : !marquee ? marquee : vide;
        if (!c) c = n;
      }
    }
    ASSERT_TRUE(donnee && joueur && marquee && vide);
    p.ajustepossicase();
    short m = p.getvaluposs(joueur);
    short v = 1;
    while (v < 6 && !(m & (1 << (v - 1)))) ++v;
    p.setcaseval(joueur, v);
    p.swapossuser(marquee, 1);
    p.swapossuser(marquee, 4);
    p.razpuser(vide);
  }

  int x(short n) const { return fenecrout.origloca.x + p.getcacentrix(n); }
  int y(short n) const { return fenecrout.origloca.y - p.getcacentry(n); }

  // The top centre of the mark of digit d of a cell, as drawn.
  POINT marque(short n, short d) const {
    short mx = 0, my = 0;
    p.givepossofuser(n, d, &mx, &my);
    return POINT{fenecrout.origloca.x + mx, fenecrout.origloca.y - (my + 5)};
  }
};

TEST_F(Dessin, LayersCellsDigitsMarksDotsAndOutline) {
  wintest::memdc ecran(largeur, hauteur);
  EXPECT_TRUE(peintgrille(fen, ecran));
  gardeimage(ecran, "kydessin_grille.bmp");
  EXPECT_EQ(fenfondwid, largeur);
  EXPECT_EQ(fenfondhgt, hauteur);
  EXPECT_TRUE(fenfondcreated && grifondcreated && gritoutcreated);
  // The window background: a black frame around cyan.
  EXPECT_EQ(ecran.pixel(0, 0), noirc);
  EXPECT_EQ(ecran.pixel(3, 3), static_cast<COLORREF>(fondecran));
  // Givens black, the player's digit magenta, each alone in its cell.
  EXPECT_GT(compte(ecran, x(donnee), y(donnee), 8, noirc), 10);
  EXPECT_EQ(compte(ecran, x(donnee), y(donnee), 8, violetc), 0);
  EXPECT_GT(compte(ecran, x(joueur), y(joueur), 8, violetc), 10);
  EXPECT_EQ(compte(ecran, x(joueur), y(joueur), 8, noirc), 0);
  // An empty cell shows its background alone.
  EXPECT_EQ(compte(ecran, x(vide), y(vide), 4, static_cast<COLORREF>(grisfondcase)), 81);
  // A black dot at the centre of each complete hexagon, none at the others.
  for (short h = 1; h <= p.nbhexas; ++h) {
    int px = fenecrout.origloca.x + p.gethexacentrix(h),
        py = fenecrout.origloca.y - p.gethexacentry(h);
    if (h <= p.nbhexcompletes)
      EXPECT_GE(compte(ecran, px, py, 2, noirc), 3) << "hexagon " << h;
    else
      EXPECT_EQ(compte(ecran, px, py, 2, noirc), 0) << "hexagon " << h;
  }
  // The outline, 4 pixels wide at this size, in blue.
  ASSERT_GT(p.lisegtour.effectif(), 0);
  short x1, y1, x2, y2;
  gstring seg;
  seg.set(p.lisegtour.adr(1));
  char *deux = seg.adr() + (strchr(seg.adr(), ':') - seg.adr());
  *deux = 0;
  coordochemin(&x1, &y1, &p, seg.adr());
  gstring fin;
  fin.set(seg.adr());
  fin.cat(deux + 1);
  coordochemin(&x2, &y2, &p, fin.adr());
  int mx = fenecrout.origloca.x + (x1 + x2) / 2, my = fenecrout.origloca.y - (y1 + y2) / 2;
  EXPECT_GE(compte(ecran, mx, my, 1, bleuc), 9);
  EXPECT_EQ(sabletat, 0);
  EXPECT_FALSE(grillant);
  // Blue marks in the slots of 1 and 4 only: what the slots show beyond the
  // cell's blue borders, compared with the same cell without its marks.
  int avec[7], sans[7];
  for (short d = 1; d <= 6; ++d) {
    POINT s = marque(marquee, d);
    avec[d] = compte(ecran, s.x, s.y + 5, 3, bleuc);
  }
  p.razpuser(marquee);
  peintgrille(fen, ecran);
  for (short d = 1; d <= 6; ++d) {
    POINT s = marque(marquee, d);
    sans[d] = compte(ecran, s.x, s.y + 5, 3, bleuc);
    if (d == 1 || d == 4)
      EXPECT_GT(avec[d] - sans[d], 3) << "mark " << d;
    else
      EXPECT_EQ(avec[d], sans[d]) << "mark " << d;
  }
}

TEST_F(Dessin, ColoursAtEveryCellSize) {
  wintest::memdc ecran(largeur, hauteur);
  for (short t : {40, 50, 60, 70}) {
    taillechoisie = t;
    settailleprin(t);
    p.setmodaffi(6);
    killfenetrefond();
    peintgrille(fen, ecran);
    if (t == 70) gardeimage(ecran, "kydessin_taille70.bmp");
    EXPECT_GT(compte(ecran, x(donnee), y(donnee), 8, noirc), 10) << t;
    EXPECT_GT(compte(ecran, x(joueur), y(joueur), 8, violetc), 10) << t;
    POINT s = marque(marquee, 1);
    s.y += static_cast<short>(t / 8);
    int avec = compte(ecran, s.x, s.y, 3, bleuc);
    p.swapossuser(marquee, 1);
    peintgrille(fen, ecran);
    EXPECT_GT(avec - compte(ecran, s.x, s.y, 3, bleuc), 3) << t;
    p.swapossuser(marquee, 1);
  }
}

TEST_F(Dessin, LaterPaintsKeepTheBackgroundLayer) {
  wintest::memdc ecran(largeur, hauteur);
  ASSERT_TRUE(peintgrille(fen, ecran));
  HBITMAP fond = grillefond;
  p.setcaseval(joueur, 0);
  EXPECT_FALSE(peintgrille(fen, ecran));
  EXPECT_EQ(grillefond, fond);
  EXPECT_EQ(compte(ecran, x(joueur), y(joueur), 8, violetc), 0);
  // With the constraint display the marks give way to green links and dots.
  contraffi = 1;
  peintgrille(fen, ecran);
  gardeimage(ecran, "kydessin_contraintes.bmp");
  for (short n = 1; n <= p.nbcases; ++n) EXPECT_EQ(ecran.pixel(x(n), y(n)), 0x00FF00) << n;
  POINT s = marque(marquee, 1);
  EXPECT_EQ(compte(ecran, s.x, s.y + 5, 3, bleuc), 0);
  // A dropped window background takes every layer with it.
  killfenetrefond();
  EXPECT_FALSE(fenfondcreated || grifondcreated || gritoutcreated);
  EXPECT_TRUE(peintgrille(fen, ecran));
}

TEST_F(Dessin, ArrowsInPairsAndHighlightedHexagons) {
  const hvpoint droite[4] = {{500, 200}, {500, 260}, {530, 230}, {500, 200}};
  const hvpoint gauche[4] = {{60, 200}, {60, 260}, {30, 230}, {60, 200}};
  const hvpoint haut[4] = {{300, 40}, {240, 40}, {270, 10}, {300, 40}};
  for (int i = 0; i < 4; ++i) {
    grifledroite[i] = droite[i];
    griflegauche[i] = gauche[i];
    griflehaut[i] = griflebas[i] = haut[i];
  }
  flechokdroite = 1;
  hexadernier = 1;
  hexavantder = 0;
  hexantepen = static_cast<short>(p.nbhexas + 51);
  wintest::memdc ecran(largeur, hauteur);
  peintgrille(fen, ecran);
  gardeimage(ecran, "kydessin_fleches.bmp");
  EXPECT_EQ(ecran.pixel(510, 230), rougec);
  EXPECT_EQ(ecran.pixel(50, 230), static_cast<COLORREF>(grisvingt));
  EXPECT_EQ(ecran.pixel(270, 30), static_cast<COLORREF>(fondecran));
  // The newest highlight in red around lattice point 1, nothing for 0 or
  // beyond the points, so no orange anywhere.
  short px = 0, py = 0;
  p.giveposipoint(p.lipoints.adr(1), &px, &py);
  int hx = fenecrout.origloca.x + px + p.taillepix, hy = fenecrout.origloca.y - py;
  EXPECT_GT(compte(ecran, hx, hy, 2, rougec), 3);
  EXPECT_EQ(compte(ecran, largeur / 2, hauteur / 2, largeur / 2 - 1, 0x00A5FF), 0);
}

// The lines laid over from their held copy give the picture drawing them
// gives, pixel for pixel, when the copy is made and when it is taken again;
// the pen and the position they leave matter to the arrows and the
// highlights drawn after them. A change of what they are drawn from makes
// the copy again.
TEST_F(Dessin, HeldLinesGiveTheDrawnPicture) {
  const hvpoint droite[4] = {{500, 200}, {500, 260}, {530, 230}, {500, 200}};
  const hvpoint gauche[4] = {{60, 200}, {60, 260}, {30, 230}, {60, 200}};
  for (int i = 0; i < 4; ++i) {
    grifledroite[i] = droite[i];
    griflegauche[i] = gauche[i];
  }
  flechokdroite = 1;
  hexadernier = 1;
  hexavantder = 2;
  const size_t n = static_cast<size_t>(largeur) * hauteur;
  auto image = [&](bool gardes) {
    wintest::memdc ecran(largeur, hauteur);
    peintgrille(fen, ecran, gardes);
    return std::vector<uint32_t>(ecran.bits, ecran.bits + n);
  };
  struct cas {
    const char *nom;
    void (*change)();
  };
  const cas etapes[] = {
      {"first", [] {}},
      {"again", [] {}},
      {"black lines", [] { griscontour = 0; }},
      {"cell size",
       [] {
         taillechoisie = 60;
         settailleprin(60);
         grilleram[0].setmodaffi(6);
       }},
  };
  const int gris = griscontour;
  ASSERT_NE(gris, 0);
  std::vector<uint32_t> avant;
  for (const cas &e : etapes) {
    e.change();
    std::vector<uint32_t> direct = image(false), garde = image(true);
    size_t differents = 0;
    for (size_t i = 0; i < n; ++i) differents += direct[i] != garde[i];
    EXPECT_EQ(differents, 0u) << e.nom;
    EXPECT_TRUE(traitstenus()) << e.nom;
    if (!avant.empty() && std::string(e.nom) != "again") {
      EXPECT_NE(garde, avant) << e.nom;
    }
    avant = garde;
  }
  griscontour = gris;
  killgrillefond();
  EXPECT_FALSE(traitstenus());
}

// Which part of the foreground layer the next paint may draw again, after
// the last paint was noted: the boxes of the cells and of the highlighted
// hexagons that changed, nothing when nothing did, and the whole layer
// after a change of anything else the drawing reads. The game's repaint of
// that part is tested with the game window.
TEST_F(Dessin, WhatChangedGivesThePartToDrawAgain) {
  wintest::memdc ecran(largeur, hauteur);
  peintgrille(fen, ecran);
  const RECT couche = {0, 0, largeur, hauteur};
  auto dans = [&](RECT r) {
    IntersectRect(&r, &r, &couche);
    return r;
  };
  struct cas {
    const char *nom;
    void (*change)(clagripage &, short);
    bool partiel;
    char boite;  // the part: c the cell's box, h the hexagon's, 0 none
  };
  const cas etapes[] = {
      {"nothing", [](clagripage &, short) {}, true, 0},
      {"digit", [](clagripage &g, short n) { g.setcaseval(n, 2); }, true, 'c'},
      {"mark", [](clagripage &g, short n) { g.swapossuser(n, 3); }, true, 'c'},
      {"highlight", [](clagripage &, short) { hexadernier = 1; }, true, 'h'},
      {"digit colour", [](clagripage &, short) { grischiffrejoue = 0x00FF00; }, false, 0},
      {"constraints", [](clagripage &, short) { contraffi = 1; }, false, 0},
      {"round cells", [](clagripage &g, short) { g.setmodaffi(8); }, false, 0},
  };
  const int couleur = grischiffrejoue;
  for (const cas &e : etapes) {
    grischiffrejoue = couleur;
    contraffi = 0;
    hexadernier = 0;
    p.setmodaffi(6);
    avantnote(&p, &fenecrout);
    e.change(p, vide);
    RECT zone;
    EXPECT_EQ(avantpartiel(&p, &fenecrout, &zone), e.partiel) << e.nom;
    RECT attendu = e.boite == 'c'   ? dans(boitecase(&p, &fenecrout, vide))
                   : e.boite == 'h' ? dans(boitehexagone(1))
                                    : RECT{0, 0, 0, 0};
    if (e.partiel) {
      EXPECT_TRUE(EqualRect(&zone, &attendu)) << e.nom;
    }
    p.setcaseval(vide, 0);
    p.razallpuser();
  }
  grischiffrejoue = couleur;
}

TEST_F(Dessin, PaintHooksAndRedrawRequest) {
  mgridraw = 1;
  EXPECT_NE(lancerunpaint(fen), 0);
  EXPECT_EQ(mgridraw, 0);
  boutaffichesappels = 0;
  wpaintgrillajouer();
  EXPECT_EQ(boutaffichesappels, 1);
  wintest::memdc ecran(800, 600);
  fenecrout.hdc = ecran.dc;
  grivide = 1;
  reglepage = 3;
  wpaintpagederegle();
  EXPECT_EQ(boutaffichesappels, 2);
  EXPECT_EQ(grivide, 0);
  EXPECT_TRUE(pagereg3.loaded);
  reglepage = 1;
}

// The redraw request after a click or a key repaints the game window around
// its buttons: they keep their pixels and are not asked to paint again, and
// the paint cannot draw over a visible one (a hidden one is drawn over, as
// the page under it). After a command they are painted again.
TEST_F(Dessin, RedrawLeavesTheButtonsAlone) {
  ShowWindow(fen, SW_SHOWNOACTIVATE);
  HWND bouton =
      CreateWindowExA(0, "button", "X", WS_CHILD | WS_VISIBLE, 10, 20, 30, 40, fen, 0, 0, 0);
  HWND cache = CreateWindowExA(0, "button", "Y", WS_CHILD, 100, 20, 30, 40, fen, 0, 0, 0);
  ASSERT_TRUE(bouton && cache);
  UpdateWindow(fen);
  UpdateWindow(bouton);
  ASSERT_FALSE(GetUpdateRect(bouton, nullptr, FALSE));
  lancerunpaint(fen);
  EXPECT_TRUE(GetUpdateRect(fen, nullptr, FALSE));
  EXPECT_FALSE(GetUpdateRect(bouton, nullptr, FALSE));
  // After a command, the buttons are painted again too, once.
  repeintboutons = 1;
  lancerunpaint(fen);
  EXPECT_TRUE(GetUpdateRect(bouton, nullptr, FALSE));
  EXPECT_EQ(repeintboutons, 0);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(fen, &ps);
  excluenfants(fen, dc);
  EXPECT_FALSE(PtVisible(dc, 10, 20));
  EXPECT_FALSE(PtVisible(dc, 39, 59));
  EXPECT_TRUE(PtVisible(dc, 9, 20));
  EXPECT_TRUE(PtVisible(dc, 40, 59));
  EXPECT_TRUE(PtVisible(dc, 110, 30));
  EndPaint(fen, &ps);
  DestroyWindow(cache);
  DestroyWindow(bouton);
}

TEST(Devices, PreparedOnceFromThePaintContext) {
  wintest::memdc ecran(64, 64);
  devoutok = false;
  largeurfenetre = 300;
  hauteurfenetre = 200;
  getalldevice(ecran.dc);
  EXPECT_TRUE(devoutok);
  EXPECT_FALSE(posiregok);
  EXPECT_EQ(fenecrout.pagepix.x, 300);
  EXPECT_EQ(fenecrout.origpage.x, 150);
  EXPECT_EQ(fenecrout.origpage.y, 100);
  EXPECT_EQ(fenecrout.dpi.x, screenxdpi);
  EXPECT_EQ(simulout.pagepix.x, 0);
  EXPECT_STREQ(ecrout.name.adr(), "ecran");
  // A second paint reads nothing again.
  posiregok = true;
  screenxdpi = 1;
  getalldevice(ecran.dc);
  EXPECT_EQ(screenxdpi, 1);
  EXPECT_TRUE(posiregok);
  devoutok = false;
}

}  // namespace
