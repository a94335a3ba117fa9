// Wrappers of a pen, a brush, a font and a bitmap. Each owns at most one GDI
// object, selects it into a device context and puts back what was there: the
// object a device context held at a wrapper's first use is saved once in the
// wrapper's life and selected back at every release or replacement, so an
// object is always deselected before it is deleted.
#ifndef GDIOBJETS_H
#define GDIOBJETS_H

#include <windows.h>

// GDI objects owned by the wrappers at this moment (for leak checks: the
// system's own count is not available everywhere).
extern long gdiobjetsvivants;

class clacrayon {
 public:
  HDC hdc;
  HGDIOBJ hpen;
  HGDIOBJ previous;
  bool owned;
  bool saved;

  clacrayon();
  ~clacrayon();
  void set(HGDIOBJ pen);
  void set(HDC dc, HGDIOBJ pen);
  void useon(HDC dc);
  void enduse();
  void clear();
};

class clabrosse {
 public:
  HBRUSH hbrush;
  HGDIOBJ previous;
  HDC hdc;
  bool saved;
  bool owned;

  clabrosse();
  ~clabrosse();
  void set(HBRUSH brush);
  void set(HDC dc, HBRUSH brush);
  void useon(HDC dc);
  void enduse();
  void clear();
};

class clapolice {
 public:
  HFONT hfont;
  HGDIOBJ previous;
  HDC hdc;
  COLORREF textcolor;
  COLORREF backcolor;
  bool saved;
  bool owned;
  bool opaque;
  bool centred;
  short dx, dy;  // anchor offset of printpix: x to the right, y upward

  clapolice();
  ~clapolice();
  void set(HFONT font);
  void set(HDC dc, HFONT font);
  void useon(HDC dc);
  void enduse();
  void clear();
  // A font of these parameters. The font already held is kept when it was
  // made with the same ones (drawing makes the same font for cell after
  // cell), deselected as a new one would have replaced it.
  void create(short height, short width, short escapement, short italic, short weight,
              const char *face);
  // create, then the offset that centres a text vertically on its anchor.
  void createbis(short height, short width, short escapement, short italic, short weight,
                 const char *face);
  void colornoback(int colour);
  void colorandback(int text, int back);
  void setcentrage(short centre);
  void print(short x, short y, const char *text);
  void printpix(short x, short y, const char *text);

 private:
  // The parameters the held font was made with, when create made it.
  struct parametres {
    short height, width, escapement, italic, weight;
    char face[LF_FACESIZE];
  } faite;
  bool faiteconnue;

  void prepare();
};

class clabitmap {
 public:
  HBITMAP hbitmap;
  HGDIOBJ previous;
  HDC hdc;
  short width, height;
  bool sizeknown;
  bool saved;
  bool owned;

  clabitmap();
  ~clabitmap();
  void set(HBITMAP bitmap);
  void set(HDC dc, HBITMAP bitmap);
  void useon(HDC dc);
  void enduse();
  void clear();
  void calcupix();
  BOOL blitimage(HDC dc, short x, short y, short w, short h, short sx, short sy);
  BOOL stretchimage(HDC dc, short x, short y, short w, short h, short sx, short sy, short sw,
                    short sh);
};

// The shared drawing objects of the toolkit.
extern clacrayon moncrayon;
extern clabrosse mabrosse;
extern clapolice mapolice;
extern clabitmap bmsymbo;

// Length of a text for the GDI text calls, which take an int.
int gditextlen(const char *text);

// A w x h DIB section of bits per pixel (no palette), its top row first
// when topdown; *pixels, when asked for, gets its pixels. 0 (and no pixels)
// when none can be made.
HBITMAP sectiondib(HDC dc, int w, int h, WORD bits, bool topdown, void **pixels);

// Width and height of a bitmap; 0 x 0 when it cannot be read.
void tailleimage(HBITMAP bitmap, short &w, short &h);
// Copies a bitmap onto a device context through a memory device context:
// stretched from sw x sh at (sx, sy) onto w x h at (x, y), or, with stretch
// false, w x h unscaled.
BOOL copieimage(HDC dc, HBITMAP bitmap, int x, int y, int w, int h, int sx, int sy, int sw, int sh,
                bool stretch);

#endif
