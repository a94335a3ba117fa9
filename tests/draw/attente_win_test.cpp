/*
 * Checks that the wait cursor gives way to the saved one, and that two cursouriset calls need two
 * cursourifin calls.
 */
#include "attente.h"

#include <gtest/gtest.h>

TEST(Attente, WaitCursorAndNesting) {
  HCURSOR arrow = LoadCursorA(0, IDC_ARROW), wait = LoadCursorA(0, IDC_WAIT);
  SetCursor(arrow);
  cursouriwait();
  EXPECT_EQ(GetCursor(), wait);
  EXPECT_EQ(cursourisave, arrow);
  cursourirest();
  EXPECT_EQ(GetCursor(), arrow);

  cursouriwait();
  cursouriset(0);
  cursouriset(0);
  cursourifin();
  EXPECT_EQ(GetCursor(), wait);  // one change still in progress
  cursourifin();
  EXPECT_EQ(GetCursor(), arrow);
  // Set by hand so that an unwanted restore to the arrow would show.
  SetCursor(wait);
  cursourifin();  // at 0: nothing happens
  EXPECT_EQ(cursouriforme, 0);
  EXPECT_EQ(GetCursor(), wait);
  SetCursor(arrow);
}
