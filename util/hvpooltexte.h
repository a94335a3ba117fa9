// The temporary-text pool: producers push a new heap text onto a global list
// and lend it to the caller, who never frees it; the pool is emptied (wiraz)
// where no such text can still be in use, before every window message.
// Marks on gpilewi let a caller cut the pool back to an earlier size.
#ifndef HVPOOLTEXTE_H
#define HVPOOLTEXTE_H

#include <cstdint>
#include <initializer_list>

#include "hvitemtexte.h"
#include "lichaky.h"

extern lichaky lichawi;  // the pool's texts, the newest first
extern hvliste gpilewi;  // stack of marks (numbers of pool texts), the newest first

// Cutting the pool.
void wirest(int32_t n);  // frees the newest texts until at most n remain
void wiraz();
void wimemo();
void wireset();

// Producers: each pushes one new text and returns it, lent.
char *wi(int32_t n);
char *wivg(int32_t n);
char *wicara(char c);
char *fnc2(int32_t n);
char *fnc4(int32_t n);
char *wigauche(short w, const char *t);
char *widroite(short w, const char *t);
char *wizotemp(short n);  // an area of n+1 bytes, holding the empty text
char *wizo(const char *a);
char *wizo(const char *a, const char *b);
char *wizo(const char *a, const char *b, const char *c);
char *wiselon(short flag, const char *a, const char *b);

// Concatenation of the first n of the given texts; every partial
// concatenation is pushed too, the complete one last, which is returned.
char *wizobisliste(short n, std::initializer_list<const char *> textes);
template <class... T>
char *wizobis(short n, T... textes) {
  return wizobisliste(n, {static_cast<const char *>(textes)...});
}

#endif
