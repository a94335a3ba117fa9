// Walking the comma lists of lattice names that the topology builds: every
// name followed by ",", an empty field standing for the empty name.
#ifndef KYCHAMPS_H
#define KYCHAMPS_H

#include <string>

#include "gstring.h"
#include "lichaky.h"

// Calls fn with each field of a comma list, in order; empty fields between
// commas count, a final comma adds none, the empty text has no field.
template <typename F>
void parchamp(const char *liste, F fn) {
  std::string champ;
  const char *a = liste ? liste : "";
  if (!*a) return;
  for (;;) {
    const char *b = a;
    while (*b && *b != ',') b++;
    if (!*b && b == a) break;  // after a final comma
    champ.assign(a, b);
    fn(champ.c_str());
    if (!*b) break;
    a = b + 1;
  }
}

// Calls fn with the text of each item of a list, first to last, walking the
// chain once; fn must leave that list unchanged.
template <typename F>
void parnoms(const lichaky *l, F fn) {
  for (const lichaky::lxnoeud *n = l->head; n; n = n->next) fn(static_cast<const char *>(n->text));
}

// The canonical expanded name of the object named entry relative to the
// point p (a hexagon's "X" in front of p is dropped); edge names for seg.
void topocanon(gstring *out, const char *p, const char *entry, bool seg = false);
// The same name (not an edge's) into a plain text.
void topocanontexte(std::string *out, const char *p, const char *entry);

#endif
