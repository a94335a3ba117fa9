/*
 * Does the arithmetic of the triangular lattice: reads direction paths, reduces them to a normal
 * form and converts between points, texts and cells. Text becomes a point through readsteps and
 * topoint. The way back runs through tosteps, which normalises, so a point has one spelling and
 * cell names can serve as map keys.
 */
#include "lattice.h"

namespace gridgen {

namespace {

// The reductions rest on this order: entries i and i + 3 cancel, and entries i and i + 2 add up to
// entry i + 1, as in A + C = (1, 0) + (-1, 1) = (0, 1) = B.
const Point kdirs[6] = {{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}};

bool isletter(char c) { return c >= 'A' && c <= 'F'; }

// One pass of the reductions; returns true when something changed.
bool reducepass(Steps &s) {
  bool changed = false;
  for (int i = 0; i < 3; ++i) {
    while (s[i] > 0 && s[i + 3] > 0) {
      --s[i];
      --s[i + 3];
      changed = true;
    }
  }
  for (int i = 0; i < 6; ++i) {
    int j = (i + 2) % 6;
    int k = (i + 1) % 6;
    while (s[i] > 0 && s[j] > 0) {
      --s[i];
      --s[j];
      ++s[k];
      changed = true;
    }
  }
  return changed;
}

}  // namespace

Point direction(int i) { return kdirs[((i % 6) + 6) % 6]; }

Steps readsteps(const std::string &text, size_t *used) {
  Steps s{};
  int last = -1;
  size_t i = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (isletter(c)) {
      last = c - 'A';
      ++s[last];
    } else if (c >= '1' && c <= '9') {
      // The letter has already counted one step, so A3 is 1 + 2. A digit before the first letter
      // adds nothing but still counts in *used.
      if (last >= 0) s[last] += c - '1';
    } else {
      break;
    }
  }
  if (used) *used = i;
  return s;
}

Steps normalise(Steps s) {
  // A merge can create a new pair to cancel, so passes repeat until nothing changes. Each
  // reduction lowers the total number of steps, so the loop ends.
  while (reducepass(s)) {
  }
  return s;
}

Point topoint(const Steps &s) {
  Point p;
  for (int i = 0; i < 6; ++i) p = {p.a + s[i] * kdirs[i].a, p.b + s[i] * kdirs[i].b};
  return p;
}

Steps tosteps(Point p) {
  // The axial steps go in as plain A, B, D and E counts: (3, -1) starts as AAAE, and A with E
  // merges to F, giving AAF.
  Steps s{};
  s[0] = p.a > 0 ? p.a : 0;
  s[3] = p.a < 0 ? -p.a : 0;
  s[1] = p.b > 0 ? p.b : 0;
  s[4] = p.b < 0 ? -p.b : 0;
  return normalise(s);
}

std::string compacttext(Point p) {
  Steps s = tosteps(p);
  std::string out;
  for (int i = 0; i < 6; ++i) {
    for (int n = s[i]; n > 0;) {
      int d = n < 9 ? n : 9;
      out += static_cast<char>('A' + i);
      if (d > 1) out += static_cast<char>('0' + d);
      n -= d;
    }
  }
  return out;
}

std::string expandedtext(Point p) {
  Steps s = tosteps(p);
  std::string out;
  for (int i = 0; i < 6; ++i) out.append(s[i], static_cast<char>('A' + i));
  return out;
}

std::array<Point, 3> corners(const Cell &c) {
  return {c.p, c.p + kdirs[0], c.p + (c.up ? kdirs[1] : kdirs[5])};
}

std::array<Cell, 6> cellsaround(Point p) {
  return {Cell{p, true},
          Cell{p + kdirs[2], false},
          Cell{p + kdirs[3], true},
          Cell{p + kdirs[3], false},
          Cell{p + kdirs[4], true},
          Cell{p, false}};
}

std::string cellname(const Cell &c) { return expandedtext(c.p) + (c.up ? ":AB" : ":AF"); }

// Three corners offer 18 cells. The cell itself drops out three times and its three edge
// neighbours each turn up twice, which leaves 12.
std::vector<Cell> cornerneighbours(const Cell &c) {
  std::vector<Cell> out;
  for (Point q : corners(c)) {
    for (const Cell &n : cellsaround(q)) {
      if (n == c) continue;
      bool seen = false;
      for (const Cell &m : out) seen = seen || m == n;
      if (!seen) out.push_back(n);
    }
  }
  return out;
}

}  // namespace gridgen
