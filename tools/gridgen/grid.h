// A grid as the game builds it: the cells of a shape, its complete hexagons
// (every lattice point whose six cells are all present), the corner neighbours
// of each cell and the class value of the shape.
#ifndef GRIDGEN_GRID_H
#define GRIDGEN_GRID_H

#include <array>
#include <map>
#include <string>
#include <vector>

#include "lattice.h"

namespace gridgen {

struct Grid {
  std::vector<Cell> cells;                   // sorted
  std::map<std::string, int> index;          // canonical cell name -> cell number (0-based)
  std::vector<std::vector<int>> neighbours;  // corner neighbours inside the grid
  std::vector<Point> complete;               // lattice points with all six cells
  std::vector<std::array<int, 6>> hexagons;  // cell numbers of each complete point
  int classvalue = 3;

  int find(const Cell &c) const;  // -1 when the cell is not in the grid
};

// Every cell of every hexagon centred on the listed points.
std::vector<Cell> cellsofhexagons(const std::vector<Point> &centres);

Grid buildgrid(std::vector<Cell> cells);

// min(3, 6 - m), m the largest number of lattice neighbours of a complete
// hexagon that are complete hexagons themselves; 3 for no hexagon.
int classvalue(const std::vector<Point> &complete);

// The level that decides the givens: min(6, level + class value); a level 7
// stays 7 only when the percentages hold both 120 and 100.
int effectivelevel(int level, int classvalue, bool has120and100);

int levelpercent(int level);  // 1:75 2:80 3:85 4:90 5:95 6:100 7:120, else 75

}  // namespace gridgen

#endif
