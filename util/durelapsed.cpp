/*
 * Measures running time as totals of seconds and tenths plus the interval since debut while the
 * clock runs. The getters add that interval on the fly without storing it; suspendre folds it into
 * both totals, and demarrer goes through suspendre when already running. The split fields are
 * refreshed only by durecoulesec, which affiduresec calls before writing its text. All clocks
 * share one replaceable tick source.
 */
#include "durelapsed.h"

#include "gstring.h"
#include "hvnombre.h"
#include "hvos.h"

#include <cstdint>

namespace {

sourcetick tickactuel = hvostick;

uint32_t maintenant() { return tickactuel(); }

// Sums that saturate instead of overflowing: seconds may come from outside
// (the settings file) and a clock may run for years.
int32_t somme(int32_t a, int64_t b) {
  int64_t s = static_cast<int64_t>(a) + b;
  if (s > INT32_MAX) return INT32_MAX;
  if (s < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(s);
}

int16_t court(int32_t v) {
  if (v > INT16_MAX) return INT16_MAX;
  if (v < INT16_MIN) return INT16_MIN;
  return static_cast<int16_t>(v);
}

}  // namespace

void setsourcetick(sourcetick source) { tickactuel = source ? source : hvostick; }

durelapsed::durelapsed() { clear(); }

durelapsed::~durelapsed() { clear(); }

void durelapsed::clear() {
  debut = maintenant();
  marche = false;
  secondes = 0;
  dixiemes = 0;
  heures = minutes = secs = jours = 0;
  modeheures = true;
  sanssec = false;
}

// Unsigned subtraction survives the wrap: a start at 4294967290 and a tick of 10 give 16 ms.
uint32_t durelapsed::ecoule() const { return static_cast<uint32_t>(maintenant() - debut); }

void durelapsed::demarrer() {
  if (marche) suspendre();
  debut = maintenant();
  marche = true;
}

void durelapsed::suspendre() {
  if (!marche) return;
  uint32_t ms = ecoule();
  // Both totals come from the same ms: 1950 ms adds 19 tenths and 1 second, and the rest is
  // dropped.
  dixiemes = somme(dixiemes, ms / 100);
  secondes = somme(secondes, ms / 1000);
  marche = false;
}

void durelapsed::ajoutsec(int32_t n) { secondes = somme(secondes, n); }

int32_t durelapsed::getsec() const { return marche ? somme(secondes, ecoule() / 1000) : secondes; }

int32_t durelapsed::getdix() const { return marche ? somme(dixiemes, ecoule() / 100) : dixiemes; }

// Widened before negation, because the negative of INT32_MIN does not fit 32 bits.
void durelapsed::retiredix(int32_t n) { dixiemes = somme(dixiemes, -static_cast<int64_t>(n)); }

bool durelapsed::yatildixsup(int32_t n) {
  if (getdix() < n) return false;
  if (marche) {
    debut = maintenant();
    dixiemes = 0;
  }
  return true;
}

void durelapsed::durecoulesec() {
  int32_t t = getsec();
  // 3725 seconds give s 5, m 62, mn 2 and h 1.
  int32_t s = t % 60;
  int32_t m = (t - s) / 60;
  int32_t mn = m % 60;
  int32_t h = (m - mn) / 60;
  secs = court(s);
  minutes = court(mn);
  if (modeheures) {
    heures = court(h);
    jours = 0;
  } else {
    heures = court(h % 24);
    jours = court((h - h % 24) / 24);
  }
}

void durelapsed::affiduresec(gstring &out) {
  durecoulesec();
  bool avecjours = !modeheures && jours > 0;
  bool avecheures = avecjours || heures > 0;
  bool avecminutes = heures > 0 || minutes > 0;
  bool avecsecondes = heures <= 0;
  out.clear();
  if (avecjours) out.cat(vi(jours), "j");
  if (avecheures) out.cat(out.isempty() ? "" : " ", vi(heures), "h");
  if (avecminutes) out.cat(out.isempty() ? "" : " ", vi(minutes, 2), "mn");
  if (avecsecondes && !sanssec) out.cat(out.isempty() ? "" : " ", vi(secs, 2), "s");
  // Drops the padding zero of the first unit, so "09s" becomes "9s" and "00s" becomes "0s". The
  // source lies inside out itself, which works because set copies before it releases the old text.
  if (out.cara(1) == '0') out.set(out.adr() + 1);
}
