// Trace hooks. The library's code calls these where it would write a trace of
// its work; tracing is switched off, so every entry point does nothing and the
// system writes no log. The entry points stay so that the calls keep their
// place. Two members do work: direcran writes a line on the standard output,
// and traitefntex rewrites a call description.
#ifndef HVTRACE_H
#define HVTRACE_H

#include <cstdint>

#include "lichaky.h"

// One trace line.
void dhire(int32_t n, const char *a);
void dhire(int32_t n, const char *a, const char *b);
void dhire(int32_t n, const char *a, const char *b, const char *c, const char *d, const char *e);
void dhire(const char *a, const char *b);
void dhire(const char *a, const char *b, const char *c, const char *d, const char *e);
void dhire(const char *a);

// Suspending and resuming the trace.
void bloquedire();
void bloquedire(const char *why);
void laissedire();
void bloquedhire();
void laissedhire();

// Indentation of trace lines (none is kept: the margin reads as 0).
void dhiresetmarge(int16_t marge);
int16_t dhiregetmarge();

// A line traced when its level is enabled.
void cestadire(int16_t niveau, int16_t genre, const char *a, const char *b = nullptr,
               const char *c = nullptr, const char *d = nullptr);

// Tables.
void tratables(int32_t n, const char *a, const char *b = nullptr);
void tratables(const char *a, const char *b = nullptr, const char *c = nullptr);
void traceshortab(const char *titre, const int16_t *tab, int16_t first, int16_t last,
                  const char *t = nullptr);

// A date written yyyy-mm-dd; returns t.
const char *diredate(const char *t, int16_t an, int16_t mois, int16_t jour);
// A line of one repeated character.
void diretrait(int16_t longueur, char c);
// Each field of a comma list.
void direliste(const char *titre, const char *liste);
// A number between two texts; returns a.
const char *dirint(const char *a, int32_t n, const char *b);

// The trace collection.
void remplitracesraz();
void remplitracesdire();

// Writes t and a line end on the standard output (which a windowed program
// does not show); returns n.
int32_t direcran(int32_t n, const char *t);

// Rewrites a call description for the trace. A text that begins (after its
// leading spaces, ignoring case) with "FNTEX(" is read item by item, each
// followed by an optional ',': xvg appends ",", a text in double quotes
// appends that text, vi( up to the next ")" appends nothing, ")" ends with
// true, anything else ends with false (out keeps what was appended). Any
// other text is copied to out unchanged, with true.
bool traitefntex(gstring *out, const char *text);

// The trace switchboard: would collect trace lines in a list and write them
// to a file. Tracing is off, so no instance is built and nothing it offers
// does anything.
class traclasse {
 public:
  lichaky lignes;  // the collected lines

  traclasse(int16_t maxlignes, int16_t niveau);
  ~traclasse();
  traclasse(const traclasse &) = delete;
  traclasse &operator=(const traclasse &) = delete;

  void setfichier(const char *nom);
  void limite(int16_t maxlignes);
  void bloquecrire();
  void laissecrire();
  void tradhire(const char *a);
  void tradhire(int32_t n, const char *a);
  void tradhire(const char *a, const char *b);
  void direlicha(const char *titre, const lichaky *l);
  void zoninfo(const char *t);
  void ecrilithrace();
};

#endif
