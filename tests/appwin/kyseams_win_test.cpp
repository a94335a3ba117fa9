// The real window's keyboard as the game polls it.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "kyfenetre_win32.h"
#include "kyseams.h"
#include "wintest.h"

namespace {

void touche(BYTE vk, bool bas) {
  keybd_event(vk, 0, bas ? 0 : KEYEVENTF_KEYUP, 0);
  Sleep(100);
}

// A window of another thread, as another program's, with its own message
// loop: the keys typed while it is in front are its own.
struct autrefenetre {
  std::atomic<HWND> w{nullptr};
  std::atomic<bool> fin{false};
  std::thread t;
  autrefenetre()
      : t([this] {
          HWND h =
              CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 200, 0, 100, 100, 0, 0, 0, 0);
          w = h;
          MSG m;
          while (!fin) {
            while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
            Sleep(5);
          }
          DestroyWindow(h);
        }) {
    while (!w) Sleep(5);
  }
  ~autrefenetre() {
    fin = true;
    t.join();
  }
};

// Keys typed into another program count for nothing, whether the game reads
// the keyboard as a whole or its own key state (which follows the keyboard
// while the game reads no key message): the game's timer polls the keys
// while another program is in front too, and digits typed there chose the
// game's digit. In front, a held key counts before its message is read.
TEST(ClavierJeu, KeysCountOnlyWhileTheGameIsInFront) {
  if (!wintest::hasdisplay()) GTEST_SKIP() << "no display";
  branchefenetre();
  HWND jeu = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, 0, 0, 0, 0);
  ASSERT_TRUE(jeu);
  HWND avant = hwndmainwin;
  hwndmainwin = jeu;
  {
    autrefenetre autre;
    SetForegroundWindow(autre.w);
    ASSERT_EQ(GetForegroundWindow(), autre.w);
    touche('3', true);
    EXPECT_FALSE(kytouchebas('3'));
    touche('3', false);
  }
  SetForegroundWindow(jeu);
  ASSERT_EQ(GetForegroundWindow(), jeu);
  touche('3', true);
  EXPECT_TRUE(kytouchebas('3'));
  EXPECT_FALSE(kytouchebas('4'));
  touche('3', false);
  EXPECT_FALSE(kytouchebas('3'));
  wintest::pump(50);
  hwndmainwin = avant;
  DestroyWindow(jeu);
}

}  // namespace
