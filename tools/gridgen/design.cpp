#include "design.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

#include "defline.h"
#include "solver.h"

namespace gridgen {

namespace {

const int kmaxline = 151;

// Search nodes allowed, by effective level, to prove that a set of givens
// leaves one solution: sets that need more are not taken. One node means that
// placing forced digits alone solves the grid; the hardest levels allow a few
// guesses.
const long kbudget[6] = {1, 1, 1, 1, 30, 300};

// Share of the cells given at each level; level 6 keeps only the givens that
// could not be taken out.
const double kshare[6] = {0.50, 0.45, 0.40, 0.35, 0.30, 0.0};

struct Reduction {
  std::vector<int> kept;     // givens that could not be taken out
  std::vector<int> removed;  // cells in the order they were taken out
};

// Takes givens out one by one in a random order while one solution remains.
// Every set "kept plus the cells removed after the j-th" was a state of this
// walk, so it leaves one solution: the level bands below rely on it.
Reduction reduce(const Grid &g, const std::vector<int> &solution, long budget, Random &rng) {
  std::vector<int> order(g.cells.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  rng.shuffle(order);
  std::vector<int> givens = solution;
  Search search(g);
  Reduction r;
  for (int c : order) {
    givens[c] = 0;
    if (search.count(givens, 2, budget) == 1) {
      r.removed.push_back(c);
    } else {
      givens[c] = solution[c];
      r.kept.push_back(c);
    }
  }
  return r;
}

bool findsolution(const Grid &g, Random &rng, std::vector<int> *out) {
  Search search(g);
  for (int attempt = 0; attempt < 50; ++attempt)
    if (search.fill(rng, out, 200000)) return true;
  return false;
}

// Kept cells hold 100; a removed cell holds the percentage of the highest level
// whose share of givens still reaches it, counting from the last cell removed,
// so the givens of each level hold those of every higher level.
std::vector<int> percentages(const Grid &g, const Reduction &r) {
  int n = static_cast<int>(g.cells.size());
  int kept = static_cast<int>(r.kept.size());
  std::vector<int> pct(n, 0);
  for (int c : r.kept) pct[c] = 100;
  int k = static_cast<int>(r.removed.size());
  for (int j = 0; j < k; ++j) {
    int fromend = k - 1 - j;
    for (int level = 6; level >= 1; --level) {
      int target = std::max(kept, static_cast<int>(std::ceil(kshare[level - 1] * n)));
      if (fromend < target - kept) {
        pct[r.removed[j]] = std::max(pct[r.removed[j]], levelpercent(level));
        break;
      }
    }
  }
  return pct;
}

struct Item {
  std::string text;
  int group;
};

// Length of a line as items are added to it, with the annotations it needs.
class LineMeter {
 public:
  explicit LineMeter(const std::string &note)
      : len_(static_cast<int>(note.size())), fields_(note.empty() ? 0 : 1) {}
  void add(const Item &item) {
    if (item.group != annotation_) {
      annotation_ = item.group;
      len_ += annotation_ == 0 ? 2 : 1 + static_cast<int>(std::to_string(annotation_).size());
      ++fields_;
    }
    len_ += static_cast<int>(item.text.size());
    ++fields_;
  }
  int length() const { return len_ + fields_ - 1; }

 private:
  int len_;
  int fields_;
  int annotation_ = 0;
};

std::string writeline(const std::vector<Item> &items, size_t from, size_t to,
                      const std::string &note) {
  std::vector<std::string> fields;
  if (!note.empty()) fields.push_back(note);
  int annotation = 0;
  for (size_t i = from; i < to; ++i) {
    if (items[i].group != annotation) {
      annotation = items[i].group;
      fields.push_back("%" + std::to_string(annotation));
    }
    fields.push_back(items[i].text);
  }
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + fields[i];
  return line;
}

// Cuts the items into exactly `count` lines, keeping the longest line short.
bool layout(const std::vector<Item> &items, int count, const std::string &note,
            std::vector<std::string> *lines) {
  size_t n = items.size();
  if (n < static_cast<size_t>(count)) return false;
  std::vector<std::vector<int>> best(count + 1, std::vector<int>(n + 1, INT_MAX));
  std::vector<std::vector<size_t>> cut(count + 1, std::vector<size_t>(n + 1, 0));
  best[0][0] = 0;
  for (int k = 1; k <= count; ++k) {
    for (size_t i = k - 1; i < n; ++i) {
      if (best[k - 1][i] == INT_MAX) continue;
      LineMeter meter(k == 1 ? note : std::string());
      for (size_t j = i + 1; j <= n; ++j) {
        meter.add(items[j - 1]);
        if (meter.length() > kmaxline) break;
        int worst = std::max(best[k - 1][i], meter.length());
        if (worst < best[k][j]) {
          best[k][j] = worst;
          cut[k][j] = i;
        }
      }
    }
  }
  if (best[count][n] == INT_MAX) return false;
  std::vector<size_t> ends = {n};
  for (int k = count; k > 1; --k) ends.push_back(cut[k][ends.back()]);
  std::reverse(ends.begin(), ends.end());
  lines->clear();
  size_t from = 0;
  for (size_t k = 0; k < ends.size(); ++k) {
    lines->push_back(writeline(items, from, ends[k], k == 0 ? note : std::string()));
    from = ends[k];
  }
  return true;
}

std::vector<Item> makeitems(const Design &d) {
  std::set<Point> centres(d.centres.begin(), d.centres.end());
  std::vector<Item> items;
  for (size_t i = 0; i < d.grid.cells.size(); ++i) {
    const Cell &c = d.grid.cells[i];
    bool hexagon = c.up && centres.count(c.p) > 0;
    items.push_back({writeitem(c, d.solution[i], hexagon), d.percent[i]});
  }
  std::stable_sort(items.begin(), items.end(),
                   [](const Item &x, const Item &y) { return x.group < y.group; });
  return items;
}

}  // namespace

bool makedesign(const Entry &e, unsigned seed, Design *d, std::string *error) {
  d->entry = &e;
  if (!readmap(e.map, &d->centres, error)) return false;
  d->grid = buildgrid(cellsofhexagons(d->centres));
  d->effective = effectivelevel(e.level, d->grid.classvalue, false);
  Random rng(seed);
  if (!findsolution(d->grid, rng, &d->solution)) {
    *error = "no assignment found";
    return false;
  }
  Reduction best;
  for (int attempt = 0; attempt < 3; ++attempt) {
    Reduction r = reduce(d->grid, d->solution, kbudget[d->effective - 1], rng);
    if (attempt == 0 || r.kept.size() < best.kept.size()) best = r;
  }
  d->percent = percentages(d->grid, best);
  if (!layout(makeitems(*d), e.lines, std::string("#") + e.note, &d->lines)) {
    *error = "the items do not fit the lines";
    return false;
  }
  return true;
}

}  // namespace gridgen
