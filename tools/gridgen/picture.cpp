/*
 * Draws a grid as text and measures its frame in pixels. picture goes over the cells twice, first
 * for the bounds and then to place the characters, and besides joins two pictures line by line.
 * Digits are looked up by cell number, so the list needs an entry for every cell.
 */
#include "picture.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace gridgen {

namespace {

// A down triangle hangs below its point, so it shares a text line with the up triangles of the
// lattice row beneath.
int rowof(const Cell &c) { return c.up ? c.p.b : c.p.b - 1; }
// Twice the x of the triangle's centre, a + b/2 + 1/2 for both kinds, so neighbours on a line
// differ by one.
int columnof(const Cell &c) { return 2 * c.p.a + c.p.b + 1; }

}  // namespace

std::vector<std::string> picture(const Grid &g, const std::vector<int> &digits) {
  int top = INT_MIN, bottom = INT_MAX, left = INT_MAX, right = INT_MIN;
  for (const Cell &c : g.cells) {
    top = std::max(top, rowof(c));
    bottom = std::min(bottom, rowof(c));
    left = std::min(left, columnof(c));
    right = std::max(right, columnof(c));
  }
  // Has to come before the subtractions below, which would overflow on the untouched start values.
  if (g.cells.empty()) return {};
  std::vector<std::string> rows(top - bottom + 1, std::string(right - left + 1, ' '));
  for (size_t i = 0; i < g.cells.size(); ++i) {
    const Cell &c = g.cells[i];
    char ch = digits[i] >= 1 && digits[i] <= 6 ? static_cast<char>('0' + digits[i]) : '.';
    rows[top - rowof(c)][columnof(c) - left] = ch;
  }
  return rows;
}

std::vector<std::string> besides(const std::vector<std::string> &left,
                                 const std::vector<std::string> &right) {
  size_t width = 0;
  for (const std::string &r : left) width = std::max(width, r.size());
  std::vector<std::string> out;
  for (size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
    std::string l = i < left.size() ? left[i] : std::string();
    l.resize(width + 4, ' ');
    std::string line = l + (i < right.size() ? right[i] : std::string());
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out.push_back(line);
  }
  return out;
}

void framesize(const Grid &g, int side, int *width, int *height) {
  int by = static_cast<int>(std::lround(std::sin(3.14159265358979 / 3) * side));
  int minx = INT_MAX, maxx = INT_MIN, miny = INT_MAX, maxy = INT_MIN;
  for (const Cell &c : g.cells) {
    int x = 0, y = 0;
    for (Point q : corners(c)) {
      x += side * (2 * q.a + q.b);  // twice the x of the corner
      y += q.b * by;
    }
    // The sum holds three doubled corners, hence the 6. One hexagon at side 70 has centres from
    // -35 to 35 across and -40 to 40 up, so its frame is 210 x 220.
    minx = std::min(minx, x / 6);
    maxx = std::max(maxx, x / 6);
    miny = std::min(miny, y / 3);
    maxy = std::max(maxy, y / 3);
  }
  *width = g.cells.empty() ? 0 : maxx - minx + 2 * side;
  *height = g.cells.empty() ? 0 : maxy - miny + 2 * side;
}

}  // namespace gridgen
