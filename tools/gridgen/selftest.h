// Worked examples of the lattice, the grid and the definition lines, run by
// "gridgen --selftest" before the tool is trusted with the catalogue.
#ifndef GRIDGEN_SELFTEST_H
#define GRIDGEN_SELFTEST_H

namespace gridgen {

int selftest();  // 0 when every example holds

}  // namespace gridgen

#endif
