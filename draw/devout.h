// The drawing device: a device context with the geometry needed to draw on it
// in millimetres or in pixels. It knows the device's resolution, the sizes of
// the sheet, the page and the usable area in pixels and whole millimetres, a
// page origin, a local origin with a stack of saved local origins, and a zoom.
//
// Device pixels have x to the right and y downward; local coordinates have y
// upward from the local origin: a local pixel (x, y) lands on the device pixel
// (origloca.x + x, origloca.y - y). Millimetre-to-pixel conversions truncate
// toward zero; pixel-to-millimetre conversions keep a float.
//
// The units, pages and origins need no window system and build everywhere;
// the drawing operations exist in the Windows build only.
#ifndef DEVOUT_H
#define DEVOUT_H

#include <cstdint>

#include "gstring.h"
#include "hvcouple.h"

// Handle of a device context, declared as the system declares it, so that the
// device's fields can be set from a real one.
struct HDC__;
typedef struct HDC__ *HDC;

// What the shared pen is made of: style, colour and hatch.
struct hvlogbrush {
  uint32_t style;
  uint32_t colour;
  uintptr_t hatch;
};

// Output goes to a printer, or to a bitmap (the game sets neither).
extern bool sortimprim;
extern bool sortiebmp;
// Printed pages are drawn without their red frame.
extern bool dessinsanscadre;
// Raised while a test circle is drawn.
extern bool coulibre;
// Page format of the printed-sheet preview.
extern short formatpagimp;

// Millimetres in an inch, in single precision as the conversions use it.
const float poucetomilli = 25.4f;

#ifdef _WIN32
struct tagPOINT;
class clabitmap;
class hvrectan;
#endif

class cladevout {
 public:
  HDC hdc;  // lent by the caller, never released here
  hvlogbrush logbrush;
  gstring name;
  gstring pileloca;  // saved local origins: "x,y," pairs, the newest first
  hvcouple dpi;
  hvcouple origpage;
  hvcouple origloca;
  short format;  // 1 A4VT, 2 A4HZ, 3 A5VT, 4 A5HZ, 0 none
  bool named;
  bool pdf;  // a PDF printer: its page sits at the bottom of the sheet
  hvcouple feuillepix;
  hvcouple feuillemm;
  hvcouple pagepix;
  hvcouple pagemm;
  hvcouple utilepix;
  hvcouple utilemm;
  float zoom;

  cladevout();
  ~cladevout();
  cladevout(const cladevout &) = delete;
  cladevout &operator=(const cladevout &) = delete;

  // ---- units, pages and origins
  void clear();
  void setdpi(short x, short y);
  void setfeuillepix(short w, short h);
  // Page and usable area; the sheet must be set first, as both are cut to it.
  void setpagepix(short w, short h);
  void setutilemm(short wmm, short hmm, short centre);
  void setpagedevoutfmt(short code) { format = code; }
  void centrajuste();
  void setname(const char *text);
  void locapush();
  void locapop();
  void setlocal(float xmm, float ymm);
  void setlocagauche();
  void setlocadroite();
  void setlocamid();
  void copyfromall(const cladevout &other);
  void copyfrompart(const cladevout &other);
  short ammxtopix(float mm) const;
  short ammytopix(float mm) const;
  float apixtommx(short px) const;
  float apixtommy(short px) const;
  short logicmmx(short px) const;
  short logicmmy(short py) const;
  void mmajuste();
  short poursixcent(short v) const;
  void tdire() const {}

#ifdef _WIN32
  // ---- drawing (Windows only); positions relative to the local origin
  void setgeocrayonpix(short width, int colour);
  void setgeocrayonmilli(float widthmm, int colour);
  void setcosmecrayon(int style, int colour);
  void setcreabrosse(int colour);
  void setcreabrossoktran(int colour);
  void transpabrosse();
  void atrasegpur(short x1, short y1, short x2, short y2);
  void devepplignepix(short x1, short y1, short x2, short y2);
  void devepolygopix(short x, short y, const tagPOINT *pts, short n);
  void devecourbezierpix(const tagPOINT *pts, short n);
  void devellipsepix(short x, short y, short rx, short ry);
  void devecerclepix(short x, short y, short r);
  void deverondrect(short x, short y, short w, short h, short r);
  void incliner(short degrees, tagPOINT *pts, short n);
  void deverectanpix(short x, short y, short degrees, short w, short h);
  void devesegmentpix(short x, short y, short degrees, short length, char centred);
  void devetablopix(short x, short y, short ncol, short nrow, short cw, short rh, char centred);
  void devehexagopix(short x, short y, short degrees, short size);
  void devetrianglepix(short x, short y, char second, short degrees, short size);
  void deveflechepix(short kind, short x, short y, short degrees, short length, short width,
                     short headlen, short headwid);
  void devepyrapix(short x, short y, short w, short step, short n, short stepheight);
  void ecripixlo(short x, short y, const char *text, short centred);
  void ecripixab(short x, short y, const char *text, short centred);
  void ecrimm(float xmm, float ymm, const char *text, short centred);
  void deveregistredmmbon(float xmm, float ymm, float size);
  void deveregistredmmold(float xmm, float ymm, float size);
  void devebitmap(float xmm, float ymm, short wmm, short hmm, clabitmap *bitmap);
  void devecodebarre(float xmm, float ymm, float wmm, float hmm, const char *digits);
  void poseblokadre(const hvrectan *r);
  void colorepage(int colour);
  void feuillecran(short frame);
  void testcercle(short xmm, short ymm, short rmm, int pencolour, int brushcolour);
  void devenomkybepix(short x, short y, short size);
  void devenomkybemm(float xmm, float ymm, float sizemm);
  void direpoint(const char *label, const tagPOINT *pts, short n) const;
  void devellipsemm(float xmm, float ymm, float rxmm, float rymm);
  void devecerclemm(float xmm, float ymm, float rmm);
  void deverondrectmm(float xmm, float ymm, float wmm, float hmm, float rmm);
  void devesegmentmm(float xmm, float ymm, short degrees, float lengthmm, char centred);
  void deverectanglemm(float xmm, float ymm, short degrees, float wmm, float hmm);
  void devetablomm(float xmm, float ymm, short ncol, short nrow, float cwmm, float rhmm,
                   char centred);
  void devehexagomm(float xmm, float ymm, short degrees, float sizemm);
  void devepplignemm(float x1mm, float y1mm, float x2mm, float y2mm);
  void deveflechemm(short kind, float xmm, float ymm, short degrees, float lengthmm, float widthmm,
                    float headlenmm, float headwidmm);
  void devepyramm(float xmm, float ymm, float wmm, float stepmm, short n, float stepheightmm);
#endif
};

// The name of a page format code ("??" for an unknown code) into out.
char *formatpaglib(gstring *out, short code);

#endif
