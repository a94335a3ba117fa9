/*
 * Fills the drawing devices from one paint context, once until devoutok is cleared. The screen and
 * window devices go through screeninfo, then the window's sheet and page are cut to the window
 * size. simulout is copied from the finished window device and resized from proutun, whose
 * resolution and sizes must already be set.
 */
#include "kydevices.h"

#include <windows.h>

#include "hvcrypt.h"
#include "kybetextes.h"
#include "kypage.h"
#include "winregion.h"

void deviceinfo(HDC, const char *) {}

void traquinfo(HDC) {}

void screeninfo(cladevout *device, HDC hdc, const char *name) {
  if (!device) return;
  device->hdc = hdc;
  screenxdpi = static_cast<short>(GetDeviceCaps(hdc, LOGPIXELSX));
  screenydpi = static_cast<short>(GetDeviceCaps(hdc, LOGPIXELSY));
  device->setdpi(screenxdpi, screenydpi);
  short w = static_cast<short>(GetDeviceCaps(hdc, HORZRES));
  short h = static_cast<short>(GetDeviceCaps(hdc, VERTRES));
  device->setfeuillepix(w, h);
  device->setpagepix(w, h);
  device->centrajuste();
  device->mmajuste();
  device->setname(name);
}

void getalldevice(HDC hdc) {
  if (devoutok) return;
  devoutok = true;
  posiregok = false;
  deviceinfo(hdc, "");
  screeninfo(&ecrout, hdc, "ecran");
  screeninfo(&fenecrout, hdc, decrypkybe(kyc_devfenetre));
  fenecrout.setfeuillepix(largeurfenetre, hauteurfenetre);
  fenecrout.setpagepix(largeurfenetre, hauteurfenetre);
  fenecrout.centrajuste();
  simulout.copyfromall(fenecrout);
  // Scaling by the resolutions keeps the physical size: from 600 to 96 dpi the factor is 0.16, so
  // 4960 pixels become 793, truncated.
  float fx = static_cast<float>(simulout.dpi.x) / (proutun.dpi.x ? proutun.dpi.x : 1);
  float fy = static_cast<float>(simulout.dpi.y) / (proutun.dpi.y ? proutun.dpi.y : 1);
  simulout.setfeuillepix(static_cast<short>(proutun.feuillepix.x * fx),
                         static_cast<short>(proutun.feuillepix.y * fy));
  simulout.setpagepix(static_cast<short>(proutun.pagepix.x * fx),
                      static_cast<short>(proutun.pagepix.y * fy));
}
