// The chronometer on a tick the test moves by hand: which clock runs under
// which conditions, and the label text with its padding.
#include "kychrono.h"

#include "kyetat.h"
#include "pagefausse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Milliseconds. The clocks see time pass only when a test changes this value.
uint32_t tickfaux = 0;
uint32_t lirefaux() { return tickfaux; }

std::string etiquettes;  // every text written into the label, "|"-separated
void ecritetiquette(const char *t) { etiquettes += std::string(t) + "|"; }

class Chrono : public ::testing::Test {
 protected:
  void SetUp() override {
    tickfaux = 5000;
    setsourcetick(lirefaux);
    for (durelapsed &c : resolutime) c.clear();
    avechrono = 1;
    chronodemande = 0;
    chronoquestions = 0;
    fenetreduite = 0;
    grinombre = 5;
    grillenjeu = 1;
    messaboucle = 1;
    grup.clear();
    etiquettes.clear();
    kyfen.etiquette = ecritetiquette;
    page.installe();  // an empty grid: unsolved
  }
  void TearDown() override {
    setsourcetick(nullptr);
    kyfen = kyfenetre{};
    pagefausse::retire();
    grinombre = 0;
    grillenjeu = 0;
    messaboucle = 0;
    chronodemande = 0;
    chronoquestions = 0;
  }
  static void attend(uint32_t secondes) { tickfaux += secondes * 1000; }
  static int32_t sec(short n) { return resolutime[n].getsec(); }

  pagefausse page;
};

TEST_F(Chrono, OnlyTheGridInPlayRuns) {
  chronomactiver(1);
  attend(10);
  EXPECT_EQ(sec(1), 10);
  // Changing the number alone moves no clock; chronomevaluer stops the old one and starts the new
  // one. Grid 1 keeps its 10 seconds and resumes to 12.
  grillenjeu = 3;
  chronomevaluer();
  attend(4);
  EXPECT_EQ(sec(1), 10);
  EXPECT_EQ(sec(3), 4);
  grillenjeu = 1;
  chronomevaluer();
  attend(2);
  EXPECT_EQ(sec(1), 12);
  EXPECT_EQ(sec(3), 4);
  for (short n : {0, 2, 4, 5}) EXPECT_EQ(sec(n), 0) << n;
}

TEST_F(Chrono, QuestionsAndMinimisingStopTheClock) {
  chronomactiver(1);
  attend(3);
  chronoquestion(1);  // a question opens
  attend(100);
  chronoquestion(0);  // answered
  attend(2);
  EXPECT_EQ(sec(1), 5);
  // A question inside a question, and a grid load ending (the wish turned
  // on) while one is open: stopped until the outer one ends.
  chronoquestion(1);
  chronoquestion(1);
  attend(10);
  chronoquestion(0);
  chronomactiver(1);
  attend(10);
  EXPECT_EQ(sec(1), 5);
  EXPECT_FALSE(chronobon);
  chronoquestion(0);
  attend(1);
  EXPECT_EQ(sec(1), 6);
  // An end without an opening changes nothing.
  chronoquestion(0);
  EXPECT_EQ(chronoquestions, 0);
  attend(1);
  EXPECT_EQ(sec(1), 7);
  fenetreduction(1);
  attend(50);
  fenetreduction(0);
  attend(1);
  EXPECT_EQ(sec(1), 8);
  EXPECT_TRUE(chronobon);
}

TEST_F(Chrono, WithoutTheOptionNothingRunsOrShows) {
  avechrono = 0;
  // Time already on the clock is kept, although it neither grows nor is shown.
  resolutime[1].ajoutsec(42);
  chronomactiver(1);
  attend(30);
  EXPECT_FALSE(chronobon);
  EXPECT_EQ(sec(1), 42);
  affichronocourt();
  EXPECT_EQ(etiquettes, "");
}

TEST_F(Chrono, SolvedGridStaysSuspended) {
  chronomactiver(1);
  attend(7);
  page.remplit(2);    // the last cell is filled
  chronoquestion(1);  // the announcement
  attend(20);
  chronoquestion(0);
  chronoquestion(1);  // a later question
  chronoquestion(0);
  fenetreduction(1);
  fenetreduction(0);
  attend(20);
  EXPECT_EQ(sec(1), 7);
  EXPECT_FALSE(resolutime[1].enmarche());
}

// As the command runs it: the question has turned the wish back on before
// the clock is set to 0.
TEST_F(Chrono, BackToGivensRestartsFromZero) {
  chronomactiver(1);
  attend(9);
  chronoazero();
  EXPECT_TRUE(resolutime[1].enmarche());
  attend(2);
  EXPECT_EQ(sec(1), 2);
  // Setting to 0 keeps the running state: a running clock counts on from 0, a suspended one stays
  // at 0.
  chronomactiver(0);
  chronoazero();
  EXPECT_FALSE(resolutime[1].enmarche());
  EXPECT_EQ(sec(1), 0);
}

TEST_F(Chrono, LabelIsPaddedToItsWidth) {
  // From one hour on the seconds are dropped: 3725 is 1 h 2 min 5 s and gives " 1h 02mn". The
  // leading number is padded to two places, or to four below one minute, and 100 hours simply
  // widens the text.
  const struct {
    int32_t secondes;
    const char *texte;
  } cas[] = {{0, "   0s"},       {9, "   9s"},       {65, " 1mn 05s"},    {725, "12mn 05s"},
             {3600, " 1h 00mn"}, {3725, " 1h 02mn"}, {36000, "10h 00mn"}, {360000, "100h 00mn"}};
  for (const auto &c : cas) {
    durelapsed clock;
    clock.ajoutsec(c.secondes);
    gstring out;
    textechrono(out, clock);
    EXPECT_STREQ(out.adr(), c.texte) << c.secondes;
  }
}

TEST_F(Chrono, LabelIsWrittenOnlyWhenItChanges) {
  messaboucle = 0;
  // Outside the message loop the remembered text is emptied and nothing is written.
  grup.set("old");
  affichronocourt();
  EXPECT_STREQ(grup.adr(), "");
  EXPECT_EQ(etiquettes, "");

  messaboucle = 1;
  chronomactiver(1);
  affichronocourt();
  tickfaux += 200;
  affichronocourt();
  attend(9);
  affichronocourt();
  // Three calls but two writes: after 200 ms the text is still "   0s", so the label is left
  // alone.
  EXPECT_EQ(etiquettes, "   0s|   9s|");
  EXPECT_STREQ(grup.adr(), "   9s");
}

TEST_F(Chrono, GridNumbersOutsideTheClocksAreHarmless) {
  // Grid 12 is valid among 30 but has no clock, so the label shows zero; -1 is no grid at all. No
  // other clock may pick up the five seconds.
  grinombre = 30;
  grillenjeu = 12;
  chronomactiver(1);
  attend(5);
  affichronocourt();
  EXPECT_EQ(etiquettes, "   0s|");
  grillenjeu = -1;
  chronomevaluer();
  for (const durelapsed &c : resolutime) EXPECT_EQ(c.getsec(), 0);
}

}  // namespace
