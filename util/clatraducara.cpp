/*
 * Replaces the bytes of a text in place through a 256-entry lookup table. Entries are overwritten
 * by settable and pokechar and accumulate over successive calls until clear; translat then walks a
 * text once up to its terminator. The two free functions at the end each keep one table, filled on
 * the first call and reused afterwards.
 */
#include "clatraducara.h"

#include "gstring.h"

#include <cstring>

namespace {

int16_t longueur16(size_t n) { return static_cast<int16_t>(n > 32767 ? 32767 : n); }

}  // namespace

clatraducara::clatraducara() { clear(); }

clatraducara::~clatraducara() { scratch(); }

void clatraducara::clear() {
  for (int b = 0; b < 256; ++b) table[b] = static_cast<unsigned char>(b);
}

void clatraducara::scratch() { clear(); }

void clatraducara::settable(const char *from, const char *to) {
  if (!from || !to) return;
  size_t n = std::strlen(from);
  if (n == 0 || std::strlen(to) != n) return;
  // Entries are written and never read here, so "ab" to "ba" is a true swap. When a byte is
  // repeated in from, its last position wins.
  for (size_t i = 0; i < n; ++i)
    table[static_cast<unsigned char>(from[i])] = static_cast<unsigned char>(to[i]);
}

void clatraducara::pokechar(unsigned char b, unsigned char v) { table[b] = v; }

int16_t clatraducara::translat(char *text) const {
  if (!text) return 0;
  size_t n = 0;
  for (; text[n]; ++n) text[n] = static_cast<char>(table[static_cast<unsigned char>(text[n])]);
  return longueur16(n);
}

// The pairs stay in the table after the call and affect later translations.
int16_t clatraducara::translat(char *text, const char *from, const char *to) {
  settable(from, to);
  return translat(text);
}

bool clatraducara::isinversable() const {
  bool vu[256] = {false};
  for (int b = 0; b < 256; ++b) {
    // 256 entries without a repeat must cover all 256 values, so finding no duplicate is enough.
    if (vu[table[b]]) return false;
    vu[table[b]] = true;
  }
  return true;
}

void clatraducara::givetrachaines(gstring &from, gstring &to) const {
  char de[257], vers[257];
  size_t n = 0;
  for (int b = 32; b < 256; ++b) {
    unsigned char e = table[b];
    // Skipping entries below 32 also keeps a 0 out of vers, which would end it early and make the
    // lengths differ.
    if (e < 32 || e == b) continue;
    de[n] = static_cast<char>(b);
    vers[n] = static_cast<char>(e);
    ++n;
  }
  de[n] = 0;
  vers[n] = 0;
  from.set(de);
  to.set(vers);
}

int16_t killmajaccents(char *text) {
  static clatraducara table;
  static bool pret = false;
  if (!pret) {
    table.settable("\xC1\xC0\xC4\xC2\xC9\xCA\xC8\xCB\xCE\xCF\xD4\xD6\xDB\xDC", "AAAAEEEEIIOOUU");
    pret = true;
  }
  return table.translat(text);
}

int16_t killminaccents(char *text) {
  static clatraducara table;
  static bool pret = false;
  if (!pret) {
    table.settable("\xE1\xE0\xE2\xE4\xE9\xE8\xEA\xEB\xED\xEE\xEF\xF3\xF4\xF6\xFA\xF9\xFB\xFC\xF1",
                   "aaaaeeeeiiiooouuuun");
    pret = true;
  }
  return table.translat(text);
}
