#include "kydevices.h"

#include "grikybe_index.h"
#include "gstring.h"
#include "hvcompare.h"
#include "hvvirgule.h"

short screenxdpi = 0, screenydpi = 0;

void depilexya(short *x, short *y, short *a, short divisor, char *text) {
  *x = *y = *a = 0;
  if (!text) return;
  gstring code;
  code.depilefrom(text);
  int32_t d = divisor >= 2 ? divisor : 1;
  *x = borne16(depilint(text) / d);
  *y = borne16(depilint(text) / d);
  if (code.adr() && strugal(code.adr(), "xya")) *a = borne16(depilint(text));
}
