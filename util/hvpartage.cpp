/*
 * Each text is copied out of the shared buffer before another call can overwrite it.
 */
#include "hvpartage.h"

#include "gstring.h"
#include "hvcrypt.h"
#include "hvnombre.h"

const char *givevi(gstring &out, int32_t n) { return out.set(vi(n)); }

const char *givevi(gstring &out, int32_t n, short w) { return out.set(vi(n, w)); }

const char *givedecrypkybe(gstring &out, const char *text) { return out.set(decrypkybe(text)); }
