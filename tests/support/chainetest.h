// Test helper: every item of a list, walked along its chain, so that a list
// longer than the 16-bit positions and counts (which stop at 32767) is seen
// whole.
#ifndef CHAINETEST_H
#define CHAINETEST_H

#include <string>
#include <vector>

#include "lichaky.h"

inline std::vector<std::string> tous(const lichaky &l) {
  std::vector<std::string> v;
  for (const lichaky::lxnoeud *p = l.head; p; p = p->next) v.push_back(p->text);
  return v;
}

#endif
