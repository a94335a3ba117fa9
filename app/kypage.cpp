/*
 * Ties a grid model to its place, size and level on a page, and keeps the shared choice of current
 * page and device. A grid's definition items wait in liitems until metgrillenhexa turns them into
 * the model and applies level, angle and cell size. relaisfixegractu moves ptgriactu, and the
 * hooks set by branchepages follow that pointer. Pixel and millimetre conversions go through a
 * cladevout that the page borrows.
 */
#include "kypage.h"

#include <cmath>

#include "devout.h"
#include "hvcompare.h"
#include "hvheap.h"
#include "hvnombre.h"
#include "hvvirgule.h"
#include "kycouleurs.h"
#include "kyseams.h"

clagripage grilleram[nbgrilleram];
clagripage *ptgriactu = &grilleram[0];
short grillactu = 0;
// Shared by all pages rather than kept per page, so metgrillenhexa relies on a single page being
// loaded with grids.
gstring grilledeja;
hvrectan blokadre;
bool pagecentrale = false;
bool doublacinq = false;
bool gosolumap = false;
cladevout ecrout, fenecrout, simulout, proutun, bmpout;
cladevout *pdevactu = &fenecrout;
bool devoutok = false;
bool posiregok = false;
short printaillepix = 60;
short taillechoisie = 40;

namespace {

// A length truncated toward zero into the 16-bit range.
short verscourt(double v) {
  // Written as a negation so that NaN also ends here; converting NaN to short would be undefined.
  // In range, -2.7 becomes -2.
  if (!(v > -32768.0)) return -32768;
  if (v > 32767.0) return 32767;
  return static_cast<short>(std::trunc(v));
}

short bornecourt(int32_t v) {
  return static_cast<short>(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
}

// The limit is strict: -73 counts as near -75, but -72 does not.
bool griproche(float a, float b) { return std::fabs(a - b) < 3.0f; }

// The level percentages that the level steps walk through.
const short pourcentages[] = {75, 80, 85, 90, 95, 100, 120};
const short nbpourcentages = sizeof pourcentages / sizeof pourcentages[0];

}  // namespace

clagripage::clagripage() { clear(); }

clagripage::~clagripage() { clear(); }

// Resets the page's own data but leaves the device, indicedev and the casemilli pair alone.
// anglepage is written directly, so the model's angle is not changed here.
void clagripage::clear() {
  nomgri.clear();
  lireserve.clear();
  parareserve.clear();
  indicebis = 0;
  indice = 0;
  textea.clear();
  lireserveb.clear();
  texteb.clear();
  paraa.clear();
  parab.clear();
  liitems.clear();
  posgri = possol = poslib = kyposmm{};
  casemm = 0;
  casepix = 15;
  chiffrepix = 10;
  pourcentpage = 100;
  anglepage = 0;
  modaffi = 6;
}

void clagripage::setnom(const char *name) {
  nomgri.set(name ? name : "");
  // The qualified name reaches the model's method; a plain setnom would call this one again
  // without end.
  clagrikybe::setnom(nomgri.adr());
}

void clagripage::setdevice(short index, cladevout *device) {
  indicebis = indicedev = indice = index;
  devout = device;
}

void clagripage::setindice(short index) { indice = indicebis = index; }

void clagripage::settaillemmpix(short mm, short px) {
  casepix = px;
  casemm = mm;
  // Integer arithmetic rounds down: 40 pixels give 22, and 15 give 8.
  chiffrepix = static_cast<short>(px * 55 / 100);
  // Mode 9 is read at this moment, and setmodaffi does not repeat the call, so the size must be
  // set again after entering or leaving mode 9.
  settaillepix(px, modaffi == 9);
}

void clagripage::setmodaffi(short mode) {
  modaffi = mode;
  if (mode == 6) calposipusertri();
  if (mode == 8) calposipuserond();
}

void clagripage::setlocagrille(cladevout *device) {
  if (!device) return;
  device->setlocal(posgri.x, posgri.y);
  if (!pagecentrale) return;
  bool gauche = griproche(posgri.x, -75.0f), droite = griproche(posgri.x, 75.0f);
  // Takes precedence over the left and right placing: with doublacinq, both sides use setlocamid.
  if (doublacinq) {
    if (gauche || droite) device->setlocamid();
  } else if (gauche) {
    device->setlocagauche();
  } else if (droite) {
    device->setlocadroite();
  }
}

void clagripage::setlocagrisol(cladevout *device) {
  if (device) device->setlocal(possol.x, possol.y);
}

void clagripage::setlocagrilib(cladevout *device) {
  if (device) device->setlocal(poslib.x, poslib.y);
}

void clagripage::setlocagrideux(short solution, cladevout *device) {
  // The solution position needs both flags down; otherwise the solution is drawn at the grid's own
  // position.
  if (solution && !gosolumap && !journasolout)
    setlocagrisol(device);
  else
    setlocagrille(device);
}

void clagripage::cadreblocsel(cladevout *device) {
  if (!device) return;
  kyrect r;
  posicadremax(&r);
  blokadre.setxa(verscourt(device->apixtommx(bornecourt(r.left))));
  blokadre.setxb(verscourt(device->apixtommx(bornecourt(r.right))));
  // Pixel rows grow downward and page millimetres upward, so the bottom edge supplies ya and the
  // top edge yb.
  blokadre.setya(verscourt(device->apixtommy(bornecourt(r.bottom))));
  blokadre.setyb(verscourt(device->apixtommy(bornecourt(r.top))));
}

void clagripage::metgrillenhexa() {
  gstring cle;
  cle.set(nomgri.adr(), ",");
  // Rebuilding is skipped when the key matches the last grid built; level, angle and size are
  // still applied below because they can change without the name.
  if (!grilledeja.uqual(cle.adr())) {
    grilledeja.set(cle.adr());
    setfromgrivecdef(&liitems);
    chargelistablo(&liitems);
  }
  fixenivoulu(pourcentpage);
  // The page's own setangle would return at once, since anglepage already holds this value.
  clagrikybe::setangle(anglepage);
  settaillepix(casepix, modaffi == 9);
}

void clagripage::setgrillactu(short index) {
  grillactu = index;
  ptgriactu = this;
}

void clagripage::copygfrom(clagripage *other) {
  // Copying a page onto itself must stop here, because clear() would destroy the source.
  if (!other || other == this) return;
  clear();
  // Device and positions are not copied, and indice stays at the 0 set by clear(). The definition
  // items are copied, so metgrillenhexa can build the model later.
  setnom(other->nomgri.adr());
  textea.set(other->textea.adr());
  texteb.set(other->texteb.adr());
  parab.mergekeep(other->parab);
  paraa.mergekeep(other->paraa);
  liitems.mergekeep(other->liitems);
  casemm = other->casemm;
  casepix = other->casepix;
  chiffrepix = other->chiffrepix;
  setangle(other->anglepage);
  pourcentpage = other->pourcentpage;
  modaffi = other->modaffi;
}

void clagripage::movegrille(short x, short y) {
  const cladevout *d = pdevactu;
  if (!d) return;
  // Offsets are taken in 32 bits and then clamped. With the origin at y 300, pixel row 100 lies
  // 200 above it.
  setposmm(d->apixtommx(bornecourt(int32_t(x) - d->origpage.x)),
           d->apixtommy(bornecourt(int32_t(d->origpage.y) - y)));
}

void clagripage::setangle(short a) {
  if (a == anglepage) return;
  anglepage = a;
  clagrikybe::setangle(a);
}

void clagripage::setallpos(float xg, float yg, float xs, float ys, float xl, float yl) {
  posgri = {xg, yg};
  possol = {xs, ys};
  poslib = {xl, yl};
}

void clagripage::setallpos(char *text) {
  if (!text) return;
  float v[6];
  // The loop fixes the reading order, which function arguments would not guarantee. It matches the
  // order written by getallpos: grid, solution, lib.
  for (float &f : v) f = depilefloat(text);
  setallpos(v[0], v[1], v[2], v[3], v[4], v[5]);
}

char *clagripage::getallpos() const {
  gstring t;
  const kyposmm *pos[] = {&posgri, &possol, &poslib};
  for (const kyposmm *p : pos) {
    t.cat(vflo(p->x), ",");
    t.cat(vflo(p->y), ",");
  }
  // The local t ends with this call, so its text is duplicated for the caller.
  return t.gdup();
}

void clagripage::settaillemilli(short, short mm) {
  // Without a device the pixel size becomes 0, and so does the digit height.
  short px = devout ? devout->ammxtopix(mm) : 0;
  settaillemmpix(mm, px);
  casemilli = mm;
  casemillipix = px;
}

short clagripage::diffichange(short how) {
  short k = 0;
  while (k < nbpourcentages && pourcentages[k] != pourcentpage) k++;
  short p = pourcentpage;
  // A percentage missing from the table is not stepped. From 100, '+' gives 120; from 120 it
  // stays, as does '-' from 75.
  if (k < nbpourcentages) {
    if (how == '+' && k + 1 < nbpourcentages) p = pourcentages[k + 1];
    if (how == '-' && k > 0) p = pourcentages[k - 1];
  }
  pourcentpage = fixenivoulu(p);
  fautappliquerniveau();
  return pourcentpage;
}

short clagripage::fixedifficulte(short p) {
  pourcentpage = p;
  // A step of 0 matches neither sign, so p goes through fixenivoulu unchanged and the returned
  // level is stored.
  return diffichange(0);
}

void clagripage::veclitogrille() {
  liitems.clear();
  liitems.mergekeep(lidefinition);
}

void clagripage::tdire() {
  gstring alias;
  parab.getparam(alias, "alias");
}

void clagripage::diretapoint(const lichaky &points) {
  gstring t;
  for (short n = 1; n <= points.effectif(); n++) {
    short x = 0, y = 0;
    giveposipoint(points.adr(n), &x, &y);
    t.setxdiese("//#:  x=#, y=#", n, x);
    t.replaceone("#", vi(y));
  }
}

void clagripage::signalebouton(short what) const { signalebouton(what, ""); }

void clagripage::signalebouton(short what, const char *) const {
  gstring t;
  t.set(what == 1 ? "DEBUT" : what == 2 ? "FIN" : "");
}

void relaisfixegractu(short n) {
  // An index outside the table is ignored and the current page stays as it was.
  if (n >= 0 && n < nbgrilleram) grilleram[n].setgrillactu(n);
}

void hexaminimal(short n) {
  if (n >= 0 && n < nbgrilleram) grilleram[n].generhexajeu(1);
}

void bondevactu() {
  pdevactu = &fenecrout;
  fenecrout.zoom = 1.0f;
  fondessin = 0xFFFF00;
}

void settailleprin(short px) {
  // Must precede settaillegrille, which copies printaillepix into casemillipix.
  printaillepix = px;
  settaillegrille(0, px);
  posiregok = false;
}

void settaillegrille(short page, short px) {
  if (page < 0 || page >= nbgrilleram) return;
  clagripage &p = grilleram[page];
  p.settaillemmpix(0, px);
  p.casemilli = 0;
  p.casemillipix = printaillepix;
}

gstring zotemp;

void depilexya(short *x, short *y, short *a, short divisor, char *text) {
  if (!text) return;
  int32_t d = divisor >= 2 ? divisor : 1;
  zotemp.depilefrom(text);
  // Reading consumes text from left to right, even when x or y is null. "xya,100,200,30" with
  // divisor 10 gives x 10, y 20 and a 30, since a is not divided.
  int32_t vx = depilint(text) / d, vy = depilint(text) / d;
  int32_t va = strugal(zotemp.adr(), "xya") ? depilint(text) : 0;
  if (x) *x = bornecourt(vx);
  if (y) *y = bornecourt(vy);
  if (a) *a = bornecourt(va);
}

void branchepages() {
  // ptgriactu is read at each call, so the hooks follow a page change without being set again.
  kypage.setcaseval = [](short c, short v) { ptgriactu->setcaseval(c, v); };
  kypage.cestfini = [] { return ptgriactu->cestfini(); };
  kypage.modaffi = [] { return ptgriactu->modaffi; };
  kypage.casestvide = [](short page, short c) {
    // The range test comes first, so a bad page number gives false and never reaches the table.
    return page >= 0 && page < nbgrilleram && grilleram[page].casestvide(c);
  };
  kypage.possitabladr = [](short page, short c) {
    return page >= 0 && page < nbgrilleram ? grilleram[page].possitabladr(c) : nullptr;
  };
}
