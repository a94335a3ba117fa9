// Test helper: takes a heap text of the utility library, frees it and gives
// its content, so that a test can compare results without leaking.
#ifndef HEAPTEXT_H
#define HEAPTEXT_H

#include <string>

#include "hvheap.h"

inline std::string heaptext(char *p) {
  std::string s = p ? p : "(null)";
  deletechaine(p);
  return s;
}

#endif
