// gnomdefinor: file names taken apart and rebuilt from letter codes, and the
// free functions on paths.
#include "gnomdefinor.h"

#include <gtest/gtest.h>

#include <string>

#include "fichiertest.h"
#include "heaptext.h"
#include "hvfichier.h"
#include "hvtexte.h"

namespace {

// Returns a copy, because the gstring that givefinom fills is gone when this helper ends.
std::string forme(const gnomdefinor &g, const char *codes) {
  gstring out;
  g.givefinom(out, codes);
  return out.adr();
}

}  // namespace

TEST(Gnomdefinor, TakingPathsApart) {
  // The last dot starts the extension, which keeps its dot, and blanks around the pieces are
  // dropped. A colon after six letters makes a unite, put in capitals, while one after nine
  // letters leaves the prefix in rep.
  struct cas {
    const char *path, *unite, *rep, *fichier, *extension, *urfx;
  } table[] = {
      {"c:\\dir\\sub\\file.txt", "C:", "/dir/sub/", "file", ".txt", "C:/dir/sub/file.txt"},
      {"file.txt", "", "", "file", ".txt", "file.txt"},
      {"dir/file", "", "dir/", "file", "", "dir/file."},
      {"../a/x.txt", "", "../a/", "x", ".txt", "../a/x.txt"},
      {"a.b.tar.gz", "", "", "a.b.tar", ".gz", "a.b.tar.gz"},
      {"a..b", "", "", "a.", ".b", "a..b"},
      {" name . ext", "", "", "name", ".ext", "name.ext"},
      {"noext.", "", "", "noext", "", "noext."},
      {"longdrive:/x.y", "", "longdrive:/", "x", ".y", "longdrive:/x.y"},
      {"abcdef:x.y", "ABCDEF:", "", "x", ".y", "ABCDEF:/x.y"},
      {"//srv//share/f.e", "", "//srv//share/", "f", ".e", "/srv/share/f.e"},
  };
  // One object serves all rows, so setcomplet has to replace each piece: "file.txt", coming after
  // a full path, must leave unite and rep empty.
  gnomdefinor g;
  for (const cas &c : table) {
    g.setcomplet(c.path);
    EXPECT_STREQ(g.unite, c.unite) << c.path;
    EXPECT_STREQ(g.rep.adr(), c.rep) << c.path;
    EXPECT_STREQ(g.fichier.adr(), c.fichier) << c.path;
    EXPECT_STREQ(g.extension.adr(), c.extension) << c.path;
    // Rebuilding is not a plain join. A slash is put between "ABCDEF:" and the file name, and
    // doubled slashes that rep still holds come out single.
    EXPECT_EQ(forme(g, "URFX"), c.urfx) << c.path;
  }
}

TEST(Gnomdefinor, CodesSelectAndJoinThePieces) {
  gnomdefinor g;
  g.setcomplet("C:/dir/file.txt");
  // Codes work in either case; blanks and unknown letters are skipped, so "QFZX!" acts as "FX".
  struct cas {
    const char *codes, *attendu;
  } table[] = {
      {"URFX", "C:/dir/file.txt"},
      {"FX", "file.txt"},
      {"fx", "file.txt"},
      {" f  X ", "file.txt"},
      {"F", "file"},
      {"X", ".txt"},
      {"U", "C:"},
      {"UR", "C:/dir/"},
      {"R", "/dir/"},
      {"RF", "/dir/file"},
      {"QFZX!", "file.txt"},
      {"", ""},
  };
  for (const cas &c : table) EXPECT_EQ(forme(g, c.codes), c.attendu) << c.codes;
  EXPECT_EQ(g.lettredunite(), 'C');
  // Eight bytes hold seven characters and the terminator. "C:/dir/file.txt" is therefore cut to
  // "C:/dir/" and reported as false, but the buffer stays a terminated string.
  char buf[8];
  EXPECT_FALSE(g.ecrifinom(buf, sizeof buf, "URFX"));
  EXPECT_STREQ(buf, "C:/dir/");
  EXPECT_TRUE(g.ecrifinom(buf, sizeof buf, "F"));
  EXPECT_STREQ(buf, "file");
  g.setcomplet("dir/file");
  // Asking for F and X together writes the dot even when the extension is empty, which is why a
  // cleared object gives "." for all four codes.
  EXPECT_EQ(forme(g, "FX"), "file.");
  EXPECT_EQ(g.lettredunite(), 0);
  g.clear();
  EXPECT_EQ(forme(g, "URFX"), ".");
}

TEST(Gnomdefinor, SettingPiecesSeparately) {
  gnomdefinor g;
  g.setcomplet("c:/old/x.txt");
  // Replaces file name and extension together and keeps the folder set before.
  g.setfichex("new.dat");
  EXPECT_EQ(forme(g, "URFX"), "C:/old/new.dat");
  // The dot is added when missing, so "bak" and ".b2" both end up with exactly one.
  g.setextension("bak");
  EXPECT_EQ(forme(g, "FX"), "new.bak");
  g.setextension(".b2");
  EXPECT_EQ(forme(g, "FX"), "new.b2");
  g.setextension("");
  EXPECT_EQ(forme(g, "F"), "new");
  // Unlike setcomplet, setunirep keeps the letter case and the backslashes as given; it just
  // splits off the unite and closes a non-empty rep with a slash.
  g.setunirep("d:\\data\\in");
  EXPECT_STREQ(g.unite, "d:");
  EXPECT_STREQ(g.rep.adr(), "\\data\\in/");
  g.setunirep("rel/");
  EXPECT_STREQ(g.unite, "");
  EXPECT_STREQ(g.rep.adr(), "rel/");
  g.setunirep("");
  EXPECT_STREQ(g.rep.adr(), "");
  EXPECT_EQ(forme(g, "URF"), "new");
  // The part before the colon is too long for a unite, so the whole text goes to rep.
  g.setunirep("verylongname:x");
  EXPECT_STREQ(g.unite, "");
  EXPECT_STREQ(g.rep.adr(), "verylongname:x/");
  // The expected folder is read through repertactu instead of being written out, as it depends on
  // where the tests are run.
  g.setrepactu();
  gstring ici;
  repertactu(ici);
  EXPECT_FALSE(ici.isempty());
  EXPECT_EQ(std::string(ici.adr()).find('\\'), std::string::npos);
  EXPECT_EQ(forme(g, "UR"), std::string(ici.adr()) + "/");
}

TEST(Gnomdefinor, FirstFreeNumberedName) {
  const char *d = "gnomdefinor_d";
  std::string s1 = std::string(d) + "/save1.txt", s2 = std::string(d) + "/save2.txt";
  gnomdefinor g;
  g.setunirep(d);
  gstring out;
  // The folder does not exist: the first candidate is free.
  EXPECT_EQ(g.givefitemponom(out, "save#.txt"), 1);
  EXPECT_EQ(std::string(out.adr()), s1);

  // Removing the files first matters as much as removing them at the end: leftovers of an
  // interrupted run would shift the numbers expected below.
  fichierstemp temp{"gnomdefinor_save1.txt", "gnomdefinor_save2.txt", "gnomdefinor_save1"};
  ecrirefichier("gnomdefinor_save1.txt", "1");
  ecrirefichier("gnomdefinor_save2.txt", "2");
  ecrirefichier("gnomdefinor_save1", "3");
  g.setunirep("");
  // The number replaces '#'. Files 1 and 2 exist, so 3 is the first free one, and it is also the
  // return value.
  EXPECT_EQ(g.givefitemponom(out, "gnomdefinor_save#.txt"), 3);
  EXPECT_STREQ(out.adr(), "gnomdefinor_save3.txt");
  // Without '#', the number goes just before the extension, giving the same candidates as above.
  EXPECT_EQ(g.givefitemponom(out, "gnomdefinor_save.txt"), 3);
  // The search begins at the number given: 2 is taken and leads to 3, while 7 is free and is kept.
  EXPECT_EQ(g.givefitemponom(out, 2, "gnomdefinor_save.txt"), 3);
  EXPECT_EQ(g.givefitemponom(out, 7, "gnomdefinor_save.txt"), 7);
  // With no extension the candidates are "gnomdefinor_save1" and so on; the file
  // "gnomdefinor_save2.txt" does not block number 2. The chosen name also stays in g.fichier.
  EXPECT_EQ(g.givefitemponom(out, "gnomdefinor_save"), 2);
  EXPECT_STREQ(out.adr(), "gnomdefinor_save2");
  EXPECT_STREQ(g.fichier.adr(), "gnomdefinor_save2");
}

TEST(Gnomdefinor, PathFunctions) {
  gstring out;
  // Both kinds of slash end a folder, and a path that ends in one has an empty short name.
  EXPECT_STREQ(nomficourt(out, "a\\b/c.txt"), "c.txt");
  EXPECT_STREQ(nomficourt(out, "c.txt"), "c.txt");
  EXPECT_STREQ(nomficourt(out, "dir/"), "");
  // Blanks around both parts are trimmed, backslashes become single slashes, and a joining slash
  // is added just where a non-empty folder lacks one. Double dots are kept, as ".." and "a..b" are
  // valid names.
  struct cas {
    const char *dossier, *nom, *attendu;
  } table[] = {
      {" dir ", "x.txt", "dir/x.txt"}, {"", "x.txt", "x.txt"},      {"dir/", "x.txt", "dir/x.txt"},
      {"a\\\\b\\", " y ", "a/b/y"},    {"..", "x.txt", "../x.txt"}, {"d", "a..b", "d/a..b"},
  };
  for (const cas &c : table) {
    EXPECT_STREQ(composefi(out, c.dossier, c.nom), c.attendu) << c.dossier << "|" << c.nom;
    EXPECT_EQ(heaptext(heapcomposefi(c.dossier, c.nom)), c.attendu);
  }
  // Room for five characters: "dir/x.txt" is cut after "dir/x" and gives false, while "x.tx" fits
  // with its terminator.
  char buf[6];
  EXPECT_FALSE(composefi(buf, sizeof buf, "dir", "x.txt"));
  EXPECT_STREQ(buf, "dir/x");
  EXPECT_TRUE(composefi(buf, sizeof buf, "", "x.tx"));
  // Runs are reduced for each kind of slash separately, without turning one into the other. The
  // edit is made in place, hence the writable arrays.
  char t[] = "a///b\\\\\\c//";
  slashunique(t);
  EXPECT_STREQ(t, "a/b\\c/");
  char p[] = "a...b..";
  pointunique(p);
  EXPECT_STREQ(p, "a.b.");
}
