// The trace hooks: all silent except the standard-output writer and the call
// description rewriter.
#include "hvtrace.h"

#include "gstring.h"

#include <gtest/gtest.h>

// Quoted texts are joined, xvg adds a comma and a call such as vi(n) is left out. A text that does
// not begin with FNTEX comes back unchanged and counts as success. On a malformed one the result
// is false, but what was gathered before the fault is kept, as in "a".
TEST(Hvtrace, TraitefntexRewritesCallDescriptions) {
  struct cas {
    const char *text;
    const char *out;
    bool ok;
  } table[] = {
      {"FNTEX(\"a\",xvg,\"b\")", "a,b", true},
      {"FNTEX(\"a\",vi(n),\"b\")", "ab", true},
      {"FNTEX(\"a\"?", "a", false},
      {"  fntex(\"x\")", "x", true},
      {"FNTEX()", "", true},
      {"FNTEX(\"a\"", "a", false},
      {"FNTEX(\"open", "", false},
      {"FNTEX(vi(n", "", false},
      {"FNTEX( \"a\")", "", false},
      {"FNTEX(\"\xE9t\xE9\",)", "\xE9t\xE9", true},
      {"printf(\"a\")", "printf(\"a\")", true},
      {"", "", true},
  };
  for (const cas &c : table) {
    gstring out;
    // The old content shows that the output is replaced even when the result is empty.
    out.set("old");
    EXPECT_EQ(traitefntex(&out, c.text), c.ok) << c.text;
    EXPECT_STREQ(out.adr(), c.out) << c.text;
  }
}

TEST(Hvtrace, SilentHooksReturnTheirTexts) {
  const char *t = "x";
  // With plain char pointers EXPECT_EQ compares addresses: the hook must return the same pointer,
  // not an equal text.
  EXPECT_EQ(diredate(t, 2021, 11, 17), t);
  EXPECT_EQ(dirint(t, 5, "y"), t);
  dhiresetmarge(4);
  // The margin just set is ignored and reads back as 0.
  EXPECT_EQ(dhiregetmarge(), 0);
  dhire(1, "a");
  dhire("a", "b");
  bloquedire("pause");
  laissedire();

  traclasse aiguillage(100, 1);
  aiguillage.tradhire("ligne");
  aiguillage.direlicha("titre", &aiguillage.lignes);
  aiguillage.ecrilithrace();
  // None of the calls above may have stored a line in the object.
  EXPECT_TRUE(aiguillage.lignes.isempty());
}

TEST(Hvtrace, DirecranWritesALine) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(direcran(42, "bonjour"), 42);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "bonjour\n");
}
