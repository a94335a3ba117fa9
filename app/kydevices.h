// The preparation of the game's drawing devices (declared with the grid
// pages, kypage.h) from the paint device context at the first paint of the
// game window.
#ifndef KYDEVICES_H
#define KYDEVICES_H

#include "devout.h"

extern short screenxdpi, screenydpi;  // the last resolution read by screeninfo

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
