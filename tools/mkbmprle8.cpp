// Writes a small 8-bit run-length-encoded (RLE8) bitmap file, the format of
// the game's illustration resources, for the tests of the resource bitmaps:
//   mkbmprle8 OUT.bmp
// The picture is 64 x 48 pixels in four flat quadrants: red top left, green
// top right, blue bottom left, white bottom right; row 40 (from the top) holds
// a black and yellow pattern of single pixels, written in absolute mode.
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

const int largeur = 64, hauteur = 48;
// Palette entries, blue green red unused.
const uint8_t palette[6][4] = {{0, 0, 0, 0},   {0, 0, 255, 0},     {0, 255, 0, 0},
                               {255, 0, 0, 0}, {255, 255, 255, 0}, {0, 255, 255, 0}};

int indexat(int x, int ytop) {
  if (ytop == 40) return (x % 2 == 0) ? 0 : 5;
  bool droite = x >= largeur / 2, bas = ytop >= hauteur / 2;
  return bas ? (droite ? 4 : 3) : (droite ? 2 : 1);
}

void put16(std::vector<uint8_t> &v, uint32_t x) {
  v.push_back(x & 0xFF);
  v.push_back((x >> 8) & 0xFF);
}

void put32(std::vector<uint8_t> &v, uint32_t x) {
  put16(v, x & 0xFFFF);
  put16(v, x >> 16);
}

// One row: runs of equal pixels encoded, other stretches of at least three
// pixels in absolute mode (padded to an even count of bytes).
void encoderow(std::vector<uint8_t> &out, const std::vector<uint8_t> &row) {
  size_t i = 0, n = row.size();
  while (i < n) {
    size_t run = 1;
    while (i + run < n && run < 255 && row[i + run] == row[i]) ++run;
    if (run >= 2) {
      out.push_back(static_cast<uint8_t>(run));
      out.push_back(row[i]);
      i += run;
      continue;
    }
    size_t lit = 1;
    while (i + lit < n && lit < 255 && (i + lit + 1 >= n || row[i + lit] != row[i + lit + 1]))
      ++lit;
    if (lit < 3) {
      out.push_back(1);
      out.push_back(row[i]);
      ++i;
      continue;
    }
    out.push_back(0);
    out.push_back(static_cast<uint8_t>(lit));
    for (size_t k = 0; k < lit; ++k) out.push_back(row[i + k]);
    if (lit % 2) out.push_back(0);
    i += lit;
  }
  out.push_back(0);
  out.push_back(0);  // end of line
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: mkbmprle8 OUT.bmp\n");
    return 2;
  }
  std::vector<uint8_t> data;
  for (int ybottom = 0; ybottom < hauteur; ++ybottom) {  // rows bottom-up
    std::vector<uint8_t> row;
    for (int x = 0; x < largeur; ++x)
      row.push_back(static_cast<uint8_t>(indexat(x, hauteur - 1 - ybottom)));
    encoderow(data, row);
  }
  data.push_back(0);
  data.push_back(1);  // end of bitmap

  const uint32_t ncolours = 6, headers = 14 + 40 + ncolours * 4;
  std::vector<uint8_t> f;
  f.push_back('B');
  f.push_back('M');
  put32(f, headers + static_cast<uint32_t>(data.size()));
  put32(f, 0);
  put32(f, headers);
  put32(f, 40);  // info header
  put32(f, largeur);
  put32(f, hauteur);
  put16(f, 1);
  put16(f, 8);
  put32(f, 1);  // BI_RLE8
  put32(f, static_cast<uint32_t>(data.size()));
  put32(f, 2835);
  put32(f, 2835);
  put32(f, ncolours);
  put32(f, ncolours);
  for (const auto &c : palette) f.insert(f.end(), c, c + 4);
  f.insert(f.end(), data.begin(), data.end());

  FILE *out = fopen(argv[1], "wb");
  if (!out) {
    perror(argv[1]);
    return 1;
  }
  bool ok = fwrite(f.data(), 1, f.size(), out) == f.size();
  ok = fclose(out) == 0 && ok;
  if (!ok) fprintf(stderr, "mkbmprle8: cannot write %s\n", argv[1]);
  return ok ? 0 : 1;
}
