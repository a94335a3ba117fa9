/*
 * Turns a list of triangles into a numbered grid and derives its class value and effective level.
 * buildgrid settles the cell numbers by sorting and then fills the name index. Neighbours,
 * complete points and hexagons are all looked up through find, so the index has to be whole before
 * any of them is built.
 */
#include "grid.h"

#include <algorithm>
#include <set>

namespace gridgen {

int Grid::find(const Cell &c) const {
  auto it = index.find(cellname(c));
  return it == index.end() ? -1 : it->second;
}

std::vector<Cell> cellsofhexagons(const std::vector<Point> &centres) {
  std::set<Cell> all;
  for (Point p : centres)
    for (const Cell &c : cellsaround(p)) all.insert(c);
  return {all.begin(), all.end()};
}

namespace {

std::vector<Point> completepoints(const Grid &g) {
  // A complete point is a corner of cells in the grid, so testing corners is enough. A ring of six
  // hexagons also completes the point in its middle, even when that point was not listed as a
  // centre.
  std::set<Point> points;
  for (const Cell &c : g.cells)
    for (Point q : corners(c)) points.insert(q);
  std::vector<Point> out;
  for (Point q : points) {
    bool full = true;
    for (const Cell &c : cellsaround(q)) full = full && g.find(c) >= 0;
    if (full) out.push_back(q);
  }
  return out;
}

}  // namespace

Grid buildgrid(std::vector<Cell> cells) {
  Grid g;
  std::sort(cells.begin(), cells.end());
  // A duplicate would take a second number, and the index can hold only one number per name.
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  g.cells = cells;
  for (size_t i = 0; i < cells.size(); ++i) g.index[cellname(cells[i])] = static_cast<int>(i);
  for (const Cell &c : cells) {
    std::vector<int> row;
    for (const Cell &n : cornerneighbours(c)) {
      int k = g.find(n);
      if (k >= 0) row.push_back(k);
    }
    g.neighbours.push_back(row);
  }
  g.complete = completepoints(g);
  for (Point q : g.complete) {
    std::array<int, 6> h{};
    auto around = cellsaround(q);
    // Does not yield -1 here, since q is in complete only if all six cells were found.
    for (int i = 0; i < 6; ++i) h[i] = g.find(around[i]);
    g.hexagons.push_back(h);
  }
  g.classvalue = classvalue(g.complete);
  return g;
}

int classvalue(const std::vector<Point> &complete) {
  std::set<std::string> names;
  for (Point p : complete) names.insert(compacttext(p));
  int m = 0;
  for (Point p : complete) {
    int n = 0;
    for (int d = 0; d < 6; ++d) n += names.count(compacttext(p + direction(d))) ? 1 : 0;
    m = std::max(m, n);
  }
  // A hexagon with all six neighbours complete gives 0, m = 4 gives 2, and m of 3 or less gives 3.
  return std::min(3, 6 - m);
}

int effectivelevel(int level, int classvalue, bool has120and100) {
  if (level == 7) return has120and100 ? 7 : 6;
  return std::min(6, level + classvalue);
}

int levelpercent(int level) {
  static const int table[7] = {75, 80, 85, 90, 95, 100, 120};
  return level >= 1 && level <= 7 ? table[level - 1] : 75;
}

}  // namespace gridgen
