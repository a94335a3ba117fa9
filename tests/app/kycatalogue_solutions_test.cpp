// The quality gate of the catalogue: every grid, loaded through the game's own
// loader at its catalogue level, must leave exactly one solution from its
// givens, and that solution must be the grid's defined values.
//
// The counter is the test's own: a depth-first search over the cells, whose
// corner neighbours come from the cells' pixel corners, not from the
// engine's candidate or neighbour tables.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "jeutest.h"

namespace {

struct compteur {
  std::vector<std::vector<int>> voisins;    // cells sharing a corner, 0-based
  std::vector<std::vector<int>> hexagones;  // the six cells around a lattice point
  std::vector<int> valeurs;                 // 0 empty, else 1 to 6
  std::vector<int> premiere;                // the first solution found
  long solutions = 0;
  long limite = 2;

  int masque(size_t c) const {
    int m = 0;
    for (int v : voisins[c])
      if (valeurs[size_t(v)]) m |= 1 << (valeurs[size_t(v)] - 1);
    return 63 & ~m;
  }

  // The branching with the fewest choices: the digits left to an empty cell,
  // or the places left to a digit missing from a complete hexagon (which
  // holds each digit once). False at a dead end; choix empty when the grid
  // is full.
  bool choisit(std::vector<std::pair<int, int>> &choix) const {
    choix.clear();
    std::vector<int> masques(valeurs.size(), 0);
    int moins = 7, cellule = -1;
    for (size_t c = 0; c < valeurs.size(); c++) {
      if (valeurs[c]) continue;
      masques[c] = masque(c);
      int n = __builtin_popcount(unsigned(masques[c]));
      if (n == 0) return false;
      if (n < moins) {
        moins = n;
        cellule = int(c);
      }
    }
    if (cellule < 0) return true;
    const std::vector<int> *hexa = nullptr;
    int chiffre = 0;
    for (const std::vector<int> &h : hexagones) {
      for (int v = 1; v <= 6; v++) {
        int bit = 1 << (v - 1), places = 0;
        bool pose = false;
        for (int c : h) {
          pose = pose || valeurs[size_t(c)] == v;
          places += !valeurs[size_t(c)] && (masques[size_t(c)] & bit);
        }
        if (pose) continue;
        if (places == 0) return false;
        if (places < moins) {
          moins = places;
          hexa = &h;
          chiffre = v;
        }
      }
    }
    if (hexa) {
      for (int c : *hexa)
        if (!valeurs[size_t(c)] && (masques[size_t(c)] & (1 << (chiffre - 1))))
          choix.push_back({c, chiffre});
    } else {
      for (int v = 1; v <= 6; v++)
        if (masques[size_t(cellule)] & (1 << (v - 1))) choix.push_back({cellule, v});
    }
    return true;
  }

  void cherche() {
    std::vector<std::pair<int, int>> choix;
    if (!choisit(choix)) return;
    if (choix.empty()) {
      if (solutions++ == 0) premiere = valeurs;
      return;
    }
    for (const auto &cv : choix) {
      if (solutions >= limite) break;
      valeurs[size_t(cv.first)] = cv.second;
      cherche();
      valeurs[size_t(cv.first)] = 0;
    }
  }
};

// The cells of each lattice point: corners within 2 pixels are one point.
void voisinsdecoins(clagripage &g, compteur &k) {
  size_t n = size_t(g.nbcases);
  std::vector<hvpoint> points;
  std::vector<std::vector<int>> autour;
  hvpoint coins[5];
  for (size_t c = 0; c < n; c++) {
    g.givecasepoints(short(c + 1), coins);
    for (int i = 0; i < 3; i++) {
      size_t p = 0;
      while (p < points.size() &&
             std::abs(points[p].x - coins[i].x) + std::abs(points[p].y - coins[i].y) > 2)
        p++;
      if (p == points.size()) {
        points.push_back(coins[i]);
        autour.push_back({});
      }
      autour[p].push_back(int(c));
    }
  }
  k.voisins.assign(n, {});
  for (const std::vector<int> &a : autour) {
    if (a.size() == 6) k.hexagones.push_back(a);
    for (int x : a)
      for (int y : a)
        if (x != y) k.voisins[size_t(x)].push_back(y);
  }
}

TEST(CatalogueQualite, EveryGridHasExactlyOneSolution) {
  remetjeu();
  std::printf("%-8s %5s %5s %5s %6s %9s\n", "grid", "cells", "class", "level", "givens",
              "solutions");
  for (short e = 0; e < kycatalnombre; e++) {
    const char *nom = kycatalogue[e].nom;
    grilleload(0, nom);
    clagripage &g = grilleram[0];
    g.settaillemmpix(0, 60);
    g.debutmodaffichagrille();
    ASSERT_GT(g.nbcases, 0) << nom;
    compteur k;
    voisinsdecoins(g, k);
    k.valeurs.assign(size_t(g.nbcases), 0);
    short donnees = 0;
    for (short c = 1; c <= g.nbcases; c++) {
      const clagrikybe::structcase *cas = g.lacase(c);
      EXPECT_TRUE(cas->valfixe >= 1 && cas->valfixe <= 6) << nom << " cell " << c;
      if (cas->fixe) {
        k.valeurs[size_t(c - 1)] = cas->valeur;
        donnees++;
      }
    }
    k.cherche();
    std::printf("%-8s %5d %5d %5d %6d %9ld\n", nom, g.nbcases, g.valeurclasse, g.niveaueffectif,
                donnees, k.solutions);
    EXPECT_EQ(k.solutions, 1) << nom;
    if (k.solutions < 1) continue;
    for (short c = 1; c <= g.nbcases; c++)
      EXPECT_EQ(k.premiere[size_t(c - 1)], g.lacase(c)->valfixe) << nom << " cell " << c;
  }
  remetjeu();
}

}  // namespace
