/*
 * Holds the catalogue's shapes as character drawings and turns a drawing into lattice points. An
 * 'o' marks a hexagon centre, and any other character only keeps the spacing. readmap splits the
 * drawing into rows, converts each mark to axial steps counted from the bottom row, and then moves
 * the whole shape so that its middle lies near the origin. The callers expand those centres into
 * cells.
 */
#include "shapes.h"

#include <cmath>
#include <sstream>

namespace gridgen {

namespace {

// Maps: column 2a + b for the point a A + b B, b counted from the bottom row.
const char kcat[] = R"(
o . . . o
 o o o o
o o o o o
 o o o o
. o . o .
)";

// The bottom row of this drawing is indented, so its marks sit on odd columns; readmap takes that
// up in its shift.
const char kowl[] = R"(
o . . . . . . . o
 o o . . . . o o
o o o o o o o o o
 o . . o o . . o
o . . . o . . . o
 o . . o o . . o
. o o o o o o o .
 . o o o o o o .
. . o o o o o . .
 . . . o o . . .
)";

const char kfish[] = R"(
. . . . o . . . .
 o . . o o o . .
o o . o o . . o .
 o o o o o . o o
o o o o o o o o .
 o . . o o o o .
. . . . o . . . .
)";

const char kheart[] = R"(
 . o o o . o o o .
o o . o o o o . o o
 o . . . o . . . o
o . . . . . . . . o
 o . . . . . . . o
. o . . . . . . o .
 . o o . . . o o .
. . o o . . o o . .
 . . . o o o . . .
. . . . o o . . . .
)";

// The row of dots alone is needed: a blank line would be dropped and the rows above would move
// down by one.
const char kflower[] = R"(
. o . o .
 . o o .
o o o o o
 . o o .
. o . o .
 . . . .
. . o . .
 . o o o
. . o . .
)";

const char kfox[] = R"(
 o . . . . . . . . . o .
o o . . . . . . . o o .
 o o o . . . . . o o o .
o o o o o o o o o o o o
 o o o o o o o o o o o o
o o o . . o o . . o o o
 o o . . . o . . . o o .
o o o . . o o . . o o o
 . o o o o o o o o o o .
. . o o o o o o o o . .
 . . . o o o o o o . . .
. . . . o o o o . . . .
 . . . . o o o . . . . .
. . . . . o . . . . . .
)";

const char ksnowflake[] = R"(
 . . . o . . . . . . o . . .
. . . . o . o . o . o . . . .
 . . . . o o . . o o . . . .
. . . o o o . . . o o o . . .
 . . . . . o . . o . . . . .
. . o . . . o o o . . . o . .
 . . o . . o . . o . . o . .
o o o o o o . . . o o o o o o
 . . o . . o . . o . . o . .
. . o . . . o o o . . . o . .
 . . . . . o . . o . . . . .
. . . o o o . . . o o o . . .
 . . . . o o . . o o . . . .
. . . . o . o . o . o . . . .
 . . . o . . . . . . o . . .
)";

const char kbutterfly[] = R"(
o . . . . . o
 o o . . . o o
o o o . o o o
 . . o o o . .
. . o o o . .
 . o o o o o .
o o . . . o o
)";

const char ktortoise[] = R"(
 . . . . . o o o o o o . . . . .
. . . . o o o o o o o o . . . .
 . . . o o o o o o o o o o . . .
. . o o o o o o o o o o o o o o
 . o o o o o o o o o o o o o o o
o o o o o o o o o o o o o o . .
 . . o o . . . . . . . o o . . .
. . o . . . . . . . . o . . . .
)";

const char kstar[] = R"(
. . . o . . .
 . . o o . .
o o o o o o o
 o o o o o o
. o o o o o .
 o o o o o o
o o o o o o o
 . . o o . .
. . . o . . .
)";

// gridgen --make writes the grids in this order. Names have to differ, because findentry stops at
// the first match.
const std::vector<Entry> kentries = {
    {"1709-16", 4, 11, "cat", kcat},
    {"1552-19", 5, 11, "owl", kowl},
    {"1605-14", 5, 11, "heart", kheart},
    {"1803-29", 6, 15, "fox", kfox},
    {"1914-45", 6, 19, "snowflake", ksnowflake},
    {"1251-1", 2, 5, "flower", kflower},
    {"1251-2", 3, 6, "fish", kfish},
    {"1251-3", 4, 6, "star", kstar},
    {"1222-65", 5, 5, "butterfly", kbutterfly},
    {"1239-1", 6, 13, "tortoise", ktortoise},
};

// A raw string here opens with a line break, so its first line is empty. Dropping it keeps the row
// number in an error in step with the drawing.
std::vector<std::string> maprows(const char *map) {
  std::vector<std::string> rows;
  std::istringstream in(map);
  std::string row;
  while (std::getline(in, row))
    if (row.find_first_not_of(' ') != std::string::npos) rows.push_back(row);
  return rows;
}

}  // namespace

const std::vector<Entry> &catalogue() { return kentries; }

// The pointer leads into the constant table, so the caller does not own it; an unknown name gives
// nullptr.
const Entry *findentry(const std::string &name) {
  for (const Entry &e : kentries)
    if (name == e.name) return &e;
  return nullptr;
}

bool readmap(const char *map, std::vector<Point> *centres, std::string *error) {
  std::vector<std::string> rows = maprows(map);
  std::vector<Point> points;
  double sx = 0;
  double sy = 0;
  int shift = -1;  // the column parity of the first mark decides the staggering
  for (size_t r = 0; r < rows.size(); ++r) {
    int b = static_cast<int>(rows.size() - 1 - r);
    for (size_t c = 0; c < rows[r].size(); ++c) {
      if (rows[r][c] != 'o') continue;
      // The text column is 2a + b plus the shift, so taking off b leaves 2a plus the shift.
      int col = static_cast<int>(c) - b;
      // The remainder of a negative number is negative in C++, hence the + 2. The owl's first mark
      // has column 0 and b = 9, so -9 gives shift 1.
      if (shift < 0) shift = (col % 2 + 2) % 2;
      col -= shift;
      // A mark of the other parity would fall halfway between two lattice points.
      if (col % 2 != 0) {
        *error = "mark off the lattice at row " + std::to_string(r + 1);
        return false;
      }
      Point p{col / 2, b};
      points.push_back(p);
      // The position across is a + b/2, because each B step also moves half a step to the right.
      sx += p.a + p.b / 2.0;
      sy += p.b;
    }
  }
  if (points.empty()) {
    *error = "empty map";
    return false;
  }
  // Rounding to a lattice point keeps the shape on the lattice. The star has mean row 4 and mean x
  // 3, so b0 = 4 and a0 = 3 - 2 = 1, and its top mark (-1, 8) becomes (-2, 4).
  int b0 = static_cast<int>(std::lround(sy / points.size()));
  int a0 = static_cast<int>(std::lround(sx / points.size() - b0 / 2.0));
  // Reached only when the whole map was read, so a failure leaves the caller's list as it was.
  centres->clear();
  for (Point p : points) centres->push_back(p - Point{a0, b0});
  return true;
}

}  // namespace gridgen
