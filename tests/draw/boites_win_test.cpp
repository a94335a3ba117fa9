#include <gtest/gtest.h>

#include <cstring>

#include "hvdebut.h"
#include "messages.h"
#include "wintest.h"

// Shows a box from this thread while another answers it; returns what the
// answerer saw, and the box's result in r.
template <typename F>
static wintest::boxseen montre(const char *caption, int button, F box, int &r) {
  wintest::boxanswerer a(caption, button);
  r = box();
  return a.result();
}

TEST(Boites, EachStyleOpensWithItsCaptionAndIsAnswered) {
  if (!wintest::hasdisplay()) GTEST_SKIP() << "no display";
  wintest::watchdog dog(90, "Boites");
  strcpy(ceprog, "KYBE-test-boites");
  winboxident.clear();
  const char *cap = "KYBE-test-boites";
  int r = 0;

  // A notice: exclamation, OK only; the caption is taken from the display name.
  wintest::boxseen s = montre(
      cap, IDOK, [] { return winvalider("Notice 1"); }, r);
  ASSERT_TRUE(s.found);
  EXPECT_EQ(r, IDOK);
  EXPECT_EQ(s.text, "Notice 1");
  EXPECT_TRUE(s.topmost);
  EXPECT_TRUE(s.buttons[IDOK]);
  EXPECT_FALSE(s.buttons[IDCANCEL]);
  EXPECT_STREQ(winboxident.adr(), cap);

  // The caption is taken once: a later display name does not reach it.
  strcpy(ceprog, "autre nom");
  s = montre(
      cap, IDOK, [] { return winboxerreur("Erreur"); }, r);
  EXPECT_TRUE(s.found);
  EXPECT_EQ(r, IDOK);

  // Yes/No with the exclamation icon and No as the default button.
  s = montre(
      cap, IDNO, [] { return int(winboxouinon("Question", 0x130)); }, r);
  ASSERT_TRUE(s.found);
  EXPECT_EQ(r, 0);
  EXPECT_TRUE(s.buttons[IDYES]);
  EXPECT_TRUE(s.buttons[IDNO]);
  EXPECT_FALSE(s.buttons[IDOK]);
  EXPECT_EQ(s.defid, IDNO);
  s = montre(
      cap, IDYES, [] { return int(winboxouinon("Question")); }, r);
  EXPECT_TRUE(s.found);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(s.defid, IDYES);

  // OK/Cancel.
  s = montre(
      cap, IDCANCEL, [] { return int(winboxokcancel("Confirmer ?")); }, r);
  ASSERT_TRUE(s.found);
  EXPECT_EQ(r, 0);
  EXPECT_TRUE(s.buttons[IDOK]);
  EXPECT_TRUE(s.buttons[IDCANCEL]);
  s = montre(
      cap, IDOK, [] { return int(winboxokcancel("Confirmer ?", MB_ICONINFORMATION)); }, r);
  EXPECT_TRUE(s.found);
  EXPECT_EQ(r, 1);
  strcpy(ceprog, "");
}
