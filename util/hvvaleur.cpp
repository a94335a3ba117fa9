// Small value helpers: minimum and maximum, intervals, clamps, distances,
// truth tests, swaps and array clearing (declared in hvnombre.h).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "hvnombre.h"

int32_t minint(int32_t a, int32_t b) { return a < b ? a : b; }
int32_t minint(int32_t a, int32_t b, int32_t c) { return minint(minint(a, b), c); }
int32_t maxint(int32_t a, int32_t b) { return a > b ? a : b; }
int32_t maxint(int32_t a, int32_t b, int32_t c) { return maxint(maxint(a, b), c); }

// Both bounds are included; with hi below lo the answer is false.
bool dansinter(int32_t v, int32_t lo, int32_t hi) { return lo <= v && v <= hi; }

bool dansinter(int32_t v, int32_t a1, int32_t b1, int32_t a2, int32_t b2) {
  return dansinter(v, a1, b1) || dansinter(v, a2, b2);
}

// The upper bound is applied last, so it wins when the bounds are crossed: 5 with lo 10 and hi 3
// gives 3.
int32_t bndslim(int32_t v, int32_t lo, int32_t hi) {
  if (v < lo) v = lo;
  if (v > hi) v = hi;
  return v;
}

int32_t bndsrot(int32_t v, int32_t lo, int32_t hi) {
  // An empty interval (hi below lo) leaves v as it is.
  if (hi < lo) return v;
  // The full int32_t range has more values than 32 bits can count, hence int64_t. The remainder
  // takes the sign of its left side, so one span is added when it is negative: -1 in 0 to 9 gives
  // r -1, then 9.
  int64_t span = int64_t(hi) - lo + 1, r = (int64_t(v) - lo) % span;
  return int32_t(lo + (r < 0 ? r + span : r));
}

// A negative a gives 0, not a remainder: modulo(-3, 5) is 0.
int32_t modulo(int32_t a, int32_t b) { return a <= 0 || b <= 0 ? 0 : a % b; }

// The a < b test also sends every negative a to 0.
int32_t divint(int32_t a, int32_t b) { return b <= 0 || a < b ? 0 : a / b; }

// b itself is never drawn: 3 and 6 give 3, 4 or 5. An empty range returns a.
int32_t hvrandom(int32_t a, int32_t b) {
  if (b <= a) return a;
  return int32_t(a + int64_t(std::rand()) % (int64_t(b) - a));
}

// Sum of the horizontal and vertical distances, not the straight line, capped at INT32_MAX.
int32_t pseudodistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  int64_t d = std::llabs(int64_t(x1) - x2) + std::llabs(int64_t(y1) - y2);
  return d > INT32_MAX ? INT32_MAX : int32_t(d);
}

bool azero(int32_t n) { return n == 0; }
bool azero(int16_t n) { return n == 0; }
bool azero(char n) { return n == 0; }
bool non(int32_t n) { return n == 0; }
bool non(int16_t n) { return n == 0; }
bool non(char n) { return n == 0; }
bool nonzero(int32_t n) { return n != 0; }
bool nonzero(int16_t n) { return n != 0; }
bool shortegaux(int16_t a, int16_t b) { return a == b; }
bool integaux(int32_t a, int32_t b) { return a == b; }
int16_t shortet(int16_t a, int16_t b) { return int16_t(a & b); }
int16_t shortou(int16_t a, int16_t b) { return int16_t(a | b); }
// Switches between a and b; a v that is neither gives a.
int32_t valautre(int32_t v, int32_t a, int32_t b) { return v == a ? b : a; }
bool estpair(int32_t n) { return n % 2 == 0; }
// Compared with 0 rather than 1, because -3 % 2 is -1.
bool estimpair(int32_t n) { return n % 2 != 0; }

int16_t charpositif(int16_t v) { return v < 0 ? int16_t(v + 256) : v; }

// Moves a value by 256 across the signed byte range: 200 gives -56 and -200 gives 56, while -128
// to 127 and anything above 255 stay as they are.
int16_t charnegatoupos(int16_t v) {
  if (v >= 128 && v <= 255) return int16_t(v - 256);
  if (v < -128) return int16_t(v + 256);
  return v;
}

// Corrects by one turn of 256 only: -1 gives 255 and 256 gives 0, but 600 gives 344.
int16_t goodoc(int16_t v) {
  if (v < 0) return int16_t(v + 256);
  if (v >= 256) return int16_t(v - 256);
  return v;
}

void swapint(int32_t &a, int32_t &b) { std::swap(a, b); }
void swaplong(int64_t &a, int64_t &b) { std::swap(a, b); }
void swapshort(int16_t &a, int16_t &b) { std::swap(a, b); }
void swapchar(char &a, char &b) { std::swap(a, b); }

// Exchanges as many bytes as the longer text has, plus its terminator, so both buffers must have
// room for the longer one.
void swapstring(char *a, char *b) {
  size_t la = std::strlen(a), lb = std::strlen(b);
  for (size_t i = 0; i <= (la > lb ? la : lb); i++) std::swap(a[i], b[i]);
}

void swapzochar(char *a, char *b, short n) {
  for (short i = 0; i < n; i++) std::swap(a[i], b[i]);
}

void razshortab(short n, int16_t *tab) {
  for (short i = 0; i < n; i++) tab[i] = 0;
}

void razchartab(short n, char *buf) {
  // A negative n cast to size_t would become a huge length, so it is stopped here.
  if (n > 0) std::memset(buf, 0, size_t(n));
}

void copyshortab(int16_t *dst, short n, const int16_t *src) {
  // memmove allows the two tables to overlap; n counts elements, not bytes.
  if (n > 0) std::memmove(dst, src, size_t(n) * sizeof(int16_t));
}
