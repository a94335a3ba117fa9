// Units, pages and origins of the drawing device: no window system needed.
#include <cmath>
#include <cstdio>

#include "devout.h"
#include "hvcompare.h"
#include "hvvirgule.h"

bool sortimprim = false;
bool sortiebmp = false;
bool dessinsanscadre = false;
bool coulibre = false;
short formatpagimp = 0;

// A truncated length as a 16-bit value: out of range is held at the limit,
// and a value that is not a number gives 0.
static short vershort(double v) {
  // Only NaN differs from itself. It must be caught first, because both range tests below are
  // false for it and its cast to an integer would be undefined.
  if (!(v == v)) return 0;
  v = std::trunc(v);
  if (v > 32767) return 32767;
  if (v < -32768) return -32768;
  return static_cast<short>(v);
}

// Keeps the low 16 bits, so 40000 becomes -25536, where vershort would stop at 32767.
static short wrap16(int32_t v) { return static_cast<short>(static_cast<uint16_t>(v)); }

cladevout::cladevout() : hdc(0), logbrush{0, 0, 0}, named(false), pdf(false) {
  name.clear();
  pileloca.clear();
  clear();
}

cladevout::~cladevout() {
  name.scratch();
  pileloca.scratch();
}

// The stack of saved origins is not emptied here; the constructor does that separately.
void cladevout::clear() {
  hdc = 0;
  origpage = origloca = hvcouple{0, 0};
  dpi = hvcouple{300, 300};
  feuillepix = feuillemm = pagepix = pagemm = utilepix = utilemm = hvcouple{0, 0};
  zoom = 1.0f;
  format = 0;
  named = pdf = false;
  name.clear();
}

void cladevout::setdpi(short x, short y) {
  dpi = hvcouple{x, y};
  mmajuste();
}

void cladevout::setfeuillepix(short w, short h) {
  feuillepix = hvcouple{w, h};
  mmajuste();
}

// The usable area is reset to the whole page, so setutilemm has to come after this call. The sheet
// size has to come before it: mmajuste cuts the page to the sheet, and a sheet still at 0 x 0
// leaves nothing.
void cladevout::setpagepix(short w, short h) {
  pagepix = utilepix = hvcouple{w, h};
  mmajuste();
}

void cladevout::setutilemm(short wmm, short hmm, short centre) {
  utilemm = hvcouple{wmm, hmm};
  // The conversion includes the zoom. utilemm keeps the values given until the next mmajuste,
  // which works it out again from the pixels without zoom.
  utilepix = hvcouple{ammxtopix(wmm), ammytopix(hmm)};
  if (centre) centrajuste();
}

void cladevout::centrajuste() {
  origpage.x = static_cast<short>(utilepix.x / 2);
  origpage.y = static_cast<short>(utilepix.y / 2);
  // For pdf the half height is counted up from the bottom of the sheet: a sheet of 3000 and a
  // usable height of 2000 give 2000 instead of 1000.
  if (pdf) origpage.y = wrap16(feuillepix.y - utilepix.y / 2);
}

void cladevout::setname(const char *text) {
  name.set(text ? text : "");
  named = true;
  if (yalumot(name.adr(), "pdfcreator")) {
    // Raised before centrajuste, which reads it to choose the vertical origin.
    pdf = true;
    centrajuste();
  }
}

// The stack is a text with the newest pair in front: pushing (10, -5) on "1,2," gives
// "10,-5,1,2,". The longest pair, "-32768,-32768,", fits in the 16 bytes with its final zero.
void cladevout::locapush() {
  char pair[16];
  snprintf(pair, sizeof pair, "%d,%d,", origloca.x, origloca.y);
  pileloca.set(pair, pileloca.adr() ? pileloca.adr() : "");
}

void cladevout::locapop() {
  if (pileloca.isempty()) {
    origloca = hvcouple{0, 0};
    return;
  }
  // x is taken before y because locapush writes them in that order.
  origloca.x = wrap16(depilint(pileloca.adr()));
  origloca.y = wrap16(depilint(pileloca.adr()));
}

void cladevout::setlocal(float xmm, float ymm) {
  origloca.x = wrap16(origpage.x + ammxtopix(xmm));
  // Subtracted because millimetres grow upward and pixels downward: with the page origin at y
  // 1500, a height worth 300 pixels lands on 1200.
  origloca.y = wrap16(origpage.y - ammytopix(ymm));
}

void cladevout::setlocagauche() { origloca.x = 0; }
void cladevout::setlocadroite() { origloca.x = utilepix.x; }
void cladevout::setlocamid() { origloca.x = static_cast<short>(utilepix.x / 2); }

// Sizes, zoom and the named and pdf flags stay this object's own; its millimetre sizes are worked
// out again at the copied resolution.
void cladevout::copyfrompart(const cladevout &other) {
  hdc = other.hdc;
  name.set(other.name.adr() ? other.name.adr() : "");
  dpi = other.dpi;
  origpage = other.origpage;
  mmajuste();
}

void cladevout::copyfromall(const cladevout &other) {
  hdc = other.hdc;
  name.set(other.name.adr() ? other.name.adr() : "");
  dpi = other.dpi;
  origpage = other.origpage;
  named = other.named;
  pdf = other.pdf;
  // The sheet goes before the page, which is cut to it. The usable sizes are copied after both
  // calls, since these overwrite them.
  setfeuillepix(other.feuillepix.x, other.feuillepix.y);
  setpagepix(other.pagepix.x, other.pagepix.y);
  utilepix = other.utilepix;
  utilemm = other.utilemm;
  zoom = other.zoom;
}

short cladevout::ammxtopix(float mm) const {
  return vershort(static_cast<double>(dpi.x) * mm * zoom / poucetomilli);
}

short cladevout::ammytopix(float mm) const {
  return vershort(static_cast<double>(dpi.y) * mm * zoom / poucetomilli);
}

// Pixels to millimetres at a resolution; a resolution or zoom of 0 gives 0.
static float pixtomm(short px, short dpi, float zoom) {
  // When sortimprim is on, the zoom counts as 1 in this direction.
  double d = static_cast<double>(dpi) * (sortimprim ? 1.0f : zoom);
  if (d == 0) return 0;
  return static_cast<float>(px * static_cast<double>(poucetomilli) / d);
}

float cladevout::apixtommx(short px) const { return pixtomm(px, dpi.x, zoom); }
float cladevout::apixtommy(short px) const { return pixtomm(px, dpi.y, zoom); }

short cladevout::logicmmx(short px) const { return vershort(apixtommx(wrap16(px - origpage.x))); }
short cladevout::logicmmy(short py) const { return vershort(apixtommy(wrap16(origpage.y - py))); }

// A pixel size in whole millimetres at a positive resolution, without zoom.
static short mmsize(short px, short dpi) {
  return vershort(px * static_cast<double>(poucetomilli) / dpi);
}

void cladevout::mmajuste() {
  // A resolution that is not positive leaves all sizes as they are, cuts included, because mmsize
  // divides by it.
  if (dpi.x <= 0 || dpi.y <= 0) return;
  if (pagepix.x > feuillepix.x) pagepix.x = feuillepix.x;
  if (utilepix.x > feuillepix.x) utilepix.x = feuillepix.x;
  if (pagepix.y > feuillepix.y) pagepix.y = feuillepix.y;
  if (utilepix.y > feuillepix.y) utilepix.y = feuillepix.y;
  pagemm = hvcouple{mmsize(pagepix.x, dpi.x), mmsize(pagepix.y, dpi.y)};
  feuillemm = hvcouple{mmsize(feuillepix.x, dpi.x), mmsize(feuillepix.y, dpi.y)};
  utilemm = hvcouple{mmsize(utilepix.x, dpi.x), mmsize(utilepix.y, dpi.y)};
}

// Scales a length given at 600 dots per inch to the horizontal resolution, a half going up: at
// 300, 5 becomes 2.5 and then 3.
short cladevout::poursixcent(short v) const {
  float scaled = static_cast<float>(v * static_cast<double>(dpi.x) / 600);
  return vershort(scaled + 0.5);
}

char *formatpaglib(gstring *out, short code) {
  static const char *const names[] = {"A4VT", "A4HZ", "A5VT", "A5HZ"};
  const char *t = (code >= 1 && code <= 4) ? names[code - 1] : "??";
  if (!out) return 0;
  return out->set(t);
}
