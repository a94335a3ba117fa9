/*
 * Stores and seeks names through one upper-casing key, so both sides always agree; a null name
 * shares the key of an empty one.
 */
#include "grikybe_index.h"

kyindexnoms::kyindexnoms(const lichaky &list) {
  short n = 0;
  // Numbering stops at 32767, the largest position a short can hold.
  for (const lichaky::lxnoeud *p = list.head; p && n < 32767; p = p->next) {
    n++;
    positions.emplace(cle(p->text), n);  // keeps the first position
  }
}

std::string kyindexnoms::cle(const char *name) {
  std::string k(name ? name : "");
  for (char &c : k)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return k;
}

short kyindexnoms::numero(const char *name) const {
  auto it = positions.find(cle(name));
  return it == positions.end() ? 0 : it->second;
}

void kyindexnoms::ajoute(const char *name, short n) { positions.emplace(cle(name), n); }
