/*
 * Rebuilds each grid from its definition lines and gathers everything wrong with it as text
 * instead of stopping at the first fault. Items are loaded first, then the shape is built from
 * hexagons and cells, then values are placed on the cells of that shape, each step relying on the
 * one before. Only a grid without faults so far goes on to the solver, which counts solutions at
 * the effective level and then at levels 1 to 6. The whole catalogue is checked by position
 * against its table, and the faults of each grid are added to one list under its name.
 */
#include "check.h"

#include <map>
#include <set>

#include "shapes.h"
#include "solver.h"

namespace gridgen {

namespace {

const size_t kmaxline = 151;

struct Loaded {
  std::vector<Point> hexagons;
  std::vector<Cell> cells;
  // Keyed by name because the index of a cell is known only once the grid is built.
  std::map<std::string, std::pair<int, int>> values;  // cell name -> value, percentage
};

// Faults do not end the loading, so one pass reports them all. An item that names both a hexagon
// and a cell is counted as both.
void loaditems(const PlainGrid &pg, Loaded *l, Checked *out) {
  for (const std::string &line : pg.lines) {
    if (line.size() > kmaxline) out->faults.push_back("line longer than 151: " + line);
    if (static_cast<int>(line.size()) > out->longest) out->longest = static_cast<int>(line.size());
    for (const std::string &item : splititems(line)) {
      DefItem d = readitem(item);
      if (!d.hexagon && !d.cell) out->faults.push_back("item names nothing: " + item);
      if (d.hexagon) l->hexagons.push_back(d.p);
      if (!d.cell) continue;
      Cell c{d.p, d.up};
      l->cells.push_back(c);
      // A cell with value 0 is left out, so checkvalues later reports it as having none; if a cell
      // is named twice with values, the last one wins.
      if (d.value != 0) l->values[cellname(c)] = {d.value, d.percent};
      // The codes 0 to 3 stand for the characters 'J' to 'M'; a cell item cut off before its state
      // character gives a negative code and is caught here too.
      if (d.code < 0 || d.code > 3) out->faults.push_back("bad state character: " + item);
    }
  }
}

void checkshape(const Loaded &l, Checked *out) {
  std::set<Cell> ofhexagons;
  for (const Cell &c : cellsofhexagons(l.hexagons)) ofhexagons.insert(c);
  for (const Cell &c : l.cells)
    if (!ofhexagons.count(c)) out->faults.push_back("cell outside the hexagons: " + cellname(c));
  std::vector<Cell> all = l.cells;
  // The grid is built from the listed cells and those the hexagons imply, so a cell missing from
  // the lines is still in the grid and shows up as a cell without a value.
  all.insert(all.end(), ofhexagons.begin(), ofhexagons.end());
  out->grid = buildgrid(all);
  out->hexagons = static_cast<int>(l.hexagons.size());
}

void checkvalues(const Loaded &l, Checked *out) {
  const Grid &g = out->grid;
  size_t n = g.cells.size();
  // Both lists run parallel to the grid's cells, and a cell without a value keeps 0 in each.
  out->values.assign(n, 0);
  out->percent.assign(n, 0);
  for (size_t i = 0; i < n; ++i) {
    auto it = l.values.find(cellname(g.cells[i]));
    if (it == l.values.end()) {
      out->faults.push_back("cell without a value: " + cellname(g.cells[i]));
      continue;
    }
    out->values[i] = it->second.first;
    out->percent[i] = it->second.second;
  }
  for (size_t i = 0; i < n; ++i)
    for (int k : g.neighbours[i])
      if (out->values[i] != 0 && out->values[i] == out->values[k])
        out->faults.push_back("equal digits sharing a corner: " + cellname(g.cells[i]));
}

// Whatever level the game ends up applying, the givens leave one solution.
void checkeverylevel(Checked *out) {
  Search search(out->grid);
  for (int level = 1; level <= 6; ++level) {
    std::vector<int> givens(out->values.size(), 0);
    // A cell is given when its percentage reaches the level's threshold, the same rule checklevel
    // applies.
    for (size_t i = 0; i < givens.size(); ++i)
      if (out->percent[i] >= levelpercent(level)) givens[i] = out->values[i];
    // Counting to 2 is enough to tell a single solution from several, without listing the rest.
    long n = search.count(givens, 2);
    if (n != 1)
      out->faults.push_back("solutions at level " + std::to_string(level) + ": " +
                            std::to_string(n));
  }
}

void checklevel(Checked *out) {
  bool has120 = false, has100 = false;
  for (int p : out->percent) {
    has120 = has120 || p == 120;
    has100 = has100 || p == 100;
  }
  // The presence of both 120 and 100 among the percentages enters the choice of level, so the
  // percentages must be filled in before this.
  out->effective = effectivelevel(out->level, out->grid.classvalue, has120 && has100);
  int threshold = levelpercent(out->effective);
  std::vector<int> givens(out->values.size(), 0);
  for (size_t i = 0; i < givens.size(); ++i) {
    if (out->percent[i] >= threshold) {
      givens[i] = out->values[i];
      ++out->givens;
    }
  }
  Search search(out->grid);
  out->solutions = search.count(givens, 2);
  // Read from the same search right after its count; the levels checked below use a separate
  // search and leave this figure alone.
  out->nodes = search.nodes();
  if (out->solutions != 1)
    out->faults.push_back("solutions at the effective level: " + std::to_string(out->solutions));
  checkeverylevel(out);
}

}  // namespace

Checked checkgrid(const PlainGrid &pg) {
  Checked out;
  out.name = pg.name;
  out.level = pg.level;
  Loaded l;
  loaditems(pg, &l, &out);
  checkshape(l, &out);
  checkvalues(l, &out);
  // The solver needs a value in every cell and no clash between neighbours, so the search is
  // skipped after any fault; effective, givens, solutions and nodes then stay 0.
  if (out.faults.empty()) checklevel(&out);
  return out;
}

std::vector<Checked> checkall(const std::vector<PlainGrid> &grids,
                              std::vector<std::string> *faults) {
  const std::vector<Entry> &table = catalogue();
  if (grids.size() != table.size())
    faults->push_back("the source holds " + std::to_string(grids.size()) + " grids, not " +
                      std::to_string(table.size()));
  std::vector<Checked> out;
  for (size_t i = 0; i < grids.size(); ++i) {
    const PlainGrid &pg = grids[i];
    // Grids are matched to the table by position, so one left out shifts all the later ones and
    // each may report a wrong name. Grids beyond the table are still checked, just not compared.
    if (i < table.size()) {
      const Entry &e = table[i];
      if (pg.name != e.name) faults->push_back(pg.name + ": expected the grid " + e.name);
      if (pg.level != e.level) faults->push_back(pg.name + ": wrong level");
      if (static_cast<int>(pg.lines.size()) != e.lines)
        faults->push_back(pg.name + ": " + std::to_string(pg.lines.size()) + " lines, not " +
                          std::to_string(e.lines));
    }
    out.push_back(checkgrid(pg));
    for (const std::string &f : out.back().faults) faults->push_back(pg.name + ": " + f);
  }
  return out;
}

}  // namespace gridgen
