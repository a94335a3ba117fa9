// Test stand-in for the grid pages behind the seams of kyseams.h: one small
// page of cells with values and candidate masks, recording each value the
// game writes.
#ifndef PAGEFAUSSE_H
#define PAGEFAUSSE_H

#include "kyseams.h"

#include <string>

struct pagefausse {
  static constexpr short nbcases = 40;
  short valeurs[nbcases + 1] = {};
  short masques[nbcases + 1] = {};
  short mode = 6;
  std::string ecrits;  // "cell=value;" for each value written

  void installe() {
    actuelle() = this;
    kypage.setcaseval = [](short c, short v) {
      if (c >= 1 && c <= nbcases) actuelle()->valeurs[c] = v;
      actuelle()->ecrits += std::to_string(c) + "=" + std::to_string(v) + ";";
    };
    kypage.cestfini = [] {
      for (short c = 1; c <= nbcases; c++)
        if (actuelle()->valeurs[c] == 0) return false;
      return true;
    };
    kypage.modaffi = [] { return actuelle()->mode; };
    kypage.casestvide = [](short, short c) {
      return c >= 1 && c <= nbcases && actuelle()->valeurs[c] <= 0;
    };
    kypage.possitabladr = [](short, short c) {
      return c >= 1 && c <= nbcases ? &actuelle()->masques[c] : nullptr;
    };
  }
  void remplit(short v) {
    for (short c = 1; c <= nbcases; c++) valeurs[c] = v;
  }
  static void retire() {
    kypage = kypages{};
    actuelle() = nullptr;
  }
  static pagefausse *&actuelle() {
    static pagefausse *p = nullptr;
    return p;
  }
};

#endif
