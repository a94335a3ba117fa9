// Cell statistics of the grid model: the class value of the grid's shape,
// which corrects the difficulty level, the isolation of each empty cell and
// the distance of each empty cell from the nearest cell holding a value.
#include <algorithm>
#include <vector>

#include "grikybe.h"

void clagrikybe::declassecalc() {
  clakychemin temp;
  valeurclasse = temp.valeurdeclasst(&lihexas);
}

void clagrikybe::isolement() {
  fautunetabledescases();
  fautunetablevoisiquinze();
  for (short n = 1; n <= nbcases && n <= rangscases(); n++) {
    structcase &c = tabcases[n];
    c.compteisole = 0;
    if (c.valeur > 0) continue;
    for (short k = 0; k < 12; k++) {
      short v = casevoisine(n, k);
      if (v > 0 && casestvide(v)) c.compteisole++;
    }
  }
}

short clagrikybe::casisolee() {
  isolement();
  short dernier = std::min(nbcases, rangscases());
  std::vector<short> travail(static_cast<size_t>(dernier) + 1, 0);
  shortabunedim vue;
  vue.setontab(dernier, travail.data());
  vue.croissant(1);
  vue.melanger();
  short meilleur = 0, reponse = 0;
  for (short i = 0; i < dernier; i++) {
    const structcase &c = tabcases[travail[i]];
    if (c.valeur <= 0 && c.compteisole > meilleur) {
      reponse = travail[i];
      meilleur = c.compteisole;
    }
  }
  return reponse;
}

void clagrikybe::eloignement() {
  fautunetabledescases();
  fautunetablevoisiquinze();
  short dernier = std::min(nbcases, rangscases());
  short loin = static_cast<short>(std::min(32767, nbcases + 5));
  for (short n = 1; n <= dernier; n++) tabcases[n].compteisole = tabcases[n].valeur > 0 ? 0 : loin;
  bool change = true;
  while (change) {
    change = false;
    for (short n = 1; n <= dernier; n++) {
      for (short k = 0; k < 12; k++) {
        short v = casevoisine(n, k);
        if (v <= 0 || v > dernier) continue;
        int32_t d = tabcases[v].compteisole + 1;
        if (d < tabcases[n].compteisole) {
          tabcases[n].compteisole = static_cast<short>(d);
          change = true;
        }
      }
    }
  }
}
