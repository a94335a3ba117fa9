// Depth-first search over the digits of a grid: counts the solutions that some
// givens leave (up to a limit) and finds one full assignment of a shape.
#ifndef GRIDGEN_SOLVER_H
#define GRIDGEN_SOLVER_H

#include <cstdint>
#include <vector>

#include "grid.h"

namespace gridgen {

// A small portable random source (the same sequence on every platform).
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed * 2862933555777941757ULL + 3037000493ULL) {}
  uint32_t next();
  int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
  template <class T>
  void shuffle(std::vector<T> &v) {
    for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[below(static_cast<int>(i))]);
  }

 private:
  uint64_t state_;
};

class Search {
 public:
  explicit Search(const Grid &g) : grid_(g) {}

  // Number of full assignments that keep the givens (0 = empty cell), at most
  // limit; -1 when the search needs more than budget nodes (0: no budget).
  long count(const std::vector<int> &givens, long limit, long budget = 0);

  // A random full assignment of the shape; false when the node budget ran out.
  bool fill(Random &rng, std::vector<int> *out, long budget);

  long nodes() const { return nodes_; }

 private:
  struct State {
    std::vector<uint8_t> mask;
    std::vector<uint8_t> value;
  };

  bool assign(State &s, int cell, int v, std::vector<int> &queue) const;
  bool propagate(State &s, std::vector<int> &queue) const;
  bool hiddensingles(State &s, std::vector<int> &queue, bool *changed) const;
  int choosecell(const State &s, Random *rng) const;
  bool start(State &s, const std::vector<int> &givens) const;
  void countfrom(const State &s, long limit, long budget, long *found);
  bool fillfrom(const State &s, Random &rng, std::vector<int> *out, long budget);

  const Grid &grid_;
  long nodes_ = 0;
};

}  // namespace gridgen

#endif
