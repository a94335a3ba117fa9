/*
 * Draws the program's cursors as masks in memory, with no system call. masquecurseur clears both
 * masks, then one figure function paints over them with text patterns and lines, and every stroke
 * ends in point, which holds the bit layout and the clipping. Later pixels replace earlier ones,
 * so the order of painting matters. pixelcurseur reads the same layout back.
 */
#include "kycurseurs.h"

#include <cstdlib>
#include <cstring>

namespace {

// The arrow of the digit cursors: '#' black, 'o' white, hot spot at (1, 1).
const char *const fleche[] = {
    "#",           "##",          "#o#",        "#oo#",       "#ooo#",       "#oooo#",
    "#ooooo#",     "#oooooo#",    "#ooooooo#",  "#oooooooo#", "#ooooooooo#", "#oooooo####",
    "#ooo#oo#",    "#oo##oo#",    "#o#  #oo#",  "##   #oo#",  "#     #oo#",  "      #oo#",
    "       #oo#", "       #oo#", "        ##",
};
constexpr short lignesfleche = sizeof fleche / sizeof fleche[0];

// The digits 1 to 6, 6 by 10 pixels, drawn in black on a white ground.
const char *const chiffres[6][10] = {
    {"  ##  ", " ###  ", "# ##  ", "  ##  ", "  ##  ", "  ##  ", "  ##  ", "  ##  ", "  ##  ",
     "######"},
    {" #### ", "##  ##", "    ##", "    ##", "   ## ", "  ##  ", " ##   ", "##    ", "##    ",
     "######"},
    {" #### ", "##  ##", "    ##", "    ##", "  ### ", "    ##", "    ##", "    ##", "##  ##",
     " #### "},
    {"   ## ", "  ### ", " # ## ", "#  ## ", "#  ## ", "######", "   ## ", "   ## ", "   ## ",
     "   ## "},
    {"######", "##    ", "##    ", "##### ", "    ##", "    ##", "    ##", "    ##", "##  ##",
     " #### "},
    {" #### ", "##  ##", "##    ", "##    ", "##### ", "##  ##", "##  ##", "##  ##", "##  ##",
     " #### "},
};

void vide(kymasque &m) {
  std::memset(m.et, 0xFF, sizeof m.et);
  std::memset(m.ou, 0, sizeof m.ou);
  m.hotx = m.hoty = 0;
}

// Paints one pixel: 1 black, 2 white.
void point(kymasque &m, int x, int y, short couleur) {
  // The clipping protects the arrays: x = 32 would otherwise land in the first byte of the next
  // row, and on the last row beyond the mask.
  if (x < 0 || y < 0 || x >= cotecurseur || y >= cotecurseur) return;
  // For (13, 11) the byte is 11 * 4 + 1 = 45 and the bit is 0x80 >> 5 = 0x04.
  int octet = y * 4 + x / 8;
  uint8_t bit = static_cast<uint8_t>(0x80 >> (x % 8));
  m.et[octet] = static_cast<uint8_t>(m.et[octet] & ~bit);
  if (couleur == 2)
    m.ou[octet] = static_cast<uint8_t>(m.ou[octet] | bit);
  else
    m.ou[octet] = static_cast<uint8_t>(m.ou[octet] & ~bit);
}

void dessin(kymasque &m, const char *const *lignes, short n, int x0, int y0) {
  for (short y = 0; y < n; y++)
    for (short x = 0; lignes[y][x]; x++) {
      char c = lignes[y][x];
      if (c == '#') point(m, x0 + x, y0 + y, 1);
      if (c == 'o') point(m, x0 + x, y0 + y, 2);
    }
}

// Bresenham's line, in any direction, both ends included. From (0, 0) to (3, 1) err starts at 3 -
// 1 = 2 and the pixels are (0, 0), (1, 0), (2, 1) and (3, 1).
void trait(kymasque &m, int x1, int y1, int x2, int y2) {
  int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    point(m, x1, y1, 1);
    if (x1 == x2 && y1 == y2) return;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

void traitepais(kymasque &m, int x1, int y1, int x2, int y2) {
  trait(m, x1, y1, x2, y2);
  trait(m, x1 + 1, y1, x2 + 1, y2);
  trait(m, x1, y1 + 1, x2, y2 + 1);
}

void croix(kymasque &m) {
  traitepais(m, 7, 6, 24, 26);
  traitepais(m, 24, 6, 7, 26);
  m.hotx = m.hoty = 16;
}

void chiffre(kymasque &m, short d) {
  dessin(m, fleche, lignesfleche, 0, 0);
  // A white ground under the digit keeps it readable on dark cells.
  for (int y = 10; y < 22; y++)
    for (int x = 12; x < 20; x++) point(m, x, y, 2);
  // The digit fills columns 13 to 18 and rows 11 to 20, which leaves one white pixel around it. d
  // must be 1 to 6, as it indexes the table unchecked.
  dessin(m, chiffres[d - 1], 10, 13, 11);
  m.hotx = m.hoty = 1;
}

void petithex(kymasque &m) {
  const int xs[6] = {28, 22, 10, 4, 10, 22};
  const int ys[6] = {16, 26, 26, 16, 6, 6};
  for (int i = 0; i < 6; i++) trait(m, xs[i], ys[i], xs[(i + 1) % 6], ys[(i + 1) % 6]);
  // Corner i + 3 is opposite corner i, so the three diagonals cross at the hot spot (16, 16).
  for (int i = 0; i < 3; i++) trait(m, xs[i], ys[i], xs[i + 3], ys[i + 3]);
  m.hotx = m.hoty = 16;
}

void bombe(kymasque &m) {
  for (int y = -4; y <= 4; y++)
    for (int x = -4; x <= 4; x++)
      if (x * x + y * y <= 18) point(m, 15 + x, 20 + y, 1);
  // Rays of various lengths, every 30 degrees or so, in a fixed pattern.
  const int rx[12] = {0, 6, 11, 13, 11, 6, 0, -6, -10, -13, -11, -5};
  const int ry[12] = {-11, -10, -6, 0, 6, 9, 11, 9, 6, 0, -7, -13};
  for (int i = 0; i < 12; i++) {
    int ex = 15 + rx[i], ey = 20 + ry[i];
    // The midpoint is shifted using the next ray's coordinates, which bends the ray: for i = 0 it
    // is (14, 14), between (15, 20) and (15, 9).
    int mx = 15 + (rx[i] + ry[(i + 1) % 12] / 4) / 2, my = 20 + (ry[i] - rx[(i + 1) % 12] / 4) / 2;
    trait(m, 15, 20, mx, my);
    trait(m, mx, my, ex, ey);
  }
  m.hotx = 15;
  m.hoty = 22;
}

}  // namespace

bool masquecurseur(short index, kymasque &m) {
  // Cleared before the index is tested, so a refused index still leaves defined, transparent
  // masks.
  vide(m);
  if (index == 0) {
    croix(m);
  } else if (index >= 1 && index <= 6) {
    chiffre(m, index);
  } else if (index == 9) {
    petithex(m);
  } else if (index == 10) {
    bombe(m);
  } else {
    return false;
  }
  return true;
}

short pixelcurseur(const kymasque &m, short x, short y) {
  if (x < 0 || y < 0 || x >= cotecurseur || y >= cotecurseur) return 0;
  int octet = y * 4 + x / 8;
  uint8_t bit = static_cast<uint8_t>(0x80 >> (x % 8));
  bool et = (m.et[octet] & bit) != 0;
  bool ou = (m.ou[octet] & bit) != 0;
  // Value 3 can't come from point, which clears the AND bit of each pixel it paints.
  if (et) return ou ? 3 : 0;
  return ou ? 2 : 1;
}
