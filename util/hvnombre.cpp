// The number-to-text ring and the texts made in it.
#include "hvnombre.h"

#include <cstdio>
#include <cstring>

#include "hvcompare.h"
#include "hvheap.h"

char globazonint[tailleglobazon];
short zonused = 0;
char *ptreste = globazonint;
const char refhexa[] = "0123456789ABCDEF";

namespace {

// Copies the text t (cut to the reservation) into the ring and returns it.
char *anneau(const char *t, short reservation) {
  char *p = ptglobazecrit(reservation);
  size_t l = std::strlen(t), max = size_t(reservation);
  if (l > max) l = max;
  std::memcpy(p, t, l);
  p[l] = 0;
  ptglobazosuivante(p);
  return p;
}

}  // namespace

char *ptglobazecrit(short n) {
  if (n < 0) n = 0;
  if (zonused == 0 || int32_t(zonused) + n + 1 > tailleglobazon) {
    zonused = 0;
    ptreste = globazonint;
  }
  return ptreste;
}

void ptglobazosuivante(const char *t) {
  // Only a text written inside the ring moves it on.
  if (t < globazonint || t >= globazonint + tailleglobazon) return;
  size_t fin = size_t(t - globazonint) + std::strlen(t) + 1;
  if (fin > size_t(tailleglobazon)) fin = size_t(tailleglobazon);
  zonused = short(fin);
  ptreste = globazonint + fin;
}

char *vi(int32_t n) {
  char t[16];
  std::snprintf(t, sizeof t, "%d", int(n));
  return anneau(t, 16);
}

char *vi(int32_t n, short w) {
  if (w < 0) w = 0;
  if (w > 12) w = 12;
  char t[16];
  std::snprintf(t, sizeof t, "%d", int(n));
  size_t l = std::strlen(t), k = size_t(w);
  char r[16];
  // Zeros in front until w characters, then the last w characters.
  size_t zeros = l < k ? k - l : 0;
  std::memset(r, '0', zeros);
  std::strcpy(r + zeros, t + (l > k ? l - k : 0));
  return anneau(r, 12);
}

char *vflo(double x) {
  char t[32];
  if (std::snprintf(t, sizeof t, "%f", x) > 21) std::snprintf(t, sizeof t, "%e", x);
  return anneau(t, 21);
}

char *vilong(int64_t v) {
  // The magnitude in unsigned arithmetic, so that the smallest value has one.
  uint64_t m = v < 0 ? 0u - uint64_t(v) : uint64_t(v);
  char t[32], *w = t + sizeof t;
  *--w = 0;
  do *--w = char('0' + m % 10u);
  while ((m /= 10u) != 0);
  if (v < 0) *--w = '-';
  return anneau(w, 25);
}

char *xnombreux(int32_t n) { return anneau(n >= 2 ? "s" : "", 2); }

char *vicara(char c) {
  char t[2] = {c, 0};
  return anneau(t, 3);
}

char *vouinon(int32_t v) { return anneau(v ? "oui" : "non", 5); }

char *vouinon(int32_t v, const char *opts) {
  char t[4];
  std::strcpy(t, v ? "oui" : "non");
  if (ascpo(opts, 'U') || ascpo(opts, 'u')) strmaju(t);
  if (ascpo(opts, '1')) t[1] = 0;
  return anneau(t, 5);
}

int32_t valdeci(const char *t) {
  t = sansblancsdeb(t);
  bool negatif = false;
  if (*t == '+' || *t == '-') {
    negatif = *t == '-';
    t = sansblancsdeb(t + 1);
  }
  uint32_t v = 0;
  for (; estunchiffre(*t); t++) v = v * 10u + uint32_t(*t - '0');
  return int32_t(negatif ? 0u - v : v);
}

int32_t str2int(const char *t) {
  // A "+" directly followed by a "-" gives the negative number.
  const char *p = sansblancsdeb(t);
  if (*p == '+') {
    const char *q = sansblancsdeb(p + 1);
    if (*q == '-') p = q;
  }
  return valdeci(p);
}

int32_t midval(const char *t, short pos, short n) {
  int32_t l = hvstrlen(t);
  if (pos > l) return 0;
  substrok(l, pos, n);
  char *m = heapnewleft(t + pos - 1, n);
  int32_t v = valdeci(m);
  deletechaine(m);
  return v;
}

void decimenleve(char *t) {
  if (!ascpo(t, '.')) return;
  unright(t, '0');
  if (lastchar(t) == '.') cutright(t, 1);
}

short nbchiffrint(int32_t n) { return short(std::snprintf(nullptr, 0, "%d", int(n))); }

void chifformat(char *out, int32_t n) { std::sprintf(out, "%%0%dd", int(nbchiffrint(n))); }

short strhexa(char *out, short k, int32_t v) {
  uint32_t u = uint32_t(v);
  short n = k;
  if (n <= 0)
    for (n = 1; n < 8 && (u >> (4 * n)) != 0; n++) {
    }
  for (short i = n; i > 0; i--) {
    out[i - 1] = refhexa[u & 15u];
    u >>= 4;
  }
  out[n] = 0;
  return n;
}

short strhexacat(char *out, short k, int32_t v) { return strhexa(atend(out), k, v); }

void ecrita4mj(char *out, int32_t y, int32_t m, int32_t d) {
  // Kept to their field widths, so the text is always eight digits.
  std::sprintf(out, "%04d%02d%02d", int(bndslim(y, 0, 9999)), int(bndslim(m, 0, 99)),
               int(bndslim(d, 0, 99)));
}

float radeg(double x) { return float(x * 3.141592653589793 / 180.0); }
