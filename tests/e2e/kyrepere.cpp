// A helper of the end-to-end mouse tests: landmarks of a playable grid
// computed by the game's own loader and model, in grid pixels (x right, y up,
// the grid's origin point at 0, 0), so that the test can aim at them once it
// knows where the origin lies on the screen.
//   kyrepere N TAILLE   loads playable grid N at its level with cells of
//                       TAILLE pixels and prints, one item a line:
//     etat TEXT              the game-state text of its givens
//     grille NAME CELLS      its name and number of cells
//     origine X Y            about where the window puts the grid's origin
//                            before any scrolling, client pixels: right of
//                            the column by the frame of the cell centres
//                            widened by a cell (within a few pixels)
//     vide X Y LABEL D R     an empty cell near the middle of the grid: its
//                            centre, its row-and-column text (two words), a
//                            digit it accepts and one that a corner
//                            neighbour holds
//     moyenne X Y            the mean of the grid points whose nearest cell
//                            is that empty cell (compare with the same mean
//                            measured on the screen to find the origin)
//     marques X1 Y1 ... X6 Y6  another empty cell, away from the first: the
//                            slots of its six candidate marks
//     donnee X Y V           a given and its digit, not the one the empty
//                            cell accepts
//     point X Y              up to three centres of complete hexagons, apart
//                            from one another and from the cells above
//     noeud X Y              every lattice point (corner of cells), in the
//                            model's order
//     triangle D X Y         the digit triangles of the column, client pixels
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "grillepresque.h"
#include "kyboutons.h"
#include "kycatalogue.h"
#include "kymasques.h"
#include "kypage.h"

namespace {

double ecart(clagripage &g, short a, short b) {
  return std::hypot(g.getcacentrix(a) - g.getcacentrix(b), g.getcacentry(a) - g.getcacentry(b));
}

// The digits d that the empty cell n accepts and r that it refuses because
// a corner neighbour holds r; false when it has not both.
bool chiffres(clagripage &g, short n, short &d, short &r) {
  d = r = 0;
  for (short v = 1; v <= 6; v++) {
    if (g.isautorisee(n, v)) {
      if (!d) d = v;
      continue;
    }
    for (short k = 0; k < 12; k++) {
      short m = g.casevoisine(n, k);
      if (m > 0 && g.getcaseval(m) == v && !r) r = v;
    }
  }
  return d && r;
}

// The empty cell with both digits nearest the middle of the cell centres.
short videmilieu(clagripage &g, short &d, short &r) {
  double mx = 0, my = 0;
  for (short n = 1; n <= g.nbcases; n++) {
    mx += g.getcacentrix(n);
    my += g.getcacentry(n);
  }
  mx /= g.nbcases;
  my /= g.nbcases;
  short best = 0;
  double min = 1e9;
  for (short n = 1; n <= g.nbcases; n++) {
    short a, b;
    if (!g.casestvide(n) || !chiffres(g, n, a, b)) continue;
    double e = std::hypot(g.getcacentrix(n) - mx, g.getcacentry(n) - my);
    if (e < min) {
      min = e;
      best = n;
      d = a;
      r = b;
    }
  }
  return best;
}

// The first cell of the kind asked (a given, else an empty cell) that does
// not hold the digit sauf, at least dist pixels from the cells listed.
short autre(clagripage &g, bool fixe, const short *loin, int nb, double dist, short sauf) {
  for (short n = 1; n <= g.nbcases; n++) {
    if (g.casestfixe(n) != fixe || (!fixe && !g.casestvide(n))) continue;
    if (g.getcaseval(n) == sauf) continue;
    bool ok = true;
    for (int i = 0; i < nb && ok; i++) ok = ecart(g, n, loin[i]) >= dist;
    if (ok) return n;
  }
  return 0;
}

void moyenne(clagripage &g, short n) {
  short cx = g.getcacentrix(n), cy = g.getcacentry(n), t = g.taillepix;
  double sx = 0, sy = 0, k = 0;
  for (int y = cy - t; y <= cy + t; y++)
    for (int x = cx - t; x <= cx + t; x++) {
      if (g.caseproche(static_cast<short>(x), static_cast<short>(y)) != n) continue;
      sx += x;
      sy += y;
      k++;
    }
  std::printf("moyenne %.3f %.3f\n", sx / k, sy / k);
}

void points(clagripage &g, const short *loin, int nb) {
  short pris[3][2];
  int k = 0;
  short t = g.taillepix;
  for (short h = 1; h <= g.nbhexcompletes && k < 3; h++) {
    short x = g.gethexacentrix(h), y = g.gethexacentry(h);
    bool ok = true;
    for (int i = 0; i < nb && ok; i++)
      ok = std::hypot(x - g.getcacentrix(loin[i]), y - g.getcacentry(loin[i])) > 1.4 * t;
    for (int i = 0; i < k && ok; i++) ok = std::hypot(x - pris[i][0], y - pris[i][1]) > 2.1 * t;
    if (!ok) continue;
    pris[k][0] = x;
    pris[k][1] = y;
    k++;
    std::printf("point %d %d\n", x, y);
  }
}

void noeuds(clagripage &g) {
  g.fautunelikypoint();
  for (const lichaky::lxnoeud *p = g.lipoints.head; p; p = p->next) {
    short x, y;
    g.giveposipoint(p->text, &x, &y);
    std::printf("noeud %d %d\n", x, y);
  }
}

void origine(clagripage &g) {
  short gauche = 32767, haut = -32767;
  for (short n = 1; n <= g.nbcases; n++) {
    if (g.getcacentrix(n) < gauche) gauche = g.getcacentrix(n);
    if (g.getcacentry(n) > haut) haut = g.getcacentry(n);
  }
  std::printf("origine %d %d\n", xprembou + 40 + g.taillepix - gauche, haut + g.taillepix);
}

}  // namespace

int main(int argc, char **argv) {
  short n = static_cast<short>(argc >= 2 ? std::atoi(argv[1]) : 1);
  short taille = static_cast<short>(argc >= 3 ? std::atoi(argv[2]) : 40);
  gstring nom;
  if (!chargejouable(n, taille, nom)) return 1;
  clagripage &g = grilleram[0];
  g.fautappliquerniveau();
  g.setmodaffi(6);
  g.ajustepossicase();
  gstring etat, licolo;
  g.getactudata(3, &etat);
  std::printf("etat %s\ngrille %s %d\n", etat.adr(), nom.adr(), g.nbcases);
  origine(g);
  short d = 0, r = 0;
  short a = videmilieu(g, d, r);
  if (a == 0) {
    std::fprintf(stderr, "no empty cell with a refused digit\n");
    return 1;
  }
  g.ecricalignouv(&licolo, 1, a, " ");
  std::printf("vide %d %d %s %d %d\n", g.getcacentrix(a), g.getcacentry(a), licolo.adr(), d, r);
  moyenne(g, a);
  short loin[3] = {a, 0, 0};
  short b = autre(g, false, loin, 1, 2.5 * taille, -1);
  loin[1] = b;
  short f = autre(g, true, loin, 2, 2.5 * taille, d);
  loin[2] = f;
  if (b == 0 || f == 0) {
    std::fprintf(stderr, "no second empty cell or no given\n");
    return 1;
  }
  std::printf("marques");
  for (short v = 1; v <= 6; v++) {
    short x, y;
    g.givepossofuser(b, v, &x, &y);
    std::printf(" %d %d", x, y);
  }
  std::printf("\ndonnee %d %d %d\n", g.getcacentrix(f), g.getcacentry(f), g.getcaseval(f));
  points(g, loin, 3);
  noeuds(g);
  placeboutons(true);
  for (short k = 0; k < 6; k++)
    std::printf("triangle %d %d %d\n", valeurboutri(k), boutricentres[k].x, boutricentres[k].y);
  return 0;
}
