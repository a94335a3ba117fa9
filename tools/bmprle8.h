// Writing 8-bit run-length-encoded (RLE8) bitmap files, the format of the
// game's illustration resources: a palette of up to 256 colours and the rows
// of palette indices, bottom row first, each row cut into runs of equal
// pixels and literal stretches. Header-only, for the build-time tools.
#ifndef BMPRLE8_H
#define BMPRLE8_H

#include <cstdint>
#include <cstdio>
#include <vector>

namespace bmprle8 {

// A palette entry in the order of the file: blue, green, red, unused.
struct couleur {
  uint8_t b, g, r, x;
};

inline void put16(std::vector<uint8_t> &v, uint32_t x) {
  v.push_back(x & 0xFF);
  v.push_back((x >> 8) & 0xFF);
}

inline void put32(std::vector<uint8_t> &v, uint32_t x) {
  put16(v, x & 0xFFFF);
  put16(v, x >> 16);
}

// One row: runs of equal pixels encoded, other stretches of at least three
// pixels in absolute mode (padded to an even count of bytes).
inline void encoderow(std::vector<uint8_t> &out, const uint8_t *row, size_t n) {
  size_t i = 0;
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

// The whole file of a picture given top row first (width x height indices).
inline std::vector<uint8_t> fichier(const std::vector<uint8_t> &pixels, int width, int height,
                                    const std::vector<couleur> &palette) {
  std::vector<uint8_t> data;
  for (int y = height - 1; y >= 0; --y)
    encoderow(data, &pixels[static_cast<size_t>(y) * width], static_cast<size_t>(width));
  data.push_back(0);
  data.push_back(1);  // end of bitmap
  const uint32_t ncolours = static_cast<uint32_t>(palette.size());
  const uint32_t headers = 14 + 40 + ncolours * 4;
  std::vector<uint8_t> f;
  f.push_back('B');
  f.push_back('M');
  put32(f, headers + static_cast<uint32_t>(data.size()));
  put32(f, 0);
  put32(f, headers);
  put32(f, 40);  // info header
  put32(f, static_cast<uint32_t>(width));
  put32(f, static_cast<uint32_t>(height));
  put16(f, 1);
  put16(f, 8);
  put32(f, 1);  // BI_RLE8
  put32(f, static_cast<uint32_t>(data.size()));
  put32(f, 2835);
  put32(f, 2835);
  put32(f, ncolours);
  put32(f, ncolours);
  for (const couleur &c : palette) {
    f.push_back(c.b);
    f.push_back(c.g);
    f.push_back(c.r);
    f.push_back(0);
  }
  f.insert(f.end(), data.begin(), data.end());
  return f;
}

// Writes bytes to a file; false (with a message) when it cannot.
inline bool ecrire(const char *name, const std::vector<uint8_t> &bytes) {
  FILE *out = fopen(name, "wb");
  if (!out) {
    perror(name);
    return false;
  }
  bool ok = fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  ok = fclose(out) == 0 && ok;
  if (!ok) fprintf(stderr, "cannot write %s\n", name);
  return ok;
}

}  // namespace bmprle8

#endif
