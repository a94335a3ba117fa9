// The candidate masks of a group of up to six cells and the subset sieve:
// when b digits can only stand in the same b positions, those positions can
// hold nothing else. And the first step of filling a grid: one complete
// hexagon given the six digits in random order.
#include "grisieve.h"

#include <algorithm>

#include "grikybe.h"
#include "hvtexte.h"
#include "kymasques.h"

namespace {

// The mask of digit v; 0 outside 1 to 6.
short bitchiffre(short v) { return (v >= 1 && v <= 6) ? possunevaleur(v) : 0; }

}  // namespace

void kycavaleurs::clear() {
  for (short p = 0; p < 6; p++) {
    vapossenca[p] = 0;
    nucase[p] = 0;
  }
  canombre = 6;
  combicase = combival = 0;
}

short kycavaleurs::enusage() const { return std::clamp<short>(canombre, 0, 6); }

void kycavaleurs::setnucase(short p, short cell) {
  if (p >= 0 && p < 6) nucase[p] = cell;
}

void kycavaleurs::setvapossenca(short p, short m) {
  if (p >= 0 && p < 6) vapossenca[p] = static_cast<uint8_t>(m & 0xff);
}

short kycavaleurs::givevapossenca(short p) const { return (p >= 0 && p < 6) ? vapossenca[p] : 0; }

short kycavaleurs::givecaposspourva(short v) const {
  short b = bitchiffre(v), positions = 0;
  for (short p = 0; p < enusage(); p++)
    if (vapossenca[p] & b) positions = static_cast<short>(positions | (1 << p));
  return positions;
}

short kycavaleurs::statuval(short v) const {
  return std::min<short>(nombrevaldansposs(givecaposspourva(v)), 2);
}

short kycavaleurs::nbvapossentout() const {
  short m = 0;
  for (short p = 0; p < enusage(); p++) m = static_cast<short>(m | vapossenca[p]);
  return nombrevaldansposs(m);
}

short kycavaleurs::nbvaposseloncombica() const {
  short m = 0;
  for (short p = 0; p < 6; p++)
    if (combicase & (1 << p)) m = static_cast<short>(m | vapossenca[p]);
  return nombrevaldansposs(m);
}

short kycavaleurs::quicaposseloncombiva() const {
  short positions = 0;
  for (short p = 0; p < 6; p++)
    if (vapossenca[p] & combival) positions = static_cast<short>(positions | (1 << p));
  return positions;
}

bool kycavaleurs::criblequatre(short digits) {
  for (short v = 1; v <= 6; v++)
    if ((digits & bitchiffre(v)) && statuval(v) != 2) return false;
  short positions = quicaposseloncombiva();
  if (nombrevaldansposs(positions) != nombrevaldansposs(digits)) return false;
  bool change = false;
  for (short p = 0; p < enusage(); p++) {
    if (!(positions & (1 << p)) || !(vapossenca[p] & ~digits & 63)) continue;
    vapossenca[p] = static_cast<uint8_t>(vapossenca[p] & digits);
    change = true;
  }
  return change;
}

void clagrikybe::remplirunpremier() {
  fautunetabledescases();
  fautunetablecasesdeshexas();
  if (nbhexcompletes < 1) return;
  short chiffres[6];
  shortruc.setontab(6, chiffres);
  shortruc.croissant(1);
  shortruc.melanger();
  const structhexa *h = lehexa(static_cast<short>(hvrandom(1, int32_t{nbhexcompletes} + 1)));
  for (short p = 0; h && p < 6; p++)
    if (h->cases[p] > 0) setcaseval(h->cases[p], chiffres[p]);
  shortruc.setontab(0, nullptr);
}
