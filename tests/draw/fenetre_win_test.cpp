// A test window shaped by a region and carrying the tooltip: one window for
// all these checks, since closing a window is slow without a window manager.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "hvtooltip.h"
#include "winregion.h"
#include "wintest.h"

namespace {

short triangle(short x, short y) {
  // A stand-in for the game's digit triangles: digit 3 around (300, 100).
  return (x >= 290 && x <= 310 && y >= 90 && y <= 110) ? 3 : 0;
}

LRESULT CALLBACK testproc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_SETCURSOR) {  // as the game does: the tooltip tests the mouse
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(w, &p);
    montooltip.danszoclifen(w, static_cast<short>(p.x), static_cast<short>(p.y));
    return TRUE;
  }
  return DefWindowProcA(w, msg, wp, lp);
}

HWND fenetretest(int x, int y, int w, int h) {
  static bool registered = false;
  if (!registered) {
    WNDCLASSA wc;
    ZeroMemory(&wc, sizeof wc);
    wc.lpfnWndProc = testproc;
    wc.hInstance = GetModuleHandleA(0);
    wc.hCursor = LoadCursorA(0, IDC_ARROW);
    wc.hbrBackground = CreateSolidBrush(0x0000FF);
    wc.lpszClassName = "KYBETESTFEN";
    registered = RegisterClassA(&wc) != 0;
  }
  HWND f = CreateWindowExA(0, "KYBETESTFEN", "kybe test", WS_OVERLAPPEDWINDOW, x, y, w, h, 0, 0,
                           GetModuleHandleA(0), 0);
  ShowWindow(f, SW_SHOW);
  UpdateWindow(f);
  wintest::pump(300);
  return f;
}

std::string textof(HWND w) {
  char t[256] = "";
  GetWindowTextA(w, t, sizeof t);
  return t;
}

RECT rectof(HWND w) {
  RECT r = {0, 0, 0, 0};
  GetWindowRect(w, &r);
  return r;
}

// The window shape: an ellipse and a bar, in client coordinates placed with
// the measured client offset.
void regionchecks(HWND f) {
  POINT off = wintest::clientoffset(f);
  clawinregion reg(f);
  EXPECT_EQ(reg.decalx, off.x);
  EXPECT_EQ(reg.decaly, off.y);
  clawinpix pix;
  pix.sethd(f);
  EXPECT_EQ(pix.decalx, off.x);
  EXPECT_EQ(pix.winwidth, 500);
  RECT cr;
  GetClientRect(f, &cr);
  EXPECT_EQ(pix.cliwidth, cr.right);
  getsizefenetre(f);
  EXPECT_EQ(largeurfenetre, cr.right);
  EXPECT_EQ(hauteurfenetre, cr.bottom);
  EXPECT_EQ(xmidfenetre, cr.right / 2);
  EXPECT_EQ(ymidfenetre, cr.bottom / 2);

  reg.addellipse(static_cast<short>(off.x + 100), static_cast<short>(off.y + 100), 160, 120);
  reg.addrectanglen(static_cast<short>(off.x + 250), static_cast<short>(off.y + 20), 100, 40);
  HRGN kept = reg.hrgn;
  EXPECT_NE(reg.donnefenetre(f, TRUE), 0);
  EXPECT_FALSE(reg.owned);
  EXPECT_EQ(reg.hrgn, HRGN(0));
  RECT box;
  EXPECT_EQ(GetWindowRgnBox(f, &box), COMPLEXREGION);
  EXPECT_EQ(box.left, off.x + 20);
  EXPECT_EQ(box.top, off.y + 20);
  EXPECT_EQ(box.right, off.x + 350);
  EXPECT_GE(box.bottom, off.y + 159);
  EXPECT_LE(box.bottom, off.y + 160);
  // Nothing held: the window keeps its shape, and the handed region is never
  // touched again, even when the builder starts anew or ends.
  EXPECT_EQ(reg.donnefenetre(f, TRUE), 0);
  EXPECT_EQ(GetWindowRgnBox(f, &box), COMPLEXREGION);
  reg.vieuxclear();
  EXPECT_NE(reg.hrgn, kept);
  reg.kill();
  EXPECT_EQ(GetWindowRgnBox(f, &box), COMPLEXREGION);

  wintest::pump(400);
  RECT wr = rectof(f);
  wintest::memdc shot(500, 300);
  wintest::capture(shot, wr.left, wr.top);
  EXPECT_EQ(shot.pixel(off.x + 100, off.y + 100), 0x0000FFu);  // inside the ellipse
  EXPECT_EQ(shot.pixel(off.x + 300, off.y + 40), 0x0000FFu);   // inside the bar
  EXPECT_NE(shot.pixel(off.x + 30, off.y + 30), 0x0000FFu);    // outside both
  EXPECT_NE(shot.pixel(off.x + 300, off.y + 150), 0x0000FFu);
  EXPECT_NE(shot.pixel(2, 2), 0x0000FFu);  // the frame and caption are cut away too
  // The shape is hit-tested too: the mouse reaches what lies under the cut.
  POINT in = {wr.left + off.x + 100, wr.top + off.y + 100};
  POINT out = {wr.left + off.x + 30, wr.top + off.y + 30};
  EXPECT_EQ(WindowFromPoint(in), f);
  EXPECT_NE(WindowFromPoint(out), f);
  EXPECT_TRUE(wintest::screenshot("fenetre_win_test_region.png"));
  wintest::dropshot("fenetre_win_test_region.png");

  SetWindowRgn(f, 0, TRUE);  // back to the plain window for the tooltip
  wintest::pump(200);
}

HWND popup() { return FindWindowA("HVTTIP", 0); }

void tooltipchecks(HWND f) {
  clahvtooltip &t = montooltip;
  EXPECT_TRUE(t.creawinklassetooltip(GetModuleHandleA(0)));
  t.setdecalage(25, 0);
  setidnuzero(13);
  setboutriproche(triangle);
  // Eleven buttons: the table grows from 10 to 20 records and keeps the first.
  for (short i = 0; i < 11; ++i)
    EXPECT_TRUE(t.addboutcoo(static_cast<short>(20 + i), static_cast<short>(10 + 20 * i),
                             static_cast<short>(25 + 20 * i), 10, 30));
  EXPECT_EQ(t.nrects, 11);
  EXPECT_EQ(t.maxrects, 20);
  EXPECT_EQ(t.rects[1].id, 20);
  EXPECT_EQ(t.rects[10].left, 190);
  t.addboutcoo(99, 280, 320, 80, 120);  // a rectangle under the digit triangle
  t.addboutcoo(98, 10, 25, 10, 30);     // the same place as id 20: the first wins
  t.settextip(20, "Langue");
  t.settextip(21, "Grille ", 1);
  t.settextip(16, "Chiffre 3");
  t.settextip(99, "dessous");

  // Edges are inside; the first registered rectangle wins; the digit
  // triangle wins over any rectangle. (Hiding the popup is slow without a
  // window manager: the hit test is checked without showing it.)
  struct {
    short x, y, id;
  } hits[] = {{10, 10, 20},   {25, 30, 20},   {26, 30, 0},    {9, 20, 0},
              {25, 31, 0},    {30, 10, 21},   {300, 100, 16}, {285, 85, 99},
              {310, 110, 16}, {311, 110, 99}, {400, 200, 0}};
  for (auto &h : hits) EXPECT_EQ(t.idsous(h.x, h.y), h.id) << h.x << "," << h.y;
  EXPECT_EQ(t.danszoclifen(f, 70, 20), 0);  // a button without a text: dropped
  EXPECT_FALSE(t.shown);
  EXPECT_EQ(t.curid, 0);

  // The real mouse: the popup follows it from button to button.
  POINT c = {0, 0};
  ClientToScreen(f, &c);
  SetCursorPos(c.x + 15, c.y + 20);
  wintest::pump(300);
  ASSERT_TRUE(popup());
  EXPECT_TRUE(IsWindowVisible(popup()));
  EXPECT_EQ(t.curid, 20);
  HWND st = GetDlgItem(popup(), 1);
  EXPECT_EQ(textof(st), "Langue  ");
  RECT p = rectof(popup());
  EXPECT_EQ(p.left, c.x + 15 + 25);
  EXPECT_EQ(p.top, c.y + 20);
  EXPECT_EQ(p.right - p.left, t.statw + 2);
  EXPECT_EQ(p.bottom - p.top, 20);
  wintest::memdc shot(4, 4);
  wintest::capture(shot, p.left, p.top);
  EXPECT_EQ(shot.pixel(0, 0), 0x999999u);  // the grey margin around the text field

  SetCursorPos(c.x + 20, c.y + 25);  // the same button: the popup stays
  wintest::pump(200);
  EXPECT_EQ(rectof(popup()).left, p.left);
  SetCursorPos(c.x + 35, c.y + 15);  // the next button: moved, with its text
  wintest::pump(300);
  EXPECT_EQ(t.curid, 21);
  EXPECT_TRUE(IsWindowVisible(popup()));
  EXPECT_EQ(textof(st), "Grille 1  ");
  EXPECT_EQ(rectof(popup()).left, c.x + 35 + 25);
  SetCursorPos(c.x + 300, c.y + 100);
  wintest::pump(300);
  EXPECT_EQ(t.curid, 16);
  EXPECT_EQ(textof(st), "Chiffre 3  ");
  // Short and long texts show whole on one line: the text control, within
  // its border, is as wide as the text in the control's own font, and
  // wrapping the text to that width gives one line, as the control draws it.
  struct {
    short id, x;
    const char *texte;
  } longs[] = {{22, 55, "Game rules"},
               {23, 75, "Re-do"},
               {24, 95, "Save"},
               {25, 115, "Revenir aux valeurs fixes"}};
  for (auto &l : longs) t.settextip(l.id, l.texte);
  for (auto &l : longs) {
    SCOPED_TRACE(l.texte);
    EXPECT_EQ(t.danszoclifen(f, l.x, 20), l.id);
    std::string montre = std::string(l.texte) + "  ";
    EXPECT_EQ(textof(st), montre);
    HDC dc = GetDC(st);
    HGDIOBJ ancienne =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(st, WM_GETFONT, 0, 0)));
    SIZE large = {0, 0};
    GetTextExtentPoint32A(dc, l.texte, static_cast<int>(strlen(l.texte)), &large);
    RECT dedans = {0, 0, 0, 0};
    GetClientRect(st, &dedans);
    RECT ligne = dedans;
    DrawTextA(dc, montre.c_str(), -1, &ligne, DT_CALCRECT | DT_CENTER | DT_WORDBREAK);
    TEXTMETRICA m = {};
    GetTextMetricsA(dc, &m);
    SelectObject(dc, ancienne);
    ReleaseDC(st, dc);
    EXPECT_GE(dedans.right, large.cx);
    EXPECT_EQ(rectof(st).right - rectof(st).left, dedans.right + 2);  // the border
    EXPECT_EQ(ligne.bottom - ligne.top, m.tmHeight);
    EXPECT_EQ(rectof(popup()).right - rectof(popup()).left, t.statw + 2);
  }

  SetCursorPos(c.x + 200, c.y + 200);  // nowhere: hidden
  wintest::pump(300);
  EXPECT_EQ(t.curid, 0);
  EXPECT_FALSE(IsWindowVisible(popup()));
  EXPECT_FALSE(t.shown);

  t.cleartextips();  // no texts: nothing shows until they are set again
  EXPECT_EQ(t.danszoclifen(f, 15, 20), 0);
  EXPECT_FALSE(IsWindowVisible(popup()));
  t.virefentooltip();  // hidden already: nothing to do
  EXPECT_FALSE(t.shown);
  setboutriproche(0);
}

}  // namespace

TEST(Fenetre, RegionShapeAndTooltip) {
  if (!wintest::hasdisplay()) GTEST_SKIP() << "no display";
  wintest::watchdog dog(60, "Fenetre");
  HWND f = fenetretest(200, 150, 500, 300);
  ASSERT_TRUE(f);
  regionchecks(f);
  tooltipchecks(f);
  DestroyWindow(f);
}
