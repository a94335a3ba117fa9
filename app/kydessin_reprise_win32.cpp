// The foreground layer drawn again only where the grid changed since the
// last paint. A click changes one cell and moves the highlighted hexagons;
// the rest of the layer is kept from the last paint, whose pixels are those a
// whole drawing would give again. Whatever else the drawing reads (the
// display options, the colours, the cell size, the grid's place, the
// arrows) is summed up in a key, and any change of it draws the whole layer.
#include <cstdint>
#include <cstring>
#include <vector>

#include "devout.h"
#include "kycatalogue.h"
#include "kycouleurs.h"
#include "kydessin.h"
#include "kyetat.h"
#include "kyforme.h"
#include "kyjeu.h"
#include "kypage.h"
#include "kyreglages.h"

const RECT *avantzone = nullptr;

namespace {

struct etatavant {
  bool connu = false;
  uint64_t clef = 0;
  std::vector<uint32_t> cases;  // per cell: value, given or not, marks
  short hexas[3] = {0, 0, 0};
};
etatavant dernier;

uint32_t bits(float f) {
  uint32_t b = 0;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

uint64_t clefavant(const clagripage *p, const cladevout *d) {
  uint64_t h = clefdepart;
  const int64_t nombres[] = {reinterpret_cast<intptr_t>(p),
                             p->nbcases,
                             p->nbhexas,
                             p->nbhexcompletes,
                             p->casepix,
                             p->chiffrepix,
                             p->taillepix,
                             p->casemillipix,
                             p->anglepage,
                             p->modaffi,
                             p->lettres,
                             p->symboles,
                             p->traitmm,
                             bits(p->posgri.x),
                             bits(p->posgri.y),
                             pagecentrale,
                             doublacinq,
                             d->origloca.x,
                             d->origloca.y,
                             d->origpage.x,
                             d->origpage.y,
                             bits(d->zoom),
                             d->ammxtopix(1000.0f),
                             d->ammytopix(1000.0f),
                             fenfondwid,
                             fenfondhgt,
                             mode,
                             mainone,
                             contraffi,
                             grivide,
                             afficalipos,
                             afficalisys,
                             afficavecto,
                             avecpoint,
                             contourseul,
                             sortimprim,
                             sortiebmp,
                             travasimu,
                             taillechoisie,
                             grischiffrefixe,
                             grischiffrejoue,
                             griscontour,
                             grisfondcase,
                             grisvingt,
                             topcouleurs,
                             flechokdroite,
                             flechokgauche,
                             flechokhaut,
                             flechokbas,
                             reinterpret_cast<intptr_t>(ptgriactu)};
  for (int64_t v : nombres) h = melangeclef(h, static_cast<uint64_t>(v));
  const hvpoint *fleches[] = {grifledroite, griflegauche, griflehaut, griflebas};
  for (const hvpoint *f : fleches)
    for (int i = 0; i < 4; ++i) h = melangeclef(melangeclef(h, f[i].x), f[i].y);
  return h;
}

uint32_t etatcase(const clagripage *p, short n) {
  uint32_t v = static_cast<uint16_t>(p->getcaseval(n));
  return v | (p->casestfixe(n) ? 1u << 16 : 0u) |
         (static_cast<uint32_t>(p->getpossuser(n) & 0x3F) << 17);
}

// Only the plain game display: the constraint links, the symbols and the
// debugging displays draw beyond a cell's box.
bool reprisepossible(const clagripage *p) {
  return mode == 4 && mainone && !contraffi && !p->symboles && !avecpoint && !afficalipos &&
         !afficalisys && !afficavecto && !contourseul && !sortimprim && !sortiebmp &&
         p->testaffi(6);
}

void ajoute(RECT &zone, const RECT &r) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  if (zone.right <= zone.left || zone.bottom <= zone.top)
    zone = r;
  else
    UnionRect(&zone, &zone, &r);
}

}  // namespace

RECT boitecase(const clagripage *page, const cladevout *device, short n) {
  int x = device->origloca.x + page->getcacentrix(n);
  int y = device->origloca.y - page->getcacentry(n);
  // The digit and the marks lie within the cell, less than a cell's size
  // from its centre.
  int d = page->casepix + 2;
  return RECT{x - d, y - d, x + d + 1, y + d + 1};
}

bool avantpartiel(clagripage *page, cladevout *device, RECT *zone) {
  *zone = RECT{0, 0, 0, 0};
  if (!dernier.connu || !reprisepossible(page) ||
      static_cast<short>(dernier.cases.size()) != page->nbcases ||
      dernier.clef != clefavant(page, device))
    return false;
  for (short n = 1; n <= page->nbcases; ++n)
    if (dernier.cases[static_cast<size_t>(n - 1)] != etatcase(page, n))
      ajoute(*zone, boitecase(page, device, n));
  const short maintenant[3] = {hexantepen, hexavantder, hexadernier};
  for (int k = 0; k < 3; ++k) {
    if (maintenant[k] == dernier.hexas[k]) continue;
    ajoute(*zone, boitehexagone(dernier.hexas[k]));
    ajoute(*zone, boitehexagone(maintenant[k]));
  }
  RECT couche = {0, 0, fenfondwid, fenfondhgt};
  IntersectRect(zone, zone, &couche);
  // Past half the layer a whole drawing costs hardly more.
  long aire = static_cast<long>(zone->right - zone->left) * (zone->bottom - zone->top);
  return aire * 2 <= static_cast<long>(fenfondwid) * fenfondhgt;
}

void avantnote(clagripage *page, cladevout *device) {
  dernier.connu = reprisepossible(page);
  dernier.clef = clefavant(page, device);
  dernier.cases.resize(static_cast<size_t>(page->nbcases > 0 ? page->nbcases : 0));
  for (short n = 1; n <= page->nbcases; ++n)
    dernier.cases[static_cast<size_t>(n - 1)] = etatcase(page, n);
  dernier.hexas[0] = hexantepen;
  dernier.hexas[1] = hexavantder;
  dernier.hexas[2] = hexadernier;
}

void avantoublie() { dernier.connu = false; }

bool dansavantzone(const RECT &r) {
  if (!avantzone) return true;
  RECT i;
  return IntersectRect(&i, &r, avantzone) != 0;
}
