/*
 * Sets, clears, tests, counts and lists numbered bits in a run of bytes. The public calls come in
 * two forms that differ in the bytes and the size they hand to the same private helpers. Access to
 * a single bit goes through place, which checks the number and leaves octet, masque and inverse
 * describing the bit. Even a test therefore changes the object, so one flagfield must not be used
 * by two threads at once.
 */
#include "flagfield.h"

#include "hvheap.h"
#include "hvnombre.h"

#include <cstring>
#include <string>

namespace {

const int32_t taillestock = 4;  // bytes of the inner store

}  // namespace

flagfield::flagfield(int16_t n)
    : nbbits(static_cast<int16_t>(bndslim(n, 1, 1000))),
      base(1),
      dernier(nbbits),
      octet(0),
      masque(1),
      inverse(254),
      stock(0) {}

flagfield::~flagfield() {
  nbbits = 0;
  stock = 0;
}

void flagfield::setbase(int16_t b) {
  // Changing the base renumbers the bits without moving them: after setbase(0), the former bit 1
  // answers to 0.
  base = b > 0 ? 1 : b;
  dernier = static_cast<int16_t>(base + nbbits - 1);
}

void flagfield::pomasque(int16_t b) {
  // Bit number base is the mask 1 of byte 0.
  int32_t k = static_cast<int32_t>(b) - base;
  if (k < 0) k = 0;
  // With base 1, bit 11 gives k 10, so octet 1, masque 4 and inverse 251.
  octet = static_cast<int16_t>(k / 8);
  masque = static_cast<int16_t>(1 << (k % 8));
  inverse = static_cast<int16_t>(255 - masque);
}

int32_t flagfield::octets() const { return (static_cast<int32_t>(nbbits) + 7) / 8; }

// True when bit b belongs to the field and to the taille bytes at hand; the
// working fields then describe it.
bool flagfield::place(int16_t b, int32_t taille) {
  // The range test must come before pomasque, which would turn a number below base into the first
  // bit.
  if (b < base || b > dernier) return false;
  pomasque(b);
  // For the inner store with base 1, bit 33 falls in byte 4 and is refused, even if the field is
  // longer than 32 bits.
  return octet < taille;
}

void flagfield::ecrire(int16_t b, unsigned char *buf, int32_t taille, bool on) {
  if (!buf || !place(b, taille)) return;
  if (on) {
    buf[octet] = static_cast<unsigned char>(buf[octet] | masque);
  } else {
    buf[octet] = static_cast<unsigned char>(buf[octet] & inverse);
  }
}

bool flagfield::lire(int16_t b, const unsigned char *buf, int32_t taille) {
  // The order matters: place fills octet and masque, which the last test then reads.
  return buf && place(b, taille) && (buf[octet] & masque) != 0;
}

int16_t flagfield::compter(const unsigned char *buf, int32_t taille) {
  int16_t n = 0;
  for (int32_t b = base; b <= dernier; ++b) {
    if (lire(static_cast<int16_t>(b), buf, taille)) ++n;
  }
  return n;
}

char *flagfield::lister(const unsigned char *buf, int32_t taille) {
  std::string s;
  for (int32_t b = base; b <= dernier; ++b) {
    if (!lire(static_cast<int16_t>(b), buf, taille)) continue;
    if (!s.empty()) s += '-';
    s += vi(b);
  }
  // The local string dies on return, so the caller receives a heap copy and has to release it.
  return heapnew(s.c_str());
}

// Both systems this runs on store integers least significant byte first, so
// the store's bytes are the field's bytes 0 to 3.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "little-endian store");

unsigned char *flagfield::interne() { return reinterpret_cast<unsigned char *>(&stock); }

void flagfield::seton(int16_t b, void *buf) {
  ecrire(b, static_cast<unsigned char *>(buf), octets(), true);
}

void flagfield::setoff(int16_t b, void *buf) {
  ecrire(b, static_cast<unsigned char *>(buf), octets(), false);
}

bool flagfield::val(int16_t b, const void *buf) {
  return lire(b, static_cast<const unsigned char *>(buf), octets());
}

void flagfield::clear(void *buf) {
  if (buf) std::memset(buf, 0, static_cast<size_t>(octets()));
}

void flagfield::setall(void *buf) {
  if (buf) std::memset(buf, 255, static_cast<size_t>(octets()));
}

int16_t flagfield::combien(const void *buf) {
  return compter(static_cast<const unsigned char *>(buf), octets());
}

char *flagfield::xliste(const void *buf) {
  return lister(static_cast<const unsigned char *>(buf), octets());
}

void flagfield::seton(int16_t b) { ecrire(b, interne(), taillestock, true); }

void flagfield::setoff(int16_t b) { ecrire(b, interne(), taillestock, false); }

bool flagfield::val(int16_t b) { return lire(b, interne(), taillestock); }

void flagfield::clear() {
  // The smaller size wins: a 12-bit field touches 2 bytes, while a 100-bit field stops at 4 and
  // does not run past stock.
  std::memset(interne(), 0, static_cast<size_t>(minint(octets(), taillestock)));
}

void flagfield::setall() {
  // Whole bytes are filled, so a 12-bit field also gets the 4 bits above it set; combien ignores
  // them and valong removes them.
  std::memset(interne(), 255, static_cast<size_t>(minint(octets(), taillestock)));
}

int16_t flagfield::combien() { return compter(interne(), taillestock); }

char *flagfield::xliste() { return lister(interne(), taillestock); }

uint32_t flagfield::valong() {
  // Shifting a 32-bit value by 32 is undefined, hence the test. For 12 bits the mask is 4095, and
  // the masked value is written back to stock.
  if (nbbits < 32) stock &= (static_cast<uint32_t>(1) << nbbits) - 1;
  return stock;
}
