// Helpers of the tests of playing, loading and the settings: the game's
// globals put back to their start-up values, and the window seams recording
// what the game asks of them.
#ifndef JEUTEST_H
#define JEUTEST_H

#include <string>

#include "kycatalogue.h"
#include "kychrono.h"
#include "kyetat.h"
#include "kyhistoire.h"
#include "kyjeu.h"
#include "kymasques.h"
#include "kypage.h"
#include "kyreglages.h"
#include "kyseams.h"

// What the seams were asked, "bip 800 5;curseur 3;boite 1 <text>;" ...
struct fenetrefausse {
  std::string appels;
  bool reponse = true;    // the answer of every box

  void installe() {
    actuelle() = this;
    kyfen = kyfenetre{};
    kyfen.bip = [](int32_t hz, int32_t ms) {
      actuelle()->appels += "bip " + std::to_string(hz) + " " + std::to_string(ms) + ";";
    };
    kyfen.curseur = [](short c) { actuelle()->appels += "curseur " + std::to_string(c) + ";"; };
    kyfen.boite = [](short kind, const char *text, int32_t) {
      actuelle()->appels += "boite " + std::to_string(kind) + " " + text + ";";
      return actuelle()->reponse;
    };
  }
  static fenetrefausse *&actuelle() {
    static fenetrefausse *f = nullptr;
    return f;
  }
};

// The globals of the game at start-up, the pages cleared and empty of grids.
inline void remetjeu() {
  globinitkycalcul();
  kyfen = kyfenetre{};
  kycharge = kychargeur{};
  for (clagripage &p : grilleram) {
    p.clear();
    p.setnom("");
  }
  grilledeja.clear();
  grilleram[0].setgrillactu(0);
  branchepages();
  captouchauvol();  // presses a test left recorded are forgotten
  nombractu = 1;
  casactu = 0;
  contranombre = contraffi = sourefface = bravo = 0;
  mode = 0;
  mgridraw = 0;
  sabletat = 0;
  souronhexa = 0;
  curactuel = 999;
  grillenjeu = 0;
  grinombre = 0;
  globish = 0;
  messaboucle = 0;
  avechrono = 1;
  cavipozerini = 0;
  taillechoisie = 40;
  printop = prinleft = 60;
  valuseram.clear();
  liguser.clear();
  boutondefaire.clear();
  for (durelapsed &c : resolutime) c.clear();
  chronodemande = 0;
  chronoquestions = 0;
  setsourcetick(nullptr);
}

// One hexagon on page 0: cells 1 to 3 given 1, 2 and 3; cells 4 to 6 empty,
// each taking 4, 5 or 6. False when the grid did not come out so.
inline bool grillehexa() {
  clagripage &g = grilleram[0];
  const char *items[] = {"X", "WPJ%100", "VQJ%100", "CVRJ%100", "DWSJ%50", "DVTJ%50", "EWUJ%50"};
  for (const char *i : items) g.liitems.padd(i);
  g.setnom("hexa");
  g.metgrillenhexa();
  g.fautunetabledescases();
  g.debutmodaffichagrille();
  return g.nombrefixes() == 3;
}

// The game as the program starts it, before the settings file is read.
inline void demarrejeu(fenetrefausse &fen) {
  remetjeu();
  fen.installe();
  grilledef("X");
  nomgrinit();
  composenomaffi();
  fixefidemopara();
  paramdefaut();
}

#endif
