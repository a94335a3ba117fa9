// Writes a small 8-bit run-length-encoded (RLE8) bitmap file, the format of
// the game's illustration resources, for the tests of the resource bitmaps:
//   mkbmprle8 OUT.bmp
// The picture is 64 x 48 pixels in four flat quadrants: red top left, green
// top right, blue bottom left, white bottom right; row 40 (from the top) holds
// a black and yellow pattern of single pixels, written in absolute mode.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bmprle8.h"

namespace {

const int largeur = 64, hauteur = 48;
const std::vector<bmprle8::couleur> palette = {{0, 0, 0, 0},       {0, 0, 255, 0},
                                               {0, 255, 0, 0},     {255, 0, 0, 0},
                                               {255, 255, 255, 0}, {0, 255, 255, 0}};

int indexat(int x, int ytop) {
  if (ytop == 40) return (x % 2 == 0) ? 0 : 5;
  bool droite = x >= largeur / 2, bas = ytop >= hauteur / 2;
  return bas ? (droite ? 4 : 3) : (droite ? 2 : 1);
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: mkbmprle8 OUT.bmp\n");
    return 2;
  }
  std::vector<uint8_t> pixels;
  for (int ytop = 0; ytop < hauteur; ++ytop)
    for (int x = 0; x < largeur; ++x) pixels.push_back(static_cast<uint8_t>(indexat(x, ytop)));
  return bmprle8::ecrire(argv[1], bmprle8::fichier(pixels, largeur, hauteur, palette)) ? 0 : 1;
}
