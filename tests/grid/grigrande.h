// A grid of about a thousand cells for the grid engine's tests: a hexagon of
// radius 13 with holes, every cell given a digit and a percentage, and a
// digest of everything its build makes.
#ifndef GRIGRANDE_TEST_H
#define GRIGRANDE_TEST_H

#include <cstdint>
#include <string>
#include <vector>

#include "grikybe.h"
#include "grimodele.h"

// The hexagon lines of radius 13 without every fifth, then a line for each
// cell of those hexagons with a value letter and a percentage.
inline std::vector<std::string> grandelignes() {
  std::vector<std::string> hexas = hexagonede(13), lignes;
  for (size_t i = 0; i < hexas.size(); i++)
    if (i % 5 != 3) lignes.push_back(hexas[i]);
  clagrikybe g;
  charge(g, lignes);
  short n = 0;
  for (const std::string &nom : nomscases(g)) {
    n++;
    size_t p = nom.find(':');
    std::string l = nom.substr(0, p) + (nom.compare(p, 3, ":AB") == 0 ? "W" : "V");
    l += static_cast<char>('P' + n % 6);
    l += "J%" + std::to_string(50 + 5 * (n % 11));
    lignes.push_back(l);
  }
  return lignes;
}

// FNV-1a over the texts and numbers a build makes: every list in order and
// every table row.
class empreinte {
 public:
  void texte(const char *t) {
    for (const char *p = t; *p; p++) octet(static_cast<unsigned char>(*p));
    octet(0);
  }
  void liste(const lichaky &l) {
    for (const lichaky::lxnoeud *p = l.head; p; p = p->next) texte(p->text);
    octet(1);
  }
  void nombre(int32_t v) {
    for (int i = 0; i < 4; i++) octet(static_cast<unsigned char>((v >> (8 * i)) & 0xff));
  }
  uint64_t valeur() const { return h; }

 private:
  void octet(unsigned char c) {
    h ^= c;
    h *= 1099511628211ull;
  }
  uint64_t h = 14695981039346656037ull;
};

inline uint64_t empreintegrille(const clagrikybe &g) {
  empreinte e;
  const lichaky *listes[] = {&g.lihexas,  &g.lipartiels,  &g.licases,     &g.lipoints,
                             &g.lidouze,  &g.lidouzeqvr,  &g.lisegintern, &g.lisegtour,
                             &g.valfixes, &g.licasenclos, &g.licasexter};
  for (const lichaky *l : listes) e.liste(*l);
  const short nombres[] = {g.nbcases,  g.nbhexas,  g.nbhexcompletes, g.nbhexpartiels,
                           g.nbpoints, g.nblignes, g.nbcolonnes,     g.valeurclasse};
  for (short v : nombres) e.nombre(v);
  for (const clagrikybe::structcase &c : g.tabcases) {
    const short champs[] = {c.centrex, c.centrey,   c.ligne,   c.colonne, c.colonnebis,
                            c.valeur,  c.possibles, c.valfixe, c.pourcent};
    for (short v : champs) e.nombre(v);
    e.nombre(c.fixe);
  }
  for (const clagrikybe::structhexa &h : g.tabhexas) {
    for (short v : h.cases) e.nombre(v);
    e.nombre(h.nbcasesgri);
    e.nombre(h.centrex);
    e.nombre(h.centrey);
  }
  for (const clagrikybe::structvoi &v : g.tabvoisins) {
    for (short x : v.voisins) e.nombre(x);
    for (short x : v.opposees) e.nombre(x);
  }
  return e.valeur();
}

#endif
