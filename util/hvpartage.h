// Number texts (vi) and unscrambled built-in texts (decrypkybe) live in
// shared buffers that the next calls overwrite. These copy the result into a
// string at once, for a caller that keeps it.
#ifndef HVPARTAGE_H
#define HVPARTAGE_H

#include <cstdint>

class gstring;

// out = vi(n), respectively vi(n, w); returns out's text.
const char *givevi(gstring &out, int32_t n);
const char *givevi(gstring &out, int32_t n, short w);

// out = decrypkybe(text); returns out's text.
const char *givedecrypkybe(gstring &out, const char *text);

#endif
