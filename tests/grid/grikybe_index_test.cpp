// Many code=value items set at once against setparam for each in turn, on
// random codes that repeat, differ only in case, hold "=" or a leading space,
// and on lists in each sort mode or already holding items.
#include "grikybe_index.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "kygrille.h"

TEST(IndexNoms, ParamsSetAtOnceAsOneByOne) {
  const std::vector<const char *> codes = {"A:B",  "a:b", "AA:C", "B:A", "",    "C:AB",
                                           "c:ab", "D",   "D=1",  " D",  "A01", "A1"};
  std::mt19937 g(5);
  for (int essai = 0; essai < 400; essai++) {
    std::vector<std::pair<std::string, std::string>> items;
    int n = static_cast<int>(g() % 9);
    for (int i = 0; i < n; i++)
      items.emplace_back(codes[g() % codes.size()], std::to_string(g() % 7) + ",90");
    paraliky un, tous;
    short mode = static_cast<short>(g() % 3);
    un.settrimode(mode);
    tous.settrimode(mode);
    if (g() % 4 == 0) {
      un.setparam("B:A", "9");
      tous.setparam("B:A", "9");
    }
    for (const auto &it : items) un.setparam(it.first.c_str(), it.second.c_str());
    setparamstous(tous, items);
    ASSERT_EQ(texte(tous), texte(un)) << essai;
  }
}
