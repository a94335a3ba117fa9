// A bitmap loaded from the program's resources (or from a file, or a shared
// system image), with its size, copied or stretched onto a device context.
#ifndef MINIBITMAP_H
#define MINIBITMAP_H

#include <windows.h>

class claminibitmap {
 public:
  HBITMAP hbitmap;  // valid while loaded
  short width;
  short height;
  bool loaded;  // an image is held
  // The image held is a shared system image: it is never deleted.
  bool partage;

  claminibitmap();
  ~claminibitmap();
  claminibitmap(const claminibitmap &) = delete;
  claminibitmap &operator=(const claminibitmap &) = delete;

  void clear();
  void scratch();
  bool loadbmpressource(short number, HINSTANCE module);
  bool loadfibmp(const char *filename);
  // A shared system image by number; code B gives a bitmap, C a cursor, I an
  // icon (any other code a bitmap).
  bool loadimageoem(short number, short code);
  void recupdim();
  // sw and sh both 0 take the whole bitmap as the source.
  bool stretchblt(HDC dc, int x, int y, int w, int h, int sx, int sy, int sw, int sh);
  // w and h both 0 take the bitmap's size.
  bool bitblt(HDC dc, int x, int y, int w, int h, int sx, int sy);
  // Replaces the image by the whole image stretched once to w x h, in a
  // bitmap compatible with dc, under dc's stretch mode: a picture always
  // drawn at one size then costs only that size to keep and to copy. False
  // (the image kept as it was) when the new bitmap cannot be made.
  bool reduit(HDC dc, int w, int h);

 private:
  bool prend(HANDLE image, bool shared);
};

#endif
