#include "hvcouleurs.h"

int clair(int colour) { return colour | 0x999999; }

int fonce(int colour) { return colour & 0x777777; }

int nuancegris(short percent) {
  // Outside 0..100 the channel keeps the low 8 bits of the value.
  int v = ((100 - percent) * 255 / 100) & 0xFF;
  return v | (v << 8) | (v << 16);
}
