// Heap texts: allocation, copies, concatenations and texts held in a caller's
// pointer variable.
#include "hvheap.h"

#include <cstring>

size_t hvlen(const char *t) { return t ? std::strlen(t) : 0; }

short hvclamp16(size_t n) { return n > 32767 ? short(32767) : short(n); }

char *heapalloc(size_t n) {
  char *p = new char[n + 1];
  p[0] = 0;
  return p;
}

namespace {

size_t positif(short n) { return n < 0 ? 0 : size_t(n); }

// Concatenation of up to six texts (null ones count as empty) in a new heap text.
char *joint(const char *const *parts, int nb) {
  size_t total = 0;
  for (int i = 0; i < nb; i++) total += hvlen(parts[i]);
  char *r = heapalloc(total);
  char *w = r;
  for (int i = 0; i < nb; i++) {
    size_t l = hvlen(parts[i]);
    if (l) std::memcpy(w, parts[i], l);
    w += l;
  }
  *w = 0;
  return r;
}

// Replaces the heap text *p by r, which was built before the old one goes.
void remplace(char **p, char *r) {
  delete[] * p;
  *p = r;
}

}  // namespace

char *heapnew(const char *a) { return joint(&a, 1); }

char *heapnew(const char *a, const char *b) {
  const char *v[] = {a, b};
  return joint(v, 2);
}

char *heapnew(const char *a, const char *b, const char *c) {
  const char *v[] = {a, b, c};
  return joint(v, 3);
}

char *heapnew(const char *a, const char *b, const char *c, const char *d, const char *e,
              const char *f) {
  const char *v[] = {a, b, c, d, e, f};
  return joint(v, 6);
}

char *dup(const char *a) { return heapnew(a); }

char *heapnewvide() { return heapalloc(0); }

char *heaparea(short n) { return heapalloc(positif(n)); }

char *heapline(short n, char c) {
  size_t k = positif(n);
  char *r = heapalloc(k);
  std::memset(r, c, k);
  r[k] = 0;
  return r;
}

char *heapblank(short n) { return heapline(n, ' '); }

char *heapxrepeat(short n, const char *t) {
  size_t k = positif(n), l = hvlen(t);
  char *r = heapalloc(k * l);
  for (size_t i = 0; i < k; i++) std::memcpy(r + i * l, t, l);
  r[k * l] = 0;
  return r;
}

char *heapnewleft(const char *t, short n) {
  size_t l = hvlen(t), k = positif(n);
  if (k > l) k = l;
  char *r = heapalloc(k);
  if (k) std::memcpy(r, t, k);
  r[k] = 0;
  return r;
}

char *heapnewright(const char *t, short n) {
  size_t l = hvlen(t), k = positif(n);
  if (k >= l) return heapnew(t);
  return heapnew(t + l - k);
}

char *heapstrover(const char *t, short pos, const char *s) {
  size_t lt = hvlen(t), ls = hvlen(s);
  // Characters of s that would land before position 1 are dropped.
  size_t skip = pos < 1 ? size_t(1 - int32_t(pos)) : 0;
  if (skip > ls) skip = ls;
  size_t from = pos < 1 ? 0 : size_t(pos - 1);
  size_t end = from + (ls - skip);
  size_t total = end > lt ? end : lt;
  char *r = heapalloc(total);
  if (lt) std::memcpy(r, t, lt);
  // A gap between the end of t and the written stretch is filled with spaces.
  if (from > lt) std::memset(r + lt, ' ', from - lt);
  if (end > from) std::memcpy(r + from, s + skip, end - from);
  r[total] = 0;
  return r;
}

void deletechaine(char *t) { delete[] t; }

void deletepnullchaine(char **p) {
  delete[] * p;
  *p = nullptr;
}

void heapchange(char **p, const char *t) { remplace(p, heapnew(t)); }

void heapchangevide(char **p) { remplace(p, heapnewvide()); }

void heapraz(char **p) { heapchangevide(p); }

void heapadjust(char **p) { remplace(p, heapnew(*p)); }

void heapchaffect(char **p, char *t) { remplace(p, t); }

void heapadd(char **p, const char *a) { remplace(p, heapnew(*p, a)); }

void heapadd(char **p, const char *a, const char *b) { remplace(p, heapnew(*p, a, b)); }

void heapadd(char **p, const char *a, const char *b, const char *c) {
  const char *v[] = {*p, a, b, c};
  remplace(p, joint(v, 4));
}

void concatexte(char **p, const char *t) {
  char *gauche = heapnew(*p);
  hvrtrim(gauche);
  char *r = heapnew(gauche, " ", sansblancsdeb(t ? t : ""));
  delete[] gauche;
  hvltrim(r);
  hvrtrim(r);
  remplace(p, r);
}
