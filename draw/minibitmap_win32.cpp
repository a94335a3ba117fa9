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

bool claminibitmap::reduit(HDC dc, int w, int h) {
  if (!loaded || partage) return false;
  recupdim();
  if (width == w && height == h) return true;
  // Kept at 24 bits a pixel: the colours of the display's 32, in three
  // quarters of its memory.
  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = w;
  bi.bmiHeader.biHeight = h;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 24;
  bi.bmiHeader.biCompression = BI_RGB;
  void *pixels = nullptr;
  HBITMAP petite = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &pixels, nullptr, 0);
  if (!petite) return false;
  HDC mem = CreateCompatibleDC(dc);
  HGDIOBJ vieux = SelectObject(mem, petite);
  SetStretchBltMode(mem, GetStretchBltMode(dc));
  bool ok = copieimage(mem, hbitmap, 0, 0, w, h, 0, 0, width, height, true) != 0;
  SelectObject(mem, vieux);
  DeleteDC(mem);
  if (!ok) {
    DeleteObject(petite);
    return false;
  }
  DeleteObject(hbitmap);
  hbitmap = petite;
  recupdim();
  return true;
}
