// The outline's list operations, built in one pass, against the same work
// done item by item with the list's own operations, on many random lists
// whose names repeat, differ only in case or are out of order.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "hvcompare.h"
#include "kychemin.h"
#include "kycontour.h"
#include "kygrille.h"
#include "kynoms.h"
#include "kytopo.h"

namespace {

// The item-by-item model: sides already among the inner lines are dropped, then equal neighbours
// are taken as one shared side and moved inward.
void traqueunpas(lichaky *inner, lichaky *sides) {
  // Walking down keeps the positions still to visit valid, since a kill shifts only the items
  // after it.
  for (short k = sides->effectif(); k >= 1; k--)
    if (inner->trouvexact(sides->adr(k)) > 0) sides->kill(k);
  short k = sides->effectif();
  while (k >= 2) {
    // Only neighbours are compared, so equal names standing apart are not paired.
    if (strugal(sides->adr(k), sides->adr(static_cast<short>(k - 1)))) {
      inner->pinsert(sides->adr(k));
      sides->kill(k);
      sides->kill(static_cast<short>(k - 1));
      // Both items of the pair are gone. Of three equal names, the last two form a pair and the
      // first stays in sides.
      k = static_cast<short>(k - 2);
    } else {
      k = static_cast<short>(k - 1);
    }
  }
  inner->trikilldoubles();
  sides->trikilldoubles();
}

void combineunpas(lichaky *runs) {
  runs->trialpha();
  gstring fin, joint, t;
  bool change = true;
  while (change) {
    change = false;
    for (short k = runs->effectif(); k >= 1; k--) {
      if (k > runs->effectif()) continue;
      t.set(runs->adr(k));
      char *deux = std::strchr(t.adr(), ':');
      // Dropping the colon turns start and steps into one path to the end point: A:AA becomes AAA.
      // The ranges overlap, hence memmove, and the + 1 carries the final zero.
      if (deux) std::memmove(deux, deux + 1, std::strlen(deux + 1) + 1);
      topochemin().setchemin(t.adr());
      topochemin().givedecompacte(&fin);
      // The colon makes the prefix search match a whole start name; A alone would also match AA:A.
      fin.cat(":");
      short i = runs->trouvedeb(fin.adr());
      // A run that ends on its own start would find itself, and joining it would then kill it.
      if (i <= 0 || i == k) continue;
      const char *suite = std::strchr(runs->adr(i), ':');
      // The joined text is built first because suite points into item i, and item k is changed
      // before the kill, which could shift k.
      joint.set(runs->adr(k), suite ? suite + 1 : "");
      runs->modif(k, joint.adr());
      runs->kill(i);
      change = true;
    }
  }
}

// A list of n names drawn from the given ones.
void tire(lichaky &l, std::mt19937 &g, const std::vector<const char *> &noms, int n) {
  // The standard fixes the sequence of mt19937 but not the results of its distributions, so the
  // plain modulo draws the same names on every platform.
  l.clear();
  for (int i = 0; i < n; i++) l.padd(noms[g() % noms.size()]);
}

void copie(lichaky &dst, const lichaky &src) {
  dst.clear();
  dst.mergekeep(src);
}

}  // namespace

TEST(ContourUnPas, SidesAsItemByItem) {
  globinitkybetopo();
  const std::vector<const char *> noms = {"A:A", "a:A", "A:a", "C:A",  "D:A", "E:A",
                                          ":A",  "B:A", "b:a", "AA:A", "F:A"};
  std::mt19937 g(7);
  for (int essai = 0; essai < 500; essai++) {
    lichaky spokes, sides, s1, s2, c1, c2;
    tire(spokes, g, noms, static_cast<int>(g() % 6));
    tire(sides, g, noms, static_cast<int>(g() % 14));
    // Shared sides come in pairs, as the hexagons give them.
    if (g() % 2) sides.trialpha();
    // Each side of the comparison changes its lists in place, so both get copies and the originals
    // stay for the failure message.
    copie(s1, spokes);
    copie(s2, spokes);
    copie(c1, sides);
    copie(c2, sides);
    traqueunpas(&s1, &c1);
    topotraquefauxext(&s2, &c2);
    ASSERT_EQ(texte(s2), texte(s1)) << texte(spokes) << " | " << texte(sides);
    ASSERT_EQ(texte(c2), texte(c1)) << texte(spokes) << " | " << texte(sides);
  }
}

TEST(ContourUnPas, JoiningAsItemByItem) {
  globinitkybetopo();
  // The name without a colon takes the null branches of strchr in the model, where it joins with
  // an empty or whole remainder.
  const std::vector<const char *> noms = {":A",   "A:A", "AA:A", "a:a",  " A:A", "AAA:A",
                                          "B:A",  ":AA", "D:A",  "A:AA", "E:B",  "AB:B",
                                          "ab:B", "A:D", "C:A",  "BA:A", "A:ab", "sans"};
  std::mt19937 g(11);
  for (int essai = 0; essai < 500; essai++) {
    lichaky runs, r1, r2;
    tire(runs, g, noms, static_cast<int>(g() % 12));
    copie(r1, runs);
    copie(r2, runs);
    combineunpas(&r1);
    topocombinetop(&r2);
    ASSERT_EQ(texte(r2), texte(r1)) << texte(runs);
  }
}
