// The temporary-text pool: producers, marks and cuts.
#include "hvpooltexte.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(PoolTextes, MarksCutThePoolBack) {
  wiraz();
  // Emptying a pool that is already empty must do nothing.
  wiraz();
  EXPECT_TRUE(lichawi.isempty());
  wi(5);
  wizo("a", "b");
  // The mark records the two texts present so far. wireset cuts back to that count and uses the
  // mark up, which is why a later wireset finds none.
  wimemo();
  wi(6);
  wizo("c", "d", "e");
  EXPECT_EQ(lichawi.effectif(), 4);
  wireset();
  ASSERT_EQ(lichawi.effectif(), 2);
  // Index 1 is the newest text, so the older "5" comes second.
  EXPECT_STREQ(lichawi.adr(1), "ab");
  EXPECT_STREQ(lichawi.adr(2), "5");
  // A negative count is treated as zero and empties the pool.
  wirest(-3);
  EXPECT_TRUE(lichawi.isempty());
  wi(1);
  wireset();  // no mark left: the pool is emptied
  EXPECT_TRUE(lichawi.isempty());
}

TEST(PoolTextes, Producers) {
  wiraz();
  struct cas {
    const char *obtenu, *attendu;
  } table[] = {
      {wi(-42), "-42"},
      {wivg(7), "7,"},
      {wicara('A'), "A"},
      {fnc2(7), "07"},
      {fnc2(123), "23"},
      {fnc4(12345), "2345"},
      {fnc4(-5), "-005"},
      {wigauche(4, "ab"), "ab  "},
      {wigauche(1, "ab"), "ab"},
      {widroite(4, "ab"), "  ab"},
      {widroite(1, "ab"), "ab"},
      {widroite(-1, "ab"), "ab"},
      {wizo("x"), "x"},
      {wiselon(1, "y", "n"), "y"},
      {wiselon(0, "y", "n"), "n"},
      {wizotemp(3), ""},
  };
  // The comparisons run after all sixteen calls, so each returned pointer must stay valid while
  // later texts are pushed.
  for (const cas &c : table) EXPECT_STREQ(c.obtenu, c.attendu);
  EXPECT_EQ(lichawi.effectif(), 16);
  // wizotemp reserves room that the caller fills afterwards, and the text is then visible through
  // the list.
  char *zone = wizotemp(5);
  std::strcpy(zone, "12345");
  EXPECT_STREQ(lichawi.adr(1), "12345");
  wiraz();
}

TEST(PoolTextes, PartialConcatenationsArePushed) {
  wiraz();
  EXPECT_STREQ(wizobis(3, "a", "b", "c"), "abc");
  ASSERT_EQ(lichawi.effectif(), 3);
  EXPECT_STREQ(lichawi.adr(1), "abc");
  EXPECT_STREQ(lichawi.adr(2), "ab");
  EXPECT_STREQ(lichawi.adr(3), "a");
  EXPECT_STREQ(wizobis(9, "p", "q"), "pq");  // never more texts than given
  EXPECT_STREQ(wizobis(1, "p", "q"), "p");
  EXPECT_STREQ(wizobis(0, "p"), "");
  // Three texts from the first call, then "p" and "pq", then "p", then an empty text: 3 + 2 + 1 +
  // 1 = 7.
  EXPECT_EQ(lichawi.effectif(), 7);
  wiraz();
}
