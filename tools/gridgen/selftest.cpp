/*
 * Runs fixed examples through the path, grid and definition line code and reports whether they
 * hold. Each group hands its comparisons to expect, which prints a failed one to stderr and adds
 * it to a shared counter. A failure does not stop the run, so one call lists every example that
 * does not hold. selftest turns the counter into the exit status.
 */
#include "selftest.h"

#include <cstdio>
#include <string>

#include "defline.h"
#include "grid.h"
#include "lattice.h"

namespace gridgen {

namespace {

int failures = 0;

void expect(bool ok, const std::string &what) {
  if (!ok) {
    std::fprintf(stderr, "selftest: %s\n", what.c_str());
    ++failures;
  }
}

std::string compactof(const std::string &path) {
  return compacttext(topoint(normalise(readsteps(path))));
}

void paths() {
  expect(compactof("AC") == "B", "AC is B");
  // In ACE, A and C merge to B, which then cancels E; BDF collapses in the same way.
  expect(compactof("ACE").empty() && compactof("BDF").empty(), "ACE and BDF are the origin");
  expect(compactof("EEEA") == "E2F", "EEEA is EEF");
  expect(compactof("FAA") == "A2F", "FAA is A2F");
  expect(compactof("CCEE") == "D2", "CCEE is DD");
  expect(compactof("AAAAAAAAAAAA") == "A9A3", "twelve A");
  // Digits add up one by one and do not form a number: A12 is 1 + 0 + 1 steps, and the 0 in A10
  // ends the path after one.
  expect(compactof("A12") == "A2" && compactof("A10") == "A", "repeat digits");
  expect(compactof("A99") == "A9A8", "A99 is seventeen steps");
  expect(expandedtext(Point{3, -1}) == "AAF", "expanded AAF");
}

void cells() {
  std::string around;
  for (const Cell &c : cellsaround(Point{})) around += cellname(c) + ",";
  expect(around == ":AB,C:AF,D:AB,D:AF,E:AB,:AF,", "cells of the origin's hexagon");
  Grid one = buildgrid(cellsofhexagons({Point{}}));
  // The six cells of a lone hexagon all meet at its centre, so each has the other five as
  // neighbours.
  expect(one.complete.size() == 1 && one.neighbours[one.find(Cell{Point{}, true})].size() == 5,
         "one hexagon");
  Grid two = buildgrid(cellsofhexagons({Point{}, Point{1, 0}}));
  // Hexagons centred one step apart share two cells: 6 + 6 - 2 = 10.
  expect(two.cells.size() == 10 && two.complete.size() == 2, "two overlapping hexagons");
  std::vector<Point> seven = {Point{}};
  for (int d = 0; d < 6; ++d) seven.push_back(direction(d));
  Grid big = buildgrid(cellsofhexagons(seven));
  // The corners of this cell are the origin, A and B, all of them listed centres, so none of its
  // neighbours is cut off.
  expect(big.neighbours[big.find(Cell{Point{}, true})].size() == 12, "twelve corner neighbours");
  // The middle hexagon has six complete neighbours, so 6 - 6 = 0.
  expect(classvalue(seven) == 0 && classvalue({}) == 3, "class values");
  expect(effectivelevel(4, 1, false) == 5 && effectivelevel(6, 3, false) == 6 &&
             effectivelevel(7, 0, false) == 6 && effectivelevel(7, 0, true) == 7,
         "effective levels");
}

void lines() {
  DefItem d = readitem("A2BWPL%85");
  // Values count from P as 1 and states from J as 0, so PL is expected as 1 and 2.
  expect(d.cell && d.up && !d.hexagon && d.p == (Point{2, 1}) && d.value == 1 && d.code == 2 &&
             d.percent == 85,
         "A2BWPL%85");
  d = readitem("XA2BVUM%100");
  expect(d.hexagon && d.cell && !d.up && d.value == 6 && d.code == 3 && d.percent == 100,
         "XA2BVUM%100");
  d = readitem("X AB W PJ %90");
  expect(d.hexagon && d.cell && d.up && d.p == (Point{1, 1}) && d.percent == 90, "blanks");
  d = readitem("xa2b:af");
  expect(d.hexagon && d.cell && !d.up && d.value == 0, "lower case and long cell form");
  expect(!readitem(" ABWPJ").cell && !readitem("ABC:BC").cell, "lines naming nothing");
  expect(readitem("AB:AF%85").percent == 0, "no data after a long cell form");
  d = readitem("A10WPJ");
  expect(d.cell && d.p == (Point{1, 0}) && d.value == 1 && d.code == 0, "a 0 ends the path");
  d = readitem("ABW%85");
  // The expected result takes % in the value place and 8 in the state place: value 0, code -18 and
  // no percentage.
  expect(d.value == 0 && d.code == '8' - 'J' && d.percent == 0, "missing value letter");
  std::vector<std::string> items = splititems("A,%40,B,C,%0,D");
  // %40 sticks to B and C until %0 clears it; A comes before it and stays bare.
  expect(items == std::vector<std::string>({"A", "B%40", "C%40", "D"}), "annotations");
  expect(splititems("#note,E") == std::vector<std::string>({"E"}), "notes");
  expect(writeitem(Cell{Point{1, 1}, true}, 4, true) == "XABWSJ", "written item");
}

}  // namespace

int selftest() {
  // The counter outlives a call, so a second run would otherwise start with the old failures.
  failures = 0;
  paths();
  cells();
  lines();
  std::printf("selftest: %s\n", failures ? "FAILED" : "ok");
  return failures ? 1 : 0;
}

}  // namespace gridgen
