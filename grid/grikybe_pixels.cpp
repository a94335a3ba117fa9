// Pixel positions and outlines of the grid model's points and cells, the
// rectangle of its cell centres, and the numbering of cells by row and column.
#include <algorithm>
#include <vector>

#include "grikybe.h"
#include "grikybe_index.h"
#include "hvtexte.h"

namespace {

// This suffix tells the cell spanned by directions A and F from the one spanned by A and B; a null
// name counts as the latter.
bool estaf(const char *name) { return name && ptrouvumot(name, ":AF") != nullptr; }

hvpoint plus(const hvpoint &p, int32_t dx, int32_t dy) {
  return hvpoint{hvaddpix(p.x, dx), hvaddpix(p.y, dy)};
}

}  // namespace

void clagrikybe::giveposipoint(const char *path, short *x, short *y) {
  *x = geomain.valducheminx(path);
  *y = geomain.valducheminy(path);
}

void clagrikybe::giveposicase(const char *name, short *x, short *y) {
  if (modecarre) {
    giveposicarre(name, x, y);
    return;
  }
  char k = triaplat(name) ? 1 : 0;
  // The path must be set first, since the two calls after it receive only the orientation and work
  // on the current path.
  geomain.setchemin(name);
  *x = geomain.valchemincasix(k);
  *y = geomain.valchemincasy(k);
}

// The centre matches the square drawn by givecasepoints: with a side of 40 that square runs from
// 20 to 60 across, hence the offset of 40, and from 0 to 40 or -40 in height, hence 20 or -20.
void clagrikybe::giveposicarre(const char *name, short *x, short *y) {
  int32_t q = geomain.getcote();
  int32_t demi = q / 2;
  *x = garde16(int64_t{geomain.posicheminx(name)} + q);
  *y = garde16(int64_t{geomain.posicheminy(name)} + (triaplat(name) ? demi : -demi));
}

// Writes four points, the last repeating the first to close the triangle.
void clagrikybe::givetripoints(hvpoint *pts, const char *name) {
  hvpoint p{geomain.valducheminx(name), geomain.valducheminy(name)};
  short d = estaf(name) ? 5 : 1;
  pts[0] = p;
  pts[1] = plus(p, geomain.reulatx(0), geomain.reulaty(0));
  pts[2] = plus(p, geomain.reulatx(d), geomain.reulaty(d));
  pts[3] = p;
}

// The buffer needs four points for a triangle and five for a square. An unknown cell leaves it
// untouched, so its former contents remain.
void clagrikybe::givecasepoints(short n, hvpoint *pts) {
  const char *name = n > 0 ? licases.adr(n) : nullptr;
  if (!name) return;
  if (!modecarre) {
    givetripoints(pts, name);
    return;
  }
  int32_t q = geomain.getcote();
  int32_t h = q / 2;
  int32_t s = triaplat(name) ? q : -q;
  const int32_t coins[5][2] = {{h, 0}, {h, s}, {h + q, s}, {h + q, 0}, {h, 0}};
  hvpoint p{geomain.valducheminx(name), geomain.valducheminy(name)};
  sysangle a;
  a.setadeg(static_cast<float>(geomain.getangle()));
  for (short i = 0; i < 5; i++) {
    a.setxy(static_cast<float>(coins[i][0]), static_cast<float>(coins[i][1]));
    pts[i] = plus(p, a.getx(), a.gety());
  }
}

// Needs room for seven points: six corners measured on geopetite, then the first again.
void clagrikybe::givepthexapoints(short x, short y, hvpoint *pts) const {
  hvpoint c{x, y};
  for (short i = 0; i < 6; i++) pts[i] = plus(c, geopetite.reulatx(i), geopetite.reulaty(i));
  pts[6] = pts[0];
}

// The bounds start from cell 1 rather than 0, so the origin is not drawn into the rectangle of a
// grid lying away from it. Vertical positions grow upwards, which is why top takes the maximum.
// Centres from 10 to 90 with taillepix 20 give -10 to 110; a grid without cells gives a zero
// rectangle.
void clagrikybe::posicadremax(kyrect *r) const {
  *r = kyrect{0, 0, 0, 0};
  short dernier = std::min(nbcases, rangscases());
  if (dernier < 1) return;
  int32_t xmin = tabcases[1].centrex, xmax = xmin;
  int32_t ymin = tabcases[1].centrey, ymax = ymin;
  for (short n = 2; n <= dernier; n++) {
    xmin = std::min<int32_t>(xmin, tabcases[n].centrex);
    xmax = std::max<int32_t>(xmax, tabcases[n].centrex);
    ymin = std::min<int32_t>(ymin, tabcases[n].centrey);
    ymax = std::max<int32_t>(ymax, tabcases[n].centrey);
  }
  r->left = xmin - taillepix;
  r->right = xmax + taillepix;
  r->top = ymax + taillepix;
  r->bottom = ymin - taillepix;
}

// Sums the steps of the path before the colon in half-column units: "AB:AF" gives x = 3 and y = 1.
// Other characters are skipped, so a repeat digit does not multiply its letter and the name has to
// be written out in full.
short clagrikybe::positaconv(short mode, const char *name) {
  int32_t x = 0, y = 0;
  for (const char *p = name ? name : ""; *p && *p != ':'; p++) {
    switch (carmaju(*p)) {
      case 'A':
        x += 2;
        break;
      case 'B':
        x += 1;
        y += 1;
        break;
      case 'C':
        x -= 1;
        y += 1;
        break;
      case 'D':
        x -= 2;
        break;
      case 'E':
        x -= 1;
        y -= 1;
        break;
      case 'F':
        x += 1;
        y -= 1;
        break;
      default:
        break;
    }
  }
  if (mode == 'X') return borne16(x);
  if (mode == 'Y') return borne16(y);
  return 0;
}

// Rows count downwards, and an AF cell sits one row below the AB cell of the same point. "X:AB"
// gets row 1, column 1, and "B:AF" gets row 1 - 1 + 1 = 1, column 2, so the two are neighbours in
// one row. The minima are then subtracted from the whole grid.
void clagrikybe::calnulibase() {
  short dernier = std::min(nbcases, rangscases());
  std::vector<int32_t> rangs(static_cast<size_t>(dernier) + 1), cols(rangs.size());
  int32_t minrang = 7, mincol = 7;
  short n = 0;
  for (const lichaky::lxnoeud *p = licases.head; p && n < dernier; p = p->next) {
    n++;
    cols[n] = positaconv('X', p->text) + 1;
    rangs[n] = 1 - positaconv('Y', p->text) + (estaf(p->text) ? 1 : 0);
    minrang = std::min(minrang, rangs[n]);
    mincol = std::min(mincol, cols[n]);
  }
  nblignes = nbcolonnes = 0;
  for (short k = 1; k <= n; k++) {
    structcase &c = tabcases[k];
    c.ligne = borne16(rangs[k] - minrang + 1);
    c.colonne = borne16(cols[k] - mincol + 1);
    c.colonnebis = c.colonne;
    nblignes = std::max(nblignes, c.ligne);
    nbcolonnes = std::max(nbcolonnes, c.colonne);
  }
}

// Replaces colonnebis by the rank of the cell within its row: columns 2, 4 and 5 become 1, 2 and
// 3. The base numbering must run first because it supplies the sort key.
void clagrikybe::calnulignuser() {
  calnulibase();
  short dernier = std::min(nbcases, rangscases());
  std::vector<short> travail(static_cast<size_t>(dernier) + 1, 0);
  for (short r = 1; r <= nblignes; r++) {
    short k = 0;
    for (short n = 1; n <= dernier; n++)
      if (tabcases[n].ligne == r) travail[k++] = n;
    shortruc.setontab(k, travail.data());
    bool echange = true;
    while (echange) {
      echange = false;
      for (short i = 1; i < k; i++) {
        short &a = shortruc.tab[i - 1], &b = shortruc.tab[i];
        // The strict comparison leaves equal columns in place; swapping them would keep the loop
        // running for ever.
        if (tabcases[b].colonnebis < tabcases[a].colonnebis) {
          std::swap(a, b);
          echange = true;
        }
      }
    }
    // The ranks are written only after the sort, as they overwrite the field it compares.
    for (short i = 0; i < k; i++) tabcases[shortruc.tab[i]].colonnebis = static_cast<short>(i + 1);
  }
  // The view must let go of travail before that local vector is destroyed.
  shortruc.setontab(0, nullptr);
}

// Row 3, column 4 gives "L3", the separator, then "C4" with the flag set, or "-P" and the rank
// without it. An unknown cell shows zeros.
void clagrikybe::ecricalignouv(gstring *out, short flag, short n, const char *sep) const {
  const structcase *c = lacase(n);
  short ligne = c ? c->ligne : 0;
  out->set("L", vi(ligne));
  out->cat(sep);
  if (flag) {
    out->cat("C", vi(c ? c->colonne : 0));
  } else {
    out->cat("-P", vi(c ? c->colonnebis : 0));
  }
}

// The minimum starts at 0, so the result is never positive, even when the whole grid lies right of
// the origin.
short clagrikybe::caplusagauchex() const {
  short m = 0;
  for (short n = 1; n <= nbcases && n <= rangscases(); n++) m = std::min(m, tabcases[n].centrex);
  return m;
}

short clagrikybe::caplusenhauty() const {
  short m = 0;
  for (short n = 1; n <= nbcases && n <= rangscases(); n++) m = std::max(m, tabcases[n].centrey);
  return m;
}

short clagrikybe::hexaplusagauchex() const {
  short m = 0;
  for (short h = 1; h <= nbhexcompletes && h <= ranghexas(); h++)
    m = std::min(m, tabhexas[h].centrex);
  return m;
}

// Like its horizontal counterpart, this looks at complete hexagons only and does not go below 0.
short clagrikybe::hexaplusenhauty() const {
  short m = 0;
  for (short h = 1; h <= nbhexcompletes && h <= ranghexas(); h++)
    m = std::max(m, tabhexas[h].centrey);
  return m;
}

short clagrikybe::distancasepoint(const char *cell, const char *point) {
  short cx, cy, px, py;
  giveposicase(cell, &cx, &cy);
  giveposipoint(point, &px, &py);
  return borne16(pseudodistance(cx, cy, px, py));
}
