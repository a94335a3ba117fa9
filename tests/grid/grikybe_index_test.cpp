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

// Twin lists get the same drawn items, up to eight from twelve codes, so a code can come twice in
// one round. The seed is fixed, so a failing round number points to the same items on the next
// run.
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
    // One round in four starts both lists with B:A, which is also among the drawn codes, so the
    // bulk call can meet an item whose code the list already holds.
    if (g() % 4 == 0) {
      un.setparam("B:A", "9");
      tous.setparam("B:A", "9");
    }
    for (const auto &it : items) un.setparam(it.first.c_str(), it.second.c_str());
    setparamstous(tous, items);
    ASSERT_EQ(texte(tous), texte(un)) << essai;
  }
}

TEST(IndexNoms, SortedInOnePassAsTheListSorts) {
  const std::vector<const char *> noms = {"A:B",  "a:b", "AA:C", "B:A", "",     "C:AB",
                                          "c:aB", "D",   "A01",  "A1",  "\xe9", "b:A"};
  std::mt19937 g(9);
  for (int essai = 0; essai < 400; essai++) {
    std::vector<std::string> l;
    int n = static_cast<int>(g() % 12);
    for (int i = 0; i < n; i++) l.emplace_back(noms[g() % noms.size()]);
    bool sansdoubles = g() % 2 == 0;
    lichaky un, tous;
    short mode = static_cast<short>(g() % 4 == 0 ? 1 : 0);
    un.settrimode(mode);
    tous.settrimode(mode);
    if (g() % 5 == 0) {
      un.padd("B:A");
      tous.padd("B:A");
    }
    for (const std::string &x : l) un.padd(x.c_str());
    // The reference adds first, then sorts the whole list, any B:A put in beforehand included, and
    // drops doubles last. remplittrie has to reach the same text in one call.
    un.trialpha();
    if (sansdoubles) un.killdoubles();
    remplittrie(tous, l, sansdoubles);
    ASSERT_EQ(texte(tous), texte(un)) << essai;
  }
}

TEST(IndexNoms, PositionsAsTheListSearchFindsThem) {
  std::mt19937 g(13);
  const char lettres[] = "aAbB:cC,x";
  for (int essai = 0; essai < 50; essai++) {
    lichaky l;
    int n = static_cast<int>(g() % 300);
    for (int i = 0; i < n; i++) {
      std::string nom;
      int longueur = static_cast<int>(g() % 5);
      // The modulus 9 covers the nine characters and leaves out the closing null. Lengths of 0 to
      // 4 give empty and repeated names.
      for (int k = 0; k < longueur; k++) nom += lettres[g() % 9];
      l.padd(nom.c_str());
    }
    kyindexnoms index(l);
    for (int i = 0; i < 200; i++) {
      std::string nom;
      int longueur = static_cast<int>(g() % 5);
      for (int k = 0; k < longueur; k++) nom += lettres[g() % 9];
      // A name that the list lacks must also give the same answer from both searches.
      ASSERT_EQ(index.numero(nom.c_str()), l.trouvexact(nom.c_str())) << nom;
    }
    // Names added while it is looked up: the first position stays.
    index.ajoute("zz", 400);
    index.ajoute("ZZ", 401);
    // No drawn name holds a z, so only the two added entries can match, whatever their case.
    EXPECT_EQ(index.numero("zZ"), 400);
  }
}
