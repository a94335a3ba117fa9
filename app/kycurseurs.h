// The masks of the program's own mouse cursors: monochrome, 32 by 32 pixels,
// an AND mask and an XOR mask of 32 rows of 4 bytes each, leftmost pixel in
// the most significant bit. AND 1 with XOR 0 leaves the screen as it is, AND 0
// with XOR 0 paints black, AND 0 with XOR 1 paints white.
//
// Indices as the game chooses them: 0 the cross of erasing, 1 to 6 the arrow
// with a digit, 9 the small hexagon, 10 the bomb. Indices 7 (hourglass) and
// 8 (arrow) are the system's.
#ifndef KYCURSEURS_H
#define KYCURSEURS_H

#include <cstdint>

constexpr short cotecurseur = 32;
constexpr short octetscurseur = 128;

struct kymasque {
  uint8_t et[octetscurseur];
  uint8_t ou[octetscurseur];
  short hotx;
  short hoty;
};

// The masks of a created cursor; false for an index the program does not
// create (7, 8, or outside 0 to 10), the masks then leaving the screen alone.
bool masquecurseur(short index, kymasque &m);
// The pixel at (x, y) of a mask: 0 transparent, 1 black, 2 white, 3 inverted.
short pixelcurseur(const kymasque &m, short x, short y);

#endif
