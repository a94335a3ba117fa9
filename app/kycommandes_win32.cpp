// The commands of the button column (WM_COMMAND of a click), with the
// re-entrance counter that refuses a second command while one runs.
#include <windows.h>

#include "devout.h"
#include "grikybe.h"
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
#include "kymessages.h"
#include "kypage.h"
#include "kypeinture.h"
#include "kyreglages.h"
#include "kyregles.h"
#include "kyseams.h"

namespace {

// Shows message number in a box of a kind, the chronometer stopped while it
// is open; true for OK or Yes.
bool boitemsg(short kind, short number, int32_t style, const char *data = "",
              const char *extra = "") {
  gstring t;
  createmsg(&t, number, data, extra);
  return chronoboite(kind, t.adr(), style);
}

// A Yes/No question; true on Yes.
bool question(short number, int32_t style) { return boitemsg(kyboiteouinon, number, style); }

void langue() {
  globish = static_cast<char>(1 - globish);
  textipenvoi();
  chronoboite(kyboitenote,
              globish == 1 ? "English"
                           : "Fran\xe7"
                             "ais",
              kyboiteinformation);
}

void grille(short n) {
  if (grillecharger(hwndmainwin, n, "", true)) reaffigri();
}

void taille(short nouvelle) {
  taillechoisie = nouvelle;
  reaffigri();
  raffiboutons = 1;
  settailleprin(taillechoisie);
  killfenetrefond();
  ptgriactu->setmodaffi(ptgriactu->modaffi);
}

void pageregle(short pas) {
  short p = static_cast<short>(reglepage + pas);
  if (p < reglepadeb) p = reglepadeb;
  if (p > reglepafin) p = reglepafin;
  reglepage = p;
  reaffigri();
}

// The information chain: OK goes on, Cancel ends it; the last box is a notice.
// The whole chain is one question for the chronometer.
void information() {
  chronoquestion(1);
  gstring cells;
  cells.set(vi(ptgriactu->nbcases));
  const short suite[4] = {msginforegle, msginfochiffres, msginfomarques, msginfoboutons};
  bool encore = boitemsg(kyboiteokannul, msginfogrille, kyboiteinformation, ptgriactu->nomgri.adr(),
                         cells.adr());
  for (short k = 0; k < 4 && encore; k++)
    encore = boitemsg(kyboiteokannul, suite[k], kyboiteinformation);
  if (encore) boitemsg(kyboitenote, msgfleches, kyboiteinformation);
  chronoquestion(0);
}

void refixe() {
  if (!question(msgrefixe, kyboiteexclamation | kyboitedefbouton2)) return;
  grilleram[0].retourafixe();
  reaffigri();
  boutondefaire.clear();
  chronoazero();
}

void pause() {
  if (!question(msgpause, kyboiteexclamation | kyboitedefbouton2)) return;
  montooltip.virefentooltip();
  ShowWindow(hwndmainwin, SW_MINIMIZE);
  fenetreduction(1);
}

void entreregles() {
  montooltip.virefentooltip();
  contraffi = 0;
  if (grillenjeu > 0) {
    chronomactiver(0);
    grilleram[0].getactudata(3, &grilluderval);
    faireniveau = boutondefaire.moveto(faireliste);
  }
  reglepage = reglepadeb;
  setmode(5);
  flechokdroite = flechokgauche = flechokhaut = flechokbas = 0;
  textipenvoi();
  // The buttons are hidden and the grid's shape taken off with the window's
  // drawing held: under a shape of a large grid, thousands of rectangles,
  // every hidden button costs the window system a pass over the whole shape
  // (half a second for the column under Wine). The window is then drawn
  // again once, whole.
  SendMessageA(hwndmainwin, WM_SETREDRAW, FALSE, 0);
  showwinboutons(0);
  SetWindowRgn(hwndmainwin, nullptr, FALSE);
  SendMessageA(hwndmainwin, WM_SETREDRAW, TRUE, 0);
  fenetraffiregle(hwndmainwin);
  RedrawWindow(hwndmainwin, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  // The grid's layers are let go: the pages cover the whole window and draw
  // none, and the way back rebuilds them with the grid's shape.
  killfenetrefond();
  reaffigri();
}

void sortregles() {
  montooltip.virefentooltip();
  lachepageprete();
  // The way back draws the grid's layers anew, at the grid window's size.
  killfenetrefond();
  // The pages are drawn at a resolution of their own (pagereglaffi); the
  // grid is measured and drawn at the screen's, as at start-up, so that it
  // comes back with the same window and the same pixels.
  fenecrout.setdpi(ecrout.dpi.x, ecrout.dpi.y);
  if (grillenjeu < 1) {
    setmode(1);
    boutondefaire.clear();
  } else {
    if (grillecharger(hwndmainwin, grillenjeu, "", false)) reaffigri();
    grilleram[0].setactudatabis(grilluderval.adr());
    setmode(4);
    boutondefaire.setfrom(faireniveau, faireliste);
    textipenvoi();
    showwinboutons(SW_SHOW);
    chronomactiver(1);
  }
  reaffigri();
}

void commande(HWND window, short id) {
  switch (id) {
    case idlangue:
      langue();
      break;
    case idgri1:
      grille(1);
      break;
    case idgri2:
      grille(2);
      break;
    case idgri3:
      grille(3);
      break;
    case idgri4:
      grille(4);
      break;
    case idgri5:
      grille(5);
      break;
    case idgros:
      taille(taillechoisie + 10 < tacasemax ? short(taillechoisie + 10) : tacasemax);
      break;
    case idpetit:
      taille(taillechoisie - 10 > tacasemin ? short(taillechoisie - 10) : tacasemin);
      break;
    case idregle:
      entreregles();
      break;
    case idfinregle:
      sortregles();
      break;
    case idregprec:
      pageregle(-1);
      break;
    case idregsui:
      pageregle(1);
      break;
    case idinfo:
      information();
      break;
    case iddefaire:
      refaitaction(6);
      reaffigri();
      break;
    case idfaire:
      refaitaction(5);
      reaffigri();
      break;
    case idzero:
      nombreclic(0);
      break;
    case idrefixe:
      refixe();
      break;
    case idpause:
      pause();
      break;
    case idsave:
      if (question(msgenregistrer, kyboitequestion)) sauvegrille();
      break;
    case idquitter:
      SendMessageA(window, WM_CLOSE, 0, 0);
      break;
    default:
      break;
  }
}

}  // namespace

void sauvegrille() {
  if (grillenjeu <= 0) return;
  gstring etat;
  ptgriactu->getactudata(3, &etat);
  memogrilluser(grillenjeu, etat.adr());
  ecriparamusernew();
}

void surcommande(HWND window, WPARAM wparam) {
  // A button's command can change how the column's buttons look (the
  // button pressed, the focus handed back below): the next redraw paints
  // them again with the window.
  repeintboutons = 1;
  if (HIWORD(wparam) == 0) {
    if (boutignore > 0) {
      kybip(800, 5);
      kybip(1200, 5);
    } else {
      boutonbloquer();
      commande(window, static_cast<short>(LOWORD(wparam)));
      boutonlaisser();
    }
  }
  if (GetFocus() != window) SetFocus(window);
}
