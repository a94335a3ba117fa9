// Grid-definition lines as the game reads them: a line is a comma list of
// items ("%N" sets the annotation appended to the following items, "%0" clears
// it, "#..." is a note), and each item names a hexagon "X<path>", a cell
// "<path>W" / "<path>V" with a value letter, a state character and "%" and a
// percentage, or both.
#ifndef GRIDGEN_DEFLINE_H
#define GRIDGEN_DEFLINE_H

#include <string>
#include <vector>

#include "lattice.h"

namespace gridgen {

struct DefItem {
  bool hexagon = false;
  bool cell = false;
  Point p;
  bool up = false;
  int value = 0;  // 1 to 6; 0 for none
  int code = 0;   // state character minus 'J'
  int percent = 0;
};

DefItem readitem(const std::string &item);

// The items of one line with their annotations attached, notes left out.
std::vector<std::string> splititems(const std::string &line);

// The cell part of an item as the tool writes it: "<compact path>W" or "V",
// the plain value letter 'P' to 'U' and the state 'J'; "X" first for a hexagon.
std::string writeitem(const Cell &c, int value, bool hexagon);

// One catalogue grid of the plain source.
struct PlainGrid {
  std::string name;
  int level = 0;
  std::vector<std::string> lines;
};

// Plain source: ';' starts a comment line, "=NAME LEVEL" starts a grid, any
// other non-empty line is a definition line of the grid above it.
bool readplain(const std::string &path, std::vector<PlainGrid> *out, std::string *error);

}  // namespace gridgen

#endif
