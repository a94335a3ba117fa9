// Test helper: takes a heap text of the utility library, frees it and gives
// its content, so that a test can compare results without leaking.
#ifndef HEAPTEXT_H
#define HEAPTEXT_H

#include <cstring>
#include <string>

#include "hvheap.h"

inline std::string heaptext(char *p) {
  std::string s = p ? p : "(null)";
  deletechaine(p);
  return s;
}

// Applies an in-place operation to a copy of t in a roomy buffer and gives
// the result.
template <class F>
std::string surcopie(const char *t, F f) {
  char buf[64];
  std::strcpy(buf, t);
  f(buf);
  return buf;
}

#endif
