// The chronometer under the game's questions, as the game runs them: the
// commands of the column, the closing question and the announcement of a
// solved grid, through the game's own handlers and paint. The boxes have no
// owner window, so the player can go on playing behind an open one, and a
// second question can open and end inside the first.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../app/jeutest.h"
#include "grillepresque.h"
#include "kyboutons.h"
#include "kydessin.h"
#include "kydevices.h"
#include "kyfenetre.h"
#include "kyfenetre_win32.h"
#include "kyforme.h"
#include "kypeinture.h"
#include "wintest.h"

namespace {

uint32_t tickfaux = 0;
uint32_t lirefaux() { return tickfaux; }

// What the next box does while it is open, and its answer.
struct boite {
  bool reponse;
  std::function<void()> pendant;
};
std::vector<boite> script;
std::vector<std::string> vues;

bool repond(short, const char *text, int32_t) {
  vues.push_back(text);
  if (script.empty()) {
    ADD_FAILURE() << "a box nobody expected: " << text;
    return false;
  }
  boite b = script.front();
  script.erase(script.begin());
  if (b.pendant) b.pendant();
  return b.reponse;
}

// Grid 1 in play, filled but for one cell, its clock running, in a window
// the game has painted once.
class ChronoBoites : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!wintest::hasdisplay()) GTEST_SKIP() << "no display";
    remetjeu();
    gstring nom;
    ASSERT_TRUE(chargejouable(1, 40, nom));
    vide = remplisaufune(grilleram[0], chiffre);
    ASSERT_GT(vide, 0);
    setmode(4);
    grinombre = 5;
    grillenjeu = 1;
    messaboucle = 1;
    taillechoisie = 40;
    settailleprin(40);
    largeurfenetre = 700;
    hauteurfenetre = 600;
    devoutok = false;
    posiregok = false;
    tickfaux = 5000;
    setsourcetick(lirefaux);
    kyfen.boite = repond;
    script.clear();
    vues.clear();
    w = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 700, 600, 0, 0, 0, 0);
    ASSERT_TRUE(w);
    ShowWindow(w, SW_SHOWNOACTIVATE);
    surpeinture(w);
    chronomactiver(1);
    ASSERT_TRUE(resolutime[1].enmarche());
  }
  void TearDown() override {
    EXPECT_TRUE(script.empty()) << script.size() << " boxes never came";
    if (w) DestroyWindow(w);
    killfenetrefond();
    remetjeu();
  }

  static void attend(uint32_t secondes) { tickfaux += secondes * 1000; }
  static int32_t sec(short n = 1) { return resolutime[n].getsec(); }
  static bool enmarche(short n = 1) { return resolutime[n].enmarche(); }
  // A left click on the empty cell with its digit chosen: the grid is
  // solved; a second click erases the digit again.
  void clicvide() {
    cliquechiffre(sourcetriangle, chiffre);
    short x = grilleram[0].getcacentrix(vide), y = grilleram[0].getcacentry(vide);
    LPARAM ou = MAKELPARAM(fenecrout.origloca.x + x, fenecrout.origloca.y - y);
    surpression(w, ou);
    surrelache(w, ou);
  }
  // The paint the game asks for, which announces a solved grid.
  void repeint() {
    lancerunpaint(w);
    surpeinture(w);
  }
  void bouton(short id) { surcommande(w, static_cast<WPARAM>(id)); }

  HWND w = nullptr;
  short vide = 0, chiffre = 0;
};

// The Save question open; behind it the grid is solved, its announcement
// answered, and the last digit erased: the clock stays stopped until the
// Save question is answered.
TEST_F(ChronoBoites, TheAnnouncementInsideAQuestion) {
  attend(5);
  const int32_t avant = sec();
  script = {{false,
             [&] {
               attend(10);
               EXPECT_EQ(sec(), avant) << "while the Save question is open";
               clicvide();
               ASSERT_TRUE(grilleram[0].cestfini());
               repeint();  // the announcement's two boxes, below
               clicvide();
               ASSERT_TRUE(grilleram[0].casestvide(vide));
               EXPECT_FALSE(enmarche()) << "erased behind the Save question";
               attend(20);
             }},
            {true, {}},
            {false, {}}};
  bouton(idsave);
  ASSERT_EQ(vues.size(), 3u);
  EXPECT_EQ(sec(), avant) << "the time of the Save question and what was done behind it";
  EXPECT_TRUE(enmarche()) << "after the Save question";
  attend(3);
  EXPECT_EQ(sec(), avant + 3);
}

// A question of the column opened behind the announcement, and a grid
// loaded from behind the closing question: each leaves the clock stopped
// while the outer box is open.
TEST_F(ChronoBoites, AQuestionInsideAQuestion) {
  script = {{true,
             [&] {
               bouton(idlangue);  // its box, next
               clicvide();        // erased behind the announcement
               EXPECT_FALSE(enmarche()) << "after FR/EN behind the announcement";
               attend(10);
             }},
            {true, {}},
            {false, {}}};
  attend(2);
  clicvide();
  repeint();
  ASSERT_EQ(vues.size(), 3u);
  EXPECT_EQ(sec(), 2);
  EXPECT_TRUE(enmarche()) << "after the announcement, the cell empty";

  script = {{false,
             [&] {
               bouton(idgri2);  // the load question, next
               ASSERT_EQ(grillenjeu, 2);
               EXPECT_FALSE(enmarche(2)) << "grid 2 loaded behind the closing question";
               attend(10);
             }},
            {true, {}}};
  quellefen = 2;
  surfermeture(w);
  EXPECT_EQ(sec(2), 0);
  EXPECT_TRUE(enmarche(2)) << "after the closing question answered No";
  EXPECT_FALSE(enmarche(1));
}

// The plain cases: each framed command and the closing question answered
// No or Cancel stop the clock while open and let it run again after.
TEST_F(ChronoBoites, EachQuestionAloneStopsTheClockWhileOpen) {
  const struct {
    const char *nom;
    short id;  // 0: the closing question
  } cas[] = {{"save", idsave},        {"back to the givens", idrefixe}, {"pause", idpause},
             {"information", idinfo}, {"language", idlangue},           {"close", 0}};
  for (const auto &c : cas) {
    const int32_t avant = sec();
    script = {{false, [] { attend(30); }}};
    if (c.id) {
      bouton(c.id);
    } else {
      quellefen = 2;
      surfermeture(w);
    }
    EXPECT_EQ(sec(), avant) << c.nom;
    EXPECT_TRUE(enmarche()) << c.nom;
    attend(1);
    EXPECT_EQ(sec(), avant + 1) << c.nom;
  }
  globish = 0;
}

}  // namespace
