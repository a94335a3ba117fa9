// The button column's side of the tooltip, as the game sets it up: the
// column laid out, then its tooltip texts sent.
#include <gtest/gtest.h>

#include <string>

#include "hvnombre.h"
#include "hvtooltip.h"
#include "kyboutons.h"
#include "kyetat.h"
#include "kyfenetre_win32.h"
#include "kyjeu.h"

namespace {

std::string texte(short id) {
  gstring t;
  montooltip.texts.getparam(t, vi(id));
  return t.adr() ? t.adr() : "";
}

// Each digit triangle, at its centre, gives the tooltip the id of its digit,
// even over no rectangle, with the text of the language in force; a point
// just outside the hexagon gives none.
TEST(BoutonsBulles, DigitTrianglesGiveTheirIds) {
  boutrilarge = 0;
  placeboutons(true);
  setmode(4);
  struct {
    short x, y, chiffre;
  } centres[] = {{70, 312, 1}, {70, 328, 2}, {55, 337, 3}, {40, 328, 4},
                 {40, 312, 5}, {55, 303, 6}, {55, 285, 0}, {85, 320, 0}};
  for (char langue : {0, 1}) {
    globish = langue;
    textipenvoi();
    for (auto &c : centres) {
      SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
      short id = c.chiffre ? static_cast<short>(idzero + c.chiffre) : 0;
      EXPECT_EQ(montooltip.idsous(c.x, c.y), id);
      if (!c.chiffre) continue;
      std::string attendu = langue ? "Select number " : "S\xe9lec. chiffre ";
      EXPECT_EQ(texte(id), attendu + static_cast<char>('0' + c.chiffre) + "  ");
    }
  }
  globish = 0;
}

}  // namespace
