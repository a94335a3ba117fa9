// Making one catalogue grid: a full assignment of its shape, percentages that
// leave one solution at its effective level, and its definition lines.
#ifndef GRIDGEN_DESIGN_H
#define GRIDGEN_DESIGN_H

#include <string>
#include <vector>

#include "grid.h"
#include "shapes.h"

namespace gridgen {

struct Design {
  const Entry *entry = nullptr;
  std::vector<Point> centres;
  Grid grid;
  std::vector<int> solution;
  std::vector<int> percent;  // 0: never a given
  int effective = 0;
  std::vector<std::string> lines;
};

bool makedesign(const Entry &e, unsigned seed, Design *d, std::string *error);

}  // namespace gridgen

#endif
