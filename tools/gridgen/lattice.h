// Triangular lattice of the grids: points as paths of direction letters A to F,
// their normal form and compact text, the two cells hanging from a point and the
// neighbourhoods that the digit rule works on.
#ifndef GRIDGEN_LATTICE_H
#define GRIDGEN_LATTICE_H

#include <array>
#include <string>
#include <vector>

namespace gridgen {

// A lattice point in axial steps: a along A, b along B (y up, A along +x).
struct Point {
  int a = 0;
  int b = 0;
};

inline bool operator==(Point p, Point q) { return p.a == q.a && p.b == q.b; }
inline bool operator<(Point p, Point q) { return p.b != q.b ? p.b < q.b : p.a < q.a; }
inline Point operator+(Point p, Point q) { return {p.a + q.a, p.b + q.b}; }
inline Point operator-(Point p, Point q) { return {p.a - q.a, p.b - q.b}; }

// Directions A to F (index 0 to 5), each turned 60 degrees from the previous one.
Point direction(int i);

// A cell: the triangle P, P + A, P + B (up, written ":AB" or "W") or
// P, P + A, P + F (down, written ":AF" or "V").
struct Cell {
  Point p;
  bool up = true;
};

inline bool operator==(const Cell &x, const Cell &y) { return x.p == y.p && x.up == y.up; }
inline bool operator<(const Cell &x, const Cell &y) {
  if (!(x.p == y.p)) return x.p < y.p;
  return x.up && !y.up;
}

// Six step counters of a path, as the path grammar reads them.
using Steps = std::array<int, 6>;

// Reads a path text: a letter adds one step, a digit 1 to 9 adds digit - 1
// steps to the last letter, anything else ends the path. Sets *used to the
// number of characters that belong to the path.
Steps readsteps(const std::string &text, size_t *used = nullptr);

// Brings counters to normal form: opposites cancel, directions two apart merge.
Steps normalise(Steps s);

Point topoint(const Steps &s);
Steps tosteps(Point p);  // normal form of the point

std::string compacttext(Point p);   // "A2F"; empty for the origin
std::string expandedtext(Point p);  // "AAF"

std::array<Point, 3> corners(const Cell &c);
std::array<Cell, 6> cellsaround(Point p);  // counter-clockwise from P:AB

// Canonical expanded name, "AAF:AB"; the name lists of the game hold this form.
std::string cellname(const Cell &c);

std::vector<Cell> cornerneighbours(const Cell &c);  // the 12 cells sharing a corner

}  // namespace gridgen

#endif
