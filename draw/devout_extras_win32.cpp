// Drawing operations of the drawing device that serve printed and bitmap
// output and other uses beyond the game window: curves, rounded rectangles,
// segments, tables, arrows, pyramids, bitmaps, bar codes, page frames, the
// sheet preview, the logotype, and the millimetre forms of the shapes.
#include <vector>

#include "devout.h"
#include "devout_interne.h"
#include "gdiobjets.h"
#include "hvcouleurs.h"
#include "hvrectan.h"

// Bezier curves need one start point plus three per curve, so 4, 7 or 10 points are drawn as
// curves. Another count, such as 6, is joined by straight lines.
void cladevout::devecourbezierpix(const POINT *pts, short n) {
  if (!pts || n <= 0) return;
  std::vector<POINT> d = versdevice(origloca, 0, 0, pts, n);
  if (n % 3 == 1)
    PolyBezier(hdc, d.data(), static_cast<DWORD>(n));
  else
    Polyline(hdc, d.data(), n);
}

void cladevout::deverondrect(short x, short y, short w, short h, short r) {
  short cx = devx(origloca, x), cy = devy(origloca, y);
  // RoundRect takes the width and height of the corner ellipse, so the corners have a radius of r
  // / 2.
  RoundRect(hdc, cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, r, r);
}

void cladevout::devesegmentpix(short x, short y, short degrees, short length, char centred) {
  // A centred segment of length 11 runs from -5 to 5, as the half is cut. Otherwise it starts at
  // (x, y) and turns around that end.
  LONG a = centred ? -(length / 2) : 0, b = centred ? length / 2 : length;
  POINT p[2] = {{a, 0}, {b, 0}};
  incliner(degrees, p, 2);
  devepolygopix(x, y, p, 2);
}

void cladevout::devetablopix(short x, short y, short ncol, short nrow, short cw, short rh,
                             char centred) {
  int x0 = x, y0 = y;
  // Without centring, (x, y) is the lower left corner, as y runs upward. Centring shifts by half
  // the table: 3 columns of 5 pixels move it 7 to the left.
  if (centred) x0 -= ncol * cw / 2, y0 -= nrow * rh / 2;
  // Positions are summed in int and only then wrapped to 16 bits, the same arithmetic as devx and
  // devy.
  auto s = [](int v) { return static_cast<short>(static_cast<uint16_t>(v)); };
  // The bounds are inclusive because a table of n columns has n + 1 vertical lines; the same holds
  // for the rows.
  for (int i = 0; i <= ncol; ++i)
    atrasegpur(s(x0 + cw * i), s(y0), s(x0 + cw * i), s(y0 + nrow * rh));
  for (int i = 0; i <= nrow; ++i)
    atrasegpur(s(x0), s(y0 + rh * i), s(x0 + ncol * cw), s(y0 + rh * i));
}

void cladevout::deveflechepix(short kind, short x, short y, short degrees, short length,
                              short width, short headlen, short headwid) {
  LONG l = length / 2, w = width / 2, hl = headlen;
  // A head narrower than half the shaft or wider than 12 shafts is replaced by twice the head
  // length. For a width of 4, values from 2 to 48 are kept.
  if (headwid < width / 2 || headwid > 12 * width) headwid = static_cast<short>(2 * headlen);
  LONG hw = headwid / 2;
  // The arrow is laid along x with its middle at (0, 0) and its tip at l, so the rotation turns it
  // around its centre. Kind 2 takes the outline with a head at both ends.
  POINT one[8] = {{-l, -w},     {l - hl, -w}, {l - hl, -hw}, {l, 0},
                  {l - hl, hw}, {l - hl, w},  {-l, w},       {-l, -w}};
  POINT two[11] = {{-l + hl, -w}, {l - hl, -w},   {l - hl, -hw}, {l, 0},
                   {l - hl, hw},  {l - hl, w},    {-l + hl, w},  {-l + hl, hw},
                   {-l, 0},       {-l + hl, -hw}, {-l + hl, -w}};
  POINT *p = kind == 2 ? two : one;
  short n = kind == 2 ? 11 : 8;
  incliner(degrees, p, n);
  devepolygopix(x, y, p, n);
}

void cladevout::devepyrapix(short x, short y, short w, short step, short n, short stepheight) {
  // (x, y) is the middle of the top edge. From here on the sums are in device pixels, where adding
  // goes down. With w 20, step 5 and n 3 the base is 50 wide.
  LONG cx = devx(origloca, x), cy = devy(origloca, y), hw = w / 2;
  LONG grow = static_cast<LONG>(step) * n, down = static_cast<LONG>(stepheight) * n;
  POINT p[5] = {{cx - hw, cy},
                {cx + hw, cy},
                {cx + hw + grow, cy + down},
                {cx - hw - grow, cy + down},
                {cx - hw, cy}};
  Polyline(hdc, p, 5);
  // Only the inner levels are drawn here, from 1 to n - 1, as the outline already has the top and
  // the base.
  for (LONG i = 1; i < n; ++i) {
    MoveToEx(hdc, cx - hw - step * i, cy + stepheight * i, 0);
    LineTo(hdc, cx + hw + step * i, cy + stepheight * i);
  }
}

void cladevout::devebitmap(float xmm, float ymm, short wmm, short hmm, clabitmap *bitmap) {
  if (!bitmap || !bitmap->hbitmap) return;
  bitmap->calcupix();
  bitmap->stretchimage(hdc, devx(origloca, ammxtopix(xmm)), devy(origloca, ammytopix(ymm)),
                       ammxtopix(wmm), ammytopix(hmm), 0, 0, bitmap->width, bitmap->height);
}

// Width in units of the bar of a bar-code character: the digit 0 one unit,
// 1 to 4 and 9 that many, any other character no bar.
static int barunits(char c) {
  if (c == '0') return 1;
  if ((c >= '1' && c <= '4') || c == '9') return c - '0';
  return 0;
}

void cladevout::devecodebarre(float xmm, float ymm, float wmm, float hmm, const char *digits) {
  if (!digits) return;
  int left = devx(origloca, ammxtopix(xmm)), top = devy(origloca, ammytopix(ymm));
  int w = ammxtopix(wmm), h = ammytopix(hmm);
  int sum = 0;
  // The cap on the sum keeps a very long text from overflowing it.
  for (const char *c = digits; *c && sum < 1000000; ++c) sum += barunits(*c);
  // The bars are lined up along the longer side, so a box taller than it is wide gets a code that
  // reads downward.
  bool across = w >= h;
  int along = across ? w : h;
  HBRUSH black = CreateSolidBrush(0), white = CreateSolidBrush(0xFFFFFF);
  RECT r = {left, top, left + w, top + h};
  // With no bar at all, or less than one pixel per unit, the box is filled in black. Testing the
  // sum for 0 first also avoids a division by zero.
  if (sum == 0 || along / sum < 1) {
    FillRect(hdc, &r, black);
  } else {
    // The pixels left over are split between both ends. The digits 102 need 1 + 1 + 2 = 4 units;
    // over 50 pixels a unit is 12, the bars take 48 and the first starts at 1.
    int unit = along / sum, pos = (along - unit * sum) / 2;
    bool dark = true;
    for (const char *c = digits; *c; ++c) {
      int b = barunits(*c) * unit;
      // A character without a bar is passed over before the colour changes, so black and white
      // keep alternating between the real bars.
      if (!b) continue;
      RECT bar = across ? RECT{left + pos, top, left + pos + b, top + h}
                        : RECT{left, top + pos, left + w, top + pos + b};
      FillRect(hdc, &bar, dark ? black : white);
      dark = !dark;
      pos += b;
    }
  }
  // FillRect takes the brush as an argument and leaves nothing selected in the context, so both
  // can be deleted here.
  DeleteObject(black);
  DeleteObject(white);
}

void cladevout::poseblokadre(const hvrectan *r) {
  if (!r || sortimprim || sortiebmp) return;
  setgeocrayonpix(1, vert);
  transpabrosse();
  // y2 goes with the first corner because local y runs upward while device y runs downward.
  Rectangle(hdc, devx(origloca, ammxtopix(r->x1)), devy(origloca, ammytopix(r->y2)),
            devx(origloca, ammxtopix(r->x2)), devy(origloca, ammytopix(r->y1)));
}

void cladevout::colorepage(int colour) {
  if (!sortimprim && !sortiebmp) return;
  // Without the frame, the border is drawn in the page colour and so disappears into the fill.
  setgeocrayonpix(1, dessinsanscadre ? colour : rouge);
  setcreabrosse(colour);
  // The rectangle starts at device pixel (0, 0) and ignores the local origin, so it covers the
  // sheet wherever that origin stands.
  Rectangle(hdc, 0, 0, feuillepix.x, feuillepix.y);
}

void cladevout::feuillecran(short frame) {
  float w = feuillemm.x, h = feuillemm.y;
  // A sheet 9 mm wide or less is taken as not set, and A4 stands in for it.
  if (feuillemm.x <= 9) w = 210, h = 297;
  short code = formatpagimp ? formatpagimp : 1;
  // Each A size is the one before it divided by the square root of 2. From 210 by 297, the factor
  // 0.7071 gives about 148.5 by 210, and 0.5 gives 105 by 148.5.
  float scale = (code == 3 || code == 4) ? 0.70710677f : (code == 5 || code == 6) ? 0.5f : 1.0f;
  if (code == 4 || code == 6) {
    float t = w;
    w = h, h = t;
  }
  // deverectanpix centres its shape on the local origin, so that origin is moved to the page
  // origin for the drawing and put back at the end.
  hvcouple keep = origloca;
  origloca = origpage;
  short wp = ammxtopix(w * scale), hp = ammytopix(h * scale);
  setgeocrayonpix(1, vert);
  setcreabrosse(jaune);
  deverectanpix(0, 0, 0, wp, hp);
  // The second pass uses an empty brush so that the yellow sheet stays visible under the red
  // frame. A cross 20 pixels wide marks the page origin.
  if (frame && !dessinsanscadre) {
    setgeocrayonpix(3, rouge);
    transpabrosse();
    deverectanpix(0, 0, 0, wp, hp);
    atrasegpur(-10, 0, 10, 0);
    atrasegpur(0, -10, 0, 10);
  }
  moncrayon.enduse();
  mabrosse.enduse();
  origloca = keep;
}

void cladevout::deveregistredmmold(float xmm, float ymm, float size) {
  // The circle is drawn with the pen and brush currently selected; only the font is set here.
  devecerclemm(xmm, ymm, size / 2);
  mapolice.createbis(ammxtopix(size), 0, 0, 0, 0, "Times New Roman");
  mapolice.useon(hdc);
  ecrimm(xmm, ymm, "R", 1);
  mapolice.enduse();
}

void cladevout::testcercle(short xmm, short ymm, short rmm, int pencolour, int brushcolour) {
  coulibre = true;
  // The circle is placed from the page origin, and the local origin stays there after the call.
  origloca = origpage;
  setgeocrayonpix(12, pencolour);
  setcreabrosse(brushcolour);
  devecerclemm(xmm, ymm, rmm);
  coulibre = false;
}

// The logotype "KYBE" in strokes on a grid of 4 x 8 units per letter, letters
// 6 units apart; each stroke is x1, y1, x2, y2 (y upward), a letter ends at -1.
static const signed char logostrokes[] = {
    0, 0, 0, 8, 4, 8, 0, 4, 0, 4, 4, 0, -1,                       // K
    0, 8, 2, 4, 4, 8, 2, 4, 2, 4, 2, 0, -1,                       // Y
    0, 0, 0, 8, 0, 8, 3, 8, 3, 8, 4, 6, 4,  6, 3, 4, 0, 4, 3, 4,  // B
    3, 4, 4, 2, 4, 2, 3, 0, 3, 0, 0, 0, -1,                       //
    4, 8, 0, 8, 0, 8, 0, 0, 0, 0, 4, 0, 0,  4, 3, 4, -1};         // E

void cladevout::devenomkybepix(short x, short y, short size) {
  // The unit is cut to whole pixels: size 20 gives 2, the same as 16, and a size below 8 gives 0,
  // which shrinks the strokes to points.
  int u = size / 8, letter = 0;
  for (size_t i = 0; i < sizeof logostrokes;) {
    // Coordinates are never negative, so a negative value can only be the end of a letter. It is
    // one entry long where a stroke is four, hence the separate step.
    if (logostrokes[i] < 0) {
      ++letter, ++i;
      continue;
    }
    int ox = x + letter * 6 * u;
    const signed char *s = logostrokes + i;
    // For size 16 the unit is 2 and the second letter starts at x + 12. Its first stroke 0, 8, 2,
    // 4 runs from (x + 12, y + 16) to (x + 16, y + 8).
    atrasegpur(static_cast<short>(ox + s[0] * u), static_cast<short>(y + s[1] * u),
               static_cast<short>(ox + s[2] * u), static_cast<short>(y + s[3] * u));
    i += 4;
  }
}

void cladevout::devenomkybemm(float xmm, float ymm, float sizemm) {
  // The size is the height of the letters, so it is converted with the vertical resolution.
  devenomkybepix(ammxtopix(xmm), ammytopix(ymm), ammytopix(sizemm));
}

// ---- millimetre forms

void cladevout::devellipsemm(float xmm, float ymm, float rxmm, float rymm) {
  devellipsepix(ammxtopix(xmm), ammytopix(ymm), ammxtopix(rxmm), ammytopix(rymm));
}

void cladevout::devecerclemm(float xmm, float ymm, float rmm) {
  // The radius uses the horizontal resolution for both axes, so the result is round in pixels.
  devecerclepix(ammxtopix(xmm), ammytopix(ymm), ammxtopix(rmm));
}

void cladevout::deverondrectmm(float xmm, float ymm, float wmm, float hmm, float rmm) {
  deverondrect(ammxtopix(xmm), ammytopix(ymm), ammxtopix(wmm), ammytopix(hmm), ammxtopix(rmm));
}

void cladevout::devesegmentmm(float xmm, float ymm, short degrees, float lengthmm, char centred) {
  devesegmentpix(ammxtopix(xmm), ammytopix(ymm), degrees, ammxtopix(lengthmm), centred);
}

void cladevout::deverectanglemm(float xmm, float ymm, short degrees, float wmm, float hmm) {
  deverectanpix(ammxtopix(xmm), ammytopix(ymm), degrees, ammxtopix(wmm), ammytopix(hmm));
}

void cladevout::devetablomm(float xmm, float ymm, short ncol, short nrow, float cwmm, float rhmm,
                            char centred) {
  // Cell sizes are cut to whole pixels before they are multiplied: ten columns of 5.9 pixels make
  // a table 50 wide, not 59.
  devetablopix(ammxtopix(xmm), ammytopix(ymm), ncol, nrow, ammxtopix(cwmm), ammytopix(rhmm),
               centred);
}

void cladevout::devehexagomm(float xmm, float ymm, short degrees, float sizemm) {
  devehexagopix(ammxtopix(xmm), ammytopix(ymm), degrees, ammxtopix(sizemm));
}

void cladevout::devepplignemm(float x1mm, float y1mm, float x2mm, float y2mm) {
  devepplignepix(ammxtopix(x1mm), ammytopix(y1mm), ammxtopix(x2mm), ammytopix(y2mm));
}

void cladevout::deveflechemm(short kind, float xmm, float ymm, short degrees, float lengthmm,
                             float widthmm, float headlenmm, float headwidmm) {
  // Lengths and widths alike use the horizontal resolution, so the arrow keeps its proportions in
  // pixels at whatever angle it is turned.
  deveflechepix(kind, ammxtopix(xmm), ammytopix(ymm), degrees, ammxtopix(lengthmm),
                ammxtopix(widthmm), ammxtopix(headlenmm), ammxtopix(headwidmm));
}

void cladevout::devepyramm(float xmm, float ymm, float wmm, float stepmm, short n,
                           float stepheightmm) {
  // The step is converted before it is multiplied by n, so a step under one pixel becomes 0 and
  // the sides stand upright.
  devepyrapix(ammxtopix(xmm), ammytopix(ymm), ammxtopix(wmm), ammxtopix(stepmm), n,
              ammytopix(stepheightmm));
}
