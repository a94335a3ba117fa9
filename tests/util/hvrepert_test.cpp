// Folders: name patterns, existence and creation, listings of every kind and
// the deletion and copy of groups of files.
#include "hvrepert.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "fichiertest.h"
#include "hvdate.h"
#include "hvfichier.h"
#include "hvos.h"
#include "hvtexte.h"

namespace fs = std::filesystem;

namespace {

// A folder of the test, emptied when built and removed at the end.
class Repert : public ::testing::Test {
 protected:
  void SetUp() override {
    std::error_code ec;
    fs::remove_all("rep", ec);
    ASSERT_TRUE(hvosmkdir("rep"));
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all("rep", ec);
    // Some tests create this folder beside rep to prove that nothing outside rep is touched. It is
    // removed here so that it also goes when an ASSERT ends such a test early.
    fs::remove_all("dehors", ec);
  }
};

// A folder is enumerated in an order that depends on the file system, so the names are sorted
// before comparing. Passing false keeps the list's own order, for the test that checks the order
// of the patterns.
std::vector<std::string> items(lichaky &l, bool trie = true) {
  if (trie) l.trialpha();
  std::vector<std::string> v;
  for (lichaky::lxnoeud *p = l.head; p; p = p->next) v.push_back(p->text);
  return v;
}

std::vector<std::string> liste(short kind, const char *dossier, const char *motifs,
                               const char *modele = nullptr) {
  lichaky l;
  repertolichaky(kind, l, dossier, motifs, modele);
  return items(l);
}

typedef std::vector<std::string> noms;

}  // namespace

// A '?' needs exactly one character, and a star may stand for none. A final ".*" also accepts a
// name without a dot, so "*.*" matches "abc" and "x.*" matches "x" but not "xy". Case is ignored
// for plain letters only: the byte E9 does not match C9.
TEST(Repertmotif, PatternsMatchAlikeEverywhere) {
  struct cas {
    const char *motif, *nom;
    bool attendu;
  } table[] = {
      {"*.txt", "a.txt", true},      {"*.txt", "A.TXT", true}, {"*.TXT", "a.txt", true},
      {"*.txt", "a.txt.bak", false}, {"*.txt", ".txt", true},  {"a?c", "abc", true},
      {"a?c", "ac", false},          {"a?c", "abbc", false},   {"*", "x", true},
      {"*.*", "abc", true},          {"*.*", "a.b", true},     {"x.*", "x", true},
      {"x.*", "xy", false},          {"", "x", false},         {"x", "", false},
      {"a*b*c", "aXbYbZc", true},    {"*a", "bbb", false},     {"**a*", "ba", true},
      {"abc", "ABC", true},          {"abc", "abcd", false},   {"\xe9*", "\xc9t\xe9", false},
  };
  for (const cas &c : table)
    EXPECT_EQ(motifcorrespond(c.motif, c.nom), c.attendu) << c.motif << " / " << c.nom;
  // A long name against many stars stays quick.
  std::string nom(250, 'a'), motif = "*a*a*a*a*a*a*a*a*b";
  // The name holds no 'b', so the match must fail. A matcher that retried every star would go
  // through a vast number of placements of eight letters among 250 before giving up.
  EXPECT_FALSE(motifcorrespond(motif.c_str(), nom.c_str()));
}

TEST(Repertmotif, AttributeBits) {
  EXPECT_TRUE(isfichreadonly(1));
  EXPECT_TRUE(isfichiercache(2));
  EXPECT_TRUE(isfichiersysteme(4));
  EXPECT_TRUE(isfichiervolumid(8));
  EXPECT_TRUE(isfichsubdir(16));
  EXPECT_TRUE(isficharchive(32));
  // 0xFFEF has every bit but 16, and 0xFFFE every bit but 1, so a test that looked at any other
  // bit would answer true.
  EXPECT_FALSE(isfichsubdir(0xFFEF));
  EXPECT_FALSE(isfichreadonly(0xFFFE));
}

TEST_F(Repert, ExistenceAndCreation) {
  ecrirefichier("rep/f.txt", "x");
  EXPECT_TRUE(repertexiste("rep"));
  EXPECT_TRUE(repertexiste("rep/"));
  // A plain file counts as existing too, so a true result does not prove that the path is a
  // folder. The attributes are read below for that.
  EXPECT_TRUE(repertexiste("rep/f.txt"));
  EXPECT_TRUE(repertexiste("rep", "f.txt"));
  EXPECT_TRUE(repertexiste("rep/*.TXT"));
  EXPECT_FALSE(repertexiste("rep/*.doc"));
  EXPECT_FALSE(repertexiste("rep/g.txt"));
  EXPECT_FALSE(repertexiste("nowhere/*"));
  EXPECT_FALSE(repertexiste(""));
  EXPECT_FALSE(repertexiste(nullptr));

  EXPECT_TRUE(crearepabsent("rep/sub"));
  EXPECT_TRUE(isfichsubdir(static_cast<uint16_t>(hvosattributs("rep/sub"))));
  EXPECT_FALSE(crearepabsent("rep/sub")) << "an existing folder is left alone";
  EXPECT_FALSE(crearepabsent("rep/f.txt"));
  EXPECT_EQ(lirefichier("rep/f.txt"), "x");
  // One level is created at a time; a missing parent makes the call fail.
  EXPECT_FALSE(crearepabsent("rep/no/deeper"));
  // A name with a wildcard is refused, so no folder is made whose name would later act as a
  // pattern.
  EXPECT_FALSE(crearepabsent("rep/a*"));
  EXPECT_FALSE(repertexiste("rep/a*"));
  EXPECT_FALSE(crearepabsent(""));
}

TEST_F(Repert, EnumerationStepsAndEnds) {
  ecrirefichier("rep/a.txt", "12345");
  bool first = true;
  hvfiquete h;
  hvfindata e;
  // The result is true when the enumeration has ended, the reverse of a "found" flag. A true first
  // argument starts a search and is set to false, and the next call continues it.
  EXPECT_FALSE(fisuivant(first, "rep/*.txt", h, e));
  EXPECT_FALSE(first);
  EXPECT_STREQ(e.name, "a.txt");
  EXPECT_EQ(e.size, 5);
  EXPECT_FALSE(isfichsubdir(e.attrib));
  EXPECT_TRUE(fisuivant(first, "rep/*.txt", h, e));
  EXPECT_EQ(h.dossier, nullptr) << "closed at its end";
  // A new search through the same handle, stopped early: the handle closes it.
  first = true;
  EXPECT_FALSE(fisuivant(first, "rep/*", h, e));
  // This starts a new search while the previous one is still open on the same handle; the missing
  // folder then ends it at once.
  first = true;
  EXPECT_TRUE(fisuivant(first, "missing/*", h, e));
  // An empty folder has no entry, not even "." or "..".
  ASSERT_TRUE(hvosmkdir("rep/vide"));
  EXPECT_FALSE(repertexiste("rep/vide/*"));
}

TEST_F(Repert, ListingKeepsTheKindsEntries) {
  ecrirefichier("rep/a.txt", "");
  ecrirefichier("rep/b.txt", "");
  ecrirefichier("rep/x.doc", "");
  ASSERT_TRUE(hvosmkdir("rep/c.txt"));
  EXPECT_EQ(liste(6, "rep", "*.txt"), (noms{"a.txt", "b.txt"}));
  EXPECT_EQ(liste(9, "rep", "*"), (noms{"c.txt"}));
  EXPECT_EQ(liste(9, "rep", "*.*,.,.."), (noms{"c.txt"}));
  EXPECT_EQ(liste(10, "rep", "*"), (noms{"rep/c.txt"}));
  EXPECT_EQ(liste(3, "rep", "*.txt"), (noms{"rep/a.txt", "rep/b.txt", "rep/c.txt"}));
  // A slash already at the end of the folder is not doubled.
  EXPECT_EQ(liste(8, "rep/", "*.txt"), (noms{"rep/a.txt", "rep/b.txt"}));
  // In a listing kind 2 puts the folder first, whereas nouvelignefi puts the name first for the
  // same kind. Code that splits these lines must know which function made them.
  EXPECT_EQ(liste(2, "rep", "a*"), (noms{"rep,a.txt"}));
  EXPECT_EQ(liste(42, "rep", "a*"), (noms{"incorrect"}));
  // Patterns in turn, each with its own entries; empty fields are no patterns.
  lichaky l;
  repertolichaky(6, l, "rep", "x*, ,b*,,a*");
  // Sorting is off here: the order must follow the patterns, not the alphabet.
  EXPECT_EQ(items(l, false), (noms{"x.doc", "b.txt", "a.txt"}));
  // Without a folder the pattern is the search path.
  EXPECT_EQ(liste(6, "", "rep/b*"), (noms{"b.txt"}));
  gstring g;
  // Each name is followed by a comma, the last one included, and an empty result has none.
  EXPECT_STREQ(repertohvliste(g, 6, "rep", "a.txt,b.txt"), "a.txt,b.txt,");
  EXPECT_STREQ(repertohvliste(g, 6, "rep", "none*"), "");
}

TEST_F(Repert, LinesOfOneEntry) {
  ecrirefichier("rep/f.txt", "12345");
  hvfindata e;
  bool first = true;
  hvfiquete h;
  ASSERT_FALSE(fisuivant(first, "rep/f.txt", h, e));
  gstring date, g;
  datefromlong(date, 1, e.time_write);
  // Both are copied into strings at once, because vi returns a pointer into a shared buffer that
  // later calls reuse.
  std::string d = date.adr(), a = vi(e.attrib);
  EXPECT_EQ(d.size(), 15u);
  // Kind 5 follows a model in which blanks are dropped and letters count in either case. In the
  // first model n gives f.txt, B a space, t the size 5, (fi) the full path and r the folder; the
  // remaining ";x" is copied as it is.
  struct cas {
    short kind;
    const char *modele;
    std::string attendu;
  } table[] = {
      {2, nullptr, "f.txt,rep"},
      {3, nullptr, "rep/f.txt"},
      {4, nullptr, "f.txt," + a + "," + d + ",5,rep"},
      {5, " n B t (fi)r ;x", "f.txt 5rep/f.txtrep;x"},
      {5, "(Fi)", "rep/f.txt"},
      {6, nullptr, "f.txt"},
      {7, nullptr, "f.txt," + d + ",rep,5"},
      {8, nullptr, "rep/f.txt"},
      {9, nullptr, ""},
      {10, nullptr, ""},
      {0, nullptr, "incorrect"},
  };
  for (const cas &c : table)
    EXPECT_EQ(nouvelignefi(g, c.kind, e, "rep", c.modele), c.attendu) << c.kind;
  // Setting the folder bit turns the same entry into a folder: kind 9 now answers, while the file
  // kinds 6 and 7 give an empty line.
  e.attrib = 16;
  EXPECT_STREQ(nouvelignefi(g, 6, e, "rep"), "");
  EXPECT_STREQ(nouvelignefi(g, 9, e, "rep"), "f.txt");
  EXPECT_STREQ(nouvelignefi(g, 7, e, "rep"), "");
  // In listings the commas of kinds 4 and 7 become ';', and back in fichierinfos.
  EXPECT_EQ(liste(7, "rep", "f*"), (noms{"f.txt;" + d + ";rep;5"}));
  EXPECT_EQ(fichierinfos(g, 7, "rep/f.txt"), "f.txt," + d + ",rep/,5");
  // A backslash is accepted as separator and comes back as '/'. The folder is cut from the path
  // with its final slash, hence "rep/" here and "rep" in a listing.
  EXPECT_EQ(fichierinfos(g, 4, "rep\\f.txt"), "f.txt," + a + "," + d + ",5,rep/");
  EXPECT_STREQ(fichierinfos(g, 6, "rep/missing.txt"), "");
  ecrirefichier("rep/noext", "");
  EXPECT_STREQ(fichierinfos(g, 6, "rep/noext"), "noext");
}

TEST_F(Repert, GroupsDeleteAndCopyBareNamesOnly) {
  ASSERT_TRUE(hvosmkdir("dehors"));
  ASSERT_TRUE(hvosmkdir("rep/sub"));
  // Each file holds its own path as text, so a copy can be traced to its source.
  for (const char *n : {"rep/a.tmp", "rep/b.tmp", "rep/keep.txt", "rep/sub/s.tmp", "dehors/o.tmp"})
    ecrirefichier(n, n);
  // Only a.tmp qualifies: entries with a path are skipped, as are the folder, "..", the missing
  // name and the blank one, and the rest of the list is still handled.
  killgroupfi("rep", "a.tmp,../dehors/o.tmp,sub/s.tmp,sub,..,missing, ");
  EXPECT_FALSE(existe("rep/a.tmp"));
  EXPECT_TRUE(existe("dehors/o.tmp"));
  EXPECT_TRUE(existe("rep/sub/s.tmp"));
  EXPECT_TRUE(repertexiste("rep/sub"));

  ASSERT_TRUE(hvosmkdir("rep/copie"));
  ecrirefichier("rep/copie/b.tmp", "old");
  recopgroupfi("rep", "rep/copie", "b.tmp,keep.txt,../dehors/o.tmp,sub");
  // An existing file in the target is overwritten: "old" gives way to the source's text.
  EXPECT_EQ(lirefichier("rep/copie/b.tmp"), "rep/b.tmp");
  EXPECT_EQ(lirefichier("rep/copie/keep.txt"), "rep/keep.txt");
  EXPECT_FALSE(existe("rep/copie/o.tmp"));
  EXPECT_FALSE(existe("dehors/copie/o.tmp"));
}

TEST_F(Repert, EmptyingAFolderStaysInIt) {
  ASSERT_TRUE(hvosmkdir("dehors"));
  ASSERT_TRUE(hvosmkdir("rep/sub"));
  // A name holding a comma is deleted whole, never taken for two names.
  for (const char *n : {"rep/a.tmp", "rep/keep.txt,.tmp", "rep/keep.txt", "rep/sub/s.tmp",
                        "rep/o.doc", "dehors/o.doc"})
    ecrirefichier(n, "x");
  // The file "keep.txt,.tmp" matches *.tmp. If its name went through a comma-separated list, it
  // would be split and keep.txt deleted instead. Patterns holding a path match nothing.
  viderepertoire("rep", "*.tmp,../dehors/*,sub/*,..");
  lichaky l;
  repertolichaky(3, l, "rep", "*");
  EXPECT_EQ(items(l), (noms{"rep/keep.txt", "rep/o.doc", "rep/sub"}));
  EXPECT_TRUE(existe("rep/sub/s.tmp"));
  EXPECT_TRUE(existe("dehors/o.doc"));

  ASSERT_TRUE(hvosmkdir("rep/copie"));
  copierepertoire("rep", "rep/copie", "*.doc,*.txt,../dehors/*");
  EXPECT_EQ(liste(6, "rep/copie", "*"), (noms{"keep.txt", "o.doc"}));
  viderepertoire("rep", "*");
  // Emptying removes files directly inside the folder; the subfolders remain.
  EXPECT_EQ(liste(3, "rep", "*"), (noms{"rep/copie", "rep/sub"}));
}

#ifndef _WIN32
TEST_F(Repert, EmptyingNeverFollowsALink) {
  ASSERT_TRUE(hvosmkdir("dehors"));
  ecrirefichier("dehors/o.txt", "x");
  std::error_code ec;
  // A relative link target is resolved from the folder that holds the link, so "../dehors" leads
  // from rep to the sibling folder.
  fs::create_directory_symlink("../dehors", "rep/lien", ec);
  ASSERT_FALSE(ec);
  fs::create_symlink("../dehors/o.txt", "rep/f.txt", ec);
  ASSERT_FALSE(ec);
  // A link to a folder is listed as a folder, and for that reason neither deletion below takes it
  // for a file.
  EXPECT_EQ(liste(9, "rep", "*"), (noms{"lien"}));
  // Deleting the file link removes the link and leaves its target, while the folder link stays in
  // place.
  viderepertoire("rep", "*");
  killgroupfi("rep", "lien");
  EXPECT_TRUE(existe("dehors/o.txt"));
  EXPECT_TRUE(fs::is_symlink("rep/lien"));
  EXPECT_FALSE(fs::is_symlink("rep/f.txt")) << "the link itself went";
}
#endif
