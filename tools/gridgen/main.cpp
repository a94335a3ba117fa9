// gridgen: designs and checks the grids of the game's built-in catalogue.
//
// Build (from the repository root):
//   g++ -std=c++17 -O2 -Wall -Wextra -o build/gridgen tools/gridgen/*.cpp
// Make the plain source and the pictures, then check them:
//   build/gridgen --make app/grilles_plain.txt tools/gridgen/pictures.txt
// Check a committed source (exit status 1 on any fault):
//   build/gridgen --check app/grilles_plain.txt [pictures file]
// Show the shapes only (no solving), while drawing them:
//   build/gridgen --shapes [NAME]
// Run the worked examples of the lattice and the line reader:
//   build/gridgen --selftest
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "check.h"
#include "defline.h"
#include "design.h"
#include "picture.h"
#include "selftest.h"
#include "shapes.h"

using namespace gridgen;

namespace {

// The grids that the buttons 1 to 5 load, easiest first.
const char kplayable[] = "1251-1,1251-2,1709-16,1552-19,1914-45";

const char *kheader[] = {
    "; Built-in grid catalogue, plain source, written by tools/gridgen (gridgen --make).",
    "; Lines beginning with ';' are comments. A line \"=NAME LEVEL\" starts a grid; each",
    "; following line, up to the next \"=\" line, is one definition line of that grid as",
    "; the game reads it once deciphered (at most 151 characters): a comma list of items.",
    "; \"%N\" gives the percentage N to the items after it on the same line, \"%0\" clears",
    "; it, \"#...\" is a note. \"X<path>\" names a hexagon, \"<path>W\" and \"<path>V\" the",
    "; cells \":AB\" and \":AF\" of the point, followed by the value letter (P to U for the",
    "; digits 1 to 6) and the state letter J. Paths are compact lattice paths.",
};

// Room for the grid's frame in a window at (60, 60) on a 1024 x 768 screen:
// 80 pixels of button column on the left, borders of about 8 pixels and a
// caption of about 31, 30 pixels kept free at the bottom of the screen.
const int kroomwidth = 1024 - 60 - 80 - 2 * 8;
const int kroomheight = 768 - 60 - 30 - 31 - 8;

int givensat(const Checked &c, int level) {
  int n = 0;
  for (int p : c.percent) n += p >= levelpercent(level) ? 1 : 0;
  return n;
}

std::string tablerow(const Checked &c) {
  int w = 0, h = 0;
  framesize(c.grid, 70, &w, &h);
  const Entry *e = findentry(c.name);
  char buf[256];
  std::snprintf(buf, sizeof buf,
                "%-8s %-10s L%d cells %3zu complete %3zu class %d eff %d givens %3d",
                c.name.c_str(), e ? e->note : "?", c.level, c.grid.cells.size(),
                c.grid.complete.size(), c.grid.classvalue, c.effective, c.givens);
  std::string row = buf;
  row += " (by level";
  for (int l = 1; l <= 6; ++l) row += " " + std::to_string(givensat(c, l));
  std::snprintf(buf, sizeof buf, ") solutions %ld nodes %ld longest %d frame70 %dx%d%s",
                c.solutions, c.nodes, c.longest, w, h,
                (w > kroomwidth || h > kroomheight) ? " overflows" : "");
  return row + buf;
}

void writepictures(const std::vector<Checked> &all, const std::string &path) {
  std::ofstream out(path, std::ios::binary);
  out << "Catalogue grids: givens at the effective level (left) and the full solution (right).\n";
  out << "One character per triangle; the triangles of one row alternate up and down.\n\n";
  for (const Checked &c : all) {
    out << tablerow(c) << "\n\n";
    std::vector<int> givens(c.values.size(), 0);
    for (size_t i = 0; i < givens.size(); ++i)
      if (c.percent[i] >= levelpercent(c.effective)) givens[i] = c.values[i];
    for (const std::string &row : besides(picture(c.grid, givens), picture(c.grid, c.values)))
      out << "  " << row << "\n";
    out << "\n";
  }
}

// Every name of the playable list is a grid of the source.
void checkplayable(const std::vector<PlainGrid> &grids, std::vector<std::string> *faults) {
  std::string list = kplayable;
  size_t from = 0;
  while (from <= list.size()) {
    size_t comma = list.find(',', from);
    std::string name =
        list.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    bool found = false;
    for (const PlainGrid &g : grids) found = found || g.name == name;
    if (!found) faults->push_back("playable grid not in the catalogue: " + name);
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
}

int check(const std::string &plain, const std::string &pictures) {
  std::vector<PlainGrid> grids;
  std::string error;
  if (!readplain(plain, &grids, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::vector<std::string> faults;
  std::vector<Checked> all = checkall(grids, &faults);
  checkplayable(grids, &faults);
  for (const Checked &c : all) std::printf("%s\n", tablerow(c).c_str());
  if (!pictures.empty()) writepictures(all, pictures);
  for (const std::string &f : faults) std::fprintf(stderr, "fault: %s\n", f.c_str());
  return faults.empty() ? 0 : 1;
}

int make(const std::string &plain, const std::string &pictures, unsigned seed) {
  std::ofstream out(plain, std::ios::binary);
  for (const char *line : kheader) out << line << "\n";
  out << "; Playable list (grid buttons 1 to 5): " << kplayable << "\n";
  for (const Entry &e : catalogue()) {
    Design d;
    std::string error;
    if (!makedesign(e, seed, &d, &error)) {
      std::fprintf(stderr, "%s: %s\n", e.name, error.c_str());
      return 1;
    }
    out << "=" << e.name << " " << e.level << "\n";
    for (const std::string &line : d.lines) out << line << "\n";
    std::fprintf(stderr, "made %s\n", e.name);
  }
  out.close();
  return check(plain, pictures);
}

int shapes(const std::string &only) {
  for (const Entry &e : catalogue()) {
    if (!only.empty() && only != e.name) continue;
    std::vector<Point> centres;
    std::string error;
    if (!readmap(e.map, &centres, &error)) {
      std::printf("%s: %s\n", e.name, error.c_str());
      continue;
    }
    Grid g = buildgrid(cellsofhexagons(centres));
    int w = 0, h = 0;
    framesize(g, 70, &w, &h);
    std::printf("%s %s: %zu cells, %zu complete, class %d, frame %dx%d at 70\n", e.name, e.note,
                g.cells.size(), g.complete.size(), g.classvalue, w, h);
    for (const std::string &row : picture(g, std::vector<int>(g.cells.size(), 0)))
      std::printf("  %s\n", row.c_str());
  }
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 3 && args[0] == "--make")
    return make(args[1], args[2], args.size() > 3 ? std::stoul(args[3]) : 1u);
  if (args.size() >= 2 && args[0] == "--check")
    return check(args[1], args.size() > 2 ? args[2] : "");
  if (!args.empty() && args[0] == "--selftest") return selftest();
  if (!args.empty() && args[0] == "--shapes") return shapes(args.size() > 1 ? args[1] : "");
  std::fprintf(stderr,
               "usage: gridgen --make PLAIN PICTURES [SEED] | --check PLAIN [PICTURES] | "
               "--shapes [NAME] | --selftest\n");
  return 2;
}
