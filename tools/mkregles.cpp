// Draws the game's pictures: the nine illustrations of the rule pages
// (regle1.bmp to regle9.bmp, 2364 x 1771 pixels, 8 bits per pixel, RLE8) and
// the program icon (kybe.ico, 32 x 32 and 16 x 16):
//   mkregles OUTDIR
// An illustration is drawn on a page of 800 x 600 units, the size the game
// stretches it to, so every stroke here is at least 3 units wide. The texts
// of a page are written by the game over the free parts: the upper band, the
// right half from a third of the height down, and the bottom strip.
#include <cstdio>
#include <map>
#include <string>
#include <utility>

#include "bmprle8.h"
#include "toile.h"

namespace {

enum : uint8_t {
  fond,
  noir,
  bleu,
  jauneclair,
  bleuclair,
  magenta,
  rouge,
  vert,
  orange,
  gris,
  blanc,
  vertclair,
  grisfonce,
  cyan
};

const std::vector<bmprle8::couleur> palette = {
    {250, 250, 215, 0}, {0, 0, 0, 0},       {255, 0, 0, 0},     {153, 255, 255, 0},
    {255, 153, 153, 0}, {255, 0, 255, 0},   {0, 0, 255, 0},     {0, 190, 0, 0},
    {0, 165, 255, 0},   {204, 204, 204, 0}, {255, 255, 255, 0}, {127, 255, 127, 0},
    {110, 110, 110, 0}, {255, 255, 0, 0}};

const int largeur = 2364, hauteur = 1771;
const double echelle = largeur / 800.0;

typedef std::pair<int, int> noeud;

// The corners of a cell as lattice nodes.
std::vector<noeud> noeuds(cellule c) {
  if (c.haut) return {{c.i, c.j}, {c.i + 1, c.j}, {c.i, c.j + 1}};
  return {{c.i + 1, c.j}, {c.i + 1, c.j + 1}, {c.i, c.j + 1}};
}

// The union of the hexagons around some lattice points.
std::vector<cellule> forme(const std::vector<noeud> &points) {
  std::vector<cellule> r;
  for (const noeud &p : points)
    for (cellule c : hexagone(p.first, p.second))
      if (std::find(r.begin(), r.end(), c) == r.end()) r.push_back(c);
  return r;
}

// What a cell of a drawn grid shows.
struct vue {
  uint8_t fondcase = jauneclair;
  int chiffre = 0;  // 0 none
  uint8_t couleur = noir;
};

// Cells filled, their borders thin, the outline of the whole thick, then the
// digits; vues gives what each cell shows.
void grille(toile &t, const reseau &r, const std::vector<cellule> &cells,
            const std::map<int, vue> &vues) {
  std::map<std::pair<noeud, noeud>, int> aretes;
  auto vuede = [&](size_t n) {
    auto it = vues.find(static_cast<int>(n));
    return it == vues.end() ? vue() : it->second;
  };
  for (size_t n = 0; n < cells.size(); ++n) {
    t.poly(coins(r, cells[n]), vuede(n).fondcase);
    std::vector<noeud> q = noeuds(cells[n]);
    for (int e = 0; e < 3; ++e) {
      noeud a = q[e], b = q[(e + 1) % 3];
      ++aretes[a < b ? std::make_pair(a, b) : std::make_pair(b, a)];
    }
  }
  double fin = std::max(3.0, r.s / 16), gros = std::max(6.0, r.s / 8);
  for (const auto &a : aretes) {
    pt p = r.p(a.first.first.first, a.first.first.second);
    pt q = r.p(a.first.second.first, a.first.second.second);
    t.trait(p, q, a.second == 1 ? gros : fin, bleu);
  }
  for (size_t n = 0; n < cells.size(); ++n) {
    vue v = vuede(n);
    if (v.chiffre > 0)
      t.caractere(static_cast<char>('0' + v.chiffre), centre(r, cells[n]), r.s * 0.4,
                  std::max(3.0, r.s * 0.07), v.couleur);
  }
}

// Every cell with its solved digit, givens black.
std::map<int, vue> resolues(const std::vector<cellule> &cells) {
  std::map<int, vue> v;
  for (size_t n = 0; n < cells.size(); ++n)
    v[static_cast<int>(n)] = {jauneclair, chiffresolu(cells[n]), noir};
  return v;
}

int indexde(const std::vector<cellule> &cells, cellule c) {
  auto it = std::find(cells.begin(), cells.end(), c);
  return it == cells.end() ? -1 : static_cast<int>(it - cells.begin());
}

// Faint lattice lines over a rectangle of page units.
void treillis(toile &t, const reseau &r, double x1, double y1, double x2, double y2) {
  for (int i = -30; i <= 30; ++i)
    for (int j = -30; j <= 30; ++j)
      for (bool haut : {true, false}) {
        std::vector<pt> q = coins(r, {i, j, haut});
        bool dedans = true;
        for (const pt &p : q) dedans = dedans && p.x >= x1 && p.x <= x2 && p.y >= y1 && p.y <= y2;
        if (dedans) t.ligne(q, 3, gris, true);
      }
}

// The mouse pointer, its tip at o.
void fleche(toile &t, pt o, double s) {
  std::vector<pt> p = {{0, 0},      {0, 1},       {0.28, 0.78}, {0.45, 1.15},
                       {0.6, 1.08}, {0.43, 0.72}, {0.75, 0.72}};
  for (pt &q : p) q = {o.x + q.x * s, o.y + q.y * s};
  t.poly(p, blanc);
  t.ligne(p, 3, noir, true);
}

// A mouse seen from above, one button red.
void souris(toile &t, pt o, bool droit) {
  t.rect(o.x - 30, o.y - 45, o.x + 30, o.y + 45, grisfonce);
  t.rect(o.x - 26, o.y - 41, o.x + 26, o.y + 41, blanc);
  t.rect(droit ? o.x + 2 : o.x - 26, o.y - 41, droit ? o.x + 26 : o.x - 2, o.y - 5, rouge);
  t.trait({o.x, o.y - 41}, {o.x, o.y - 5}, 3, grisfonce);
  t.trait({o.x - 26, o.y - 5}, {o.x + 26, o.y - 5}, 3, grisfonce);
}

// A button of the column with its caption.
void bouton(toile &t, pt o, const char *caption) {
  t.rect(o.x - 40, o.y - 17, o.x + 40, o.y + 17, grisfonce);
  t.rect(o.x - 36, o.y - 13, o.x + 36, o.y + 13, blanc);
  t.texte(caption, o, caption[1] && caption[2] ? 14 : 18, 3, noir);
}

// The six digit triangles of the column around a hexagon, digit 3 chosen.
void triangleschiffres(toile &t, pt o, double s) {
  reseau r{o, s};
  std::vector<cellule> h = hexagone(0, 0);
  const uint8_t teintes[6] = {jauneclair, bleuclair, jauneclair, bleuclair, jauneclair, bleuclair};
  for (int k = 0; k < 6; ++k) {
    t.poly(coins(r, h[k]), teintes[k]);
    t.ligne(coins(r, h[k]), 4, k == 2 ? rouge : bleu, true);
    t.caractere(static_cast<char>('1' + k), centre(r, h[k]), s * 0.35, 4, noir);
  }
  t.ligne(coins(r, h[2]), 7, rouge, true);
}

void page1(toile &t) {
  reseau r{{200, 340}, 60};
  std::vector<cellule> fleur = forme({{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, -1}, {-1, 1}});
  grille(t, r, fleur, resolues(fleur));
  reseau b{{430, 470}, 56};
  for (int k = 0; k < 6; ++k) {
    cellule c{k / 2, 0, k % 2 == 0};
    t.poly(coins(b, c), k % 2 ? bleuclair : jauneclair);
    t.ligne(coins(b, c), 5, bleu, true);
    t.caractere(static_cast<char>('1' + k), centre(b, c), 20, 4, k % 2 ? magenta : noir);
  }
}

void page2(toile &t) {
  reseau r{{200, 390}, 44};
  treillis(t, r, 70, 130, 355, 480);
  std::vector<cellule> etoile = forme(
      {{0, 0}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}, {2, -1}, {-1, 2}, {-2, 1}});
  std::map<int, vue> v;
  for (size_t n = 0; n < etoile.size(); ++n)
    if (n % 3 == 0) v[static_cast<int>(n)] = {jauneclair, chiffresolu(etoile[n]), noir};
  grille(t, r, etoile, v);
}

void page3(toile &t) {
  reseau r{{185, 250}, 78};
  std::vector<cellule> h = hexagone(0, 0);
  std::map<int, vue> v;
  for (int k = 0; k < 6; ++k) v[k] = {jauneclair, k + 1, noir};
  grille(t, r, h, v);
  reseau p{{170, 455}, 40};
  cellule c{0, 0, true};
  std::vector<cellule> voisins = forme({{0, 0}, {1, 0}, {0, 1}});
  std::map<int, vue> w;
  for (size_t n = 0; n < voisins.size(); ++n) w[static_cast<int>(n)] = {vertclair, 0, noir};
  w[indexde(voisins, c)] = {orange, 3, noir};
  grille(t, p, voisins, w);
}

void page4(toile &t) {
  triangleschiffres(t, {185, 235}, 80);
  reseau r{{185, 445}, 70};
  std::vector<cellule> h = hexagone(0, 0);
  std::map<int, vue> v = {{0, {jauneclair, 1, noir}},
                          {1, {jauneclair, 5, noir}},
                          {3, {jauneclair, 2, magenta}},
                          {4, {jauneclair, 3, magenta}}};
  grille(t, r, h, v);
  fleche(t, centre(r, h[5]), 60);
}

void page5(toile &t) {
  const char *captions[] = {"FR/EN", "Gr1", "Gr2", "Gr3", "Gr4", "Gr5", "-", "+", "?",
                            "I",     "<",   ">",   "0",   "F",   "P",   "S", "X"};
  for (int n = 0; n < 17; ++n) bouton(t, {110 + 95.0 * (n % 3), 150 + 60.0 * (n / 3)}, captions[n]);
  std::vector<pt> droite = {{300, 470}, {300, 510}, {330, 490}};
  t.poly(droite, rouge);
  t.ligne(droite, 3, noir, true);
}

void page6(toile &t) {
  reseau r{{40, 470}, 270};
  cellule c{0, 0, true};
  t.poly(coins(r, c), jauneclair);
  t.ligne(coins(r, c), 8, bleu, true);
  pt m = centre(r, c);
  const pt places[6] = {{-55, -20}, {0, -20}, {55, -20}, {-55, 30}, {0, 30}, {55, 30}};
  for (int d = 0; d < 6; ++d)
    if (d != 1 && d != 4)
      t.caractere(static_cast<char>('1' + d), {m.x + places[d].x, m.y + places[d].y}, 36, 5, bleu);
  souris(t, {300, 200}, true);
}

void page7(toile &t) {
  reseau r{{190, 300}, 80};
  std::vector<cellule> h = hexagone(0, 0);
  std::map<int, vue> v;
  for (int k = 0; k < 6; ++k) v[k] = {jauneclair, k + 1, k == 3 ? magenta : noir};
  v[2] = {vertclair, 3, vert};
  grille(t, r, h, v);
  t.anneau(centre(r, h[2]), 15, 20, vert);
}

void page8(toile &t) {
  reseau r{{170, 330}, 56};
  std::vector<cellule> cells = forme({{0, 0}, {1, 0}, {0, 1}});
  cellule c{0, 0, true};
  std::map<int, vue> v;
  // A solved neighbourhood, 1 and 4 swapped so that the cell's digit is 4.
  const int echange[7] = {0, 4, 2, 3, 1, 5, 6};
  for (size_t n = 0; n < cells.size(); ++n)
    v[static_cast<int>(n)] = {jauneclair, echange[chiffresolu(cells[n])], noir};
  v[indexde(cells, c)] = {vertclair, echange[chiffresolu(c)], vert};
  grille(t, r, cells, v);
}

void page9(toile &t) {
  pt o{150, 230};
  t.disque(o, 80, blanc);
  t.anneau(o, 72, 82, bleu);
  for (int k = 0; k < 12; ++k) {
    double a = k * 3.14159265358979 / 6;
    t.trait({o.x + 60 * std::cos(a), o.y + 60 * std::sin(a)},
            {o.x + 68 * std::cos(a), o.y + 68 * std::sin(a)}, 4, noir);
  }
  t.trait(o, {o.x, o.y - 55}, 6, noir);
  t.trait(o, {o.x + 38, o.y + 10}, 8, noir);
  t.disque(o, 7, rouge);
  for (int n = 1; n <= 7; ++n) {
    double x = 90 + 34.0 * (n - 1);
    t.rect(x, 500 - 18.0 * n, x + 26, 500, n <= 4 ? orange : gris);
  }
  // A floppy disk: the saved grids.
  t.rect(270, 160, 335, 225, bleu);
  t.rect(286, 162, 319, 184, gris);
  t.rect(308, 166, 315, 180, bleu);
  t.rect(280, 200, 325, 223, blanc);
}

void (*const pages[9])(toile &) = {page1, page2, page3, page4, page5, page6, page7, page8, page9};

// ---- The icon: the six cells of a hexagon, in the colours of the column.

std::vector<uint8_t> iconeimage(int taille) {
  const int sur = 8;  // supersampling
  toile t(taille * sur, taille * sur, sur, 0);
  reseau r{{taille / 2.0, taille / 2.0}, taille * 0.48};
  std::vector<cellule> h = hexagone(0, 0);
  const uint8_t teintes[6] = {rouge, orange, jauneclair, vert, bleu, magenta};
  for (int k = 0; k < 6; ++k) t.poly(coins(r, h[k]), static_cast<uint8_t>(teintes[k] + 1));
  for (int k = 0; k < 6; ++k) t.ligne(coins(r, h[k]), taille / 16.0, noir + 1, true);
  // BGRA rows bottom up, then the AND mask (all shown: alpha decides).
  std::vector<uint8_t> out;
  for (int y = taille - 1; y >= 0; --y)
    for (int x = 0; x < taille; ++x) {
      int s[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < sur; ++dy)
        for (int dx = 0; dx < sur; ++dx) {
          uint8_t c = t.pix[static_cast<size_t>(y * sur + dy) * t.w + x * sur + dx];
          if (!c) continue;
          const bmprle8::couleur &p = palette[c - 1];
          s[0] += p.b, s[1] += p.g, s[2] += p.r, s[3] += 1;
        }
      for (int k = 0; k < 3; ++k) out.push_back(static_cast<uint8_t>(s[3] ? s[k] / s[3] : 0));
      out.push_back(static_cast<uint8_t>(s[3] * 255 / (sur * sur)));
    }
  out.insert(out.end(), static_cast<size_t>(taille) * ((taille + 31) / 32) * 4, 0);
  return out;
}

std::vector<uint8_t> icone() {
  const int tailles[2] = {32, 16};
  std::vector<uint8_t> tete, corps;
  bmprle8::put16(tete, 0);
  bmprle8::put16(tete, 1);
  bmprle8::put16(tete, 2);
  uint32_t offset = 6 + 16 * 2;
  for (int n : tailles) {
    std::vector<uint8_t> img;
    bmprle8::put32(img, 40);
    bmprle8::put32(img, static_cast<uint32_t>(n));
    bmprle8::put32(img, static_cast<uint32_t>(2 * n));
    bmprle8::put16(img, 1);
    bmprle8::put16(img, 32);
    for (int k = 0; k < 6; ++k) bmprle8::put32(img, 0);
    std::vector<uint8_t> px = iconeimage(n);
    img.insert(img.end(), px.begin(), px.end());
    tete.push_back(static_cast<uint8_t>(n));
    tete.push_back(static_cast<uint8_t>(n));
    tete.push_back(0);
    tete.push_back(0);
    bmprle8::put16(tete, 1);
    bmprle8::put16(tete, 32);
    bmprle8::put32(tete, static_cast<uint32_t>(img.size()));
    bmprle8::put32(tete, offset + static_cast<uint32_t>(corps.size()));
    corps.insert(corps.end(), img.begin(), img.end());
  }
  tete.insert(tete.end(), corps.begin(), corps.end());
  return tete;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: mkregles OUTDIR\n");
    return 2;
  }
  std::string dir = argv[1];
  bool ok = true;
  for (int n = 1; n <= 9; ++n) {
    toile t(largeur, hauteur, echelle, fond);
    pages[n - 1](t);
    std::string name = dir + "/regle" + std::to_string(n) + ".bmp";
    ok = bmprle8::ecrire(name.c_str(), bmprle8::fichier(t.pix, largeur, hauteur, palette)) && ok;
  }
  ok = bmprle8::ecrire((dir + "/kybe.ico").c_str(), icone()) && ok;
  return ok ? 0 : 1;
}
