// A helper of the end-to-end test, run under the same Wine server as the
// game: it answers the game's message boxes and reads the state of its
// controls, so that the test never relies on keys or on window titles.
//   kyboite reponse ID   waits for a message box, prints its text, presses ID
//   kyboite aucune       exit code 0 when no message box is open
//   kyboite actif ID     prints 1 when the control ID is enabled, else 0
//   kyboite visible ID   prints 1 when the control ID is visible, else 0
//   kyboite client       prints the screen position and size of the client area
//   kyboite demarrage    exit code 0 when the start-up window is hidden
//   kyboite processus N  exit code 0 when a process of file name N runs
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

HWND jeu() { return FindWindowA("DemoKYBE", nullptr); }

HWND boite(int secondes) {
  for (int k = 0; k < secondes * 20; k++) {
    HWND b = FindWindowA("#32770", nullptr);
    if (b && IsWindowVisible(b)) return b;
    Sleep(50);
  }
  return nullptr;
}

int reponse(int id) {
  HWND b = boite(15);
  if (!b) {
    std::printf("no box\n");
    return 1;
  }
  char texte[2048] = "";
  GetDlgItemTextA(b, 0xFFFF, texte, sizeof texte);
  std::printf("%s\n", texte);
  std::fflush(stdout);
  PostMessageA(b, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
  for (int k = 0; k < 100 && IsWindow(b); k++) Sleep(50);
  return IsWindow(b) ? 2 : 0;
}

int controle(int id, bool visible) {
  HWND w = jeu();
  HWND c = w ? GetDlgItem(w, id) : nullptr;
  if (!c) {
    std::printf("none\n");
    return 1;
  }
  std::printf("%d\n", visible ? (IsWindowVisible(c) ? 1 : 0) : (IsWindowEnabled(c) ? 1 : 0));
  return 0;
}

int client() {
  HWND w = jeu();
  if (!w) return 1;
  POINT p = {0, 0};
  ClientToScreen(w, &p);
  RECT r;
  GetClientRect(w, &r);
  std::printf("%ld %ld %ld %ld\n", p.x, p.y, r.right, r.bottom);
  return 0;
}

int processus(const char *nom) {
  HANDLE s = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (s == INVALID_HANDLE_VALUE) return 2;
  PROCESSENTRY32 p = {};
  p.dwSize = sizeof p;
  bool trouve = false;
  for (BOOL ok = Process32First(s, &p); ok && !trouve; ok = Process32Next(s, &p))
    trouve = lstrcmpiA(p.szExeFile, nom) == 0;
  CloseHandle(s);
  return trouve ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc >= 3 && std::strcmp(argv[1], "reponse") == 0) return reponse(std::atoi(argv[2]));
  if (argc >= 2 && std::strcmp(argv[1], "aucune") == 0) return boite(0) ? 1 : 0;
  if (argc >= 3 && std::strcmp(argv[1], "actif") == 0) return controle(std::atoi(argv[2]), false);
  if (argc >= 3 && std::strcmp(argv[1], "visible") == 0) return controle(std::atoi(argv[2]), true);
  if (argc >= 2 && std::strcmp(argv[1], "client") == 0) return client();
  if (argc >= 3 && std::strcmp(argv[1], "processus") == 0) return processus(argv[2]);
  if (argc >= 2 && std::strcmp(argv[1], "demarrage") == 0) {
    HWND d = FindWindowA("DEMFEN", nullptr);
    return d && IsWindowVisible(d) ? 1 : 0;
  }
  std::fprintf(stderr,
               "usage: kyboite reponse ID | aucune | actif ID | visible ID | client | demarrage | "
               "processus N\n");
  return 2;
}
