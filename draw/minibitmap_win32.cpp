#include "minibitmap.h"

#include "gdiobjets.h"

claminibitmap::claminibitmap() : hbitmap(0), width(0), height(0), loaded(false), partage(false) {
  clear();
}

claminibitmap::~claminibitmap() { scratch(); }

void claminibitmap::clear() {
  if (loaded && !partage) DeleteObject(hbitmap);
  hbitmap = 0;
  loaded = partage = false;
  width = height = 0;
}

void claminibitmap::scratch() { clear(); }

bool claminibitmap::prend(HANDLE image, bool shared) {
  hbitmap = static_cast<HBITMAP>(image);
  loaded = image != 0;
  partage = loaded && shared;
  recupdim();
  return loaded;
}

bool claminibitmap::loadbmpressource(short number, HINSTANCE module) {
  clear();
  // As a DIB section the picture keeps the resource's own depth (8 bits a
  // pixel for the rule pages) instead of the display's, four times larger.
  UINT flags = LR_CREATEDIBSECTION;
  return prend(LoadImageA(module, MAKEINTRESOURCEA(number), IMAGE_BITMAP, 0, 0, flags), false);
}

bool claminibitmap::loadfibmp(const char *filename) {
  clear();
  if (!filename) return false;
  UINT flags = LR_LOADFROMFILE | LR_CREATEDIBSECTION | LR_LOADMAP3DCOLORS;
  return prend(LoadImageA(0, filename, IMAGE_BITMAP, 0, 0, flags), false);
}

bool claminibitmap::loadimageoem(short number, short code) {
  clear();
  UINT type = code == 'C' ? IMAGE_CURSOR : code == 'I' ? IMAGE_ICON : IMAGE_BITMAP;
  return prend(LoadImageA(0, MAKEINTRESOURCEA(number), type, 0, 0, LR_SHARED), true);
}

void claminibitmap::recupdim() {
  if (loaded)
    tailleimage(hbitmap, width, height);
  else
    width = height = 0;
}

bool claminibitmap::stretchblt(HDC dc, int x, int y, int w, int h, int sx, int sy, int sw, int sh) {
  if (!loaded) return false;
  if (sw == 0 && sh == 0) {
    recupdim();
    sw = width, sh = height;
  }
  return copieimage(dc, hbitmap, x, y, w, h, sx, sy, sw, sh, true) != 0;
}

bool claminibitmap::bitblt(HDC dc, int x, int y, int w, int h, int sx, int sy) {
  if (!loaded) return false;
  if (w == 0 && h == 0) {
    recupdim();
    w = width, h = height;
  }
  return copieimage(dc, hbitmap, x, y, w, h, sx, sy, 0, 0, false) != 0;
}

namespace {

// The picture stretched to w x h with the stretch mode of dc, at 32 bits a
// pixel, the display's depth: where stretching merges pixels, it merges
// their colours as a paint onto the display would.
HBITMAP etire(HDC dc, HBITMAP source, int sw, int sh, int w, int h) {
  HBITMAP b = sectiondib(dc, w, h, 32, false, nullptr);
  if (!b) return 0;
  HDC mem = CreateCompatibleDC(dc);
  HGDIOBJ vieux = SelectObject(mem, b);
  SetStretchBltMode(mem, GetStretchBltMode(dc));
  bool ok = copieimage(mem, source, 0, 0, w, h, 0, 0, sw, sh, true) != 0;
  SelectObject(mem, vieux);
  DeleteDC(mem);
  if (ok) return b;
  DeleteObject(b);
  return 0;
}

}  // namespace

bool claminibitmap::reduit(HDC dc, int w, int h) {
  if (!loaded || partage) return false;
  recupdim();
  if (width == w && height == h) return true;
  HBITMAP pleine = etire(dc, hbitmap, width, height, w, h);
  if (!pleine) return false;
  // Kept at 24 bits a pixel: the same colours in three quarters of the
  // memory.
  HBITMAP petite = sectiondib(dc, w, h, 24, false, nullptr);
  bool ok = petite != 0;
  if (ok) {
    HDC mem = CreateCompatibleDC(dc);
    HGDIOBJ vieux = SelectObject(mem, petite);
    ok = copieimage(mem, pleine, 0, 0, w, h, 0, 0, 0, 0, false) != 0;
    SelectObject(mem, vieux);
    DeleteDC(mem);
  }
  DeleteObject(pleine);
  if (!ok) {
    if (petite) DeleteObject(petite);
    return false;
  }
  DeleteObject(hbitmap);
  hbitmap = petite;
  recupdim();
  return true;
}
