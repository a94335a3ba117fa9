// A palette canvas for the build-time picture tools: flat shapes filled by
// scanlines in page units (a page of 800 x 600 units scaled to the canvas),
// thick strokes with round ends, discs and rings, the lattice of triangular
// cells and a stroke font for digits and a few letters.
#ifndef TOILE_H
#define TOILE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

struct pt {
  double x, y;
};

class toile {
 public:
  int w, h;
  double k;  // canvas pixels per page unit
  std::vector<uint8_t> pix;

  toile(int width, int height, double scale, uint8_t fond)
      : w(width), h(height), k(scale), pix(static_cast<size_t>(width) * height, fond) {}

  void point(int x, int y, uint8_t c) {
    if (x >= 0 && y >= 0 && x < w && y < h) pix[static_cast<size_t>(y) * w + x] = c;
  }

  // A filled polygon (even-odd rule), in page units.
  void poly(const std::vector<pt> &p, uint8_t c) {
    if (p.size() < 3) return;
    double ymin = 1e9, ymax = -1e9;
    for (const pt &q : p) ymin = std::min(ymin, q.y * k), ymax = std::max(ymax, q.y * k);
    int y0 = std::max(0, static_cast<int>(std::floor(ymin))),
        y1 = std::min(h - 1, static_cast<int>(std::ceil(ymax)));
    std::vector<double> xs;
    for (int y = y0; y <= y1; ++y) {
      double yc = y + 0.5;
      xs.clear();
      for (size_t i = 0; i < p.size(); ++i) {
        pt a = p[i], b = p[(i + 1) % p.size()];
        double ay = a.y * k, by = b.y * k;
        if ((ay <= yc && by > yc) || (by <= yc && ay > yc))
          xs.push_back(a.x * k + (yc - ay) / (by - ay) * (b.x - a.x) * k);
      }
      std::sort(xs.begin(), xs.end());
      for (size_t i = 0; i + 1 < xs.size(); i += 2)
        for (int x = static_cast<int>(std::ceil(xs[i] - 0.5)); x + 0.5 <= xs[i + 1]; ++x)
          point(x, y, c);
    }
  }

  void rect(double x1, double y1, double x2, double y2, uint8_t c) {
    poly({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, c);
  }

  // A ring between radii r1 and r2 (a disc when r1 is 0).
  void anneau(pt o, double r1, double r2, uint8_t c) {
    int x0 = static_cast<int>((o.x - r2) * k) - 1, x1 = static_cast<int>((o.x + r2) * k) + 1;
    int y0 = static_cast<int>((o.y - r2) * k) - 1, y1 = static_cast<int>((o.y + r2) * k) + 1;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        double dx = (x + 0.5) / k - o.x, dy = (y + 0.5) / k - o.y, d = std::sqrt(dx * dx + dy * dy);
        if (d <= r2 && d >= r1) point(x, y, c);
      }
  }
  void disque(pt o, double r, uint8_t c) { anneau(o, 0, r, c); }

  // A stroke of width e with round ends.
  void trait(pt a, pt b, double e, uint8_t c) {
    double dx = b.x - a.x, dy = b.y - a.y, l = std::sqrt(dx * dx + dy * dy);
    if (l > 0) {
      double nx = -dy / l * e / 2, ny = dx / l * e / 2;
      poly({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}},
           c);
    }
    disque(a, e / 2, c);
    disque(b, e / 2, c);
  }
  void ligne(const std::vector<pt> &p, double e, uint8_t c, bool ferme = false) {
    for (size_t i = 0; i + 1 < p.size(); ++i) trait(p[i], p[i + 1], e, c);
    if (ferme && p.size() > 2) trait(p.back(), p.front(), e, c);
  }

  // One character of the stroke font, centred on o, of height t.
  void caractere(char ch, pt o, double t, double e, uint8_t c);
  void texte(const char *s, pt o, double t, double e, uint8_t c) {
    size_t n = 0;
    for (const char *q = s; *q; ++q) ++n;
    double pas = t * 0.7;
    double x = o.x - pas * (static_cast<double>(n) - 1) / 2;
    for (const char *q = s; *q; ++q, x += pas) caractere(*q, {x, o.y}, t, e, c);
  }
};

// Strokes of the font in a box 0..1 wide and 0..1 high (y downward); each
// stroke a polyline, strokes separated by a negative x.
inline const std::vector<pt> &dessincar(char ch) {
  static const std::vector<pt> vide;
  static const std::vector<pt> f[] = {
      {{0.5, 0},
       {0.2, 0.15},
       {0.15, 0.5},
       {0.2, 0.85},
       {0.5, 1},
       {0.8, 0.85},
       {0.85, 0.5},
       {0.8, 0.15},
       {0.5, 0}},                                                           // 0
      {{0.25, 0.22}, {0.55, 0}, {0.55, 1}, {-1, 0}, {0.25, 1}, {0.85, 1}},  // 1
      {{0.15, 0.22},
       {0.35, 0.02},
       {0.65, 0.02},
       {0.85, 0.22},
       {0.8, 0.45},
       {0.15, 1},
       {0.88, 1}},  // 2
      {{0.15, 0.04},
       {0.85, 0.04},
       {0.45, 0.42},
       {0.72, 0.5},
       {0.86, 0.72},
       {0.7, 0.95},
       {0.4, 1},
       {0.12, 0.9}},                                    // 3
      {{0.68, 1}, {0.68, 0}, {0.1, 0.7}, {0.92, 0.7}},  // 4
      {{0.82, 0.02},
       {0.25, 0.02},
       {0.2, 0.45},
       {0.55, 0.38},
       {0.84, 0.56},
       {0.84, 0.8},
       {0.6, 1},
       {0.3, 1},
       {0.12, 0.88}},  // 5
      {{0.75, 0.04},
       {0.45, 0.1},
       {0.2, 0.45},
       {0.18, 0.75},
       {0.35, 0.98},
       {0.65, 0.98},
       {0.84, 0.75},
       {0.76, 0.5},
       {0.5, 0.42},
       {0.22, 0.55}},                                                 // 6
      {{0.12, 0.5}, {0.88, 0.5}, {-1, 0}, {0.5, 0.12}, {0.5, 0.88}},  // +
      {{0.15, 0.5}, {0.85, 0.5}},                                     // -
      {{0.2, 0.2},
       {0.4, 0.02},
       {0.7, 0.04},
       {0.84, 0.25},
       {0.5, 0.5},
       {0.5, 0.7},
       {-1, 0},
       {0.5, 0.95},
       {0.5, 1}},                                                                  // ?
      {{0.8, 0.1}, {0.2, 0.5}, {0.8, 0.9}},                                        // <
      {{0.2, 0.1}, {0.8, 0.5}, {0.2, 0.9}},                                        // >
      {{0.5, 0.05}, {0.5, 0.1}, {-1, 0}, {0.5, 0.38}, {0.5, 1}},                   // i
      {{0.12, 0}, {0.88, 1}, {-1, 0}, {0.88, 0}, {0.12, 1}},                       // X
      {{0.8, 0}, {0.2, 0}, {0.2, 1}, {0.8, 1}, {-1, 0}, {0.2, 0.5}, {0.65, 0.5}},  // E
      {{0.2, 1}, {0.2, 0}, {0.8, 1}, {0.8, 0}},                                    // N
      {{0.5, 0}, {0.5, 1}},                                                        // |
      {{0.2, 1},
       {0.2, 0},
       {0.65, 0},
       {0.82, 0.22},
       {0.65, 0.45},
       {0.2, 0.45},
       {-1, 0},
       {0.5, 0.45},
       {0.85, 1}},  // R
      {{0.8, 0.15},
       {0.55, 0},
       {0.3, 0.05},
       {0.2, 0.25},
       {0.5, 0.5},
       {0.8, 0.72},
       {0.7, 0.95},
       {0.45, 1},
       {0.2, 0.88}},                                                                       // S
      {{0.2, 0}, {0.2, 1}, {-1, 0}, {0.8, 0}, {0.8, 1}, {-1, 0}, {0.2, 0.5}, {0.8, 0.5}},  // H
      {{0.8, 0}, {0.2, 0}, {0.2, 1}, {-1, 0}, {0.2, 0.5}, {0.65, 0.5}},                    // F
      {{0.82, 0.15},
       {0.6, 0},
       {0.35, 0.02},
       {0.17, 0.25},
       {0.15, 0.6},
       {0.3, 0.92},
       {0.55, 1},
       {0.82, 0.88},
       {0.82, 0.55},
       {0.55, 0.55}},                                                                  // G
      {{0.2, 1}, {0.2, 0}, {0.65, 0}, {0.83, 0.22}, {0.65, 0.45}, {0.2, 0.45}},        // P
      {{0.3, 1}, {0.3, 0.4}, {-1, 0}, {0.3, 0.6}, {0.5, 0.42}, {0.78, 0.42}},          // r
      {{0.8, 0}, {0.2, 1}},                                                            // /
      {{0.5, 0}, {0.5, 1}, {-1, 0}, {0.3, 0}, {0.7, 0}, {-1, 0}, {0.3, 1}, {0.7, 1}},  // I
  };
  const char *table = "0123456+-?<>iXEN|RSHFGPr/I";
  for (int i = 0; table[i]; ++i)
    if (table[i] == ch) return f[i];
  return vide;
}

inline void toile::caractere(char ch, pt o, double t, double e, uint8_t c) {
  const std::vector<pt> &s = dessincar(ch);
  std::vector<pt> cur;
  double lx = t * 0.6;
  for (const pt &q : s) {
    if (q.x < 0) {
      ligne(cur, e, c);
      cur.clear();
      continue;
    }
    cur.push_back({o.x - lx / 2 + q.x * lx, o.y - t / 2 + q.y * t});
  }
  ligne(cur, e, c);
}

// The triangular lattice in page units: cell side s, the point (i, j) at
// origin + i (s, 0) + j (s / 2, -s sqrt(3) / 2).
struct reseau {
  pt o;
  double s;
  pt p(double i, double j) const {
    return {o.x + i * s + j * s / 2, o.y - j * s * std::sqrt(3.0) / 2};
  }
};

// A cell: the up triangle (i, j), (i + 1, j), (i, j + 1), or the down
// triangle (i + 1, j), (i + 1, j + 1), (i, j + 1).
struct cellule {
  int i, j;
  bool haut;
  bool operator==(const cellule &o) const { return i == o.i && j == o.j && haut == o.haut; }
};

inline std::vector<pt> coins(const reseau &r, cellule c) {
  if (c.haut) return {r.p(c.i, c.j), r.p(c.i + 1, c.j), r.p(c.i, c.j + 1)};
  return {r.p(c.i + 1, c.j), r.p(c.i + 1, c.j + 1), r.p(c.i, c.j + 1)};
}

inline pt centre(const reseau &r, cellule c) {
  std::vector<pt> q = coins(r, c);
  return {(q[0].x + q[1].x + q[2].x) / 3, (q[0].y + q[1].y + q[2].y) / 3};
}

// The six cells around the point (i, j), counter-clockwise from the right.
inline std::vector<cellule> hexagone(int i, int j) {
  return {{i, j, true},          {i - 1, j, false}, {i - 1, j, true},
          {i - 1, j - 1, false}, {i, j - 1, true},  {i, j - 1, false}};
}

// A solved digit of every cell: each point's six cells hold 1 to 6.
inline int chiffresolu(cellule c) {
  int m = ((c.i + 2 * c.j) % 3 + 3) % 3;
  return c.haut ? 1 + m : 4 + m;
}

#endif
