// The game's drawing devices beside those of the grid pages (kypage.h): their
// preparation from the paint device context at the first paint of the game
// window, and reading coordinates from a comma list.
#ifndef KYDEVICES_H
#define KYDEVICES_H

#include "devout.h"

extern short screenxdpi, screenydpi;  // the last resolution read by screeninfo

// Reads "code,x,y[,a]": x and y divided by divisor when it is 2 or more, a
// read only when the code is "xya" (any case), else 0. text keeps the rest.
void depilexya(short *x, short *y, short *a, short divisor, char *text);

#ifdef _WIN32
// Prepares the devices once per game window (while devoutok is false).
void getalldevice(HDC hdc);
// A device set up from a device context: resolution, sheet and page of the
// whole device, page origin at the centre, millimetre sizes and name.
void screeninfo(cladevout *device, HDC hdc, const char *name);
// Hooks without effect.
void deviceinfo(HDC hdc, const char *name);
void traquinfo(HDC hdc);
#endif

#endif
