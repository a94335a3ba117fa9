#include "gdiobjets.h"

#include <gtest/gtest.h>

#include "wintest.h"

using wintest::memdc;

// The select-and-restore rule, for any wrapper W of objects made by make():
// the object a device context held first comes back at every release, an
// object is deleted when replaced, and many uses leave nothing behind.
// A bitmap can sit in one device context only: crossdc false keeps to one.
template <typename W, typename H, typename M>
static void checkwrapper(UINT kind, M make, bool crossdc = true) {
  memdc a(8, 8), bb(8, 8);
  memdc &b = crossdc ? bb : a;
  HGDIOBJ first = GetCurrentObject(a.dc, kind);
  long base = wintest::gdivivants();
  W w;
  w.enduse();  // never used: nothing to restore
  w.clear();
  EXPECT_EQ(GetCurrentObject(a.dc, kind), first);

  H one = make(1);
  w.set(a.dc, one);
  EXPECT_EQ(GetCurrentObject(a.dc, kind), one);
  EXPECT_EQ(w.previous, first);
  H two = make(2);
  w.set(a.dc, two);  // the first is deselected and deleted
  EXPECT_EQ(GetObjectType(one), 0u);
  EXPECT_EQ(GetCurrentObject(a.dc, kind), two);
  EXPECT_EQ(w.previous, first);

  // Moving to another device context: the object saved in the first one is
  // the one put back there too.
  w.enduse();
  EXPECT_EQ(GetCurrentObject(a.dc, kind), first);
  w.useon(b.dc);
  EXPECT_EQ(GetCurrentObject(b.dc, kind), two);
  EXPECT_EQ(w.previous, first);

  for (int i = 0; i < 500; ++i) w.set(b.dc, make(i));
  EXPECT_EQ(wintest::gdivivants(), base + 1);
  w.clear();
  EXPECT_EQ(wintest::gdivivants(), base);
  EXPECT_FALSE(w.owned);
  EXPECT_EQ(GetCurrentObject(b.dc, kind), first);
  w.clear();  // twice: nothing more
  EXPECT_EQ(wintest::gdivivants(), base);
}

TEST(GdiObjets, PenRestoresAndLeaksNothing) {
  checkwrapper<clacrayon, HPEN>(OBJ_PEN, [](int i) { return CreatePen(PS_SOLID, 1 + i % 3, 0); });
}

TEST(GdiObjets, BrushRestoresAndLeaksNothing) {
  checkwrapper<clabrosse, HBRUSH>(OBJ_BRUSH, [](int i) { return CreateSolidBrush(i); });
  // The hollow stock brush is released like a created one, with no effect.
  memdc a(4, 4);
  HGDIOBJ hollow = GetStockObject(NULL_BRUSH);
  {
    clabrosse w;
    w.set(a.dc, static_cast<HBRUSH>(hollow));
    w.set(a.dc, CreateSolidBrush(0xFF));
  }
  EXPECT_EQ(GetObjectType(hollow), static_cast<DWORD>(OBJ_BRUSH));
}

TEST(GdiObjets, FontRestoresAndLeaksNothing) {
  checkwrapper<clapolice, HFONT>(OBJ_FONT, [](int i) {
    return CreateFontA(10 + i % 5, 0, 0, 0, 400, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  });
}

// A font made again with the same parameters is the one held, deselected
// from the context it was used in as a new font would have left it; other
// parameters, or a font set from outside in between, make a new one.
TEST(GdiObjets, FontOfTheSameParametersKept) {
  memdc a(8, 8), b(8, 8);
  HGDIOBJ first = GetCurrentObject(a.dc, OBJ_FONT);
  long base = wintest::gdivivants();
  clapolice f;
  f.create(12, 6, 0, 0, 200, "Arial");
  HFONT one = f.hfont;
  f.useon(a.dc);
  f.create(12, 6, 0, 0, 200, "Arial");
  EXPECT_EQ(f.hfont, one);
  EXPECT_EQ(GetCurrentObject(a.dc, OBJ_FONT), first);
  EXPECT_EQ(wintest::gdivivants(), base + 1);
  f.useon(b.dc);
  struct cas {
    short h, w, e, i, wt;
    const char *face;
  } const autres[] = {{13, 6, 0, 0, 200, "Arial"},   {13, 7, 0, 0, 200, "Arial"},
                      {13, 7, 450, 0, 200, "Arial"}, {13, 7, 450, 1, 200, "Arial"},
                      {13, 7, 450, 1, 600, "Arial"}, {13, 7, 450, 1, 600, "Times New Roman"}};
  for (const cas &c : autres) {
    HFONT avant = f.hfont;
    f.create(c.h, c.w, c.e, c.i, c.wt, c.face);
    EXPECT_NE(f.hfont, avant) << c.h << " " << c.w << " " << c.e << " " << c.i << " " << c.face;
    EXPECT_EQ(GetObjectType(avant), 0u);
  }
  EXPECT_EQ(GetCurrentObject(b.dc, OBJ_FONT), first);
  HFONT dehors = CreateFontA(13, 7, 450, 0, 600, 1, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  f.set(dehors);
  f.create(13, 7, 450, 1, 600, "Times New Roman");
  EXPECT_NE(f.hfont, dehors);
  f.clear();
  EXPECT_EQ(wintest::gdivivants(), base);
}

TEST(GdiObjets, BitmapRestoresAndLeaksNothing) {
  checkwrapper<clabitmap, HBITMAP>(
      OBJ_BITMAP, [](int) { return CreateBitmap(4, 4, 1, 32, 0); }, false);
}

TEST(GdiObjets, FontOffsetCentresText) {
  struct {
    short esc;
    short dx, dy;
  } cases[] = {{0, 0, 10},    {900, -10, 0}, {450, -8, 8},
               {-450, 0, 12}, {-900, 0, 10}, {1800, 0, -10}};
  for (auto &c : cases) {
    clapolice f;
    f.createbis(20, 0, c.esc, 0, 400, "Arial");
    EXPECT_EQ(f.dx, c.dx) << c.esc;
    EXPECT_EQ(f.dy, c.dy) << c.esc;
    f.create(20, 0, c.esc, 0, 400, "Arial");
    EXPECT_EQ(f.dx, 0);
    EXPECT_EQ(f.dy, 0);
  }
}

TEST(GdiObjets, PrintpixWritesAtTheOffsetAnchor) {
  // printpix(100, 50) with an offset (0, 10) writes what print writes at
  // (100, 40); centred, what a centred print writes there.
  for (short centre = 0; centre < 2; ++centre) {
    memdc a(200, 100), b(200, 100);
    clapolice f, g;
    f.createbis(20, 0, 0, 0, 400, "Arial");
    g.createbis(20, 0, 0, 0, 400, "Arial");
    f.useon(a.dc);
    g.useon(b.dc);
    f.colornoback(0xFF);
    g.colornoback(0xFF);
    f.setcentrage(centre);
    f.printpix(100, 50, "Kybe");
    SetTextAlign(b.dc, centre ? TA_CENTER : TA_LEFT);
    g.print(100, 40, "Kybe");
    EXPECT_GT(a.countnot(0xFFFFFF), 20);
    EXPECT_TRUE(a.same(b)) << centre;
    EXPECT_EQ(a.pixel(0, 0), 0xFFFFFFu);  // transparent background
  }
  // An opaque background paints the text box in the background colour.
  memdc c(200, 100);
  clapolice f;
  f.create(20, 0, 0, 0, 400, "Arial");
  f.useon(c.dc);
  f.colorandback(0, 0x00FF00);
  f.print(10, 10, "Kybe");
  EXPECT_EQ(c.pixel(11, 11), 0x00FF00u);
  f.clear();
}

TEST(GdiObjets, BitmapSizeCopyAndStretch) {
  memdc src(6, 4), dst(40, 40);
  HBITMAP bmp = CreateCompatibleBitmap(src.dc, 6, 4);
  {
    clabitmap paint;
    paint.useon(src.dc);  // no object yet: only the device context is noted
    EXPECT_FALSE(paint.saved);
  }
  clabitmap b;
  b.set(bmp);
  EXPECT_FALSE(b.sizeknown);
  b.calcupix();
  EXPECT_TRUE(b.sizeknown);
  EXPECT_EQ(b.width, 6);
  EXPECT_EQ(b.height, 4);
  // Paint the bitmap red through a memory device context of our own.
  HDC mem = CreateCompatibleDC(0);
  b.useon(mem);
  HBRUSH red = CreateSolidBrush(0x0000FF);
  RECT r = {0, 0, 6, 4};
  FillRect(mem, &r, red);
  DeleteObject(red);
  b.enduse();
  DeleteDC(mem);

  EXPECT_TRUE(b.blitimage(dst.dc, 2, 3, 6, 4, 0, 0));
  EXPECT_EQ(dst.pixel(2, 3), 0x0000FFu);
  EXPECT_EQ(dst.pixel(7, 6), 0x0000FFu);
  EXPECT_EQ(dst.pixel(8, 6), 0xFFFFFFu);
  EXPECT_TRUE(b.stretchimage(dst.dc, 10, 10, 24, 16, 0, 0, 6, 4));
  EXPECT_EQ(dst.pixel(10, 10), 0x0000FFu);
  EXPECT_EQ(dst.pixel(33, 25), 0x0000FFu);
  EXPECT_EQ(dst.pixel(34, 26), 0xFFFFFFu);
  EXPECT_EQ(GetStretchBltMode(dst.dc), BLACKONWHITE);
  b.clear();
  EXPECT_EQ(GetObjectType(bmp), 0u);
  EXPECT_FALSE(b.sizeknown);
}
