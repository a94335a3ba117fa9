// The paint of the game window as the game runs it: the shape it sets.
#include <gtest/gtest.h>

#include "kycatalogue.h"
#include "kydessin.h"
#include "kydevices.h"
#include "kyetat.h"
#include "kyfenetre_win32.h"
#include "kyjeu.h"
#include "kypage.h"
#include "kyreglages.h"
#include "wintest.h"

namespace {

// A paint that finds the shape stale sets it before it begins. Set within
// the paint, the new shape showed parts of the window that the paint was
// clipped away from, the window was invalidated again and the whole paint
// was done a second time at once.
TEST(Peinture, StaleShapeIsSetBeforeThePaintAndLeavesNothingToRepaint) {
  if (!wintest::hasdisplay()) GTEST_SKIP() << "no display";
  setmode(4);
  messaboucle = 1;
  flechaide = 0;
  bravo = 0;
  taillechoisie = 40;
  grilleload(0, "1709-16");
  settailleprin(40);
  HWND w = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 600, 500, 0, 0, 0, 0);
  ASSERT_TRUE(w);
  // Before its first paint the game window has an empty shape.
  SetWindowRgn(w, CreateRectRgn(0, 0, 0, 0), FALSE);
  ShowWindow(w, SW_SHOWNOACTIVATE);
  largeurfenetre = 600;
  hauteurfenetre = 500;
  devoutok = false;
  posiregok = false;
  InvalidateRect(w, nullptr, FALSE);
  surpeinture(w);
  EXPECT_TRUE(posiregok);
  EXPECT_FALSE(GetUpdateRect(w, nullptr, FALSE));
  HRGN forme = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetWindowRgn(w, forme), COMPLEXREGION);
  DeleteObject(forme);
  killfenetrefond();
  DestroyWindow(w);
  messaboucle = 0;
  setmode(1);
}

}  // namespace
