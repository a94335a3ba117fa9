// The keys that choose a digit as the real game gets them: key messages of
// the keyboard, through the game's own step of its message loop and its
// window procedure.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "kyetat.h"
#include "kyfenetre_win32.h"
#include "kyjeu.h"
#include "wintest.h"

namespace {

void touche(BYTE vk, bool bas) {
  keybd_event(vk, 0, bas ? 0 : KEYEVENTF_KEYUP, 0);
  Sleep(100);
}

// The messages of this thread for about ms milliseconds, each one handed
// to the game's step of its loop before it is dispatched.
void boucle(int ms) {
  DWORD fin = GetTickCount() + static_cast<DWORD>(ms);
  do {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      versjeu(msg);
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    Sleep(10);
  } while (static_cast<int>(fin - GetTickCount()) > 0);
}

int commandes = 0;

// The game window: the game's procedure for its key messages and for a
// message that does nothing but end (WM_ERASEBKGND); no paint (there is no
// grid), and the commands of its button are counted.
LRESULT CALLBACK procjeu(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  switch (m) {
    case WM_KEYDOWN:
    case WM_ERASEBKGND:
      return WindProc(w, m, wp, lp);
    case WM_COMMAND:
      commandes++;
      return 0;
    default:
      return DefWindowProcA(w, m, wp, lp);
  }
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

// Keys typed into another program count for nothing. In front, one press
// steps one digit however many messages the game handles while the key is
// held: read from the state of the keyboard at the end of every message, a
// TAB held for 120 ms stepped once per message (the step's paint being one
// more). With the focus on a button of the game window, the digit keys still
// reach the game, and the button keeps its own keys (space clicks it).
TEST(ClavierJeu, OnePressOneStepOnlyInTheGame) {
  if (!wintest::hasdisplay()) GTEST_SKIP() << "no display";
  branchefenetre();
  WNDCLASSA wc = {};
  wc.lpfnWndProc = procjeu;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "ClavierJeu";
  ASSERT_TRUE(RegisterClassA(&wc));
  HWND jeu = CreateWindowExA(0, "ClavierJeu", "", WS_POPUP | WS_VISIBLE, 0, 0, 150, 100, 0, 0,
                             wc.hInstance, 0);
  ASSERT_TRUE(jeu);
  HWND bouton = CreateWindowExA(0, "BUTTON", "0", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10,
                                40, 20, jeu, reinterpret_cast<HMENU>(13), wc.hInstance, 0);
  ASSERT_TRUE(bouton);
  HWND avant = hwndmainwin;
  hwndmainwin = jeu;
  nombractu = 1;
  {
    autrefenetre autre;
    SetForegroundWindow(autre.w);
    ASSERT_EQ(GetForegroundWindow(), autre.w);
    touche('3', true);
    boucle(50);
    touche('3', false);
    boucle(50);
    EXPECT_EQ(nombractu, 1) << "a key typed into another program";
  }
  SetForegroundWindow(jeu);
  SetFocus(jeu);
  ASSERT_EQ(GetForegroundWindow(), jeu);
  touche(VK_TAB, true);
  for (int k = 0; k < 20; k++) {
    SendMessageA(jeu, WM_ERASEBKGND, 0, 0);
    boucle(10);
  }
  touche(VK_TAB, false);
  boucle(50);
  EXPECT_EQ(nombractu, 2) << "one TAB press held across twenty messages";
  SetFocus(bouton);
  ASSERT_EQ(GetFocus(), bouton);
  touche('5', true);
  boucle(50);
  touche('5', false);
  boucle(50);
  EXPECT_EQ(nombractu, 5) << "key 5 with the focus on a button";
  touche(VK_SPACE, true);
  boucle(50);
  touche(VK_SPACE, false);
  boucle(50);
  EXPECT_EQ(commandes, 1) << "space on the focused button";
  EXPECT_EQ(nombractu, 5);
  hwndmainwin = avant;
  nombractu = 1;
  DestroyWindow(jeu);
  UnregisterClassA("ClavierJeu", wc.hInstance);
}

}  // namespace
