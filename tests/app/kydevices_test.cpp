// Coordinates read from a comma list.
#include "kydevices.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Only xya, in either case, takes a third number as the angle, which is not divided; after pt it
// stays in the text. Division truncates toward zero, and a divisor of 0 leaves x and y whole.
TEST(Depilexya, FieldsDivisorAndAngle) {
  struct cas {
    const char *texte;
    short diviseur;
    short x, y, a;
    const char *reste;
  } table[] = {
      {"xya,10,20,30,suite", 2, 5, 10, 30, "suite"},
      {"XyA,10,20,30", 1, 10, 20, 30, ""},
      {"pt,10,20,7", 0, 10, 20, 0, "7"},
      {"pt,-9,9", 2, -4, 4, 0, ""},
      {"pt,999999,-999999", 1, 32767, -32768, 0, ""},
      {"", 3, 0, 0, 0, ""},
  };
  for (const cas &c : table) {
    // The fields read are cut from this copy.
    char texte[64];
    strcpy(texte, c.texte);
    short x = -1, y = -1, a = -1;
    depilexya(&x, &y, &a, c.diviseur, texte);
    EXPECT_EQ(x, c.x) << c.texte;
    EXPECT_EQ(y, c.y) << c.texte;
    EXPECT_EQ(a, c.a) << c.texte;
    EXPECT_STREQ(texte, c.reste) << c.texte;
  }
  short x = 1, y = 1, a = 1;
  depilexya(&x, &y, &a, 2, nullptr);
  EXPECT_EQ(x + y + a, 0);
}

}  // namespace
