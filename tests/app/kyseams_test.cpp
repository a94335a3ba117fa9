// The seams left empty answer as a program without a window or a grid; a
// filled seam receives the call.
#include "kyseams.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Seams, EmptySeamsDoNothing) {
  kyfen = kyfenetre{};
  kypage = kypages{};
  kybip(800, 5);
  kyetiquette("   0s");
  kycurseur(3);
  kyredessin();
  kysetcaseval(1, 2);
  EXPECT_FALSE(kyboite(kyboiteouinon, "?", kyboitequestion));
  EXPECT_TRUE(kycestfini());
  EXPECT_EQ(kymodaffi(), 6);
  EXPECT_FALSE(kycasestvide(0, 1));
  EXPECT_EQ(kypossitabladr(0, 1), nullptr);
}

// At namespace scope so that the lambdas, which capture nothing, can append to it.
std::string appels;

TEST(Seams, FilledSeamsAreCalled) {
  appels.clear();
  kyfen.bip = [](int32_t hz, int32_t ms) {
    appels += "bip " + std::to_string(hz) + " " + std::to_string(ms) + ";";
  };
  kyfen.boite = [](short kind, const char *text, int32_t style) {
    appels += "boite " + std::to_string(kind) + " " + text + " " + std::to_string(style) + ";";
    return true;
  };
  kybip(1200, 5);
  EXPECT_TRUE(kyboite(kyboiteouinon, "Quit?", kyboitehand | kyboitedefbouton2));
  EXPECT_EQ(appels, "bip 1200 5;boite 1 Quit? 272;");
  kyfen = kyfenetre{};
}

}  // namespace
