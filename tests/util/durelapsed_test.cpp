// The elapsed-time clock on a tick source the test moves by hand.
#include "durelapsed.h"

#include "gstring.h"
#include "hvos.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Milliseconds; time stands still unless a test changes this, so the expected durations are exact.
uint32_t tickfaux = 0;
uint32_t lirefaux() { return tickfaux; }

class Durelapsed : public ::testing::Test {
 protected:
  void SetUp() override {
    tickfaux = 1000;
    setsourcetick(lirefaux);
    horloge.clear();
  }
  // Takes lirefaux out again, so that a later test in the same process, such as DurelapsedSystem,
  // does not read a frozen tick.
  void TearDown() override { setsourcetick(nullptr); }

  std::string texte() {
    gstring out;
    horloge.affiduresec(out);
    return out.adr();
  }
  std::string texte(int32_t secondes) {
    // Clearing first makes each duration count from zero; the clock is never started here, so the
    // tick plays no part.
    horloge.clear();
    horloge.ajoutsec(secondes);
    return texte();
  }

  durelapsed horloge;
};

}  // namespace

TEST_F(Durelapsed, ClearedClockIsZero) {
  EXPECT_EQ(horloge.getsec(), 0);
  EXPECT_EQ(horloge.getdix(), 0);
  EXPECT_FALSE(horloge.enmarche());
  EXPECT_EQ(texte(), "0s");
}

TEST_F(Durelapsed, HoursModeTexts) {
  // Seconds disappear from one hour up: 3725 s is 1 h 2 mn 5 s and shows as "1h 02mn". Hours are
  // not carried into days, hence "960h 00mn".
  const struct {
    int32_t secondes;
    const char *attendu;
  } cas[] = {{9, "9s"},         {10, "10s"},         {59, "59s"},
             {65, "1mn 05s"},   {600, "10mn 00s"},   {3599, "59mn 59s"},
             {3600, "1h 00mn"}, {3725, "1h 02mn"},   {27 * 3600, "27h 00mn"},
             {120, "2mn 00s"},  {36000, "10h 00mn"}, {40 * 24 * 3600, "960h 00mn"}};
  for (const auto &c : cas) EXPECT_EQ(texte(c.secondes), c.attendu) << c.secondes;
}

TEST_F(Durelapsed, DaysModeTexts) {
  // Past a day, seconds are dropped only when the hours are not zero: 86400 + 65 keeps its "05s".
  // Zero minutes are left out when seconds are shown, as in "1j 0h 05s".
  const struct {
    int32_t secondes;
    const char *attendu;
  } cas[] = {{27 * 3600, "1j 3h 00mn"},
             {86400 + 65, "1j 0h 01mn 05s"},
             {86400 + 5, "1j 0h 05s"},
             {3725, "1h 02mn"},
             {65, "1mn 05s"}};
  for (const auto &c : cas) {
    horloge.clear();
    // The mode is set between clear and ajoutsec, so texte(secondes), which clears the clock
    // itself, is not used here.
    horloge.enjours();
    horloge.ajoutsec(c.secondes);
    EXPECT_EQ(texte(), c.attendu) << c.secondes;
  }
  horloge.clear();
  horloge.endixiemes();
  horloge.ajoutsec(27 * 3600);
  // Splits the total into the fields the getters below read: 97200 s is 86400 + 10800, so 1 day
  // and 3 hours.
  horloge.durecoulesec();
  EXPECT_EQ(horloge.getjours(), 1);
  EXPECT_EQ(horloge.getheures(), 3);
}

TEST_F(Durelapsed, NoSecondsLeavesThemOut) {
  horloge.sansec();
  horloge.ajoutsec(30);
  EXPECT_EQ(texte(), "");
  // 30 + 35 makes 65 s, shown as "1mn" with the 5 s left out; below a minute the text is empty.
  horloge.ajoutsec(35);
  EXPECT_EQ(texte(), "1mn");
}

TEST_F(Durelapsed, EachIntervalIsTruncatedWhenFoldedIn) {
  horloge.demarrer();
  // Each 2500 ms run gives 2 whole seconds and loses its half, so two runs make 4 s, not 5. Tenths
  // lose nothing here: 25 + 25 is 50.
  tickfaux += 2500;
  horloge.suspendre();
  horloge.demarrer();
  tickfaux += 2500;
  EXPECT_EQ(horloge.getsec(), 4);  // 2 folded + 2 running
  horloge.suspendre();
  EXPECT_EQ(horloge.getsec(), 4);
  EXPECT_EQ(horloge.getdix(), 50);
}

TEST_F(Durelapsed, RepeatedStartAndStopLoseNoFoldedTime) {
  horloge.demarrer();
  tickfaux += 3000;
  horloge.demarrer();  // folds 3 s in, starts again
  tickfaux += 1000;
  EXPECT_TRUE(horloge.enmarche());
  EXPECT_EQ(horloge.getsec(), 4);
  horloge.suspendre();
  // The clock is stopped, so these 5 s must not be counted by the second suspendre.
  tickfaux += 5000;
  horloge.suspendre();
  EXPECT_EQ(horloge.getsec(), 4);
  EXPECT_FALSE(horloge.enmarche());
}

TEST_F(Durelapsed, TickWrapDoesNoHarm) {
  tickfaux = 0xFFFFFC18u;  // 1000 ms before the wrap
  horloge.demarrer();
  // The tick goes from 2^32 - 1000 to 2500; the unsigned difference is still 3500 ms.
  tickfaux += 3500;  // wraps
  EXPECT_EQ(horloge.getsec(), 3);
  EXPECT_EQ(horloge.getdix(), 35);
  horloge.suspendre();
  EXPECT_EQ(horloge.getsec(), 3);
}

TEST_F(Durelapsed, QueriesDoNotChangeARunningClock) {
  horloge.ajoutsec(10);
  horloge.demarrer();
  tickfaux += 1999;
  EXPECT_EQ(horloge.getsec(), 11);
  EXPECT_EQ(horloge.getsec(), 11);
  horloge.ajoutsec(5);  // while running
  // The run reaches 2000 ms, so 10 + 5 + 2 is 17. Had a query or ajoutsec folded the run in at
  // 1999 ms, the 999 ms would be lost and the result would be 16.
  tickfaux += 1;
  EXPECT_EQ(horloge.getsec(), 17);
}

TEST_F(Durelapsed, TenthsThresholdRestartsOnlyTheTenths) {
  horloge.demarrer();
  // 1200 ms is 12 tenths: below 13, but enough for 12 since the threshold is inclusive. Reaching
  // it restarts the tenths at 0.
  tickfaux += 1200;
  EXPECT_FALSE(horloge.yatildixsup(13));
  EXPECT_TRUE(horloge.yatildixsup(12));
  EXPECT_EQ(horloge.getdix(), 0);
  tickfaux += 500;
  EXPECT_EQ(horloge.getdix(), 5);
  horloge.suspendre();
  horloge.retiredix(2);
  EXPECT_EQ(horloge.getdix(), 3);
  // Stopped: the threshold leaves the clock as it is.
  EXPECT_TRUE(horloge.yatildixsup(3));
  EXPECT_EQ(horloge.getdix(), 3);
}

TEST_F(Durelapsed, HugeSecondsSaturate) {
  horloge.ajoutsec(INT32_MAX);
  horloge.demarrer();
  // Five more seconds would overflow the 32-bit total, so it stays at its maximum, both running
  // and folded in.
  tickfaux += 5000;
  EXPECT_EQ(horloge.getsec(), INT32_MAX);
  horloge.suspendre();
  EXPECT_EQ(horloge.getsec(), INT32_MAX);
  horloge.durecoulesec();
  // The total is 596523 hours, beyond 16 bits, so the hours are capped while the seconds keep
  // their true remainder, 7.
  EXPECT_EQ(horloge.getheures(), INT16_MAX);
  EXPECT_EQ(horloge.getsecs(), INT32_MAX % 60);
}

// On the real tick: nothing counted at the start, a whole second after a
// little more than one.
TEST(DurelapsedSystem, RunsOnTheSystemTick) {
  durelapsed horloge;
  horloge.demarrer();
  EXPECT_TRUE(horloge.enmarche());
  EXPECT_EQ(horloge.getsec(), 0);
  hvossleep(1100);
  EXPECT_GE(horloge.getsec(), 1);
  // The upper bound leaves room for a sleep that lasts longer than asked.
  EXPECT_LE(horloge.getsec(), 2);
  horloge.suspendre();
  int32_t arrete = horloge.getsec();
  hvossleep(1100);
  EXPECT_EQ(horloge.getsec(), arrete);
}
