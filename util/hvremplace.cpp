// Replacement of texts inside texts, on heap texts and in callers' buffers
// (declared in hvvirgule.h). Searches ignore the case of a to z and resume
// after each inserted replacement, which is never searched again.
#include <cstring>

#include "hvcompare.h"
#include "hvvirgule.h"

namespace {

// A new heap text: t with its first max occurrences of old replaced by nw;
// null when old is empty or absent.
char *remplace(const char *t, const char *old, const char *nw, size_t max) {
  size_t lo = std::strlen(old), ln = hvlen(nw);
  if (lo == 0 || !ptrouvumot(t, old)) return nullptr;
  size_t nb = 0;
  for (const char *p = ptrouvumot(t, old); p && nb < max; p = ptrouvumot(p + lo, old)) nb++;
  char *r = heapalloc(std::strlen(t) - nb * lo + nb * ln);
  char *w = r;
  for (size_t k = 0; k < nb; k++) {
    const char *p = ptrouvumot(t, old);
    std::memcpy(w, t, size_t(p - t));
    w += p - t;
    if (ln) std::memcpy(w, nw, ln);
    w += ln;
    t = p + lo;
  }
  std::strcpy(w, t);
  return r;
}

void remplaceheap(char **p, const char *old, const char *nw, size_t max) {
  if (char *r = remplace(*p, old, nw, max)) heapchaffect(p, r);
}

// In-place replacement of the first n occurrences (n <= 1: one) in a buffer of
// size bytes; a replacement that would not fit is left out and ends the work
// with false.
bool remplacedans(char *t, size_t size, short n, const char *old, const char *nw) {
  size_t lo = std::strlen(old), ln = std::strlen(nw);
  if (lo == 0) return true;
  char *p = t;
  for (short k = n < 1 ? 1 : n; k > 0; k--) {
    p = ptrouvumot(p, old);
    if (!p) return true;
    size_t lt = std::strlen(t);
    if (ln > lo && lt + ln - lo + 1 > size) return false;
    std::memmove(p + ln, p + lo, std::strlen(p + lo) + 1);
    std::memcpy(p, nw, ln);
    p += ln;
  }
  return true;
}

}  // namespace

void heapreplaceall(char **p, const char *old, const char *nw) {
  remplaceheap(p, old, nw, size_t(-1));
}

void heapreplaceone(char **p, const char *old, const char *nw) { remplaceheap(p, old, nw, 1); }

char *heapremplacun(const char *t, const char *old, const char *nw) {
  char *r = remplace(t, old, nw, 1);
  return r ? r : heapnew(t);
}

void xreplacelgok(char *t, short n, const char *old, const char *nw) {
  remplacedans(t, size_t(-1), n, old, nw);
}

bool xreplace(char *t, short n, const char *old, const char *nw) {
  if (std::strlen(nw) > std::strlen(old)) return false;
  xreplacelgok(t, n, old, nw);
  return true;
}

bool xreplacelgokmax(char *t, size_t size, short n, const char *old, const char *nw) {
  return remplacedans(t, size, n, old, nw);
}

void psptonombreux(char *t, int32_t n) { xreplacelgok(t, 999, "(s)", n >= 2 ? "s" : ""); }
