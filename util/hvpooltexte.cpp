// The temporary-text pool and its producers.
#include "hvpooltexte.h"

#include <cstdio>
#include <cstring>

#include "hvtexte.h"

lichaky lichawi;
hvliste gpilewi;

// Nodes are counted first, then popped from the newest end; a negative n counts as 0 and empties
// the pool.
void wirest(int32_t n) {
  size_t total = 0;
  for (lichaky::lxnoeud *p = lichawi.head; p; p = p->next) ++total;
  size_t garde = n < 0 ? 0 : static_cast<size_t>(n);
  for (; total > garde; --total) deletechaine(lichawi.pop());
}

void wiraz() { wirest(0); }

void wimemo() { gpilewi.push(vi(lichawi.effectif())); }

// With a mark of 3 and 5 texts in the pool, the two newest are freed; a pool already at or below
// the mark is left alone.
void wireset() {
  gstring marque;
  gpilewi.gpopto(marque);
  wirest(depilint(marque.adr()));
}

// Pushes the heap text t onto the pool and lends it.
static char *pousse(char *t) {
  lichawi.zpush(t);
  return lichawi.adr(1);
}

char *wi(int32_t n) { return pousse(heapnew(vi(n))); }

char *wivg(int32_t n) { return pousse(heapnew(vi(n), xvg)); }

char *wicara(char c) { return pousse(heapnew(vicara(c))); }

// n in C format "%0wd", cut to its last w characters.
static char *chiffres(int32_t n, int w) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*d", w, static_cast<int>(n));
  size_t l = std::strlen(buf);
  // For n = 2024 and w = 2, l is 4 and the copy starts at offset 2, giving 24.
  return pousse(heapnew(buf + (l > static_cast<size_t>(w) ? l - static_cast<size_t>(w) : 0)));
}

char *fnc2(int32_t n) { return chiffres(n, 2); }

char *fnc4(int32_t n) { return chiffres(n, 4); }

char *wigauche(short w, const char *t) {
  gstring g;
  g.set(t);
  g.padding(w);
  return pousse(g.gdup());
}

char *widroite(short w, const char *t) {
  size_t l = hvlen(t);
  // Comparing before subtracting keeps w - l from wrapping; a text of w or more characters gets no
  // blanks and stays whole.
  short blancs = w > 0 && static_cast<size_t>(w) > l ? static_cast<short>(w - l) : 0;
  char *b = heapblank(blancs);
  char *r = heapnew(b, t);
  deletechaine(b);
  return pousse(r);
}

char *wizotemp(short n) { return pousse(heaparea(n)); }

char *wizo(const char *a) { return pousse(heapnew(a)); }

char *wizo(const char *a, const char *b) { return pousse(heapnew(a, b)); }

char *wizo(const char *a, const char *b, const char *c) { return pousse(heapnew(a, b, c)); }

char *wiselon(short flag, const char *a, const char *b) { return wizo(flag ? a : b); }

char *wizobisliste(short n, std::initializer_list<const char *> textes) {
  gstring g;
  char *r = nullptr;
  short k = 0;
  for (const char *t : textes) {
    if (k++ >= n) break;
    g.cat(t);
    // Pushes a copy because g goes on growing: n = 2 with a, b, c pushes a, then ab.
    r = pousse(g.gdup());
  }
  // With n <= 0 or no texts, the caller still gets a pooled empty text.
  return r ? r : wizo("");
}
