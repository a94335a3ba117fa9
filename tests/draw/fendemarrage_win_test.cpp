#include "fendemarrage.h"

#include <gtest/gtest.h>

#include "hvcouleurs.h"
#include "hvdebut.h"
#include "popupfen.h"
#include "wintest.h"

namespace {
LRESULT CALLBACK procun(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }
LRESULT CALLBACK procdeux(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }
}  // namespace

// A class this module registered already counts as registered (a second
// start-up window in one process); the same name with another procedure is a
// failure, which the program must not take for success.
TEST(FenDemarrage, ClassRegisteredOnceCountsAnotherProcedureFails) {
  HINSTANCE moi = GetModuleHandleA(0);
  EXPECT_TRUE(popupclasse("KYESSAICLASSE", procun, moi, CreateSolidBrush(0)));
  EXPECT_TRUE(popupclasse("KYESSAICLASSE", procun, moi, CreateSolidBrush(0)));
  EXPECT_FALSE(popupclasse("KYESSAICLASSE", procdeux, moi, CreateSolidBrush(0)));
  UnregisterClassA("KYESSAICLASSE", moi);
}

TEST(FenDemarrage, Placement) {
  short x, y;
  fendemcentrecran(400, 150, 1920, 1080, x, y);
  EXPECT_EQ(x, 760);
  EXPECT_EQ(y, 445);
  RECT small = {10, 10, 210, 110};
  fendemcentremain(400, 150, small, x, y);  // held at the screen's edge
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  RECT big = {100, 100, 900, 700};
  fendemcentremain(400, 150, big, x, y);
  EXPECT_EQ(x, 300);
  EXPECT_EQ(y, 305);
}

static RECT rectof(HWND w) {
  RECT r = {0, 0, 0, 0};
  GetWindowRect(w, &r);
  return r;
}

// Dark (text) pixels in a band of rows of a capture.
static int sombres(const wintest::memdc &m, int y0, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < m.w; ++x) n += (m.pixel(x, y) & 0xFFFFFF) == 0;
  return n;
}

TEST(FenDemarrage, AppearsCentredWithItsColourAndTextsAndDisappears) {
  if (!wintest::hasdisplay()) GTEST_SKIP() << "no display";
  wintest::watchdog dog(60, "FenDemarrage");
  getsizecran();
  demonumero = 111;
  fenetredem.fixetaille(demarrafenlarge, demarrafenhaut, clair(bleu));
  ASSERT_TRUE(fenetredem.creafendem(GetModuleHandleA(0)));
  HWND w = fenetredem.hwnddem;
  ASSERT_TRUE(w);
  char cls[16] = "";
  GetClassNameA(w, cls, sizeof cls);
  EXPECT_STREQ(cls, "DEMFEN");
  EXPECT_FALSE(IsWindowVisible(w));
  EXPECT_FALSE(IsWindowEnabled(w));
  EXPECT_TRUE(GetWindowLongA(w, GWL_EXSTYLE) & WS_EX_TOPMOST);
  RECT r = rectof(w);
  EXPECT_EQ(r.left, (largecranpix - 400) / 2);
  EXPECT_EQ(r.top, (hautecranpix - 150) / 2 - 20);
  EXPECT_EQ(r.right - r.left, 400);
  EXPECT_EQ(r.bottom - r.top, 150);

  fenetredem.simplaffidem(true);
  fenetredem.simplaffidem(true);  // once only
  EXPECT_TRUE(IsWindowVisible(w));
  wintest::pump(400);
  POINT c = {0, 0};
  ClientToScreen(w, &c);
  wintest::memdc shot(398, 148);
  wintest::capture(shot, c.x, c.y);
  EXPECT_EQ(shot.pixel(5, 5), 0xFF9999u);
  EXPECT_EQ(shot.pixel(390, 140), 0xFF9999u);
  EXPECT_GT(sombres(shot, 29, 70), 200);   // "KYBE 111", 40 pixels high from y 30
  EXPECT_GT(sombres(shot, 75, 116), 200);  // the web address from y 75
  EXPECT_EQ(sombres(shot, 0, 25), 0);
  EXPECT_TRUE(wintest::screenshot("fendemarrage_win_test.png"));
  wintest::dropshot("fendemarrage_win_test.png");

  // Moves keep the visibility; a hidden window moves without showing.
  fenetredem.fixesurecran(50, 60);
  EXPECT_TRUE(IsWindowVisible(w));
  EXPECT_EQ(rectof(w).left, 50);
  fenetredem.simplaffidem(false);
  EXPECT_FALSE(IsWindowVisible(w));
  fenetredem.simplaffidem(false);
  fenetredem.fixesurecran(70, 80);
  EXPECT_FALSE(IsWindowVisible(w));
  EXPECT_EQ(rectof(w).top, 80);
  fenetredem.fixaucentremain();  // no main window: the screen's centre
  EXPECT_EQ(rectof(w).left, (largecranpix - 400) / 2);
  fenetredem.fixafficentrecran(true);
  EXPECT_TRUE(IsWindowVisible(w));
  fenetredem.fixafficentrecran(false);
  EXPECT_FALSE(IsWindowVisible(w));

  // Hidden at each paint and centred on the main window: it follows the main
  // window when that moves, and comes back to its centre after being placed
  // elsewhere.
  HWND main = CreateWindowExA(0, "STATIC", "", WS_POPUP, 100, 100, 800, 600, 0, 0, 0, 0);
  ASSERT_TRUE(main);
  fenetredem.sethwndprin(main);
  fenetredem.fixafficentremain(false);
  EXPECT_EQ(rectof(w).left, 300);
  EXPECT_EQ(rectof(w).top, 305);
  fenetredem.fixafficentremain(false);
  EXPECT_EQ(rectof(w).left, 300);
  SetWindowPos(main, nullptr, 200, 150, 800, 600, SWP_NOZORDER | SWP_NOACTIVATE);
  fenetredem.fixafficentremain(false);
  EXPECT_EQ(rectof(w).left, 400);
  EXPECT_EQ(rectof(w).top, 355);
  fenetredem.fixesurecran(10, 20);
  fenetredem.fixafficentremain(false);
  EXPECT_EQ(rectof(w).left, 400);
  EXPECT_EQ(rectof(w).top, 355);
  // Shown and hidden again where it was: the next paint places it as well.
  fenetredem.simplaffidem(true);
  fenetredem.simplaffidem(false);
  SetWindowPos(w, nullptr, 0, 0, 400, 150, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
  fenetredem.fixafficentremain(false);
  EXPECT_EQ(rectof(w).left, 400);
  EXPECT_FALSE(IsWindowVisible(w));
  DestroyWindow(main);
  fenetredem.hasmain = false;

  fenetredem.fermer();
  wintest::pump(100);
  EXPECT_FALSE(IsWindow(w));
}
