#include "kypeinture.h"

#include "kydessin.h"
#include "kyjeu.h"
#include "kyregles.h"

char repeintboutons = 0;

int lancerunpaint(HWND window) {
  // Unless a command asked for them, the buttons are left out: a click or a
  // key on the grid changes none of them but through their own calls
  // (enabled, shown, their text), after which they draw themselves, and the
  // paint leaves them alone (excluenfants). Under the shape of a large grid,
  // painting the column's buttons again after every click on a cell would
  // cost Wine about 20 ms a button.
  UINT enfants = repeintboutons ? RDW_ALLCHILDREN : RDW_NOCHILDREN;
  repeintboutons = 0;
  int r = RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | enfants);
  mgridraw = 0;
  return r;
}

namespace {

struct peinte {
  HWND fenetre;
  HRGN enfants;
};

BOOL CALLBACK exclufille(HWND fille, LPARAM lparam) {
  const peinte *p = reinterpret_cast<const peinte *>(lparam);
  if (GetParent(fille) != p->fenetre || !IsWindowVisible(fille)) return TRUE;
  RECT r;
  GetWindowRect(fille, &r);
  MapWindowPoints(nullptr, p->fenetre, reinterpret_cast<POINT *>(&r), 2);
  HRGN une = CreateRectRgnIndirect(&r);
  CombineRgn(p->enfants, p->enfants, une, RGN_OR);
  DeleteObject(une);
  return TRUE;
}

}  // namespace

void excluenfants(HWND window, HDC dc) {
  if (!window || !dc) return;
  // The children's rectangles are gathered first and taken out in one step:
  // each change of the clipping is worked against the window's visible
  // region, thousands of rectangles under the shape of a large grid.
  peinte p = {window, CreateRectRgn(0, 0, 0, 0)};
  if (!p.enfants) return;
  EnumChildWindows(window, exclufille, reinterpret_cast<LPARAM>(&p));
  RECT boite;
  if (GetRgnBox(p.enfants, &boite) != NULLREGION) ExtSelectClipRgn(dc, p.enfants, RGN_DIFF);
  DeleteObject(p.enfants);
}

void wpaintgrillajouer() { boutaffiches(); }

void wpaintpagederegle() {
  boutaffiches();
  pagereglaffi(reglepage);
  grivide = 0;
}
