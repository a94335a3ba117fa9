// The game window's procedure: the position it records when the player
// moves the window, which every later placing and the settings file use.
#include <gtest/gtest.h>

#include "kyfenetre_win32.h"
#include "kyreglages.h"
#include "wintest.h"

namespace {

POINT coin(HWND w) {
  RECT r = {0, 0, 0, 0};
  GetWindowRect(w, &r);
  return {r.left, r.top};
}

// Each WM_MOVING reads the window where it stands before that step of the
// drag; the end of the drag records where the window was left. Without it,
// the next placing (the rule pages, a size change, a scroll) put the window
// back one step, or all the way back when the system drags an outline and
// moves the window only at the end, and a save stored that place.
TEST(FenetreJeu, TheEndOfADragRecordsWhereTheWindowWasLeft) {
  if (!wintest::hasdisplay()) GTEST_SKIP() << "no display";
  HWND w = CreateWindowExA(0, "STATIC", "", WS_POPUP, 100, 80, 200, 100, 0, 0, 0, 0);
  ASSERT_TRUE(w);
  short haut = printop, gauche = prinleft;
  printop = prinleft = 60;
  RECT vers = {340, 250, 540, 350};
  WindProc(w, WM_MOVING, WMSZ_LEFT, reinterpret_cast<LPARAM>(&vers));
  EXPECT_EQ(prinleft, 100);
  EXPECT_EQ(printop, 80);
  SetWindowPos(w, nullptr, vers.left, vers.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_EQ(coin(w).x, 340);
  WindProc(w, WM_EXITSIZEMOVE, 0, 0);
  EXPECT_EQ(prinleft, 340);
  EXPECT_EQ(printop, 250);
  printop = haut;
  prinleft = gauche;
  DestroyWindow(w);
}

}  // namespace
