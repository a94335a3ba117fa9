// Sorts of an indexed range of a caller's array through its compare and swap
// functions. Positions are walked in 32 bits so that a range ending at 32767
// never wraps.
#include "hvtrifi.h"

// Whether the elements at i and j (i before j) are out of order.
static bool desordre(int32_t i, int32_t j, short descending, fnquigrand compare) {
  short a = static_cast<short>(descending ? j : i), b = static_cast<short>(descending ? i : j);
  return compare(a, b) == 1;
}

void triabulle(short first, short last, short descending, fnquigrand compare, fnechange swap) {
  if (!compare || !swap) return;
  int32_t i = first + 1;
  while (i <= last) {
    if (desordre(i - 1, i, descending, compare)) {
      swap(static_cast<short>(i - 1), static_cast<short>(i));
      if (i > first + 1) --i;
    } else {
      ++i;
    }
  }
}

void triquick(short first, short last, short descending, fnquigrand compare, fnechange swap) {
  if (!compare || !swap || last <= first) return;
  for (int32_t gap = (int32_t(last) - first + 1) / 2; gap >= 1; gap /= 2)
    for (int32_t i = first + gap; i <= last; ++i)
      for (int32_t j = i - gap; j >= first; j -= gap)
        if (desordre(j, j + gap, descending, compare))
          swap(static_cast<short>(j), static_cast<short>(j + gap));
}
