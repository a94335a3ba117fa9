// The catalogue: each grid's name, level, number of definition lines and
// shape. A shape is drawn as a map of hexagon centres: one text row per
// lattice row (top row highest), a centre marked 'o' at column 2a + b of the
// point a A + b B, so that the centres of one row stand two columns apart and
// the next row is shifted by one column; '.' and blanks mark no centre.
#ifndef GRIDGEN_SHAPES_H
#define GRIDGEN_SHAPES_H

#include <string>
#include <vector>

#include "lattice.h"

namespace gridgen {

struct Entry {
  const char *name;
  int level;
  int lines;
  const char *note;  // short name of the shape, written as a "#" note
  const char *map;
};

const std::vector<Entry> &catalogue();
const Entry *findentry(const std::string &name);

// Hexagon centres of a map, moved so that the middle of the shape is near the
// origin (short paths); false with a message for a misplaced mark.
bool readmap(const char *map, std::vector<Point> *centres, std::string *error);

}  // namespace gridgen

#endif
