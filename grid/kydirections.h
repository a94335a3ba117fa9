// The triangular lattice in pixels: for one unit length (a cell's side) and
// one angle, the six lattice directions A to F as integer pixel vectors (y up)
// and the offsets from a cell's point to the centre of its two kinds of cell.
// Only A and B are rounded; C, D, E and F are derived from them exactly, so
// that every path to one lattice point lands on the same pixel.
#ifndef KYDIRECTIONS_H
#define KYDIRECTIONS_H

#include <cstdint>

// The low 16 bits of an integer sum, as a signed 16-bit pixel coordinate.
inline short garde16(int64_t v) { return static_cast<short>(static_cast<uint16_t>(v & 0xFFFF)); }

class clakydirections {
 public:
  clakydirections() { clear(); }
  ~clakydirections() { scratch(); }

  void clear();
  void scratch() { clear(); }

  void calcupix();
  void settaille(short t);
  void setangle(short a);
  void settaillangle(short t, short a);

  short gettaille() const { return taille; }
  short getangle() const { return angle; }
  bool estcalcule() const { return calcule; }

  // x and y (y up) of direction i, 0 to 5 for A to F; 0 for any other index.
  short reulatx(short i) const { return (i >= 0 && i < 6) ? tab[i] : 0; }
  short reulaty(short i) const { return (i >= 0 && i < 6) ? tab[6 + i] : 0; }
  // Centre offset of a cell from its point: k = 1 for ":AB", 0 for ":AF".
  short relatcentx(char k) const { return tab[k ? 13 : 12]; }
  short relatcenty(char k) const { return tab[k ? 15 : 14]; }

  short giveabposx(short a, short b) const;
  short giveabposy(short a, short b) const;
  short giveabcx(short a, short b, short c) const;
  short giveabcy(short a, short b, short c) const;

 private:
  // [0..5] x of A..F, [6..11] y of A..F, [12] x of the ":AF" centre offset,
  // [13] x of the ":AB" one, [14] y of ":AF", [15] y of ":AB".
  short tab[16] = {};
  bool calcule = false;
  short taille = 30;
  short angle = 0;
};

#endif
