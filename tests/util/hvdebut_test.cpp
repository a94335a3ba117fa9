// The library's start-up globals.
#include "hvdebut.h"

#include "gstring.h"
#include "hvdate.h"
#include "hvheap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Restores the program's own information after a test that fakes it.
class Hvdebut : public ::testing::Test {
 protected:
  // The faked path and command line sit in globals that outlive the test, so proginfo() fills them
  // again.
  void TearDown() override { proginfo(); }
};

}  // namespace

TEST_F(Hvdebut, OwnPathIsRemovedFromTheCommandLine) {
  proginfode("C:\\games\\prog.exe", "\"C:\\games\\prog.exe\" abc");
  EXPECT_STREQ(programmexe.adr(), "C:/games/prog.exe");
  // Only the path is cut out; the quotes around it stay and leave an empty pair before abc.
  EXPECT_STREQ(licommande.adr(), "\"\" abc");
  // Only the first occurrence, found ignoring case.
  proginfode("C:\\games\\prog.exe", "c:/GAMES/Prog.exe c:/games/prog.exe");
  EXPECT_STREQ(licommande.adr(), " c:/games/prog.exe");
}

TEST_F(Hvdebut, OwnCommandLineStaysWhole) {
  // This path does not occur in the command line, so nothing is cut.
  proginfode("C:\\games\\KYBE-demo111.exe", "killexe=old.exe");
  EXPECT_STREQ(licommande.adr(), "killexe=old.exe");
  // An empty path removes nothing, yet backslashes still become slashes.
  proginfode("", "a\\b");
  EXPECT_STREQ(licommande.adr(), "a/b");
}

TEST_F(Hvdebut, StartUpFillsTheGlobals) {
  std::string longnom(80, 'n');
  debutstandard(longnom.c_str());
  EXPECT_EQ(std::string(ceprog), std::string(55, 'n'));
  debutstandard("KYBE demo 111");
  EXPECT_STREQ(ceprog, "KYBE demo 111");
  EXPECT_EQ(std::strchr(programmexe.adr(), '\\'), nullptr);
  EXPECT_NE(std::strstr(programmexe.adr(), "util_tests"), nullptr);
  EXPECT_EQ(std::strstr(licommande.adr(), programmexe.adr()), nullptr);
  EXPECT_EQ(std::strlen(compidate), 8u);
  EXPECT_STRNE(sysjour, "aaaammjj");
}

TEST_F(Hvdebut, RandomGeneratorIsSeededOnce) {
  // This call uses up the one seeding. The later calls must then leave the sequence started by
  // srand(5) alone, or the last rand() would differ from premier.
  randominit();
  std::srand(5);
  int premier = std::rand();
  std::srand(5);
  randominit();
  globinitcpplibspdeux();
  EXPECT_EQ(std::rand(), premier);
}

TEST_F(Hvdebut, DriveQueriesGiveADefinedAnswer) {
  // No drive has this letter, but the answer is still an empty heap text that the caller frees,
  // not null.
  char *nom = drivename('?');
  ASSERT_NE(nom, nullptr);
  EXPECT_STREQ(nom, "");
  deletechaine(nom);
  EXPECT_FALSE(drivexiste('?'));
}

TEST_F(Hvdebut, NoKeyWaitingGivesNothing) {
  // The tests run without a key waiting on the console.
  EXPECT_EQ(inkey(1), 0);
  EXPECT_EQ(tinkeymieux(1), 0);
  // The preset letter shows that tinkey leaves its argument untouched without a key.
  char c = 'q';
  tinkey(c);
  EXPECT_EQ(c, 'q');
}
