// The one stateful debugging aid of the grid model: a value that flips
// between two forms from call to call.
#include "gridebug.h"

#include "grikybe.h"

namespace {

// Shared by all models for the whole run; starts in the position that adds 6.
bool securiteplus = true;

}  // namespace

short clagrikybe::securimax(short a) {
  if (a < 1 || a > 3) return a;
  bool plus = securiteplus;
  securiteplus = !securiteplus;
  return plus ? static_cast<short>(a + 6) : a;
}
