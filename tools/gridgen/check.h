// Re-reading the plain catalogue source as the game reads it and checking
// every grid: names, levels and line counts, line lengths, whole hexagons,
// a value in every cell, the digit rule and one solution at the effective level
// (and at every level 1 to 6, whichever the game applies).
#ifndef GRIDGEN_CHECK_H
#define GRIDGEN_CHECK_H

#include <string>
#include <vector>

#include "defline.h"
#include "grid.h"

namespace gridgen {

struct Checked {
  std::string name;
  int level = 0;
  Grid grid;
  std::vector<int> values;
  std::vector<int> percent;
  int hexagons = 0;  // hexagon items of the definition
  int effective = 0;
  int givens = 0;
  long solutions = 0;
  long nodes = 0;   // search nodes of the count: 1 when reasoning alone solves it
  int longest = 0;  // longest definition line
  std::vector<std::string> faults;
};

Checked checkgrid(const PlainGrid &pg);

// All grids of the source against the catalogue table; faults are listed.
std::vector<Checked> checkall(const std::vector<PlainGrid> &grids,
                              std::vector<std::string> *faults);

}  // namespace gridgen

#endif
