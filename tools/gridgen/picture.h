// Text pictures of a grid: one character per triangle, the triangles between
// two lattice rows on one text line, up and down triangles alternating.
#ifndef GRIDGEN_PICTURE_H
#define GRIDGEN_PICTURE_H

#include <string>
#include <vector>

#include "grid.h"

namespace gridgen {

// Digits 1 to 6 where given, '.' for an empty cell, blank outside the grid.
std::vector<std::string> picture(const Grid &g, const std::vector<int> &digits);

// Two pictures side by side.
std::vector<std::string> besides(const std::vector<std::string> &left,
                                 const std::vector<std::string> &right);

// Pixel size of the grid's frame for a cell side in pixels: the rectangle of
// the cell centres widened by one cell side on every side.
void framesize(const Grid &g, int side, int *width, int *height);

}  // namespace gridgen

#endif
