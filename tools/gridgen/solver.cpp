/*
 * Solves a grid depth-first over states that hold, for each cell, a bit mask of the digits still
 * possible and the settled value, 0 while open. Givens and guesses alike go through assign, which
 * strikes the digit from the neighbours; propagate then settles forced cells until nothing
 * changes. Where open cells remain, the search branches on a copy of the state, so a failed guess
 * needs no undoing.
 */
#include "solver.h"

namespace gridgen {

namespace {

// Each pass clears the lowest set bit: mask 44 (digits 3, 4 and 6) takes three passes.
int bitcount(unsigned m) {
  int n = 0;
  for (; m; m &= m - 1) ++n;
  return n;
}

int lowdigit(unsigned m) {
  for (int v = 1; v <= 6; ++v)
    if (m & (1u << (v - 1))) return v;
  return 0;
}

}  // namespace

uint32_t Random::next() {
  state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
  return static_cast<uint32_t>(state_ >> 33);
}

// On false, s may be left half changed and must be dropped. Neighbours reduced to one digit are
// only queued; propagate settles them.
bool Search::assign(State &s, int cell, int v, std::vector<int> &queue) const {
  unsigned bit = 1u << (v - 1);
  if (s.value[cell] == v) return true;
  if (s.value[cell] != 0 || !(s.mask[cell] & bit)) return false;
  s.value[cell] = static_cast<uint8_t>(v);
  s.mask[cell] = static_cast<uint8_t>(bit);
  for (int n : grid_.neighbours[cell]) {
    if (s.value[n] == v) return false;
    if (s.value[n] != 0 || !(s.mask[n] & bit)) continue;
    s.mask[n] = static_cast<uint8_t>(s.mask[n] & ~bit);
    if (s.mask[n] == 0) return false;
    if (bitcount(s.mask[n]) == 1) queue.push_back(n);
  }
  return true;
}

// A complete hexagon holds every digit once: a digit with one place left goes there.
bool Search::hiddensingles(State &s, std::vector<int> &queue, bool *changed) const {
  for (const auto &h : grid_.hexagons) {
    for (int v = 1; v <= 6; ++v) {
      unsigned bit = 1u << (v - 1);
      int places = 0;
      int where = -1;
      for (int c : h) {
        if (s.mask[c] & bit) {
          ++places;
          where = c;
        }
      }
      if (places == 0) return false;
      // A settled cell keeps its bit in the mask and so counts as a place; without the value test
      // it would report a change on every pass and propagate would never end.
      if (places == 1 && s.value[where] == 0) {
        if (!assign(s, where, v, queue)) return false;
        *changed = true;
      }
    }
  }
  return true;
}

bool Search::propagate(State &s, std::vector<int> &queue) const {
  for (;;) {
    while (!queue.empty()) {
      int c = queue.back();
      queue.pop_back();
      if (s.value[c] == 0 && !assign(s, c, lowdigit(s.mask[c]), queue)) return false;
    }
    bool changed = false;
    if (!hiddensingles(s, queue, &changed)) return false;
    if (!changed && queue.empty()) return true;
  }
}

// Picks an open cell with the fewest digits left, or -1 when all are settled. With rng, the k-th
// tied cell replaces the choice with chance 1/k, which gives ties equal odds; without it the first
// stays.
int Search::choosecell(const State &s, Random *rng) const {
  int best = -1;
  int bestn = 7;
  int ties = 0;
  for (size_t c = 0; c < s.value.size(); ++c) {
    if (s.value[c] != 0) continue;
    int n = bitcount(s.mask[c]);
    if (n < bestn) {
      best = static_cast<int>(c);
      bestn = n;
      ties = 1;
    } else if (n == bestn && rng && rng->below(++ties) == 0) {
      best = static_cast<int>(c);
    }
  }
  return best;
}

// givens needs one entry per cell, 0 to 6; contradictory givens return false.
bool Search::start(State &s, const std::vector<int> &givens) const {
  size_t n = grid_.cells.size();
  s.mask.assign(n, 63);
  s.value.assign(n, 0);
  std::vector<int> queue;
  for (size_t c = 0; c < n; ++c)
    if (givens[c] != 0 && !assign(s, static_cast<int>(c), givens[c], queue)) return false;
  return propagate(s, queue);
}

void Search::countfrom(const State &s, long limit, long budget, long *found) {
  if (++nodes_ > budget && budget > 0) return;
  int c = choosecell(s, nullptr);
  if (c < 0) {
    ++*found;
    return;
  }
  for (int v = 1; v <= 6 && *found < limit && !(budget > 0 && nodes_ > budget); ++v) {
    if (!(s.mask[c] & (1u << (v - 1)))) continue;
    State t = s;
    std::vector<int> queue;
    if (assign(t, c, v, queue) && propagate(t, queue)) countfrom(t, limit, budget, found);
  }
}

long Search::count(const std::vector<int> &givens, long limit, long budget) {
  nodes_ = 0;
  State s;
  if (!start(s, givens)) return 0;
  long found = 0;
  countfrom(s, limit, budget, &found);
  // Once the budget is overrun, the partial count is discarded for -1.
  return budget > 0 && nodes_ > budget ? -1 : found;
}

bool Search::fillfrom(const State &s, Random &rng, std::vector<int> *out, long budget) {
  // Unlike in count, a budget of 0 fails here at the first node.
  if (++nodes_ > budget) return false;
  int c = choosecell(s, &rng);
  if (c < 0) {
    out->assign(s.value.begin(), s.value.end());
    return true;
  }
  std::vector<int> digits = {1, 2, 3, 4, 5, 6};
  rng.shuffle(digits);
  for (int v : digits) {
    if (!(s.mask[c] & (1u << (v - 1)))) continue;
    State t = s;
    std::vector<int> queue;
    if (assign(t, c, v, queue) && propagate(t, queue) && fillfrom(t, rng, out, budget)) return true;
    if (nodes_ > budget) return false;
  }
  return false;
}

bool Search::fill(Random &rng, std::vector<int> *out, long budget) {
  nodes_ = 0;
  State s;
  std::vector<int> none(grid_.cells.size(), 0);
  if (!start(s, none)) return false;
  return fillfrom(s, rng, out, budget);
}

}  // namespace gridgen
