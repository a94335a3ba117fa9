#include <gtest/gtest.h>

#include "devout.h"
#include "gdiobjets.h"
#include "hvcouleurs.h"
#include "hvrectan.h"
#include "wintest.h"

using wintest::memdc;

namespace {

// A drawing device on a white memory bitmap, with its local origin set, a
// black 1-pixel pen and a red brush.
struct feuille {
  memdc m;
  cladevout d;
  feuille(int w, int h, short ox, short oy) : m(w, h) {
    d.hdc = m.dc;
    d.setdpi(96, 96);
    d.setfeuillepix(static_cast<short>(w), static_cast<short>(h));
    d.setpagepix(static_cast<short>(w), static_cast<short>(h));
    d.origloca = hvcouple{ox, oy};
    d.setgeocrayonpix(1, noir);
    d.setcreabrosse(rouge);
  }
  ~feuille() {
    moncrayon.clear();
    mabrosse.clear();
  }
  COLORREF at(int x, int y) const { return m.pixel(x, y); }
};

const COLORREF blanc_ = 0xFFFFFF, noir_ = 0, rouge_ = 0x0000FF;

}  // namespace

TEST(DevoutDessin, LinesAndPolygonsLandFromTheLocalOrigin) {
  feuille f(200, 200, 437 - 300, 263 - 100);  // the origin (137, 163)
  f.d.atrasegpur(0, 0, 10, 5);                // to device (147, 158)
  EXPECT_EQ(f.at(137, 163), noir_);
  EXPECT_EQ(f.at(146, 158), noir_);
  EXPECT_EQ(f.at(142, 160) == noir_ || f.at(142, 161) == noir_, true);
  EXPECT_EQ(f.at(137, 158), blanc_);

  // The triangle (110, 80), (115, 80), (110, 75) for the origin (100, 100).
  f.m.fill(blanc_);
  f.d.origloca = hvcouple{100, 100};
  POINT tri[] = {{0, 0}, {5, 0}, {0, 5}};
  f.d.devepolygopix(10, 20, tri, 3);
  EXPECT_EQ(f.at(110, 80), noir_);
  EXPECT_EQ(f.at(115, 80), noir_);
  EXPECT_EQ(f.at(110, 75), noir_);
  EXPECT_EQ(f.at(116, 80), blanc_);
  EXPECT_EQ(f.at(110, 74), blanc_);
  EXPECT_EQ(tri[1].x, 5);  // the caller's points are left as they were
  f.m.fill(blanc_);
  f.d.devepolygopix(10, 20, tri, 0);  // no points: nothing drawn
  f.d.devepolygopix(10, 20, 0, 3);
  EXPECT_EQ(f.m.countnot(blanc_), 0);

  // A larger polygon is filled with the current brush.
  POINT sq[] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
  f.d.devepolygopix(-20, -20, sq, 4);  // device (80, 120) to (120, 80)
  EXPECT_EQ(f.at(100, 100), rouge_);
  EXPECT_EQ(f.at(80, 100), noir_);
  EXPECT_EQ(f.at(79, 100), blanc_);
}

TEST(DevoutDessin, EllipsesRectanglesAndHexagons) {
  feuille f(200, 200, 50, 50);
  f.d.devecerclepix(0, 0, 10);  // Ellipse(40, 40, 60, 60)
  EXPECT_EQ(f.at(50, 50), rouge_);
  EXPECT_EQ(f.at(40, 50), noir_);
  EXPECT_EQ(f.at(50, 40), noir_);
  EXPECT_EQ(f.at(39, 50), blanc_);
  EXPECT_EQ(f.at(60, 50), blanc_);
  EXPECT_EQ(f.at(41, 41), blanc_);  // the box's corner lies outside the circle

  // Rectangle centred on (x, y), outline only after transpabrosse; the odd
  // size loses a pixel: 21 x 11 gives corners (-10, -5) to (10, 5).
  f.m.fill(blanc_);
  f.d.origloca = hvcouple{100, 100};
  f.d.transpabrosse();
  f.d.deverectanpix(0, 0, 0, 21, 11);
  EXPECT_EQ(f.at(90, 95), noir_);
  EXPECT_EQ(f.at(110, 105), noir_);
  EXPECT_EQ(f.at(100, 95), noir_);
  EXPECT_EQ(f.at(100, 100), blanc_);
  EXPECT_EQ(f.at(111, 100), blanc_);
  f.m.fill(blanc_);
  f.d.deverectanpix(0, 0, 90, 21, 11);  // a quarter turn: x -5..5, y -10..10
  EXPECT_EQ(f.at(95, 90), noir_);
  EXPECT_EQ(f.at(105, 110), noir_);
  EXPECT_EQ(f.at(100, 111), blanc_);
  EXPECT_EQ(f.at(106, 100), blanc_);

  // The hexagon of the lattice neighbours: size 30 at angle 0 has the corners
  // (30, 0), (15, 26), (-15, 26), (-30, 0), (-15, -26), (15, -26).
  f.m.fill(blanc_);
  f.d.setcreabrosse(vert);
  f.d.devehexagopix(0, 0, 0, 30);
  EXPECT_EQ(f.at(100, 100), 0x00FF00u);
  EXPECT_EQ(f.at(130, 100), noir_);
  EXPECT_EQ(f.at(115, 74), noir_);
  EXPECT_EQ(f.at(85, 126), noir_);
  EXPECT_EQ(f.at(131, 100), blanc_);
  EXPECT_EQ(f.at(100, 73), blanc_);
  EXPECT_EQ(f.at(100, 127), blanc_);
  EXPECT_EQ(f.at(128, 80), blanc_);  // outside a slanted side
  // A cell ":AB" of the same lattice: (0, 0), A, B.
  f.m.fill(blanc_);
  f.d.devetrianglepix(0, 0, 1, 0, 30);
  EXPECT_EQ(f.at(115, 90), 0x00FF00u);
  EXPECT_EQ(f.at(115, 110), blanc_);
  f.m.fill(blanc_);
  f.d.devetrianglepix(0, 0, 0, 0, 30);  // ":AF", below
  EXPECT_EQ(f.at(115, 110), 0x00FF00u);
  EXPECT_EQ(f.at(115, 90), blanc_);
}

TEST(DevoutDessin, SharedPenAndBrushAreReplacedWithoutLeaks) {
  long base = wintest::gdivivants();
  {
    feuille f(20, 20, 0, 0);
    HGDIOBJ firstpen = moncrayon.previous;
    auto tour = [&f](int i) {
      f.d.setgeocrayonpix(static_cast<short>(1 + i % 4), i);
      f.d.setcreabrosse(i);
      f.d.setcreabrossoktran(i % 2 ? hvtranspa : i);
      f.d.setcosmecrayon(PS_DOT, i);
    };
    // After one round the system holds what one round leaves; 300 more rounds,
    // ending as the first, leave exactly that.
    tour(1);
    long untour = wintest::gdivivants();
    for (int i = 0; i < 300; ++i) tour(i);
    tour(1);
    EXPECT_EQ(wintest::gdivivants(), untour);
    EXPECT_EQ(GetCurrentObject(f.m.dc, OBJ_PEN), moncrayon.hpen);
    EXPECT_EQ(GetCurrentObject(f.m.dc, OBJ_BRUSH), mabrosse.hbrush);
    EXPECT_EQ(moncrayon.previous, firstpen);
    f.d.setcreabrossoktran(hvtranspa);
    EXPECT_EQ(mabrosse.hbrush, GetStockObject(NULL_BRUSH));
    f.d.setgeocrayonmilli(1.0f, 0);  // 1 mm at 96 dpi: 3 pixels
    EXTLOGPEN lp;
    GetObjectA(moncrayon.hpen, sizeof lp, &lp);
    EXPECT_EQ(lp.elpWidth, 3u);
    EXPECT_EQ(lp.elpPenStyle & PS_TYPE_MASK, static_cast<DWORD>(PS_GEOMETRIC));
    EXPECT_EQ(f.d.logbrush.colour, 0u);
  }
  EXPECT_EQ(wintest::gdivivants(), base);
}

TEST(DevoutDessin, TextAtTheLocalOriginAndTheRegisteredSign) {
  feuille a(200, 100, 50, 80), b(200, 100, 50, 80);
  mapolice.createbis(20, 0, 0, 0, 400, "Arial");
  mapolice.useon(a.m.dc);
  mapolice.colornoback(noir);
  a.d.ecripixlo(50, 20, "Kybe", 1);
  mapolice.useon(b.m.dc);
  mapolice.setcentrage(1);
  mapolice.printpix(100, 60, "Kybe");  // the same place in device pixels
  EXPECT_GT(a.m.countnot(blanc_), 20);
  EXPECT_TRUE(a.m.same(b.m));
  mapolice.enduse();

  // The sign at whole millimetres (10, -3), in a font of ammxtopix(4) pixels,
  // deselected afterwards.
  a.m.fill(blanc_);
  a.d.deveregistredmmbon(10.7f, -3.6f, 2);
  LOGFONTA lf;
  GetObjectA(mapolice.hfont, sizeof lf, &lf);
  EXPECT_EQ(lf.lfHeight, a.d.ammxtopix(4));
  EXPECT_STREQ(lf.lfFaceName, "Times New Roman");
  EXPECT_NE(GetCurrentObject(a.m.dc, OBJ_FONT), mapolice.hfont);
  EXPECT_GT(a.m.countnot(blanc_), 0);
  b.m.fill(blanc_);
  mapolice.useon(b.m.dc);
  b.d.ecrimm(10, -3, "\xAE", 1);
  mapolice.enduse();
  EXPECT_TRUE(a.m.same(b.m));
  mapolice.clear();
}

TEST(DevoutDessin, FacilitiesBeyondTheGame) {
  feuille f(300, 300, 150, 150);
  f.d.devetablopix(0, 0, 2, 3, 20, 10, 0);  // lines at x 150, 170, 190; y 150 to 120
  EXPECT_EQ(f.at(170, 135), noir_);
  EXPECT_EQ(f.at(160, 130), noir_);
  EXPECT_EQ(f.at(160, 135), blanc_);
  f.m.fill(blanc_);
  f.d.deveflechepix(1, 0, 0, 0, 100, 10, 20, 30);  // tip at (200, 150)
  EXPECT_EQ(f.at(150, 150), rouge_);
  EXPECT_EQ(f.at(185, 140), rouge_);  // inside the head, wider than the shaft
  EXPECT_EQ(f.at(150, 140), blanc_);
  EXPECT_EQ(f.at(202, 150), blanc_);
  f.m.fill(blanc_);
  f.d.deveflechepix(2, 0, 0, 90, 100, 10, 20, 30);  // two heads, upright
  EXPECT_EQ(f.at(140, 185), rouge_);
  EXPECT_EQ(f.at(140, 115), rouge_);
  EXPECT_EQ(f.at(140, 150), blanc_);
  f.m.fill(blanc_);
  // x 75..225 and y 75..112 in pixels; 7 units of 21 pixels, centred from x 77
  f.d.devecodebarre(-20, 20, 40, 10, "1203");
  EXPECT_EQ(f.at(76, 90), blanc_);
  EXPECT_EQ(f.at(77, 90), noir_);  // the first bar, one unit, is black
  EXPECT_EQ(f.at(97, 90), noir_);
  EXPECT_EQ(f.at(98, 90), blanc_);  // then two white units
  EXPECT_EQ(f.at(140, 90), noir_);
  EXPECT_EQ(f.at(140, 74), blanc_);
  EXPECT_GT(f.m.countnot(blanc_), 100);
  f.m.fill(blanc_);
  f.d.devesegmentpix(0, 0, 90, 40, 1);
  EXPECT_EQ(f.at(150, 135), noir_);
  EXPECT_EQ(f.at(150, 165), noir_);
  f.m.fill(blanc_);
  hvrectan r(1);
  r.setxyaxyb(-10, -10, 10, 10);
  f.d.poseblokadre(&r);
  EXPECT_EQ(f.at(113, 150), 0x00FF00u);  // -10 mm is -37 pixels
  EXPECT_EQ(f.at(112, 150), blanc_);
  EXPECT_EQ(f.at(150, 150), blanc_);
  f.m.fill(blanc_);
  f.d.colorepage(rouge);  // only for printed or bitmap output
  EXPECT_EQ(f.m.countnot(blanc_), 0);
  f.d.devenomkybepix(-100, 0, 40);
  EXPECT_GT(f.m.countnot(blanc_), 50);
  f.m.fill(blanc_);
  f.d.origpage = hvcouple{150, 150};
  f.d.feuillemm = hvcouple{0, 0};
  formatpagimp = 5;  // a sheet of 210 x 297 mm at half size: 396 x 561 pixels
  f.d.feuillecran(0);
  EXPECT_EQ(f.at(150, 150), 0x00FFFFu);
  formatpagimp = 0;
  EXPECT_NE(GetCurrentObject(f.m.dc, OBJ_PEN), moncrayon.hpen);
}

TEST(DevoutDessin, MillimetreFormsDrawTheirPixelForms) {
  // At 96 dpi: 10 mm is 37 pixels, 5 mm 18, 8 mm 30, 2 mm 7, 4 mm 15.
  struct forme {
    const char *name;
    void (*mm)(cladevout &);
    void (*pix)(cladevout &);
  } formes[] = {
      {"ellipse", [](cladevout &d) { d.devellipsemm(10, 5, 8, 4); },
       [](cladevout &d) { d.devellipsepix(37, 18, 30, 15); }},
      {"cercle", [](cladevout &d) { d.devecerclemm(-10, 5, 8); },
       [](cladevout &d) { d.devecerclepix(-37, 18, 30); }},
      {"rondrect", [](cladevout &d) { d.deverondrectmm(0, 0, 10, 8, 2); },
       [](cladevout &d) { d.deverondrect(0, 0, 37, 30, 7); }},
      {"segment", [](cladevout &d) { d.devesegmentmm(5, 5, 30, 10, 1); },
       [](cladevout &d) { d.devesegmentpix(18, 18, 30, 37, 1); }},
      {"rectangle", [](cladevout &d) { d.deverectanglemm(5, -5, 20, 10, 8); },
       [](cladevout &d) { d.deverectanpix(18, -18, 20, 37, 30); }},
      {"tablo", [](cladevout &d) { d.devetablomm(0, 0, 3, 2, 5, 4, 1); },
       [](cladevout &d) { d.devetablopix(0, 0, 3, 2, 18, 15, 1); }},
      {"hexagone", [](cladevout &d) { d.devehexagomm(0, 0, 15, 10); },
       [](cladevout &d) { d.devehexagopix(0, 0, 15, 37); }},
      {"ligne", [](cladevout &d) { d.devepplignemm(-10, -5, 10, 8); },
       [](cladevout &d) { d.devepplignepix(-37, -18, 37, 30); }},
      {"fleche", [](cladevout &d) { d.deveflechemm(2, 0, 0, 45, 10, 2, 4, 5); },
       [](cladevout &d) { d.deveflechepix(2, 0, 0, 45, 37, 7, 15, 18); }},
      {"pyramide", [](cladevout &d) { d.devepyramm(0, 10, 8, 2, 3, 4); },
       [](cladevout &d) { d.devepyrapix(0, 37, 30, 7, 3, 15); }},
  };
  for (auto &f : formes) {
    // One after the other: the shared pen and brush serve one device at a time.
    feuille a(200, 200, 100, 100);
    f.mm(a.d);
    feuille b(200, 200, 100, 100);
    f.pix(b.d);
    EXPECT_GT(a.m.countnot(blanc_), 10) << f.name;
    EXPECT_TRUE(a.m.same(b.m)) << f.name;
  }
}

TEST(DevoutDessin, CurvesRoundedRectanglesAndPyramids) {
  feuille f(200, 200, 100, 100);
  POINT bez[] = {{-50, 0}, {-20, 40}, {20, -40}, {50, 0}};  // n % 3 == 1: a curve
  f.d.devecourbezierpix(bez, 4);
  EXPECT_EQ(f.at(50, 100), noir_);
  EXPECT_EQ(f.at(100, 100), noir_);  // the curve's middle crosses its centre
  EXPECT_EQ(f.at(80, 60), blanc_);   // far from the control point (-20, 40)
  f.m.fill(blanc_);
  POINT brk[] = {{-50, 0}, {0, 40}, {50, 0}};  // otherwise a broken line
  f.d.devecourbezierpix(brk, 3);
  EXPECT_EQ(f.at(100, 60), noir_);
  EXPECT_EQ(f.at(75, 80), noir_);
  f.m.fill(blanc_);
  f.d.deverondrect(0, 0, 80, 40, 20);  // box (60, 80) to (140, 120)
  EXPECT_EQ(f.at(100, 100), rouge_);
  EXPECT_EQ(f.at(100, 80), noir_);
  EXPECT_EQ(f.at(61, 81), blanc_);  // the rounded corner
  f.m.fill(blanc_);
  f.d.devepyrapix(0, 40, 20, 10, 3, 10);  // from the top centre (100, 60) down
  EXPECT_EQ(f.at(100, 60), noir_);        // top side, 20 wide
  EXPECT_EQ(f.at(100, 90), noir_);        // bottom side
  EXPECT_EQ(f.at(115, 70), noir_);        // the inner rule at level 1, 40 wide
  EXPECT_EQ(f.at(125, 70), blanc_);
  EXPECT_EQ(f.at(100, 65), blanc_);
}
