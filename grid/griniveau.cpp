// Difficulty levels: a level is a percentage threshold; a defined cell is a
// given at a level when its percentage is at least the level's. The model
// corrects the requested level by the class value of the grid's shape and
// applies the effective percentage to the cells.
#include <algorithm>

#include "grikybe.h"
#include "hvtexte.h"

namespace {

// Entry i belongs to level i + 1, as in the two name tables below.
const short pourcents[7] = {75, 80, 85, 90, 95, 100, 120};

const char *const francais[7] = {"1-tr\xe8s facile", "2-facile",    "3-moyen",
                                 "4-moyen haut",     "5-difficile", "6-tr\xe8s difficile",
                                 "7-diabolique"};
const char *const anglais[7] = {"1-very easy", "2-easy",           "3-middle",  "4-high middle",
                                "5-difficult", "6-very difficult", "7-diabolic"};

}  // namespace

short clagrikybe::sixtocent(short level) {
  return (level >= 1 && level <= 7) ? pourcents[level - 1] : 75;
}

short clagrikybe::centosix(short percent) {
  // Only exact percentages match; 92, for example, gives level 1 and not the nearest level.
  for (short i = 0; i < 7; i++)
    if (pourcents[i] == percent) return static_cast<short>(i + 1);
  return 1;
}

// Level 7 needs cells at 120 and cells at 100. With 120 alone the test also changes the table,
// lowering percentages above 100 to 100.
bool clagrikybe::yaniveausept() {
  if (!oktabcases) return false;
  bool a120 = false, a100 = false;
  for (short n = 1; n <= nbcases && n <= rangscases(); n++) {
    a120 = a120 || tabcases[n].pourcent == 120;
    a100 = a100 || tabcases[n].pourcent == 100;
  }
  if (a120 && a100) return true;
  if (a120) {
    for (short n = 1; n <= nbcases && n <= rangscases(); n++)
      if (tabcases[n].pourcent > 100) tabcases[n].pourcent = 100;
  }
  return false;
}

short clagrikybe::fixenivoulu(short p) {
  if (p == 120 && !yaniveausept()) p = 100;
  pourcentvoulu = p;
  // Makes the next yaleuboniveau work out the levels again from the new request.
  niveauxvalides = false;
  return p;
}

void clagrikybe::bonsniveaux(short level) {
  niveaudemande = level;
  declassecalc();
  if (level == 7) {
    niveaueffectif = niveauaffiche = yaniveausept() ? 7 : 6;
  } else {
    // With level 4 and a class value of 1 the effective level is 5, so pourcentvoulu is 90 and
    // pourcenteffectif 95, while 4 is still displayed. The cap at 6 keeps the correction from
    // reaching level 7.
    niveaueffectif = static_cast<short>(std::min(6, level + valeurclasse));
    niveauaffiche = level;
  }
  pourcentvoulu = sixtocent(level);
  pourcenteffectif = sixtocent(niveaueffectif);
  niveauxvalides = true;
}

bool clagrikybe::yaleuboniveau() {
  if (!niveauxvalides) {
    // A request below the lowest threshold, including an unset 0, is treated as 100, which is
    // level 6.
    if (pourcentvoulu <= 74) pourcentvoulu = 100;
    bonsniveaux(centosix(pourcentvoulu));
  }
  return pourcenteffectif == pourcentapplique;
}

void clagrikybe::appliquerniveau() {
  if (!avalfixes) return;
  fautvalfixentables();
  for (short n = 1; n <= nbcases && n <= rangscases(); n++) {
    structcase &c = tabcases[n];
    // At 85 a cell of 80 is emptied and a cell of 85 becomes a given. Undefined cells have
    // percentage 0, so they lose any value placed in them.
    if (c.pourcent < pourcenteffectif) {
      c.valeur = 0;
      c.fixe = false;
    } else {
      c.valeur = c.valfixe;
      c.fixe = true;
    }
  }
  pourcentapplique = pourcenteffectif;
}

void clagrikybe::fautappliquerniveau() {
  if (!avalfixes) {
    okvalfixes = false;
    return;
  }
  // The percentages must be in the cells first, since yaleuboniveau may reach yaniveausept, which
  // reads them there.
  fautvalfixentables();
  if (!yaleuboniveau()) appliquerniveau();
}

void clagrikybe::texteniv(gstring *number, gstring *french, gstring *english, short level) {
  bool connu = level >= 1 && level <= 7;
  number->set(connu ? vi(level) : "x");
  french->set(connu ? francais[level - 1] : "xxx");
  english->set(connu ? anglais[level - 1] : "xxx");
}

short clagrikybe::libniveaubis(gstring *out, short mode, short flag) const {
  short level = centosix(pourcenteffectif);
  if (mode == 10 || mode == 11) level = niveauaffiche;
  // Takes the class correction back out, so effective level 5 with class value 1 gives 4. Level 7
  // was never corrected and is left alone.
  if ((mode == 13 || mode == 14) && level != 7) level = static_cast<short>(level - valeurclasse);
  if (mode == 15) level = niveaudemande;
  gstring number, french, english;
  texteniv(&number, &french, &english, level);
  if (flag == 0) {
    out->gset(number);
  } else {
    out->gset((mode == 10 || mode == 13) ? english : french);
  }
  return level;
}

short clagrikybe::setniveau(short p) {
  fixenivoulu(p);
  fautappliquerniveau();
  return p;
}
