// Starting programs, deleting after a pause, and the own-name check on a faked
// program path (the full restart is run by tests/util/ownname).
#include "hvlance.h"

#include "gstring.h"
#include "hvdebut.h"
#include "hvfichier.h"
#include "hvos.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

// The files of a test carry its name (tests run side by side in one folder):
// a fake program file <test>_prog.exe in the current folder, the faked own
// path pointing at it. Every file made through f() is removed afterwards.
class Hvlance : public ::testing::Test {
 protected:
  void SetUp() override {
    prefixe =
        std::string("lnc_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_";
    ecrit(f("prog.exe"), contenu);
  }
  void TearDown() override {
    for (const std::string &n : faits) std::remove(n.c_str());
    proginfo();
  }

  const char *f(const char *suffixe) {
    faits.push_back(prefixe + suffixe);
    return faits.back().c_str();
  }
  void ecrit(const char *path, const std::string &s) {
    std::FILE *fi = std::fopen(path, "wb");
    ASSERT_NE(fi, nullptr);
    std::fwrite(s.data(), 1, s.size(), fi);
    std::fclose(fi);
  }
  // The program runs as <test>_prog.exe with this command line.
  void lance(const std::string &commande) {
    std::string chemin = hvoscurdir() + "/" + prefixe + "prog.exe";
    proginfode(chemin.c_str(), commande.c_str());
  }
  bool existe(const char *suffixe) { return fichexiste((prefixe + suffixe).c_str()); }
  std::string nom(const char *suffixe) { return prefixe + suffixe; }

  const std::string contenu = std::string("MZ program\0\x01\xFF", 13);
  std::string prefixe;
  std::vector<std::string> faits;
};

}  // namespace

TEST(HvlanceNoms, KillexeNamesThatMayBeDeleted) {
  const struct {
    const char *nom;
    bool ok;
  } cas[] = {{"old.exe", true},       {"OLD.EXE", true},       {"a b.exe", true},
             {"prog.exe", false},     {"PROG.exe", false},     {"dir/old.exe", false},
             {"dir\\old.exe", false}, {"c:old.exe", false},    {"../old.exe", false},
             {"old.txt", false},      {"old.exe ", false},     {"", false},
             {"*.exe", false},        {"o?d.exe", false},      {"\"old\".exe", false},
             {"<old>.exe", false},    {"a|b.exe", false},      {"a\tb.exe", false},
             {"a\x7F.exe", false},    {"CON.exe", false},      {"nul.exe", false},
             {"Com1.exe", false},     {"LPT9.exe", false},     {"com\xB9.exe", false},
             {"conin$.exe", false},   {"aux .exe", false},     {"console.exe", true},
             {"com10.exe", true},     {"\xE9t\xE9.exe", true}, {"old.exe:s.exe", false}};
  for (const auto &c : cas) EXPECT_EQ(nomkillexeok(c.nom, "prog.exe"), c.ok) << c.nom;
}

TEST_F(Hvlance, SameBytes) {
  ecrit(f("old.exe"), contenu);
  ecrit(f("autre.exe"), contenu + "x");
  EXPECT_TRUE(memesoctets(nom("prog.exe").c_str(), nom("old.exe").c_str()));
  EXPECT_FALSE(memesoctets(nom("prog.exe").c_str(), nom("autre.exe").c_str()));
  EXPECT_FALSE(memesoctets(nom("prog.exe").c_str(), nom("absent.exe").c_str()));
  EXPECT_FALSE(memesoctets(nom("absent.exe").c_str(), nom("prog.exe").c_str()));
  std::string grand(100000, 'g');
  ecrit(f("old.exe"), grand);
  grand[99999] = 'h';
  ecrit(f("autre.exe"), grand);
  EXPECT_FALSE(memesoctets(nom("old.exe").c_str(), nom("autre.exe").c_str()));
}

TEST_F(Hvlance, DeleteAfterAPause) {
  uint32_t t0 = hvostick();
  EXPECT_TRUE(supprimefisiexiste(nom("absent.exe").c_str(), 300, 0));
  EXPECT_LT(hvostick() - t0, 250u);
  ecrit(f("old.exe"), "x");
  t0 = hvostick();
  EXPECT_TRUE(supprimefisiexiste(nom("old.exe").c_str(), 50, 0));
  EXPECT_GE(hvostick() - t0, 30u);  // the tick may step by about 16 ms
  EXPECT_FALSE(existe("old.exe"));
  ecrit(f("old.exe"), "y");
  EXPECT_TRUE(supprimefisiexiste(nom("old.exe").c_str(), 0, 1));
  EXPECT_FALSE(existe("old.exe"));
}

TEST_F(Hvlance, RightNameReturnsTrueWhateverTheCase) {
  lance("");
  EXPECT_TRUE(controlenomexe(nom("prog").c_str(), 1));
  std::string grand = nom("PROG.EXE");
  for (char &c : grand) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_TRUE(controlenomexe(grand.c_str(), 1));
  lance("  ");
  EXPECT_TRUE(controlenomexe(nom("prog.exe").c_str(), 0));
}

TEST_F(Hvlance, KillexeDeletesAnEarlierCopyOfItself) {
  ecrit(f("old.exe"), contenu);
  lance("killexe= " + nom("old.exe"));
  uint32_t t0 = hvostick();
  EXPECT_TRUE(controlenomexe(nom("prog").c_str(), 1));
  EXPECT_GE(hvostick() - t0, 270u);
  EXPECT_FALSE(existe("old.exe"));
  // Found ignoring case, also when the program runs under a wrong name.
  ecrit(f("OLD.EXE"), contenu);
  lance("  KILLEXE=" + nom("OLD.EXE"));
  EXPECT_FALSE(controlenomexe(nom("voulu").c_str(), 0));
  EXPECT_FALSE(existe("OLD.EXE"));
}

TEST_F(Hvlance, KillexeDeletesNothingElse) {
  ecrit(f("old.txt"), contenu);
  ecrit(f("autre.exe"), "foreign");
  const std::string lignes[] = {"killexe=" + nom("old.txt"),
                                "killexe=./" + nom("autre.exe"),
                                "killexe=" + nom("autre.exe"),
                                "killexe=" + nom("prog.exe"),
                                "killexe=",
                                "x killexe=" + nom("autre.exe"),
                                "killexe=" + nom("PROG.exe"),
                                "killexe=" + nom("autre.exe") + " " + nom("prog.exe")};
  for (const std::string &l : lignes) {
    lance(l);
    EXPECT_TRUE(controlenomexe(nom("prog").c_str(), 0)) << l;
    EXPECT_TRUE(existe("old.txt")) << l;
    EXPECT_TRUE(existe("autre.exe")) << l;
    EXPECT_TRUE(existe("prog.exe")) << l;
  }
}

TEST_F(Hvlance, WrongNameWithoutRestartChangesNothing) {
  lance("");
  f("voulu.exe");
  EXPECT_FALSE(controlenomexe(nom("voulu").c_str(), 0));
  EXPECT_FALSE(existe("voulu.exe"));
}

TEST_F(Hvlance, WrongNameCopiesOnlyTheProgramItself) {
  f("voulu.exe");
  // The file of the own name in the current folder is another program: no
  // copy, no restart.
  ecrit(f("prog.exe"), "another program");
  std::string chemin = hvoscurdir() + "/lnc_ailleurs/" + nom("prog.exe");
  proginfode(chemin.c_str(), "");
  EXPECT_FALSE(controlenomexe(nom("voulu").c_str(), 1));
  EXPECT_FALSE(existe("voulu.exe"));
  // No file of the own name at all.
  std::remove(nom("prog.exe").c_str());
  EXPECT_FALSE(controlenomexe(nom("voulu").c_str(), 1));
  EXPECT_FALSE(existe("voulu.exe"));
}

// A file of the expected name that is not the program (a player's own file,
// one of the same size, a folder) is never overwritten: the program goes on
// under its present name.
TEST_F(Hvlance, WrongNameNeverOverwritesAnotherFileOfTheExpectedName) {
  std::string pareil = contenu;
  pareil[2] = 'X';
  const std::string autres[] = {"a player's file", pareil};
  lance("");
  for (const std::string &a : autres) {
    ecrit(f("voulu.exe"), a);
    EXPECT_FALSE(controlenomexe(nom("voulu").c_str(), 1));
    EXPECT_EQ(hvlof(nom("voulu.exe").c_str()), static_cast<int32_t>(a.size()));
    EXPECT_FALSE(memesoctets(nom("voulu.exe").c_str(), nom("prog.exe").c_str()));
    EXPECT_TRUE(existe("prog.exe"));
  }
  std::remove(nom("voulu.exe").c_str());
  ASSERT_TRUE(hvosmkdir(nom("voulu.exe").c_str()));
  EXPECT_FALSE(controlenomexe(nom("voulu").c_str(), 1));
  EXPECT_EQ(hvosattributs(nom("voulu.exe").c_str()) & 16, 16);
  std::error_code ec;
  std::filesystem::remove(nom("voulu.exe"), ec);
}

#ifndef _WIN32
// killexe= naming a link deletes neither the link nor what it leads to, even
// when that is a copy of the program (elsewhere, or its own file).
TEST_F(Hvlance, KillexeNeverDeletesThroughALink) {
  std::string ailleurs = nom("ailleurs");
  ASSERT_TRUE(hvosmkdir(ailleurs.c_str()));
  std::string copie = ailleurs + "/copie.exe";
  ecrit(copie.c_str(), contenu);
  ASSERT_EQ(symlink((ailleurs + "/copie.exe").c_str(), f("lien.exe")), 0);
  ASSERT_EQ(symlink(nom("prog.exe").c_str(), f("lienpropre.exe")), 0);
  for (const char *l : {"lien.exe", "lienpropre.exe"}) {
    lance(std::string("killexe=") + nom(l));
    EXPECT_TRUE(controlenomexe(nom("prog").c_str(), 0)) << l;
    EXPECT_TRUE(existe(l)) << l;
  }
  EXPECT_TRUE(fichexiste(copie.c_str()));
  EXPECT_TRUE(existe("prog.exe"));
  std::error_code ec;
  std::filesystem::remove_all(ailleurs, ec);
}
#endif

TEST(HvlanceLance, StartingAMissingProgramFails) {
  EXPECT_FALSE(lanceprog("lnc_absent_prog.exe", 1, "x"));
  EXPECT_FALSE(lanceprog("", 0, ""));
  EXPECT_FALSE(lanceprognowaitexit("lnc_absent_prog.exe", "killexe=a.exe"));
  EXPECT_FALSE(lanceprognowaitexit("lnc_absent_prog.exe"));
  EXPECT_FALSE(doshell("lnc_absent_prog.exe", "a b"));
  EXPECT_FALSE(doshell("", ""));
}

#ifndef _WIN32
TEST_F(Hvlance, DoshellPassesArgumentsToNoShell) {
  ecrit(f("a.txt"), "abc");
  f("b.txt");
  f("c.txt");
  std::string args = nom("a.txt") + " " + nom("b.txt");
  EXPECT_TRUE(doshell("/bin/cp", args.c_str()));
  EXPECT_TRUE(memesoctets(nom("a.txt").c_str(), nom("b.txt").c_str()));
  args = nom("a.txt") + " x;touch " + nom("c.txt");
  doshell("/bin/cp", args.c_str());
  EXPECT_FALSE(existe("c.txt"));
}
#endif
