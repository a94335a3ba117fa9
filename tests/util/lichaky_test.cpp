// lichaky: sorted insertion and sorting by mode, positions, removals, whole
// lists, functions applied to items and files.
#include "lichaky.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chainetest.h"
#include "fichiertest.h"
#include "heaptext.h"
#include "hvfichier.h"
#include "hvtexte.h"
#include "tempstest.h"

namespace {

// Copies the texts so that later changes to the list cannot affect the result. Positions start at
// 1. Use it on short lists only: effectif() stops at 32767, a value that a short counter cannot
// pass, so the long lists below are read with tous.
std::vector<std::string> items(const lichaky &l) {
  std::vector<std::string> v;
  for (short n = 1; n <= l.effectif(); ++n) v.push_back(l.adr(n));
  return v;
}

// Clearing leaves the sort mode as it was, so a test that changed it must set it back before
// relying on the default order.
void remplit(lichaky &l, std::initializer_list<const char *> textes) {
  l.clear();
  for (const char *t : textes) l.padd(t);
}

typedef std::vector<std::string> liste;

}  // namespace

TEST(Lichaky, SortedInsertionPutsTheNewestBeforeEqualItems) {
  lichaky l;
  for (const char *t : {"b", "A", "a", "c"}) l.pinsert(t);
  EXPECT_EQ(items(l), (liste{"a", "A", "b", "c"}));
  // Item comparison puts 0xE9 after Z, unlike triliste, which compares signed bytes and puts it
  // first.
  l.zinsert(heapnew("\xe9"));
  l.pinsert("Z");
  l.pinsert("B");
  EXPECT_EQ(items(l), (liste{"a", "A", "B", "b", "c", "Z", "\xe9"}));
  EXPECT_TRUE(l.tribon());
  // The existing "Z" equals "z" when case is ignored, so nothing is added and 0 is returned. "d"
  // then lands between "c" and "Z", at position 6.
  EXPECT_EQ(l.pinsertone("z"), 0);
  EXPECT_EQ(l.pinsertone("d"), 1);
  EXPECT_EQ(l.trouvexact("D"), 6);

  lichaky nat;
  // Mode 1 compares digits by their numeric value, so a9 comes before a10.
  nat.settrimode(1);
  for (const char *t : {"a10", "a9", "a1"}) nat.pinsert(t);
  EXPECT_EQ(items(nat), (liste{"a1", "a9", "a10"}));

  lichaky egal;
  // In mode 5 each new item goes in front of the others, whatever its text, so the insertion order
  // comes out reversed.
  egal.settrimode(5);
  for (const char *t : {"x", "y", "z"}) egal.pinsert(t);
  EXPECT_EQ(items(egal), (liste{"z", "y", "x"}));
}

TEST(Lichaky, SortingByMode) {
  lichaky l;
  remplit(l, {"b", "A", "a"});
  // Equal items leave the sort in reverse order, as with sorted insertion: "A" stood before "a"
  // and now follows it.
  l.trialpha();
  EXPECT_EQ(items(l), (liste{"a", "A", "b"}));
  remplit(l, {"x", "y", "z"});
  l.settrimode(5);
  l.trialpha();
  EXPECT_EQ(items(l), (liste{"z", "y", "x"}));
  // The check follows the current mode: z, y, x counts as sorted in mode 5.
  EXPECT_TRUE(l.tribon());
  l.settrimode(1);
  remplit(l, {"x10", "x2", "x01", "x1"});
  EXPECT_FALSE(l.tribon());
  l.trialpha();
  EXPECT_EQ(items(l), (liste{"x1", "x01", "x2", "x10"}));
  l.settrimode(0);
  remplit(l, {"b", "a", "B", "a", "A"});
  // Sorting gives A a a B b, the last added first among equals, and the first of each group stays:
  // A and B.
  l.trikilldoubles();
  EXPECT_EQ(items(l), (liste{"A", "B"}));
}

TEST(Lichaky, PositionsOutOfRangeChangeNothing) {
  lichaky l;
  // An invalid position gives a null pointer, while popping an empty list gives an empty text.
  EXPECT_EQ(l.adr(1), nullptr);
  EXPECT_EQ(heaptext(l.pop()), "");
  EXPECT_TRUE(l.isempty());
  remplit(l, {"a", "b", "c"});
  // 0 and 4 lie just outside the three valid positions. A swap needs both positions to be valid,
  // so 1 with 9 does nothing.
  l.kill(0);
  l.kill(4);
  l.modif(0, "x");
  l.modif(4, "x");
  l.swap(1, 9);
  EXPECT_EQ(items(l), (liste{"a", "b", "c"}));
  EXPECT_EQ(l.adr(0), nullptr);
  EXPECT_EQ(l.adr(4), nullptr);
  l.kill(2);
  l.killast();
  EXPECT_EQ(items(l), (liste{"a"}));
  l.kill(1);
  EXPECT_TRUE(l.isempty());
  EXPECT_EQ(l.effectif(), 0);
}

TEST(Lichaky, AddingAtBothEndsAndByPosition) {
  lichaky l;
  l.padd("b");
  // Several arguments are joined into one item, here "cd".
  l.padd("c", "d");
  l.padd("e", "f", "g");
  l.paddvide();
  l.zadd(heapnew("h"));
  // A null text is added as an empty item; it is the last "" of the expected list.
  l.zadd(nullptr);
  l.ppush("a");
  l.zpush(heapnew("0"));
  EXPECT_EQ(items(l), (liste{"0", "a", "b", "cd", "efg", "", "h", ""}));
  remplit(l, {"b", "d"});
  // Positions outside the list are brought to its nearest end: -3 inserts at the front and 99 at
  // the back. Position 3 puts "c" before "d".
  l.pinsert(-3, "a");
  l.pinsert(3, "c");
  l.zinsert(99, heapnew("e"));
  EXPECT_EQ(items(l), (liste{"a", "b", "c", "d", "e"}));
  // The "one" forms ignore case when they look for an existing item, so C and D are refused while
  // f and g are appended.
  l.paddone("C");
  l.zaddone(heapnew("D"));
  l.paddone("f");
  l.zaddone(heapnew("g"));
  EXPECT_EQ(l.zinsertone(heapnew("A")), 0);
  EXPECT_EQ(items(l), (liste{"a", "b", "c", "d", "e", "f", "g"}));
  lichaky vide;
  vide.pinsert(5, "x");
  EXPECT_EQ(items(vide), (liste{"x"}));
}

TEST(Lichaky, SearchingCountingAndItemEdits) {
  lichaky l;
  EXPECT_EQ(l.trouvedeb(""), 0);
  remplit(l, {"abc", "  VER=3", "ver =4", "  "});
  // Leading blanks of the item and case are ignored, but "ver =4" does not match because of the
  // blank before its equals sign. An empty prefix matches the first item, if there is one.
  EXPECT_EQ(l.trouvedeb("ver="), 2);
  EXPECT_EQ(l.trouvedeb(""), 1);
  EXPECT_EQ(l.trouvexact("ABC"), 1);
  EXPECT_EQ(l.trouvexact("VER=3"), 0);
  EXPECT_EQ(l.pluslongue(), 7);
  // The argument is added once per item: 18 characters and 4 times 1 make 22, as needed for a
  // separator after each item.
  EXPECT_EQ(l.totalong(1), 3 + 7 + 6 + 2 + 4);
  l.ltrim(2);
  l.rtrim(4);
  l.replaceall(1, "B", "xx");
  l.replaceone(3, "=", "==");
  l.padding(1, 6);
  // The new text is the item's own text, so it must be taken before the old one is released.
  l.modif(2, l.adr(2));
  EXPECT_EQ(items(l), (liste{"axxc  ", "VER=3", "ver ==4", ""}));
  l.swap(1, 4);
  EXPECT_EQ(items(l), (liste{"", "VER=3", "ver ==4", "axxc  "}));
  lichaky vide;
  EXPECT_EQ(vide.pluslongue(), 0);
  EXPECT_TRUE(vide.tribon());
}

TEST(Lichaky, RemovingDoublesAndEmptyItems) {
  lichaky l;
  remplit(l, {"a", "A", "b", "a"});
  // Only neighbours are compared: the last "a" stays because "b" separates it from the first.
  l.killdoubles();
  EXPECT_EQ(items(l), (liste{"a", "b", "a"}));
  remplit(l, {"", "", "x", "", "", "", "y", ""});
  l.maxunevide();
  EXPECT_EQ(items(l), (liste{"", "x", "", "y", ""}));
  // The 2 matches the items left, x and y; three empty ones were removed.
  EXPECT_EQ(l.killvides(), 2);
  EXPECT_EQ(items(l), (liste{"x", "y"}));
}

TEST(Lichaky, ReversingAndMovingBetweenLists) {
  lichaky l, o;
  remplit(l, {"1", "2", "3", "4", "5"});
  l.inversion(2, 4);
  EXPECT_EQ(items(l), (liste{"1", "4", "3", "2", "5"}));
  // Limits outside the list are brought back to 1 and 5. Equal limits, or a first one beyond the
  // last, change nothing.
  l.inversion(-5, 99);
  EXPECT_EQ(items(l), (liste{"5", "2", "3", "4", "1"}));
  l.inversion(3, 3);
  l.inversion(4, 2);
  l.inversion();
  EXPECT_EQ(items(l), (liste{"1", "4", "3", "2", "5"}));
  l.moveitemto(o, 2);
  l.moveitemto(o, 9);
  EXPECT_EQ(items(o), (liste{"4"}));
  o.mergekeep(l);
  // Appending a list to itself must stop at its original end, or it would never finish: 5 items
  // become 10.
  o.mergekeep(o);
  EXPECT_EQ(items(o), (liste{"4", "1", "3", "2", "5", "4", "1", "3", "2", "5"}));
  l.mergeclean(o);
  EXPECT_TRUE(o.isempty());
  EXPECT_EQ(l.effectif(), 14);
  o.padd("z");
  o.settrimode(1);
  // Only the items change places; each list keeps its own sort mode.
  swaplicha(l, o);
  EXPECT_EQ(items(l), (liste{"z"}));
  EXPECT_EQ(l.trimode, 0);
  EXPECT_EQ(o.trimode, 1);
  gstring g;
  l.gpopto(g);
  EXPECT_STREQ(g.adr(), "z");
  o.clear();
  o.padd("abcdef");
  char buf[4];
  // Four bytes hold three characters and the terminator. The item is removed whole, so "def" is
  // lost.
  o.xpopto(buf, sizeof buf);
  EXPECT_STREQ(buf, "abc");
  EXPECT_TRUE(o.isempty());
}

TEST(Lichaky, CommaListTexts) {
  lichaky l;
  gstring g;
  // The empty field becomes an empty item, but the final comma adds none.
  l.setfromhvliste("a,,b,");
  EXPECT_EQ(items(l), (liste{"a", "", "b"}));
  l.setfromhvliste(" x , y");
  EXPECT_EQ(items(l), (liste{"x", "y"}));
  l.copytogstring(g);
  EXPECT_STREQ(g.adr(), "x,y,");
  l.setfromhvliste(l.adr(2));  // its own item
  EXPECT_EQ(items(l), (liste{"y"}));
  remplit(l, {"a", "b"});
  l.movetogstring(g);
  EXPECT_STREQ(g.adr(), "a,b,");
  EXPECT_TRUE(l.isempty());
  // An empty list still overwrites the target, so the earlier "a,b," does not remain.
  l.movetogstring(g);
  EXPECT_STREQ(g.adr(), "");
}

namespace {

// Returning 1 asks for the removal of the item; the mark shows which items were seen and kept.
short tuesiA(gstring &g) {
  if (g.uqual("a")) return 1;
  g.cat("!");
  return 0;
}

// The counter lives on between calls, so the digits record the order of visits across both passes:
// y then x going down, x then y going up.
short numerote(gstring &g) {
  static int n = 0;
  g.cat(vi(++n));
  return 1;
}

// Pair rule driven by the first text: "r<digit>" returns that digit.
short parpaire(gstring &a, gstring &b) {
  // One mark is added each time the text is the second of a pair, which makes repeated visits
  // visible in the result.
  b.cat("'");
  return a.cara(1) == 'r' ? static_cast<short>(a.cara(2) - '0') : 0;
}

}  // namespace

TEST(Lichaky, FunctionsAppliedToItems) {
  lichaky l;
  remplit(l, {"a", "b", "A", "c"});
  EXPECT_TRUE(l.parunekill(tuesiA));
  EXPECT_EQ(items(l), (liste{"b!", "c!"}));
  EXPECT_FALSE(l.parunekill(tuesiA));
  remplit(l, {"x", "y"});
  l.parunekeepdec(numerote);
  l.parunekeepcroi(numerote);
  EXPECT_EQ(items(l), (liste{"x23", "y14"}));

  // 0 keeps both texts, 1 removes the first, 2 the second, 3 or 5 both. After a removal the item
  // before is paired with what follows: with r1, q is marked once beside r1 and again beside p,
  // giving q''.
  struct cas {
    std::initializer_list<const char *> avant;
    liste apres;
  } table[] = {
      {{"p", "r0", "q"}, {"p", "r0'", "q'"}}, {{"p", "r1", "q"}, {"p", "q''"}},
      {{"p", "r2", "q"}, {"p", "r2'"}},       {{"p", "r3", "q"}, {"p"}},
      {{"p", "r5", "q", "s"}, {"p", "s'"}},
  };
  for (const cas &c : table) {
    remplit(l, c.avant);
    bool tue = l.pardeuxkill(parpaire);
    EXPECT_EQ(items(l), c.apres) << *c.avant.begin();
    EXPECT_EQ(tue, c.apres.size() < c.avant.size());
  }
  remplit(l, {"r3", "u", "v"});
  // Here the returned 3 removes nothing, and each pair is visited once.
  l.pardeuxkeep(parpaire);
  EXPECT_EQ(items(l), (liste{"r3", "u'", "v'"}));
}

TEST(Lichaky, SelectingItemsFoundInAnotherList) {
  lichaky src, ref, dst;
  remplit(ref, {"B", "d"});
  remplit(src, {"a", "b", "c", "d"});
  // Mode 1 copies the items found in ref, ignoring case, and they arrive in reverse order. With
  // bit 2 the chosen items leave src; 2 | 4 takes those not in ref, in their order.
  EXPECT_EQ(lichaselec(1, src, ref, &dst), 2);
  EXPECT_EQ(items(dst), (liste{"d", "b"}));
  EXPECT_EQ(items(src), (liste{"a", "b", "c", "d"}));
  dst.clear();
  EXPECT_EQ(lichaselec(2 | 4, src, ref, &dst), 2);
  EXPECT_EQ(items(dst), (liste{"a", "c"}));
  EXPECT_EQ(items(src), (liste{"b", "d"}));
  // Without a target the chosen items are simply dropped, but still counted.
  EXPECT_EQ(lichaselec(1 | 2, src, ref, nullptr), 2);
  EXPECT_TRUE(src.isempty());
}

TEST(Lichaky, ReadingAndWritingFiles) {
  const char *nom = "lichaky_fichier.tmp";
  fichierstemp temp{nom};
  ecrirefichier(nom, "x\r\n\r\ny  ");
  lichaky l;
  l.padd("avant");
  // Reading appends to the list and cuts trailing blanks. bkill skips the empty line that bkeep
  // retains, and the last line needs no line end.
  l.addfromfilebkill(nom);
  EXPECT_EQ(items(l), (liste{"avant", "x", "y"}));
  l.clear();
  l.addfromfilebkeep(nom);
  EXPECT_EQ(items(l), (liste{"x", "", "y"}));
  l.addfromfilebkeep("lichaky_absent.tmp");
  EXPECT_EQ(l.effectif(), 3);

  remplit(l, {"a", "b"});
  l.copycreafile(nom);
  EXPECT_EQ(lirefichier(nom), "a\r\nb\r\n");
  EXPECT_EQ(l.effectif(), 2);
  l.movetofile(nom);
  EXPECT_TRUE(l.isempty());
  EXPECT_EQ(lirefichier(nom), "a\r\nb\r\n");
  remplit(l, {"c", "d"});
  // The file cannot be created in an absent folder, so the items must stay in the list instead of
  // being lost.
  l.movetofile("lichaky_dossier_absent/x.tmp");
  EXPECT_EQ(l.effectif(), 2);
  FILE *f;
  openap(f, nom);
  // Writes c and removes it, then d as a copy, then d again while emptying the list. The last pop
  // finds nothing and writes an empty line.
  l.poptofile(f);
  l.copyaddtofile(f);
  l.movetofile(f);
  l.poptofile(f);
  std::fclose(f);
  EXPECT_TRUE(l.isempty());
  l.padd("kept");
  l.poptofile(nullptr);
  l.movetofile(static_cast<FILE *>(nullptr));
  EXPECT_EQ(items(l), (liste{"kept"}));
  EXPECT_EQ(lirefichier(nom), "a\r\nb\r\nc\r\nd\r\nd\r\n\r\n");
}

// Long lists, far beyond the 16-bit positions: appending through an
// accrocheur, reading a file and copying a list walk the chain once, so
// 100,000 items take a small fraction of a second of processor time
// (appending each item from the head took seconds).
TEST(Lichaky, LongListsAreBuiltInOneWalk) {
  const int n = 100000;
  lichaky l;
  l.padd("avant");
  std::string contenu;
  double temps = tempsde([&] {
    lichaky::accrocheur fin(l);
    for (int i = 0; i < n; ++i) {
      std::string t = std::to_string(i);
      fin.padd(t.c_str());
      contenu += t + "\r\n";
    }
    fin.padd("a", "b");
    fin.zadd(nullptr);
  });
  EXPECT_LT(temps, 0.5 * margetemps);
  std::vector<std::string> attendu{"avant"};
  for (int i = 0; i < n; ++i) attendu.push_back(std::to_string(i));
  attendu.push_back("ab");
  attendu.push_back("");
  EXPECT_TRUE(tous(l) == attendu);
  // The list holds 100,003 items, but the count is a short and stops at its highest value.
  EXPECT_EQ(l.effectif(), 32767);

  lichaky vide;
  // On an empty list there is no last item to append to, so the first item must become the head.
  lichaky::accrocheur(vide).padd("seul");
  EXPECT_EQ(tous(vide), (liste{"seul"}));

  const char *nom = "lichaky_long.tmp";
  fichierstemp temp{nom};
  ecrirefichier(nom, contenu);
  lichaky lu, copie;
  lu.padd("avant");
  temps = tempsde([&] {
    lu.addfromfilebkill(nom);
    lu.padd("ab");
    lu.paddvide();
    copie.mergekeep(lu);
    copie.copycreafile(nom);
  });
  EXPECT_LT(temps, 0.5 * margetemps);
  EXPECT_TRUE(tous(lu) == attendu);
  EXPECT_TRUE(tous(copie) == attendu);
  EXPECT_EQ(lirefichier(nom), "avant\r\n" + contenu + "ab\r\n\r\n");
}
