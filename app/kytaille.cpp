/*
 * Computes the window sizes of both forms by arithmetic alone. taillegrifen fills the shared cra
 * variables, which the placing code reads afterwards, while tailleregle hands its result back
 * through w and h.
 */
#include "kytaille.h"

#include "grikybe_index.h"
#include "kyboutons.h"
#include "kyreglages.h"
#include "kyregles.h"

short craleft = 60;
short cratop = 60;
short crawid = 980;
short crahgt = 820;
short fenetregriwid = 980;
short fenetregrihgt = 820;
short fenetrebouthgt = 800;

namespace {
short plusgrand(int a, int b) { return static_cast<short>(a > b ? a : b); }
}  // namespace

void taillegrifen() {
  craleft = prinleft;
  cratop = printop;
  crawid = fenetregriwid;
  crahgt = plusgrand(plusgrand(ysuibou, fenetregrihgt), borne16(fenetrebouthgt + 15));
}

void tailleregle(short decalx, short decaly, short &w, short &h) {
  // The bottom border is taken to be as thick as a side: offsets 8 and 30 around 800 by 600 give
  // 816 by 638.
  w = borne16(2 * decalx + fenetreglewid);
  h = borne16(decaly + fenetreglehgt + decalx);
}
