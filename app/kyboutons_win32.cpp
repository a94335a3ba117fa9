// The controls of the button column: created once as child windows of the
// game window, shown, hidden, enabled and disabled by mode, their tooltips
// loaded in the language in force, and the digit triangles drawn.
#include <windows.h>

#include "gdiobjets.h"
#include "hvcouleurs.h"
#include "hvnombre.h"
#include "hvtooltip.h"
#include "kyboutons.h"
#include "kycatalogue.h"
#include "kychrono.h"
#include "kydessin.h"
#include "kydevices.h"
#include "kyetat.h"
#include "kyfenetre.h"
#include "kyfenetre_win32.h"
#include "kyhistoire.h"
#include "kyjeu.h"
#include "kypage.h"
#include "kypeinture.h"
#include "kyregles.h"

HINSTANCE globalhinst = nullptr;
HWND hwndmainwin = nullptr;

HWND hbtrosbif = nullptr, hbtgriun = nullptr, hbtgrideux = nullptr, hbtgritrois = nullptr;
HWND hbtgriquat = nullptr, hbtgricinq = nullptr, hboutpetit = nullptr, hboutgros = nullptr;
HWND hboutregle = nullptr, hboutinfo = nullptr, hbtlicolo = nullptr, hbtdefaire = nullptr;
HWND hbtfaire = nullptr, hbtnuzero = nullptr, hbtchrono = nullptr, hboutrefixe = nullptr;
HWND hboutpause = nullptr, hboutsave = nullptr, hboutquit = nullptr, hboutregprec = nullptr;
HWND hboutregsui = nullptr, hboutfinregle = nullptr;

namespace {

// The handle of each control of kyboutons, in the same order.
HWND *const poignees[nbkyboutons] = {
    &hbtrosbif,  &hbtgriun,     &hbtgrideux,  &hbtgritrois,   &hbtgriquat, &hbtgricinq,
    &hboutpetit, &hboutgros,    &hboutregle,  &hboutinfo,     &hbtlicolo,  &hbtdefaire,
    &hbtfaire,   &hbtnuzero,    &hbtchrono,   &hboutrefixe,   &hboutpause, &hboutsave,
    &hboutquit,  &hboutregprec, &hboutregsui, &hboutfinregle,
};

// The system's class under a name of ours, the same but for CS_PARENTDC:
// a control of that style draws through its parent's visible region, which
// under the shape of a large grid is two thousand rectangles that Wine
// rebuilds at every paint of every control (20 ms each). Drawn through its
// own, a control clips to its rectangle, which it draws within anyway. The
// system's class itself when it has not that style or cannot be copied.
const char *classepropre(const char *systeme, const char *nom) {
  WNDCLASSEXA c = {};
  c.cbSize = sizeof c;
  if (GetClassInfoExA(globalhinst, nom, &c)) return nom;
  if (!GetClassInfoExA(nullptr, systeme, &c) || !(c.style & CS_PARENTDC)) return systeme;
  c.style &= ~static_cast<UINT>(CS_PARENTDC);
  c.hInstance = globalhinst;
  c.lpszClassName = nom;
  return RegisterClassExA(&c) ? nom : systeme;
}

HWND creefille(const char *systeme, const char *nom, short id, const char *text, short x, short y,
               short w, short h) {
  if (!bonpourcreaboutons) return nullptr;
  const char *classe = classepropre(systeme, nom);
  return CreateWindowExA(0, classe, text, WS_CHILD | WS_BORDER, x, y, w, h, hwndmainwin,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), globalhinst, nullptr);
}

void active(HWND h, bool oui) {
  if (h) EnableWindow(h, oui ? TRUE : FALSE);
}

void montre(HWND h, int show) {
  if (h) ShowWindow(h, show);
}

// The state last seen by boutaffiches: not in the rules, playing, rule page.
short vuregles = -1, vujeu = -1, vupage = -1;

void activations(bool notrules, bool play) {
  active(hbtchrono, notrules);
  active(hbtlicolo, notrules);
  active(hbtrosbif, notrules);
  for (HWND h : {hbtgriun, hbtgrideux, hbtgritrois, hbtgriquat, hbtgricinq}) active(h, notrules);
  active(hboutregle, true);
  active(hboutfinregle, true);
  active(hboutgros, notrules && taillechoisie < tacasemax);
  active(hboutpetit, notrules && taillechoisie > tacasemin);
  for (HWND h : {hbtnuzero, hboutinfo, hboutrefixe, hboutpause, hboutsave}) active(h, play);
  bool regles = anymode(5, 0);
  montre(hboutregsui, regles && reglepage < reglepafin ? SW_SHOW : SW_HIDE);
  montre(hboutregprec, regles && reglepage > reglepadeb ? SW_SHOW : SW_HIDE);
  montre(hboutfinregle, regles ? SW_SHOW : SW_HIDE);
}

}  // namespace

HWND creabouton(short id, const char *caption, short x, short y, short w, short h) {
  if (!bonpourcreaboutons) return nullptr;
  montooltip.addboutcoo(id, x, static_cast<short>(x + w), y, static_cast<short>(y + h));
  return creefille("button", "KYBEbouton", id, caption, x, y, w, h);
}

HWND creastatic(short id, const char *text, short x, short y, short w, short h) {
  return creefille("static", "KYBEstatic", id, text, x, y, w, h);
}

void createwinboutons(HINSTANCE, int show) {
  placeboutons(avechrono != 0);
  HGDIOBJ police = GetStockObject(DEFAULT_GUI_FONT);
  for (short k = 0; k < nbkyboutons; k++) {
    const kybouton &b = kyboutons[k];
    if (b.grille && grinombre <= 1) continue;
    if (b.genre == boutonchrono && !avechrono) continue;
    short y = boutony(b, avechrono != 0);
    if (b.genre == boutonpoussoir) {
      *poignees[k] = creabouton(b.id, b.titre, b.x, y, b.w, b.h);
    } else {
      *poignees[k] = creastatic(b.id, b.titre, b.x, y, b.w, b.h);
      if (*poignees[k]) SendMessageA(*poignees[k], WM_SETFONT, reinterpret_cast<WPARAM>(police), 0);
    }
  }
  if (prinafficher == 1) {
    showwinboutons(show);
    boutaffiches();
  }
}

void showwinboutons(int show) {
  montre(hbtrosbif, show);
  if (avechrono) montre(hbtchrono, show);
  montre(hbtlicolo, show);
  if (grinombre > 1)
    for (HWND h : {hbtgriun, hbtgrideux, hbtgritrois, hbtgriquat, hbtgricinq}) montre(h, show);
  for (HWND h : {hboutgros, hboutpetit, hbtdefaire, hbtfaire, hbtnuzero, hboutregle, hboutinfo,
                 hboutrefixe, hboutpause, hboutsave, hboutquit})
    montre(h, show);
  for (HWND h : {hboutregprec, hboutregsui, hboutfinregle}) montre(h, SW_HIDE);
  // The rule-page buttons were just hidden: the next refresh must set every
  // button's state again, even when the mode and the page look unchanged.
  raffiboutons = 1;
}

void boutaffiches() {
  bool notrules = !anymode(5, 0);
  bool play = anymode(4, 0);
  if (notrules != vuregles || play != vujeu || reglepage != vupage) raffiboutons = 1;
  vuregles = notrules;
  vujeu = play;
  vupage = reglepage;
  if (raffiboutons) {
    raffiboutons = 0;
    activations(notrules, play);
  }
  active(hbtdefaire, boutondefaire.peutreculer() && play);
  active(hbtfaire, boutondefaire.peutavancer() && play);
}

void textipenvoi() {
  // The ids of the digits; the triangles are not rectangles, so the tooltip
  // asks the column which digit lies under the mouse.
  setidnuzero(idzero);
  setboutriproche(boutriproche);
  montooltip.virefentooltip();
  montooltip.cleartextips();
  bool regles = anymode(5, 0);
  for (short k = 0; k < nbkyboutons; k++) {
    const kybouton &b = kyboutons[k];
    if (!b.tipen) continue;
    bool pageregle = b.id == idfinregle || b.id == idregprec || b.id == idregsui;
    if (pageregle != regles) continue;
    const char *t = globish == 1 ? b.tipen : b.tipfr;
    if (b.grille)
      montooltip.settextip(b.id, t, static_cast<short>(b.titre[2] - '0'));
    else
      montooltip.settextip(b.id, t);
  }
  if (regles) return;
  for (short d = 1; d <= 6; d++)
    montooltip.settextip(static_cast<short>(idzero + d), globish == 1 ? tipchiffreen : tipchiffrefr,
                         d);
}

void dessinboutri(HDC dc) {
  calcuboutri();
  if (boutrilarge == 0) return;
  LOGBRUSH lb = {BS_SOLID, static_cast<COLORREF>(clair(0)), 0};
  moncrayon.set(dc, ExtCreatePen(PS_GEOMETRIC | PS_SOLID, 2, &lb, 0, nullptr));
  clabrosse brosse;
  brosse.set(dc, CreateSolidBrush(GetSysColor(COLOR_BTNFACE)));
  for (short i = 0; i < 6; i++) {
    POINT p[4];
    for (short j = 0; j < 4; j++) p[j] = {boutrisommets[3 * i + j].x, boutrisommets[3 * i + j].y};
    Polygon(dc, p, 4);
  }
  clapolice police;
  police.create(16, 5, 0, 0, 600, "Arial");
  police.useon(dc);
  SetTextAlign(dc, TA_CENTER | TA_TOP);
  for (short i = 0; i < 6; i++) {
    short v = valeurboutri(i);
    police.colornoback(v == nombractu ? 0xFF00FF : 0);
    char t[2] = {static_cast<char>('0' + v), 0};
    police.print(static_cast<short>(boutrichiffres[i].x), static_cast<short>(boutrichiffres[i].y),
                 t);
  }
  moncrayon.clear();
}
