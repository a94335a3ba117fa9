// Nearest searches of the grid model: the cell, mark slot, hexagon or lattice
// point nearest a pixel position (|dx| + |dy|, computed in 32 bits), and the
// greedy walk from the origin towards a position.
#include <string>

#include "grikybe.h"
#include "hvtexte.h"

// The running minimum of a search: the first strict minimum wins, and the
// result is 0 when the minimum is beyond the limit.
struct kyrecherche {
  int32_t x, y;
  int32_t minimum = 32760;
  short resultat = 0;
  kyrecherche(short px, short py) : x(px), y(py) {}
  void candidat(short numero, int32_t cx, int32_t cy) {
    int32_t d = pseudodistance(x, y, cx, cy);
    if (d < minimum) {
      minimum = d;
      resultat = numero;
    }
  }
  short fin(int32_t limite) const { return minimum > limite ? 0 : resultat; }
};

// Without stored centres there is nothing to measure against.
short clagrikybe::caseproche(short x, short y) const {
  if (!okcentres) return 0;
  kyrecherche r(x, y);
  for (short n = 1; n <= nbcases && n <= rangscases(); n++)
    r.candidat(n, tabcases[n].centrex, tabcases[n].centrey);
  return r.fin(taillepix / 2);
}

short clagrikybe::possiproche(short n, short x, short y) const {
  if (!okcentres || !lacase(n) || n == 0) return 0;
  kyrecherche r(x, y);
  for (short v = 1; v <= 6; v++) {
    short px, py;
    givepossofuser(n, v, &px, &py);
    r.candidat(v, px, py);
  }
  return r.fin(taillepix / 6);
}

// Offers the first count names of a list, numbered from premier + 1, at
// their positions on the main geometry.
void clagrikybe::proposeliste(kyrecherche &r, const lichaky &list, short count, short premier) {
  short k = 0;
  for (const lichaky::lxnoeud *p = list.head; p && k < count; p = p->next) {
    k++;
    short cx, cy;
    giveposipoint(p->text, &cx, &cy);
    r.candidat(static_cast<short>(premier + k), cx, cy);
  }
}

short clagrikybe::hexaproche(short x, short y) {
  kyrecherche r(x, y);
  proposeliste(r, lihexas, nbhexcompletes, 0);
  return r.fin(taillepix / 6);
}

short clagrikybe::hexapartproche(short x, short y) {
  short h = hexaproche(x, y);
  if (h) return h;
  kyrecherche r(x, y);
  proposeliste(r, lipartiels, nbhexpartiels, nbhexcompletes);
  return r.fin(taillepix / 4);
}

short clagrikybe::pointproche(short x, short y) {
  fautunelikypoint();
  kyrecherche r(x, y);
  proposeliste(r, lipoints, nbpoints, 0);
  return r.fin(taillepix / 6);
}

bool clagrikybe::zeroproche(short x, short y) const {
  return pseudodistance(0, 0, x, y) <= taillepix / 6;
}

// Each accepted step is strictly nearer, so the walk ends by itself; the
// step count is bounded as well, and the position is summed in 32 bits from
// the direction vectors, without texts, so that a far target costs no more
// than its distance.
void clagrikybe::pointnouveau(gstring *out, short x, short y) {
  int32_t pas[6] = {0, 0, 0, 0, 0, 0};
  int32_t px = 0, py = 0, minimum = 32760;
  for (int32_t tour = 0; tour < 32767; tour++) {
    bool pris = false;
    for (short i = 0; i < 6 && !pris; i++) {
      int32_t nx = px + geomain.reulatx(i), ny = py + geomain.reulaty(i);
      int32_t d = pseudodistance(x, y, nx, ny);
      if (d < minimum) {
        minimum = d;
        px = nx;
        py = ny;
        pas[i]++;
        pris = true;
      }
    }
    if (!pris) break;
  }
  std::string compact;
  for (short i = 0; i < 6; i++) {
    for (int32_t n = pas[i]; n > 0; n -= 9) {
      compact += static_cast<char>('A' + i);
      if (n > 1) compact += static_cast<char>('0' + (n < 9 ? n : 9));
    }
  }
  clakychemin chemin;
  chemin.setchemin(compact.c_str());
  chemin.givedecompacte(out);
}
