// The message texts in both languages: the plain ones exactly, the built-in
// ones by their shape, and every message fit to be shown.
#include "kymessages.h"

#include "kyetat.h"
#include "pagefausse.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Calls createmsg for one language and number at a time and compares the text it builds. The
// language goes in through the global globish and the display mode through an installed
// pagefausse, so TearDown puts both back, or one test's settings would reach the next.
class Messages : public ::testing::Test {
 protected:
  void TearDown() override {
    globish = 0;
    pagefausse::retire();
  }
  // Returns a std::string built from out.adr(), so the text outlives the local gstring.
  static std::string msg(char langue, short number, const char *data = "", const char *extra = "") {
    globish = langue;
    gstring out;
    // Filled beforehand so that a createmsg that appended, or left the text alone for an unknown
    // number, would show up in the comparison.
    out.set("left over");
    createmsg(&out, number, data, extra);
    return out.adr();
  }
  // Counts line breaks plus one: an empty text gives 1, "a\n\nb" gives 3.
  static int lignes(const std::string &s) {
    int n = 1;
    for (char c : s) n += c == '\n';
    return n;
  }
};

constexpr char fr = 0, en = 1;

TEST_F(Messages, PlainTexts) {
  EXPECT_EQ(msg(en, 4, "3"), "Load Grid #3 ?");
  EXPECT_EQ(msg(en, 5, "2"), "Grid #2 is already in use.\n\nReload grid #2 ?");
  EXPECT_EQ(msg(fr, 7, "1709-16", "54"), "Grille 1709-16\n54 cases.");
  EXPECT_EQ(msg(en, 7, "1709-16", "54"), "Grid: 1709-16\n54 cells.");
  EXPECT_EQ(msg(fr, 10), "Retour valeurs fixes?");
  EXPECT_EQ(msg(fr, 4, "3"), "Charger la grille 3 ?");
  // An octal escape ends after three digits, so \351 is byte 233 and the j after it stays a
  // letter.
  EXPECT_EQ(msg(fr, 5, "2"), "La grille 2 est d\351j\340 en jeu.\n\nRecharger la grille 2 ?");
}

TEST_F(Messages, NumbersWithoutAMessageGiveNothing) {
  // 1 and 16 sit just outside the range 2 to 15 that EveryMessageIsFitToShow walks.
  for (short n : {-1, 0, 1, 16, 32767}) {
    EXPECT_EQ(msg(fr, n), "") << n;
    EXPECT_EQ(msg(en, n), "") << n;
  }
}

TEST_F(Messages, SolvedGridNamesItsNumber) {
  EXPECT_EQ(msg(en, 6, "3"), "Grid 3 is solved. Well done!\n\n*** BRAVO ***");
  EXPECT_EQ(msg(fr, 6, "5"), "La grille 5 est r\351solue. F\351licitations !\n\n*** BRAVO ***");
}

TEST_F(Messages, MarksBoxFollowsTheDisplayMode) {
  pagefausse page;
  page.installe();
  std::string en6 = msg(en, 3), fr6 = msg(fr, 3);
  page.mode = 8;
  // The same number is asked for again after the mode change, since the text depends on the mode
  // at the moment of the call.
  std::string en8 = msg(en, 3), fr8 = msg(fr, 3);
  EXPECT_NE(en6, en8);
  EXPECT_NE(fr6, fr8);
  EXPECT_NE(en8.find("two rows"), std::string::npos);
  EXPECT_EQ(en6.find("two rows"), std::string::npos);
  EXPECT_EQ(lignes(en6), 2);
  EXPECT_EQ(lignes(en8), 2);
  EXPECT_EQ(lignes(fr6), 5);
  EXPECT_EQ(lignes(fr8), 4);
}

TEST_F(Messages, LineShapes) {
  const struct {
    short number;
    int lignesen, lignesfr;
  } cas[] = {{2, 2, 2}, {13, 4, 4}, {14, 2, 3}, {15, 3, 3}};
  for (const auto &c : cas) {
    EXPECT_EQ(lignes(msg(en, c.number)), c.lignesen) << c.number;
    EXPECT_EQ(lignes(msg(fr, c.number)), c.lignesfr) << c.number;
  }
  // This leading break counts in lignes: message 13 has three breaks, so its four lines start with
  // an empty one.
  EXPECT_EQ(msg(en, 13)[0], '\n');
  EXPECT_EQ(msg(fr, 13)[0], '\n');
}

// Every message in both languages: present, different in the two languages
// where it has built-in pieces, no placeholder left, only printable
// characters of the code page beside line breaks.
TEST_F(Messages, EveryMessageIsFitToShow) {
  for (short n = 2; n <= 15; n++) {
    std::string e = msg(en, n, "4", "60"), f = msg(fr, n, "4", "60");
    EXPECT_GT(e.size(), 10u) << n;
    EXPECT_GT(f.size(), 10u) << n;
    EXPECT_NE(e, f) << n;
    for (const std::string &s : {e, f}) {
      EXPECT_EQ(s.find("zukv"), std::string::npos) << n;
      EXPECT_EQ(s.find("  "), std::string::npos) << n;
      for (char c : s) {
        // Where char is signed, byte 233 reads as -23 and would fail the u >= 160 test without
        // this cast.
        unsigned char u = static_cast<unsigned char>(c);
        bool bon = c == '\n' || (u >= 32 && u < 127) || u >= 160;
        EXPECT_TRUE(bon) << n << " byte " << int(u);
      }
    }
  }
}

TEST_F(Messages, NullArgumentsCountAsEmpty) {
  EXPECT_EQ(msg(en, 4, nullptr, nullptr), "Load Grid # ?");
  // msg is bypassed here, so createmsg also gets a gstring that was never set.
  globish = 1;
  gstring out;
  createmsg(&out, 7, nullptr, nullptr);
  EXPECT_STREQ(out.adr(), "Grid: \n cells.");
}

}  // namespace
