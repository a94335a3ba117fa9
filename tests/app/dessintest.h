// Helpers of the Windows tests of the grid drawing and the rule pages: the
// grid part of the game window's paint sequence run into a memory picture,
// and the picture saved as a bitmap file for a person to look at.
#ifndef DESSINTEST_H
#define DESSINTEST_H

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kycatalogue.h"
#include "kydessin.h"
#include "kyjeu.h"
#include "kypage.h"
#include "wintest.h"

// Calls of boutaffiches made by the paint hooks.
extern int boutaffichesappels;

// The grid steps of the paint sequence, whole: the background layer made
// and drawn when missing, the foreground layer made from it and drawn, the
// highlights, and the finished picture copied to screen. The grid's lines
// come from their held copy, as in the game, unless gardes is false. True
// when the background layer was drawn by this paint. The game's own paint,
// and its repaint of only what changed, are tested with the game window.
inline bool peintgrille(HWND window, wintest::memdc &screen, bool gardes = true) {
  cladevout &d = fenecrout;
  grilleram[0].setindice(0);
  grilleram[0].setdevice(0, &d);
  HDC garde = d.hdc;
  bool fond = !grifondcreated;
  HDC m1 = CreateCompatibleDC(screen.dc);
  if (fond) creagrillefond(window, screen.dc);
  HGDIOBJ v1 = SelectObject(m1, grillefond);
  d.hdc = m1;
  if (fond) dessingrifond(&d, 0, 0xFF0000, 0xFF0000);
  creagrilletout(window, screen.dc);
  HDC m2 = CreateCompatibleDC(screen.dc);
  HGDIOBJ v2 = SelectObject(m2, grilletout);
  d.hdc = m2;
  BitBlt(m2, 0, 0, fenfondwid, fenfondhgt, m1, 0, 0, SRCCOPY);
  traitsgardes = gardes;
  if (mode != 5) dessingrifin(&d, 0, 0xFF0000, 0xFF0000);
  traitsgardes = false;
  grilleram[0].setlocagrideux(0, &d);
  if (mode == 4) {
    hexaplacer(hexantepen, 0x00A5FF);
    hexaplacer(hexavantder, 0x00FF00);
    hexaplacer(hexadernier, 0x0000FF);
  }
  BitBlt(screen.dc, 0, 0, fenfondwid, fenfondhgt, m2, 0, 0, SRCCOPY);
  d.hdc = garde;
  SelectObject(m1, v1);
  SelectObject(m2, v2);
  DeleteDC(m1);
  DeleteDC(m2);
  return fond;
}

// Saves the picture as a 32-bit bitmap file when KYBE_KEEP_SHOTS is set: in
// the folder it names when it names one (a path with a separator), else in
// the current folder.
inline void gardeimage(const wintest::memdc &m, const char *name) {
  const char *keep = getenv("KYBE_KEEP_SHOTS");
  if (!keep || !*keep) return;
  std::string path = name;
  if (strchr(keep, '/') || strchr(keep, '\\')) path = std::string(keep) + "/" + name;
  GdiFlush();
  BITMAPFILEHEADER fh = {};
  BITMAPINFOHEADER ih = {};
  ih.biSize = sizeof ih;
  ih.biWidth = m.w;
  ih.biHeight = -m.h;
  ih.biPlanes = 1;
  ih.biBitCount = 32;
  DWORD size = static_cast<DWORD>(m.w * m.h * 4);
  fh.bfType = 0x4D42;
  fh.bfOffBits = sizeof fh + sizeof ih;
  fh.bfSize = fh.bfOffBits + size;
  FILE *f = fopen(path.c_str(), "wb");
  if (!f) return;
  fwrite(&fh, sizeof fh, 1, f);
  fwrite(&ih, sizeof ih, 1, f);
  fwrite(m.bits, size, 1, f);
  fclose(f);
}

// Pixels of colour c in the box of half-side r around (x, y).
inline int compte(const wintest::memdc &m, int x, int y, int r, COLORREF c) {
  int n = 0;
  for (int j = y - r; j <= y + r; ++j)
    for (int i = x - r; i <= x + r; ++i) n += m.pixel(i, j) == c;
  return n;
}

#endif
