// Rolling backup copies: rotation of the generations, the dating line, the
// periodic copy and the one-time run.
#include "hvpoubelle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "fichiertest.h"
#include "hvdate.h"
#include "hvos.h"

namespace {

class Poubelle : public ::testing::Test {
 protected:
  void SetUp() override {
    std::error_code ec;
    // A run that was killed skips TearDown, so leftovers are removed first; an old generation
    // would otherwise be rotated along with the new ones.
    std::filesystem::remove_all("dir", ec);
    ASSERT_TRUE(hvosmkdir("dir"));
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all("dir", ec);
  }
};

}  // namespace

// The '#' of the output name stands for the generation number, 1 being the newest. With three
// generations, four runs end with v4, v3 and v2, and v1 drops off the end instead of becoming
// save4.
TEST_F(Poubelle, GenerationsMoveOneStepOlder) {
  ecrirefichier("dir/src.txt", "v1");
  clapoubelle p(3);
  p.setfin("dir/src.txt");
  p.setfout("dir/save#.txt");
  p.go();
  EXPECT_TRUE(p.fait);
  EXPECT_EQ(lirefichier("dir/save1.txt"), "v1");
  EXPECT_FALSE(existe("dir/save2.txt"));
  for (const char *v : {"v2", "v3", "v4"}) {
    ecrirefichier("dir/src.txt", v);
    p.go();
  }
  EXPECT_EQ(lirefichier("dir/save1.txt"), "v4");
  EXPECT_EQ(lirefichier("dir/save2.txt"), "v3");
  EXPECT_EQ(lirefichier("dir/save3.txt"), "v2");
  EXPECT_FALSE(existe("dir/save4.txt"));

  // A source gone missing keeps every generation as it was.
  std::remove("dir/src.txt");
  // A fresh object is used so that its fait flag does not carry the success of the runs above.
  clapoubelle q(3);
  q.setfin("dir/src.txt");
  q.setfout("dir/save#.txt");
  // The return value says that the one-time run took place, not that a copy was made; fait tells
  // that, and stays false for the missing source.
  EXPECT_TRUE(q.uniquego());
  EXPECT_FALSE(q.fait);
  EXPECT_EQ(lirefichier("dir/save1.txt"), "v4");
  EXPECT_EQ(lirefichier("dir/save3.txt"), "v2");
}

TEST_F(Poubelle, SettersDefaultsAndOneTimeRun) {
  clapoubelle d;
  EXPECT_EQ(d.generations, 5);
  d.setniv(2);
  d.setsupplem(1);
  d.poubdater();
  d.setfout("x/y#.z");
  // Clearing undoes the period, the dating and the output name set just above.
  d.clear();
  EXPECT_EQ(d.generations, 2) << "clear keeps the generations";
  EXPECT_EQ(d.periode, 0);
  EXPECT_FALSE(d.datee);
  EXPECT_TRUE(d.rep.isempty());

  ecrirefichier("dir/notes.txt", "a");
  clapoubelle p(4);
  p.setfin("dir/notes.txt");
  // The output pattern is derived from a file name. givefinom keeps the folder and the extension,
  // and puts "PB-", the base name and the number mark between them.
  p.setfoutfromthis("dir/notes.txt");
  gstring g;
  EXPECT_STREQ(p.givefinom(g, "URFX"), "dir/PB-notes-x#.txt");
  EXPECT_TRUE(p.uniquego());
  // The second call is refused, so the first copy is not rotated to x2. Setting the input again or
  // setting the generations again allows one more run each, and these bring x2 and then x3.
  EXPECT_FALSE(p.uniquego());
  EXPECT_TRUE(existe("dir/PB-notes-x1.txt"));
  EXPECT_FALSE(existe("dir/PB-notes-x2.txt"));
  p.setfin("dir/notes.txt");
  EXPECT_TRUE(p.uniquego());
  EXPECT_TRUE(existe("dir/PB-notes-x2.txt"));
  p.setniv(4);
  EXPECT_TRUE(p.uniquego());
  EXPECT_TRUE(existe("dir/PB-notes-x3.txt"));
}

TEST_F(Poubelle, DatedFirstGenerationAndPeriodicCopies) {
  // The source deliberately lacks a final line end: the dated copy gains one, while the periodic
  // copy must keep the bytes unchanged.
  ecrirefichier("dir/src.txt", "one\r\n\r\ntwo");
  clapoubelle p(2);
  p.setfin("dir/src.txt");
  p.setfout("dir/save#.txt");
  p.poubdater();
  p.setsupplem(2);
  p.go();
  std::string jour = sysjour, heure = sysheure;
  // The dating line ends with a lone carriage return, without a line feed, and the source's text
  // follows directly.
  std::string datee = "//:SAUVEG-(src.txt)-le-" + jour + "-" + heure + "\r\none\r\n\r\ntwo\r\n";
  EXPECT_EQ(lirefichier("dir/save1.txt"), datee);
  EXPECT_EQ(lirefichier("dir/Ptempo.TXT"), datee) << "the work file stays";
  // The periodic name uses part of the date text: were sysjour 20260307, substr(2, 4) would give
  // 2603, and the next period below, with five characters and a zero, 260300.
  std::string mois = "dir/saved" + jour.substr(2, 4) + ".txt";
  EXPECT_EQ(lirefichier(mois.c_str()), "one\r\n\r\ntwo") << mois;

  p.setsupplem(1);
  p.go();
  std::string dizaine = "dir/saved" + std::string(sysjour).substr(2, 5) + "0.txt";
  EXPECT_EQ(lirefichier(dizaine.c_str()), "one\r\n\r\ntwo") << dizaine;

  // The source being the work file is copied plainly, never emptied.
  ecrirefichier("dir/Ptempo.TXT", "keep");
  // Dating is still switched on in p, yet save1 must receive the bare text, because the dated copy
  // would be built in this very file.
  p.setfin("dir/Ptempo.TXT");
  p.setsupplem(0);
  p.go();
  EXPECT_EQ(lirefichier("dir/Ptempo.TXT"), "keep");
  EXPECT_EQ(lirefichier("dir/save1.txt"), "keep");
}

TEST_F(Poubelle, PlainRotation) {
  ecrirefichier("dir/s.txt", "1");
  // Without a '#' the generations could not be told apart, so nothing is written.
  poubelle("dir/s.txt", 2, "dir/nohash.txt");
  EXPECT_FALSE(existe("dir/nohash.txt"));
  poubelle("dir/s.txt", 2, "dir/r#.txt");
  ecrirefichier("dir/s.txt", "2");
  poubelle("dir/s.txt", 2, "dir/r#.txt");
  ecrirefichier("dir/s.txt", "3");
  poubelle("dir/s.txt", 2, "dir/r#.txt");
  // Three runs with two generations leave "3" and "2"; the first text is dropped, not moved to r3.
  EXPECT_EQ(lirefichier("dir/r1.txt"), "3");
  EXPECT_EQ(lirefichier("dir/r2.txt"), "2");
  EXPECT_FALSE(existe("dir/r3.txt"));
  poubelle("dir/missing.txt", 2, "dir/r#.txt");
  EXPECT_EQ(lirefichier("dir/r1.txt"), "3");
  // Only the first '#' is the number.
  poubelle("dir/s.txt", 1, "dir/a#b#.txt");
  EXPECT_EQ(lirefichier("dir/a1b#.txt"), "3");
}
