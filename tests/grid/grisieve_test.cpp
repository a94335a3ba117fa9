/*
 * Checks the parts used when filling a grid: the sieve over the possible digits of one group, two
 * containers of cells still to be handled, and the filling of a first hexagon. Digits and
 * positions are both held as bit masks, digit v at bit v - 1 and position p at bit p. The
 * containers return 0 when they have nothing left, which works because cells are numbered from 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <vector>

#include "grikybe.h"
#include "grimodele.h"
#include "grisieve.h"

namespace {

short masque(std::initializer_list<short> chiffres) {
  short m = 0;
  for (short v : chiffres) m = static_cast<short>(m | (1 << (v - 1)));
  return m;
}

// Only the positions listed are written, starting at 0. A list shorter than six would leave the
// masks of the previous case in the others.
void remplit(kycavaleurs &k, std::initializer_list<std::initializer_list<short>> masques) {
  short p = 0;
  for (auto m : masques) k.setvapossenca(p++, masque(m));
}

// Draws until the 0 that marks an empty stack, so the stack is empty afterwards.
std::vector<short> vide(marquacasesdernentre &pile) {
  std::vector<short> v;
  for (short k; (k = pile.prelever()) != 0;) v.push_back(k);
  return v;
}

}  // namespace

TEST(Grisieve, SubsetSieve) {
  kycavaleurs k;
  remplit(k, {{1, 2}, {1, 2}, {1, 2, 3, 4}, {3, 4, 5, 6}, {5, 6}, {5, 6}});
  k.setcombival(masque({1, 2}));
  // 1 and 2 stand in three positions, not two: nothing to remove.
  EXPECT_FALSE(k.criblequatre(masque({1, 2})));
  EXPECT_EQ(k.givevapossenca(2), masque({1, 2, 3, 4}));

  // Digits 1, 2 and 3 stand in positions 0, 1 and 2 only, as many positions as digits. These
  // positions can hold nothing else, so position 2 loses its 4.
  remplit(k, {{1, 2, 3}, {1, 2, 3}, {1, 2, 3, 4}, {4, 5, 6}, {4, 5, 6}, {5, 6}});
  k.setcombival(masque({1, 2, 3}));
  EXPECT_TRUE(k.criblequatre(masque({1, 2, 3})));
  EXPECT_EQ(k.givevapossenca(2), masque({1, 2, 3}));
  EXPECT_EQ(k.givevapossenca(3), masque({4, 5, 6}));
  EXPECT_FALSE(k.criblequatre(masque({1, 2, 3})));  // nothing left to remove

  // A digit possible in one position only stops the sieve.
  remplit(k, {{1, 2}, {2, 3}, {2, 3}, {4}, {5}, {6}});
  k.setcombival(masque({2, 3}));
  EXPECT_FALSE(k.criblequatre(masque({1, 2})));
}

TEST(Grisieve, CountsOfTheGroup) {
  kycavaleurs k;
  EXPECT_EQ(k.canombre, 6);
  remplit(k, {{1, 2}, {1, 3}, {1}, {1, 5}, {}, {}});
  // The status is 0 for a digit with no position, 1 for a single one and 2 for several: 4 stands
  // nowhere, 2 in one position, 1 in four.
  EXPECT_EQ(k.statuval(4), 0);
  EXPECT_EQ(k.statuval(2), 1);
  EXPECT_EQ(k.statuval(1), 2);
  EXPECT_EQ(k.givecaposspourva(1), 0b1111);
  // The four digits are 1, 2, 3 and 5; repeats count once.
  EXPECT_EQ(k.givecaposspourva(7), 0);
  EXPECT_EQ(k.nbvapossentout(), 4);
  // Only positions 0 to 2 count from here, so the 5 in position 3 drops out and three digits
  // remain.
  k.setcanombre(3);
  EXPECT_EQ(k.givecaposspourva(1), 0b111);
  EXPECT_EQ(k.nbvapossentout(), 3);
  // Bits 1 and 3 select {1,3} and {1,5}, which makes the digits 1, 3 and 5. Position 3 counts
  // although the group size is 3: a combination is not cut to that size.
  k.setcombicase(0b1010);
  EXPECT_EQ(k.nbvaposseloncombica(), 3);
  k.setcombival(masque({3, 5}));
  EXPECT_EQ(k.quicaposseloncombiva(), 0b1010);
  // A size above six brings the whole group back, hence four digits again.
  k.setcanombre(40);
  EXPECT_EQ(k.nbvapossentout(), 4);
  k.setvapossenca(9, 63);
  k.setnucase(-1, 5);
  EXPECT_EQ(k.givevapossenca(9), 0);
  k.setnucase(2, 17);
  EXPECT_EQ(k.nucase[2], 17);
  k.clear();
  EXPECT_EQ(k.nbvapossentout(), 0);
  EXPECT_EQ(k.nucase[2], 0);
}

TEST(Grisieve, StackOfMarkedCells) {
  marquacasesdernentre pile;
  EXPECT_EQ(pile.prelever(), 0);
  pile.inscrire(3);  // not sized yet: ignored
  pile.diminit(9);
  // Marking 5 again moves it to the top instead of adding a copy, so it is drawn before 7.
  for (short k : {5, 7, 5}) pile.inscrire(k);
  EXPECT_EQ(pile.nombre, 2);
  EXPECT_EQ(vide(pile), (std::vector<short>{5, 7}));
  EXPECT_EQ(pile.prelever(), 0);

  for (short k : {3, 7, 9}) pile.inscrire(k);
  pile.supprimer(7);
  // Removing a cell that is not marked has no effect.
  pile.supprimer(8);
  EXPECT_FALSE(pile.present(7));
  EXPECT_EQ(vide(pile), (std::vector<short>{9, 3}));

  // Numbers outside 1 to the capacity are not taken.
  for (short k : {0, 10, -4, 32767}) pile.inscrire(k);
  EXPECT_EQ(pile.nombre, 0);
  for (short k = 9; k >= 1; k--) pile.inscrire(k);
  EXPECT_EQ(pile.nombre, 9);

  marquacasesdernentre quatre;
  quatre.diminit(9);
  for (short k : {1, 2, 3, 4}) quatre.inscrire(k);
  // Four entries come out in plain stack order, as if not shuffled.
  quatre.melanger();
  EXPECT_EQ(vide(quatre), (std::vector<short>{4, 3, 2, 1}));

  pile.melanger();
  std::vector<short> tout = vide(pile);
  // The order after shuffling nine entries is not fixed, so they are sorted to check that none was
  // lost or doubled.
  std::sort(tout.begin(), tout.end());
  EXPECT_EQ(tout, (std::vector<short>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  pile.clear();
  EXPECT_FALSE(pile.alloue);
  pile.diminit(-3);
  pile.inscrire(1);
  EXPECT_EQ(pile.prelever(), 0);
}

TEST(Grisieve, RingOfMarkedCells) {
  marquacasesprementre anneau;
  EXPECT_EQ(anneau.prelever(), 0);
  anneau.diminit(7);
  // Unlike in the stack, a cell marked again keeps its place, and the oldest one is drawn first.
  for (short k : {2, 3, 2}) anneau.inscrire(k);
  EXPECT_EQ(anneau.effectif(), 2);
  EXPECT_EQ(anneau.prelever(), 2);
  EXPECT_EQ(anneau.prelever(), 3);
  EXPECT_EQ(anneau.prelever(), 0);
  for (short k : {4, 5, 6, 7, 1}) anneau.inscrire(k);
  // Two entries drawn and five added make seven writes, which brings the writing position of a
  // ring of 7 back to 0.
  EXPECT_EQ(anneau.suivant, 0);
  EXPECT_EQ(anneau.effectif(), 5);
  // Removal does nothing in the ring: 5 is still present and is drawn in its turn.
  anneau.supprimer(5);
  EXPECT_TRUE(anneau.present(5));
  // A ring for 7 holds 6: the next entry is refused rather than emptying it.
  anneau.inscrire(2);
  anneau.inscrire(3);
  EXPECT_EQ(anneau.effectif(), 6);
  EXPECT_FALSE(anneau.present(3));
  std::vector<short> ordre;
  for (short k; (k = anneau.prelever()) != 0;) ordre.push_back(k);
  EXPECT_EQ(ordre, (std::vector<short>{4, 5, 6, 7, 1, 2}));
  anneau.inscrire(3);
  EXPECT_EQ(anneau.prelever(), 3);

  marquacasesprementre m;
  m.diminit(12);
  for (short k = 1; k <= 8; k++) m.inscrire(k);
  m.melanger();
  std::set<short> vus;
  for (short k; (k = m.prelever()) != 0;) vus.insert(k);
  EXPECT_EQ(vus.size(), 8u);
  // A ring of n holds n - 1 entries, so neither of these sizes can take one.
  for (short n : {0, 1}) {
    marquacasesprementre petit;
    petit.diminit(n);
    petit.inscrire(1);
    EXPECT_EQ(petit.effectif(), 0);
    EXPECT_EQ(petit.prelever(), 0);
  }
}

TEST(Grisieve, FirstHexagonFill) {
  for (int essai = 0; essai < 5; essai++) {
    clagrikybe g;
    charge(g, {"X"});
    g.remplirunpremier();
    std::set<short> vus;
    for (short n = 1; n <= g.nbcases; n++) vus.insert(g.getcaseval(n));
    // Six cells giving six different values means that no digit repeats, whatever their order.
    EXPECT_EQ(vus, (std::set<short>{1, 2, 3, 4, 5, 6}));
  }
  // In a bigger grid one complete hexagon holds the six digits.
  clagrikybe g;
  charge(g, hexagonede(1));
  g.remplirunpremier();
  short pleines = 0;
  for (short h = 1; h <= g.nbhexcompletes; h++) {
    short v[6];
    g.gethexagoval(h, v);
    std::set<short> s(v, v + 6);
    if (s == std::set<short>{1, 2, 3, 4, 5, 6}) pleines++;
  }
  // Neighbouring hexagons share some of the filled cells but have empty ones as well, so their
  // sets contain 0 and do not match.
  EXPECT_EQ(pleines, 1);
  EXPECT_EQ(g.nombrevides(), g.nbcases - 6);

  clagrikybe vide;
  vide.remplirunpremier();
  EXPECT_EQ(vide.nbcases, 0);
}
