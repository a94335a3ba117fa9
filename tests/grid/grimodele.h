// Grid models of the grid engine's tests, built from definition lines.
#ifndef GRIMODELE_TEST_H
#define GRIMODELE_TEST_H

#include <string>
#include <vector>

#include "grikybe.h"
#include "lichaky.h"

// Loads the definition lines into the model and builds its tables as the
// game does when it loads a grid: cell and neighbour tables, then the
// display preparation.
inline void charge(clagrikybe &g, const std::vector<std::string> &lignes) {
  lichaky def;
  for (const std::string &l : lignes) def.padd(l.c_str());
  g.setfromgrivecdef(&def);
  g.fautunetabledescases();
  g.fautunetablevoisiquinze();
  g.debutmodaffichagrille();
}

// The hexagon lines ("X" and a path) of every lattice point at most r steps
// from the origin: 1 + 3r(r + 1) hexagons, 6(r + 1)^2 cells.
inline std::vector<std::string> hexagonede(int r) {
  std::vector<std::string> lignes{"X"};
  const char l[] = "ABCDEF";
  for (int k = 0; k < 6; k++)
    for (int i = 1; i <= r; i++)
      for (int j = 0; j <= r - i; j++)
        lignes.push_back("X" + std::string(i, l[k]) + std::string(j, l[(k + 1) % 6]));
  return lignes;
}

// The cell names of the model, in number order.
inline std::vector<std::string> nomscases(const clagrikybe &g) {
  std::vector<std::string> v;
  for (const lichaky::lxnoeud *p = g.licases.head; p; p = p->next) v.push_back(p->text);
  return v;
}

inline std::string etat(const clagrikybe &g) {
  gstring t;
  g.getactudata(3, &t);
  return t.adr();
}

#endif
