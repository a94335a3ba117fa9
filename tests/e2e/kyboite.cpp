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
//   kyboite legende ID   as reponse, after a line with the box's caption and a
//                        line with the ids of its buttons (OK 1, Cancel 2,
//                        Yes 6, No 7)
//   kyboite textes ID    prints the texts of the controls ID, from the top down
//   kyboite repeint      invalidates the game window, so that it paints again
//   kyboite boites       prints the number of visible message boxes
//   kyboite cherche T    finds where the row-and-column label shows T: moves
//                        the pointer over the client area by WM_MOUSEMOVE and
//                        prints the centre of the points found, client
//                        coordinates
//   kyboite bulle        the tooltip popup: a line "visible popup-rect
//                        text-rect width height" (screen rectangles as left top
//                        right bottom; width of the text without its blanks
//                        and height of a line, in the popup's font),
//                        then the text of its control
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

HWND jeu() { return FindWindowA("DemoKYBE", nullptr); }

// A visible message box, looked for at once and then for the seconds given.
HWND boite(int secondes) {
  for (int k = 0;; k++) {
    HWND b = FindWindowA("#32770", nullptr);
    if (b && IsWindowVisible(b)) return b;
    if (k >= secondes * 20) return nullptr;
    Sleep(50);
  }
}

int reponse(int id, bool legende) {
  HWND b = boite(15);
  if (!b) {
    std::printf("no box\n");
    return 1;
  }
  if (legende) {
    char titre[256] = "";
    GetWindowTextA(b, titre, sizeof titre);
    std::printf("%s\n", titre);
    const int boutons[] = {IDOK, IDCANCEL, IDYES, IDNO};
    for (int i : boutons)
      if (GetDlgItem(b, i)) std::printf("%d ", i);
    std::printf("\n");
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

// The controls of the game window with the id, from the top down (two labels
// share one id).
std::vector<HWND> controles(int id) {
  struct quete {
    int id;
    std::vector<HWND> trouves;
  } q{id, {}};
  HWND w = jeu();
  if (!w) return q.trouves;
  EnumChildWindows(
      w,
      [](HWND c, LPARAM l) -> BOOL {
        quete *q = reinterpret_cast<quete *>(l);
        if (GetDlgCtrlID(c) == q->id) q->trouves.push_back(c);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&q));
  auto haut = [](HWND c) {
    RECT r;
    GetWindowRect(c, &r);
    return r.top;
  };
  for (size_t i = 1; i < q.trouves.size(); i++)
    for (size_t j = i; j > 0 && haut(q.trouves[j]) < haut(q.trouves[j - 1]); j--)
      std::swap(q.trouves[j], q.trouves[j - 1]);
  return q.trouves;
}

std::string texte(HWND c) {
  char t[256] = "";
  GetWindowTextA(c, t, sizeof t);
  return t;
}

int textes(int id) {
  std::vector<HWND> c = controles(id);
  for (HWND h : c) std::printf("%s\n", texte(h).c_str());
  return c.empty() ? 1 : 0;
}

int cherche(const char *voulu) {
  const int idlicolo = 27;
  HWND w = jeu();
  std::vector<HWND> c = controles(idlicolo);
  if (!w || c.empty()) return 1;
  RECT r;
  GetClientRect(w, &r);
  long sx = 0, sy = 0, n = 0;
  for (int y = 2; y < r.bottom; y += 4)
    for (int x = 90; x < r.right; x += 4) {
      SendMessageA(w, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
      if (texte(c[0]) != voulu) continue;
      sx += x;
      sy += y;
      n++;
    }
  if (n == 0) {
    std::printf("not found\n");
    return 1;
  }
  std::printf("%ld %ld %ld\n", sx / n, sy / n, n);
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

int repeint() {
  HWND w = jeu();
  return w && InvalidateRect(w, nullptr, FALSE) ? 0 : 1;
}

int boites() {
  int n = 0;
  for (HWND b = FindWindowExA(nullptr, nullptr, "#32770", nullptr); b;
       b = FindWindowExA(nullptr, b, "#32770", nullptr))
    if (IsWindowVisible(b)) n++;
  std::printf("%d\n", n);
  return 0;
}

// The tooltip popup, its text control and what its text takes in the
// popup's font, for a test that compares it with the screen.
int bulle() {
  HWND p = FindWindowA("HVTTIP", nullptr);
  HWND t = p ? GetDlgItem(p, 1) : nullptr;
  if (!t) {
    std::printf("none\n");
    return 1;
  }
  std::string s = texte(t);
  size_t debut = s.find_first_not_of(' ');
  size_t fin = s.find_last_not_of(' ');
  std::string nu = debut == std::string::npos ? "" : s.substr(debut, fin - debut + 1);
  HDC dc = GetDC(t);
  // The font handle of another process means nothing here: the popup's font
  // is the default GUI font, measured as this process has it.
  HGDIOBJ ancienne = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SIZE z = {0, 0};
  GetTextExtentPoint32A(dc, nu.c_str(), static_cast<int>(nu.size()), &z);
  TEXTMETRICA m = {};
  GetTextMetricsA(dc, &m);
  SelectObject(dc, ancienne);
  ReleaseDC(t, dc);
  RECT rp, rt;
  GetWindowRect(p, &rp);
  GetWindowRect(t, &rt);
  std::printf("%d %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld\n", IsWindowVisible(p) ? 1 : 0, rp.left,
              rp.top, rp.right, rp.bottom, rt.left, rt.top, rt.right, rt.bottom, z.cx, m.tmHeight);
  std::printf("%s\n", s.c_str());
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc >= 3 && std::strcmp(argv[1], "reponse") == 0) return reponse(std::atoi(argv[2]), false);
  if (argc >= 3 && std::strcmp(argv[1], "legende") == 0) return reponse(std::atoi(argv[2]), true);
  if (argc >= 3 && std::strcmp(argv[1], "textes") == 0) return textes(std::atoi(argv[2]));
  if (argc >= 3 && std::strcmp(argv[1], "cherche") == 0) return cherche(argv[2]);
  if (argc >= 2 && std::strcmp(argv[1], "aucune") == 0) return boite(0) ? 1 : 0;
  if (argc >= 3 && std::strcmp(argv[1], "actif") == 0) return controle(std::atoi(argv[2]), false);
  if (argc >= 3 && std::strcmp(argv[1], "visible") == 0) return controle(std::atoi(argv[2]), true);
  if (argc >= 2 && std::strcmp(argv[1], "client") == 0) return client();
  if (argc >= 3 && std::strcmp(argv[1], "processus") == 0) return processus(argv[2]);
  if (argc >= 2 && std::strcmp(argv[1], "repeint") == 0) return repeint();
  if (argc >= 2 && std::strcmp(argv[1], "boites") == 0) return boites();
  if (argc >= 2 && std::strcmp(argv[1], "bulle") == 0) return bulle();
  if (argc >= 2 && std::strcmp(argv[1], "demarrage") == 0) {
    HWND d = FindWindowA("DEMFEN", nullptr);
    return d && IsWindowVisible(d) ? 1 : 0;
  }
  std::fprintf(stderr,
               "usage: kyboite reponse ID | aucune | actif ID | visible ID | client | demarrage | "
               "processus N | legende ID | textes ID | cherche T | repeint | boites | bulle\n");
  return 2;
}
