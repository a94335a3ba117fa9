// A field of 1 to 1000 bits numbered from a base (normally 1), held either in
// a byte buffer of the caller's or in a 32-bit store of its own. Every
// operation comes in two forms: one taking the caller's buffer as its last
// argument, one without it working on the inner store (which holds 32 bits).
//
// With base 1, bit b lives in byte (b - 1) / 8 at mask 1 << ((b - 1) % 8);
// with base 0, bit b is placed as bit b + 1 would be with base 1. A caller's
// buffer holds (bit count + 7) / 8 bytes. Byte 0 of the inner store is its
// least significant byte. Bits outside base..last (and, in the inner store,
// beyond its 32 bits) are never read or written: they count as clear.
#ifndef FLAGFIELD_H
#define FLAGFIELD_H

#include <cstdint>

class flagfield {
 public:
  int16_t nbbits;   // number of bits, 1 to 1000
  int16_t base;     // number of the first bit
  int16_t dernier;  // number of the last bit: base + nbbits - 1
  int16_t octet;    // working field: byte of the bit last looked up
  int16_t masque;   // working field: that bit's mask in its byte
  int16_t inverse;  // working field: 255 - masque
  uint32_t stock;   // the inner store

  explicit flagfield(int16_t n);  // n clamped to 1..1000; base 1; store 0
  ~flagfield();

  // Base 1 when b is above 0, else b.
  void setbase(int16_t b);
  // Sets octet, masque and inverse for bit b.
  void pomasque(int16_t b);

  void seton(int16_t b);
  void seton(int16_t b, void *buf);
  void setoff(int16_t b);
  void setoff(int16_t b, void *buf);
  bool val(int16_t b);
  bool val(int16_t b, const void *buf);
  // The (nbbits + 7) / 8 bytes of the field set to 0, respectively 255.
  void clear();
  void clear(void *buf);
  void setall();
  void setall(void *buf);
  // Number of set bits from base to last.
  int16_t combien();
  int16_t combien(const void *buf);
  // A new heap text of the set bits' numbers joined by "-" (3-5-12); the
  // empty text when none is set.
  char *xliste();
  char *xliste(const void *buf);
  // The inner store with the bits above the field cleared.
  uint32_t valong();

 private:
  int32_t octets() const;  // bytes of the field
  bool place(int16_t b, int32_t taille);
  void ecrire(int16_t b, unsigned char *buf, int32_t taille, bool on);
  bool lire(int16_t b, const unsigned char *buf, int32_t taille);
  int16_t compter(const unsigned char *buf, int32_t taille);
  char *lister(const unsigned char *buf, int32_t taille);
  unsigned char *interne();  // the inner store's bytes, least significant first
};

#endif
