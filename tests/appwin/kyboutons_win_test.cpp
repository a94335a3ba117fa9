// The button column's side of the tooltip, as the game sets it up: the
// column laid out, then its tooltip texts sent.
#include <gtest/gtest.h>

#include <string>

#include "hvnombre.h"
#include "hvtooltip.h"
#include "kyboutons.h"
#include "kyetat.h"
#include "kyfenetre.h"
#include "kyfenetre_win32.h"
#include "kyjeu.h"
#include "wintest.h"

namespace {

std::string texte(short id) {
  gstring t;
  montooltip.texts.getparam(t, vi(id));
  return t.adr() ? t.adr() : "";
}

// Each digit triangle, at its centre, gives the tooltip the id of its digit,
// even over no rectangle, with the text of the language in force; a point
// just outside the hexagon gives none.
TEST(BoutonsBulles, DigitTrianglesGiveTheirIds) {
  boutrilarge = 0;
  placeboutons(true);
  setmode(4);
  struct {
    short x, y, chiffre;
  } centres[] = {{70, 312, 1}, {70, 328, 2}, {55, 337, 3}, {40, 328, 4},
                 {40, 312, 5}, {55, 303, 6}, {55, 285, 0}, {85, 320, 0}};
  for (char langue : {0, 1}) {
    globish = langue;
    textipenvoi();
    for (auto &c : centres) {
      SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
      short id = c.chiffre ? static_cast<short>(idzero + c.chiffre) : 0;
      EXPECT_EQ(montooltip.idsous(c.x, c.y), id);
      if (!c.chiffre) continue;
      std::string attendu = langue ? "Select number " : "S\xe9lec. chiffre ";
      EXPECT_EQ(texte(id), attendu + static_cast<char>('0' + c.chiffre) + "  ");
    }
  }
  globish = 0;
}

// The screen rectangle a window's device context draws within.
RECT regionvisible(HWND h) {
  HDC dc = GetDC(h);
  HRGN r = CreateRectRgn(0, 0, 0, 0);
  GetRandomRgn(dc, r, SYSRGN);
  RECT boite = {};
  GetRgnBox(r, &boite);
  DeleteObject(r);
  ReleaseDC(h, dc);
  return boite;
}

// The pixels of a rectangle of the window's client area, row by row.
std::string pixels(HWND w, const RECT &r) {
  HDC dc = GetDC(w);
  std::string p;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) p += std::to_string(GetPixel(dc, x, y)) + ",";
  ReleaseDC(w, dc);
  return p;
}

// The column's controls are the system's button and static, which draw
// through their own visible region: through their parent's (CS_PARENTDC),
// under the shape of a large grid, every paint of a control cost Wine as
// much as a paint of the whole window. They look the same as the system's.
TEST(BoutonsFenetres, SystemControlsDrawnThroughTheirOwnRegion) {
  if (!wintest::hasdisplay()) GTEST_SKIP() << "no display";
  HWND w = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 300, 200, 0, 0, 0, 0);
  ASSERT_TRUE(w);
  HWND garde = hwndmainwin;
  hwndmainwin = w;
  globalhinst = GetModuleHandleA(nullptr);
  bonpourcreaboutons = 1;
  struct {
    const char *systeme;
    HWND notre;
  } cas[] = {{"button", creabouton(idgri1, "Gr1", 10, 10, 40, 24)},
             {"static", creastatic(idgri1 + 100, "L8 C12", 10, 60, 60, 20)}};
  ShowWindow(w, SW_SHOWNOACTIVATE);
  for (auto &c : cas) {
    SCOPED_TRACE(c.systeme);
    ASSERT_TRUE(c.notre);
    EXPECT_FALSE(GetClassLongPtrA(c.notre, GCL_STYLE) & CS_PARENTDC);
    ShowWindow(c.notre, SW_SHOW);
    // Its client area, inside the border.
    RECT a;
    GetClientRect(c.notre, &a);
    MapWindowPoints(c.notre, nullptr, reinterpret_cast<POINT *>(&a), 2);
    RECT v = regionvisible(c.notre);
    EXPECT_TRUE(EqualRect(&v, &a)) << v.left << "," << v.top << " " << v.right << "," << v.bottom;
    RECT r;
    GetWindowRect(c.notre, &r);
    // The system's control of the same text and size, beside it.
    char texte[32] = "";
    GetWindowTextA(c.notre, texte, sizeof texte);
    MapWindowPoints(nullptr, w, reinterpret_cast<POINT *>(&r), 2);
    HWND sien =
        CreateWindowExA(0, c.systeme, texte, WS_CHILD | WS_BORDER | WS_VISIBLE, r.left + 100, r.top,
                        r.right - r.left, r.bottom - r.top, w, 0, 0, 0);
    ASSERT_TRUE(sien);
    UpdateWindow(w);
    UpdateWindow(c.notre);
    UpdateWindow(sien);
    RECT s = r;
    OffsetRect(&s, 100, 0);
    EXPECT_EQ(pixels(w, r), pixels(w, s));
    DestroyWindow(sien);
  }
  DestroyWindow(w);
  hwndmainwin = garde;
  bonpourcreaboutons = 0;
}

}  // namespace
