/*
 * Gives pens, brushes, fonts and bitmaps one life cycle through four shared helpers: set releases
 * the old object and takes over the new one, useon selects it, enduse selects the saved object
 * back, and clear also deletes what is owned. The counter of living objects moves only when
 * ownership is taken or given up. The font wrapper adds reuse of an identical font and draws on
 * the context last given to useon, so useon comes after create and before any printing. Bitmap
 * copies go through a temporary memory context and need no useon.
 */
#include "gdiobjets.h"

#include <climits>
#include <cstring>

#include "sysangle.h"

long gdiobjetsvivants = 0;

clacrayon moncrayon;
clabrosse mabrosse;
clapolice mapolice;
clabitmap bmsymbo;

int gditextlen(const char *text) {
  if (!text) return 0;
  size_t n = strlen(text);
  return n > INT_MAX ? INT_MAX : static_cast<int>(n);
}

// The rule shared by the four wrappers. The object saved is the one the device
// context gave back at the first use that returned one.
static void objuseon(HDC &hdc, HGDIOBJ obj, HGDIOBJ &previous, bool &saved, HDC dc) {
  hdc = dc;
  HGDIOBJ back = SelectObject(dc, obj);
  // A failed selection returns 0 and is not saved. Later selections are not saved either, since
  // what they return may be the wrapper's own object.
  if (!saved && back) {
    previous = back;
    saved = true;
  }
}

static void objenduse(HDC hdc, HGDIOBJ previous, bool saved) {
  if (saved) SelectObject(hdc, previous);
}

static void objrelease(HDC hdc, HGDIOBJ previous, bool saved, HGDIOBJ obj, bool &owned) {
  // Deselecting comes first because GDI objects must not be deleted while selected. Dropping owned
  // afterwards keeps a second clear from deleting the object again.
  objenduse(hdc, previous, saved);
  if (owned) {
    DeleteObject(obj);
    --gdiobjetsvivants;
    owned = false;
  }
}

template <typename H>
static void objadopt(H &slot, H obj, bool &owned) {
  slot = obj;
  // A null handle, such as a failed creation returns, is stored but neither owned nor counted, so
  // the count stays in step with objrelease.
  owned = obj != 0;
  if (owned) ++gdiobjetsvivants;
}

// ---- pen

clacrayon::clacrayon() : hdc(0), hpen(0), previous(0), owned(false), saved(false) {}
clacrayon::~clacrayon() { clear(); }
// The old pen is deleted before the new one is taken, so the handle passed must not be the one
// already held. The same holds for the other three wrappers.
void clacrayon::set(HGDIOBJ pen) {
  clear();
  objadopt(hpen, pen, owned);
}
void clacrayon::set(HDC dc, HGDIOBJ pen) {
  set(pen);
  useon(dc);
}
void clacrayon::useon(HDC dc) { objuseon(hdc, hpen, previous, saved, dc); }
void clacrayon::enduse() { objenduse(hdc, previous, saved); }
void clacrayon::clear() {
  objrelease(hdc, previous, saved, hpen, owned);
  hpen = 0;
}

// ---- brush

clabrosse::clabrosse() : hbrush(0), previous(0), hdc(0), saved(false), owned(false) {}
clabrosse::~clabrosse() { clear(); }
void clabrosse::set(HBRUSH brush) {
  clear();
  objadopt(hbrush, brush, owned);
}
void clabrosse::set(HDC dc, HBRUSH brush) {
  set(brush);
  useon(dc);
}
void clabrosse::useon(HDC dc) { objuseon(hdc, hbrush, previous, saved, dc); }
void clabrosse::enduse() { objenduse(hdc, previous, saved); }
void clabrosse::clear() {
  objrelease(hdc, previous, saved, hbrush, owned);
  hbrush = 0;
}

// ---- font

clapolice::clapolice()
    : hfont(0),
      previous(0),
      hdc(0),
      textcolor(0),
      backcolor(0xFFFFFF),
      saved(false),
      owned(false),
      opaque(true),
      centred(false),
      dx(0),
      dy(0),
      faite(),
      faiteconnue(false) {}
clapolice::~clapolice() { clear(); }
void clapolice::set(HFONT font) {
  clear();
  objadopt(hfont, font, owned);
  faiteconnue = false;
}
void clapolice::set(HDC dc, HFONT font) {
  set(font);
  useon(dc);
}
void clapolice::useon(HDC dc) { objuseon(hdc, hfont, previous, saved, dc); }
void clapolice::enduse() { objenduse(hdc, previous, saved); }
void clapolice::clear() {
  objrelease(hdc, previous, saved, hfont, owned);
  hfont = 0;
}

void clapolice::create(short height, short width, short escapement, short italic, short weight,
                       const char *face) {
  parametres p = {height, width, escapement, italic, weight, {}};
  // The structure starts zeroed and its last byte is never written, so the name always ends with a
  // zero. A longer name is cut the same way on each call and still compares equal.
  if (face) strncpy(p.face, face, sizeof p.face - 1);
  // The recorded parameters are not enough on their own: clear deletes the font but leaves
  // faiteconnue standing, so owned and hfont are tested too.
  bool meme = faiteconnue && owned && hfont && p.height == faite.height && p.width == faite.width &&
              p.escapement == faite.escapement && p.italic == faite.italic &&
              p.weight == faite.weight && strcmp(p.face, faite.face) == 0;
  // Reset on both paths, so that a centring offset left by createbis does not survive when the
  // font is kept.
  dx = dy = 0;
  if (meme) {
    enduse();
    return;
  }
  set(CreateFontA(height, width, escapement, 0, weight, italic, FALSE, FALSE, ANSI_CHARSET,
                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                  DEFAULT_PITCH | FF_DONTCARE, face));
  // Recorded after set, which drops faiteconnue. If the creation failed, the flag stays false and
  // the next call tries again.
  faite = p;
  faiteconnue = hfont != 0;
}

void clapolice::createbis(short height, short width, short escapement, short italic, short weight,
                          const char *face) {
  create(height, width, escapement, italic, weight, face);
  dx = 0;
  // Half the height centres level text: 40 gives 20. Angles are in tenths of a degree, so outside
  // the quarter turns the offset grows by a fifth, here to 24.
  dy = static_cast<short>(height / 2);
  if (escapement % 900 != 0) dy = static_cast<short>(dy * 1.2);
  if (escapement > 0) {
    sysangle a;
    a.setadix(escapement);
    a.setxy(0, dy);
    dx = a.getx();
    dy = a.gety();
  }
}

// Only stores the choice; the device context receives it at the next print or printpix.
void clapolice::colornoback(int colour) {
  textcolor = static_cast<COLORREF>(colour);
  opaque = false;
}

void clapolice::colorandback(int text, int back) {
  textcolor = static_cast<COLORREF>(text);
  backcolor = static_cast<COLORREF>(back);
  opaque = true;
}

void clapolice::setcentrage(short centre) {
  centred = centre != 0;
  // Acts on the context at once, so useon must have been called before.
  SetTextAlign(hdc, centred ? TA_CENTER : TA_LEFT);
}

void clapolice::prepare() {
  SetBkMode(hdc, opaque ? OPAQUE : TRANSPARENT);
  if (opaque) SetBkColor(hdc, backcolor);
}

// Draws at the exact point, without dx and dy, and with whatever alignment the context has at that
// moment; printpix sets the alignment itself.
void clapolice::print(short x, short y, const char *text) {
  prepare();
  SetTextColor(hdc, textcolor);
  if (text) TextOutA(hdc, x, y, text, gditextlen(text));
}

void clapolice::printpix(short x, short y, const char *text) {
  prepare();
  SetTextAlign(hdc, centred ? TA_CENTER : TA_LEFT);
  SetTextColor(hdc, textcolor);
  // dy counts upward while pixels count downward: y 100 with dy 20 draws at 80.
  if (text) TextOutA(hdc, x + dx, y - dy, text, gditextlen(text));
}

// ---- bitmap

clabitmap::clabitmap()
    : hbitmap(0),
      previous(0),
      hdc(0),
      width(0),
      height(0),
      sizeknown(false),
      saved(false),
      owned(false) {}
clabitmap::~clabitmap() { clear(); }
void clabitmap::set(HBITMAP bitmap) {
  clear();
  objadopt(hbitmap, bitmap, owned);
  sizeknown = false;
}
void clabitmap::set(HDC dc, HBITMAP bitmap) {
  set(bitmap);
  useon(dc);
}
void clabitmap::useon(HDC dc) { objuseon(hdc, hbitmap, previous, saved, dc); }
void clabitmap::enduse() { objenduse(hdc, previous, saved); }
void clabitmap::clear() {
  objrelease(hdc, previous, saved, hbitmap, owned);
  hbitmap = 0;
  // The old width and height stay in place; this flag tells that they no longer describe a bitmap.
  sizeknown = false;
}

HBITMAP sectiondib(HDC dc, int w, int h, WORD bits, bool topdown, void **pixels) {
  // Emptied first, so that every failure below leaves the caller a null pointer.
  if (pixels) *pixels = nullptr;
  if (w <= 0 || h <= 0) return 0;
  BITMAPINFO bi;
  memset(&bi, 0, sizeof bi);
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = w;
  // A negative height is how a DIB asks for its top row first.
  bi.bmiHeader.biHeight = topdown ? -h : h;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = bits;
  bi.bmiHeader.biCompression = BI_RGB;
  void *p = nullptr;
  HBITMAP b = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &p, nullptr, 0);
  if (b && !p) {
    DeleteObject(b);
    return 0;
  }
  // The pixels belong to the bitmap and are valid until it is deleted.
  if (pixels) *pixels = p;
  return b;
}

void tailleimage(HBITMAP bitmap, short &w, short &h) {
  BITMAP bm;
  // Zeroed so that a null or unreadable bitmap gives 0 x 0.
  memset(&bm, 0, sizeof bm);
  if (bitmap) GetObjectA(bitmap, sizeof bm, &bm);
  w = static_cast<short>(bm.bmWidth);
  h = static_cast<short>(bm.bmHeight);
}

BOOL copieimage(HDC dc, HBITMAP bitmap, int x, int y, int w, int h, int sx, int sy, int sw, int sh,
                bool stretch) {
  HDC mem = CreateCompatibleDC(dc);
  // A bitmap can be selected into only one device context at a time, so it must not be in use
  // elsewhere during the copy. The old one is put back before the memory context is deleted, which
  // frees the bitmap.
  HGDIOBJ old = SelectObject(mem, bitmap);
  BOOL ok = stretch ? StretchBlt(dc, x, y, w, h, mem, sx, sy, sw, sh, SRCCOPY)
                    : BitBlt(dc, x, y, w, h, mem, sx, sy, SRCCOPY);
  SelectObject(mem, old);
  DeleteDC(mem);
  return ok;
}

void clabitmap::calcupix() {
  tailleimage(hbitmap, width, height);
  sizeknown = true;
}

BOOL clabitmap::blitimage(HDC dc, short x, short y, short w, short h, short sx, short sy) {
  hdc = dc;
  return copieimage(dc, hbitmap, x, y, w, h, sx, sy, 0, 0, false);
}

BOOL clabitmap::stretchimage(HDC dc, short x, short y, short w, short h, short sx, short sy,
                             short sw, short sh) {
  hdc = dc;
  // When shrinking, this mode combines the dropped pixels with those kept, so thin dark lines
  // survive on a light ground. It stays set on the context afterwards.
  SetStretchBltMode(dc, BLACKONWHITE);
  return copieimage(dc, hbitmap, x, y, w, h, sx, sy, sw, sh, true);
}
