#include "kypeinture.h"

#include "kydessin.h"
#include "kyjeu.h"
#include "kyregles.h"

int lancerunpaint(HWND window) {
  int r = RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE);
  mgridraw = 0;
  return r;
}

void wpaintgrillajouer() { boutaffiches(); }

void wpaintpagederegle() {
  boutaffiches();
  pagereglaffi(reglepage);
  grivide = 0;
}
