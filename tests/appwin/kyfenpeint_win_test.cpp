// The paint of the game window as the game runs it: the shape it sets.
#include <gtest/gtest.h>

#include "kyboutons.h"
#include "kycatalogue.h"
#include "kydessin.h"
#include "kydevices.h"
#include "kyetat.h"
#include "kyfenetre_win32.h"
#include "kyjeu.h"
#include "kypage.h"
#include "kypeinture.h"
#include "kyreglages.h"
#include "kyregles.h"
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

// The pixels of the window's client area, one in 16, that show and are not
// black.
long peints(HWND w) {
  RECT c;
  GetClientRect(w, &c);
  HDC dc = GetDC(w);
  long n = 0;
  for (int y = 0; y < c.bottom; y += 4)
    for (int x = 0; x < c.right; x += 4) {
      COLORREF p = GetPixel(dc, x, y);
      n += p != 0 && p != CLR_INVALID;
    }
  ReleaseDC(w, dc);
  return n;
}

// A paint of the whole client area, the redraw the game asks for, and a
// paint of a part, as a box closing uncovers it: each draws the grid and
// leaves nothing of the window to repaint, and neither takes away the
// pending paint of a button, which draws itself after.
TEST(Peinture, WholeOrPartPaintedAndTheButtonsLeftTheirOwnPaint) {
  if (!wintest::hasdisplay()) GTEST_SKIP() << "no display";
  HWND w = preparejeu();
  ASSERT_TRUE(w);
  HWND b = CreateWindowExA(0, "button", "X", WS_CHILD | WS_VISIBLE, 10, 20, 30, 40, w, 0, 0, 0);
  ASSERT_TRUE(b);
  ShowWindow(w, SW_SHOWNOACTIVATE);
  surpeinture(w);
  UpdateWindow(b);
  struct cas {
    const char *nom;
    RECT part;
  } cas[] = {{"whole", {0, 0, 0, 0}}, {"part", {200, 150, 400, 300}}};
  for (const auto &c : cas) {
    HDC dc = GetDC(w);
    RECT client = {0, 0, 600, 500};
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(w, dc);
    const RECT *r = c.part.right ? &c.part : nullptr;
    RedrawWindow(w, r, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    surpeinture(w);
    EXPECT_FALSE(GetUpdateRect(w, nullptr, FALSE)) << c.nom;
    long n = peints(w);
    if (!r) {
      EXPECT_TRUE(GetUpdateRect(b, nullptr, FALSE)) << c.nom;
      EXPECT_GT(n, 2000) << c.nom;
    } else {
      // Only the part: 50 x 38 of the pixels counted.
      EXPECT_GT(n, 100) << c.nom;
      EXPECT_LE(n, 50 * 38) << c.nom;
    }
    UpdateWindow(b);
  }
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
