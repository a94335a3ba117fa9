// A byte translation table: 256 entries, entry b is the byte that replaces b.
// It starts as the identity; pairs of equal-length texts name the bytes to
// change. Bytes are always taken as unsigned values 0 to 255.
#ifndef CLATRADUCARA_H
#define CLATRADUCARA_H

#include <cstdint>

class gstring;

class clatraducara {
 public:
  clatraducara();
  ~clatraducara();
  clatraducara(const clatraducara &) = default;
  clatraducara &operator=(const clatraducara &) = default;

  // Back to the identity.
  void clear();
  void scratch();

  // For each position i of from, in order, the entry of from[i] becomes
  // to[i]; nothing when from is empty or the lengths differ.
  void settable(const char *from, const char *to);
  void pokechar(unsigned char b, unsigned char v);

  // Replaces every byte of text in place by its entry; returns the length
  // (at most 32767).
  int16_t translat(char *text) const;
  int16_t translat(char *text, const char *from, const char *to);

  // True when every byte value occurs exactly once among the entries.
  bool isinversable() const;

  // The printable part of the table (bytes 32 to 255 whose entry is at least
  // 32 and differs) as a pair of texts that settable accepts.
  void givetrachaines(gstring &from, gstring &to) const;

  unsigned char entree(unsigned char b) const { return table[b]; }

 private:
  unsigned char table[256];
};

// Accent removal in place (Windows-1252); both return the length.
int16_t killmajaccents(char *text);
int16_t killminaccents(char *text);

#endif
