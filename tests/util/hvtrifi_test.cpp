// External sort of text files: merging two sorted files, the sort cycling
// three work files, the recursive sort, and the sorts of an indexed range.
#include "hvtrifi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "fichiertest.h"
#include "hvfichier.h"
#include "hvos.h"

namespace {

typedef std::vector<std::string> lignes;

void ecrislignes(const char *path, const lignes &l) {
  std::string s;
  for (const std::string &x : l) s += x + "\r\n";
  ecrirefichier(path, s);
}

// Carriage returns are dropped, so the comparisons do not depend on the kind of line end. A last
// line without a line feed is still returned.
lignes litlignes(const char *path) {
  lignes l;
  std::string s = lirefichier(path), x;
  for (char c : s) {
    if (c == '\n') {
      l.push_back(x);
      x.clear();
    } else if (c != '\r') {
      x += c;
    }
  }
  if (!x.empty()) l.push_back(x);
  return l;
}

// Line i of a shuffled file, letters in either case; sorted order is i's.
std::string ligne(int i) {
  char t[16];
  // Five digits with leading zeros make text order equal to number order. The mixed 'L' and 'l'
  // then give that order only if the sort ignores case.
  std::snprintf(t, sizeof t, "%c%05d", i % 3 ? 'L' : 'l', i);
  return t;
}

lignes melange(int n, int modulo) {
  lignes l;
  // 7919 is prime and no n used here is a multiple of it, so k * 7919 % n takes each value below n
  // once: for n = 1200, k = 1 gives 719. A smaller modulo then folds the values into repeats.
  for (int k = 0; k < n; ++k) l.push_back(ligne(static_cast<int>((k * 7919L) % n) % modulo));
  return l;
}

lignes suite(int n) {
  lignes l;
  for (int i = 0; i < n; ++i) l.push_back(ligne(i));
  return l;
}

class Trifi : public ::testing::Test {
 protected:
  void SetUp() override { TearDown(); }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all("tw", ec);
    for (const char *n : {"a.txt", "b.txt", "c.txt", "out.txt", "in.txt", "tptri1.txt",
                          "tptri2.txt", "tptri3.txt", "TPTRI-1.txt", "TPTRI-2.txt"})
      std::remove(n);
    // The sorts take their work folder from this shared variable. One test sets it to "tw", so it
    // is reset here; the other tests expect work files in the current folder.
    repertram[0] = 0;
  }
};

}  // namespace

TEST_F(Trifi, MergeOfTwoSortedFiles) {
  // Empty lines are dropped. Lines equal but for case are both kept, the second file's first: "a"
  // comes before "A" and "C" before "c". With unique, the "c" present in both files is written
  // once.
  struct cas {
    lignes a, b;
    bool unique;
    lignes attendu;
  } table[] = {
      {{"a", "c"}, {"b", "c"}, false, {"a", "b", "c", "c"}},
      {{"a", "c"}, {"b", "c"}, true, {"a", "b", "c"}},
      {{"A", "", "c"}, {"", "a", "C", "d"}, false, {"a", "A", "C", "c", "d"}},
      {{"x"}, {}, true, {"x"}},
      {{}, {}, false, {}},
  };
  for (const cas &c : table) {
    ecrislignes("a.txt", c.a);
    ecrislignes("b.txt", c.b);
    EXPECT_TRUE(fifusion("a.txt", "b.txt", "out.txt", c.unique));
    EXPECT_EQ(litlignes("out.txt"), c.attendu);
  }
  ecrislignes("a.txt", {"x"});
  std::remove("b.txt");
  EXPECT_TRUE(fifusion("a.txt", "b.txt", "out.txt", false)) << "a missing input reads as empty";
  EXPECT_EQ(litlignes("out.txt"), lignes{"x"});
  // Opening the output for writing would empty the input, so the merge is refused and out.txt
  // keeps its line.
  EXPECT_FALSE(fifusion("a.txt", "out.txt", "out.txt", false));
  EXPECT_EQ(litlignes("out.txt"), lignes{"x"}) << "an input is never emptied as the output";
}

TEST_F(Trifi, CyclingThreeWorkFiles) {
  ecrislignes("in.txt", melange(1200, 1200));
  ASSERT_TRUE(trifiseq("in.txt", "out.txt", false));
  EXPECT_EQ(litlignes("out.txt"), suite(1200));
  for (const char *w : {"tptri1.txt", "tptri2.txt", "tptri3.txt"}) EXPECT_FALSE(existe(w)) << w;

  // Without an output the input is sorted in place; several inputs in order.
  ecrislignes("a.txt", {"b", "", "a"});
  ASSERT_TRUE(trifiseq("a.txt,", "", false));
  EXPECT_EQ(litlignes("a.txt"), (lignes{"a", "b"}));
  ecrislignes("b.txt", {"c", "A"});
  // Blanks after the commas are allowed and a missing input is passed over. Further down, a list
  // made up of a missing file alone fails.
  ASSERT_TRUE(trifiseqmotus("b.txt, missing.txt, a.txt", "out.txt", false));
  EXPECT_EQ(litlignes("out.txt"), (lignes{"a", "A", "b", "c"}));
  ecrislignes("c.txt", {});
  ASSERT_TRUE(trifiseq("c.txt", "out.txt", false));
  EXPECT_EQ(lirefichier("out.txt"), "");
  EXPECT_FALSE(trifiseq("missing.txt", "out.txt", false));
  EXPECT_FALSE(trifiseq("", "", false));
}

TEST_F(Trifi, UniqueDropsEqualLinesWithinAndAcrossRuns) {
  // 1,700 lines, 600 distinct values ignoring case, repeated across runs.
  lignes l = melange(1700, 600);
  // Every second line gets a small letter, so that repeats of one value can differ in case and
  // must still be seen as equal.
  for (size_t k = 0; k < l.size(); k += 2) l[k][0] = 'l';
  ecrislignes("in.txt", l);
  ASSERT_TRUE(trifiseq("in.txt", "out.txt", true));
  lignes r = litlignes("out.txt");
  ASSERT_EQ(r.size(), 600u);
  // The first letter is left out of the comparison, because either case of a value may be the one
  // kept.
  for (int i = 0; i < 600; ++i) EXPECT_EQ(r[i].substr(1), ligne(i).substr(1));
}

TEST_F(Trifi, WorkFilesAreNeitherInputNorOutput) {
  std::filesystem::create_directory("tw");
  std::strcpy(repertram, "tw");
  ecrislignes("tw/tptri1.txt", {"b", "a"});
  EXPECT_FALSE(trifiseq("tw/tptri1.txt", "", false));
  // The name is recognised as a work file in capitals too, and is refused although it would be the
  // output.
  EXPECT_FALSE(trifiseq("a.txt", "tw/TPTRI3.TXT", false));
  EXPECT_EQ(litlignes("tw/tptri1.txt"), (lignes{"b", "a"}));
  ecrislignes("tw/TPTRI-1.txt", {"b", "a"});
  classauxitri t;
  EXPECT_FALSE(t.clatriphiseq("tw/TPTRI-1.txt", "", false));
  // Both families of names are refused here, "tptri1" as well as "TPTRI-7", even though the latter
  // does not exist yet.
  EXPECT_FALSE(t.clatriphiseq("tw/tptri1.txt", "tw/TPTRI-7.txt", false));
  EXPECT_EQ(litlignes("tw/TPTRI-1.txt"), (lignes{"b", "a"}));
  // Work files go to the work folder.
  ecrislignes("in.txt", melange(1100, 1100));
  EXPECT_TRUE(trifiseq("in.txt", "out.txt", false));
  EXPECT_EQ(litlignes("out.txt"), suite(1100));
  EXPECT_FALSE(existe("tw/tptri2.txt"));
}

TEST_F(Trifi, RecursiveSplitting) {
  ecrislignes("in.txt", melange(1200, 1200));
  classauxitri t;
  ASSERT_TRUE(t.clatriphiseq("in.txt", "out.txt", false));
  EXPECT_EQ(litlignes("out.txt"), suite(1200));
  EXPECT_EQ(t.nblignes, 1200);
  EXPECT_EQ(t.profondeur, 3);
  // The whole file is read once, then each half of 600, and the merge writes 1200 lines: 3600 in
  // all.
  EXPECT_EQ(t.traitees, 1200 + 600 + 600 + 1200) << "lines read, then lines merged";
  // One character per work file number: '-' is free and 'X' in use. Four numbers were handed out
  // and all given back, though the files themselves stay on disk until nettoyer.
  EXPECT_STREQ(t.cases.adr(), "----");
  EXPECT_EQ(t.avirer.liste.effectif(), 4);
  EXPECT_TRUE(existe("TPTRI-4.txt")) << "the work files stay for the caller";
  t.avirer.nettoyer();
  for (const char *w : {"TPTRI-1.txt", "TPTRI-2.txt", "TPTRI-3.txt", "TPTRI-4.txt"})
    EXPECT_FALSE(existe(w)) << w;

  // Several inputs gathered first; unique applies to short inputs as well.
  ecrislignes("a.txt", {"b", "B", "a"});
  ecrislignes("b.txt", {"", "c", "a"});
  classauxitri u;
  ASSERT_TRUE(u.clatriphiseq("a.txt,b.txt", "out.txt", true));
  EXPECT_EQ(litlignes("out.txt"), (lignes{"a", "b", "c"}));
  u.avirer.nettoyer();
  // In place, with a run length that would never end the splitting.
  classauxitri v;
  v.taillelot = 0;
  ASSERT_TRUE(v.clatriphiseq("a.txt", "", false));
  // The input held "b" before "B", so the order of lines equal but for case is not kept by this
  // sort.
  EXPECT_EQ(litlignes("a.txt"), (lignes{"a", "B", "b"}));
  v.avirer.nettoyer();
  EXPECT_FALSE(v.clatriphiseq("", "out.txt", false));
}

TEST_F(Trifi, WorkFileNumbers) {
  classauxitri t;
  gstring p;
  EXPECT_EQ(t.givetempofi(p), 1);
  EXPECT_STREQ(p.adr(), "TPTRI-1.txt");
  EXPECT_EQ(t.givetempofi(p), 2);
  t.liberefi(1);
  // Numbers that were not handed out, 9 and 0, are ignored; only the first mark changes.
  t.liberefi(9);
  t.liberefi(0);
  EXPECT_STREQ(t.cases.adr(), "-X");
  // The lowest free number is reused before the list grows.
  EXPECT_EQ(t.troufilibre(), 1);
  gstring f;
  t.noms.getparam(f, "F2");
  EXPECT_STREQ(f.adr(), "TPTRI-2.txt");
  clafiavirer w;
  w.ajout("x.tmp");
  // Names differing only in case count as one file and are listed once.
  w.ajout("X.TMP");
  EXPECT_EQ(w.liste.effectif(), 1);
}

namespace {

// The sorts see only indexes and two callbacks, never the data, so the array has to be reachable
// from plain functions.
std::vector<int> tableau;
int echanges;
// The answer is 1 when element i belongs after element j in ascending order. Equal elements give
// 0, so they ask for no swap.
short compare(short i, short j) { return tableau[i] > tableau[j] ? 1 : 0; }
void echange(short i, short j) {
  std::swap(tableau[i], tableau[j]);
  ++echanges;
}

}  // namespace

TEST(Triindex, BothSortsOrderTheRangeOnly) {
  // The third row sorts indexes 1 to 4 only: the 9 in front and the 0 behind would both move if
  // the bounds were ignored.
  struct cas {
    std::vector<int> avant;
    short first, last, descending;
    std::vector<int> apres;
  } table[] = {
      {{5, 3, 9, 1, 7}, 0, 4, 0, {1, 3, 5, 7, 9}},
      {{5, 3, 9, 1, 7}, 0, 4, 1, {9, 7, 5, 3, 1}},
      {{9, 4, 4, 2, 8, 0}, 1, 4, 0, {9, 2, 4, 4, 8, 0}},
      {{2, 2, 1, 2}, 0, 3, 0, {1, 2, 2, 2}},
      {{3, 1}, 1, 1, 0, {3, 1}},
      {{3, 1}, 1, 0, 0, {3, 1}},
  };
  for (auto tri : {triabulle, triquick}) {
    for (const cas &c : table) {
      tableau = c.avant;
      echanges = 0;
      tri(c.first, c.last, c.descending, compare, echange);
      EXPECT_EQ(tableau, c.apres);
      // A range of one element, or one whose end lies before its start, must not cause a single
      // swap.
      if (c.last <= c.first) {
        EXPECT_EQ(echanges, 0);
      }
    }
    std::vector<int> v;
    // 37 and 300 share no factor, so this gives each number from 0 to 299 once, out of order.
    for (int k = 0; k < 300; ++k) v.push_back((k * 37) % 300);
    tableau = v;
    tri(0, 299, 0, compare, echange);
    std::sort(v.begin(), v.end());
    EXPECT_EQ(tableau, v);
    // A range of one element needs no comparison, so even null callbacks must not be called.
    tri(0, 0, 0, nullptr, nullptr);
  }
}
