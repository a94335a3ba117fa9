// A helper of the end-to-end test, run under the same Wine server as the
// game: it answers the game's message boxes and reads the state of its
// controls, so that the test never relies on keys or on window titles.
//   kyboite reponse ID   waits for a message box, prints its text, presses ID
//   kyboite aucune       exit code 0 when no message box is open
//   kyboite actif ID     prints 1 when the control ID is enabled, else 0
//   kyboite visible ID   prints 1 when the control ID is visible, else 0
//   kyboite client [C]   prints the screen position and size of the client area
//                        (of the game window, or of the window of class C)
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
//   kyboite moyenne T R [X Y]  finds a point where the label shows T as
//                        cherche does (first within 3R of X, Y when given),
//                        then every point of the cell from there (R: half a
//                        cell) and prints their mean, client coordinates
//   kyboite place ID     prints the centre of the control ID, client pixels
//   kyboite touche VK MS holds the virtual keys VK (decimal, joined by +)
//                        down for MS milliseconds through SendInput, as a
//                        keyboard would, sending the game a pointer move every
//                        50 ms (each a message of its own while the keys are
//                        down)
//   kyboite bouge        sends the game one pointer move
//   kyboite forme [F]    prints the bounding box of the window's shape and a
//                        checksum of its rectangles, or "none" without shape;
//                        with F, writes the shape's region data (RGNDATA)
//                        to the file F instead
//   kyboite reduite      prints IsIconic and the show state of the window's
//                        placement (GetWindowPlacement)
//   kyboite restaure     restores the game window (ShowWindow SW_RESTORE)
//   kyboite actifs ID... prints on one line 1 or 0 for each control ID:
//                        enabled or not ("none" for a missing one)
//   kyboite visibles ID... the same for visible or not
//   kyboite fenetre [C]  prints the screen rectangle (left top right bottom) of
//                        the game window, or of the window of class C, and 1
//                        or 0 for visible or not
//   kyboite rect ID      prints the screen rectangle of the control ID
//   kyboite guette C S   waits until the window of class C is visible, at most
//                        S seconds, then prints its screen rectangle
//   kyboite lieux X Y... prints one line for each screen point X Y: "forme"
//                        inside the game window's shape, "trou D" in a hole
//                        of the shape (inside the window's rectangle, cut off
//                        from its border by the shape), "dehors D" elsewhere
//                        in the rectangle outside the shape, "hors" off the
//                        rectangle; D counts the pixel steps (diagonals
//                        included) to the nearest pixel of the shape
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

#include <algorithm>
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

// The real pointer is taken off the game window before a search by pointer
// moves: over the grid, its own moves would rewrite the label meanwhile.
void ecartepointeur(HWND w) {
  RECT f;
  GetWindowRect(w, &f);
  POINT coin = {0, 0};
  if (PtInRect(&f, coin))
    coin = POINT{GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1};
  SetCursorPos(coin.x, coin.y);
  Sleep(100);
}

int cherche(const char *voulu) {
  const int idlicolo = 27;
  HWND w = jeu();
  std::vector<HWND> c = controles(idlicolo);
  if (!w || c.empty()) return 1;
  ecartepointeur(w);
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

// The first point of the step-4 raster of the box where the label shows
// the text; false when none does.
bool premier(HWND w, HWND licolo, const char *voulu, RECT r, POINT &p) {
  for (int y = r.top; y < r.bottom; y += 4)
    for (int x = r.left; x < r.right; x += 4) {
      SendMessageA(w, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
      if (texte(licolo) != voulu) continue;
      p = {x, y};
      return true;
    }
  return false;
}

// The mean of the points of the cell where the label shows the text, filled
// from the point p of the cell: they lie within 2R of it.
bool remplit(HWND w, HWND licolo, const char *voulu, POINT p, int rayon, double &mx, double &my) {
  const int cote = 4 * rayon + 1;
  std::vector<char> vu(static_cast<size_t>(cote) * cote, 0);
  std::vector<POINT> pile = {p};
  double sx = 0, sy = 0, k = 0;
  while (!pile.empty()) {
    POINT q = pile.back();
    pile.pop_back();
    int i = q.x - p.x + 2 * rayon, j = q.y - p.y + 2 * rayon;
    if (i < 0 || j < 0 || i >= cote || j >= cote || vu[static_cast<size_t>(j) * cote + i]) continue;
    vu[static_cast<size_t>(j) * cote + i] = 1;
    SendMessageA(w, WM_MOUSEMOVE, 0, MAKELPARAM(q.x, q.y));
    if (texte(licolo) != voulu) continue;
    sx += q.x;
    sy += q.y;
    k++;
    pile.push_back({q.x + 1, q.y});
    pile.push_back({q.x - 1, q.y});
    pile.push_back({q.x, q.y + 1});
    pile.push_back({q.x, q.y - 1});
  }
  mx = sx / k;
  my = sy / k;
  return k > 0;
}

int moyenne(const char *voulu, int rayon, const POINT *vers) {
  const int idlicolo = 27;
  HWND w = jeu();
  std::vector<HWND> c = controles(idlicolo);
  if (!w || c.empty()) return 1;
  ecartepointeur(w);
  RECT r;
  GetClientRect(w, &r);
  r.top = 2;
  r.left = 90;
  POINT p;
  bool trouve = false;
  if (vers) {
    RECT pres = {vers->x - 3 * rayon, vers->y - 3 * rayon, vers->x + 3 * rayon,
                 vers->y + 3 * rayon};
    trouve = premier(w, c[0], voulu, pres, p);
  }
  double mx, my;
  if ((!trouve && !premier(w, c[0], voulu, r, p)) || !remplit(w, c[0], voulu, p, rayon, mx, my)) {
    std::printf("not found\n");
    return 1;
  }
  std::printf("%.3f %.3f\n", mx, my);
  return 0;
}

int moyenne(int argc, char **argv) {
  POINT vers = {argc >= 6 ? std::atoi(argv[4]) : 0, argc >= 6 ? std::atoi(argv[5]) : 0};
  return moyenne(argv[2], std::atoi(argv[3]), argc >= 6 ? &vers : nullptr);
}

int place(int id) {
  HWND w = jeu();
  HWND c = w ? GetDlgItem(w, id) : nullptr;
  if (!c) return 1;
  RECT r;
  GetWindowRect(c, &r);
  POINT p = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ScreenToClient(w, &p);
  std::printf("%ld %ld\n", p.x, p.y);
  return 0;
}

int bouge() {
  HWND w = jeu();
  if (!w) return 1;
  SendMessageA(w, WM_MOUSEMOVE, 0, MAKELPARAM(0, 0));
  return 0;
}

// The keys, given as decimal virtual keys joined by "+", go down in their
// order and up together.
int touche(const char *vks, int ms) {
  std::vector<INPUT> bas, haut;
  for (const char *p = vks; *p;) {
    char *fin;
    long vk = std::strtol(p, &fin, 10);
    if (fin == p) return 2;
    INPUT e = {};
    e.type = INPUT_KEYBOARD;
    e.ki.wVk = static_cast<WORD>(vk);
    bas.push_back(e);
    e.ki.dwFlags = KEYEVENTF_KEYUP;
    haut.push_back(e);
    p = *fin == '+' ? fin + 1 : fin;
  }
  UINT n = static_cast<UINT>(bas.size());
  if (n == 0 || SendInput(n, bas.data(), sizeof(INPUT)) != n) return 1;
  for (int t = 0; t < ms; t += 50) {
    Sleep(50);
    bouge();
  }
  return SendInput(n, haut.data(), sizeof(INPUT)) == n ? 0 : 1;
}

int client(const char *classe) {
  HWND w = classe ? FindWindowA(classe, nullptr) : jeu();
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

int forme(const char *fichier) {
  HWND w = jeu();
  if (!w) return 1;
  HRGN r = CreateRectRgn(0, 0, 0, 0);
  if (GetWindowRgn(w, r) == ERROR) {
    DeleteObject(r);
    std::printf("none\n");
    return 0;
  }
  RECT b;
  GetRgnBox(r, &b);
  DWORD n = GetRegionData(r, 0, nullptr);
  std::vector<char> donnees(n);
  GetRegionData(r, n, reinterpret_cast<RGNDATA *>(donnees.data()));
  DeleteObject(r);
  if (fichier) {
    FILE *f = std::fopen(fichier, "wb");
    if (!f) return 1;
    bool ecrit = std::fwrite(donnees.data(), 1, donnees.size(), f) == donnees.size();
    return std::fclose(f) == 0 && ecrit ? 0 : 1;
  }
  // FNV-1a over the rectangles: two shapes with the same box still differ.
  unsigned long h = 2166136261UL;
  for (char c : donnees) h = ((h ^ static_cast<unsigned char>(c)) * 16777619UL) & 0xFFFFFFFFUL;
  std::printf("%ld %ld %ld %ld %08lx\n", b.left, b.top, b.right, b.bottom, h);
  return 0;
}

int reduite() {
  HWND w = jeu();
  if (!w) return 1;
  WINDOWPLACEMENT p = {};
  p.length = sizeof p;
  GetWindowPlacement(w, &p);
  std::printf("%d %u\n", IsIconic(w) ? 1 : 0, p.showCmd);
  return 0;
}

int restaure() {
  HWND w = jeu();
  if (!w) return 1;
  ShowWindow(w, SW_RESTORE);
  return 0;
}

void imprimerect(HWND w) {
  RECT r = {0, 0, 0, 0};
  GetWindowRect(w, &r);
  std::printf("%ld %ld %ld %ld", r.left, r.top, r.right, r.bottom);
}

int fenetre(const char *classe) {
  HWND w = classe ? FindWindowA(classe, nullptr) : jeu();
  if (!w) return 1;
  imprimerect(w);
  std::printf(" %d\n", IsWindowVisible(w) ? 1 : 0);
  return 0;
}

int rect(int id) {
  HWND w = jeu();
  HWND c = w ? GetDlgItem(w, id) : nullptr;
  if (!c) return 1;
  imprimerect(c);
  std::printf("\n");
  return 0;
}

// Polled every 5 ms: the start-up window shows for a moment only.
int guette(const char *classe, int secondes) {
  for (int k = 0; k <= secondes * 200; k++) {
    HWND w = FindWindowA(classe, nullptr);
    if (w && IsWindowVisible(w)) {
      imprimerect(w);
      std::printf("\n");
      return 0;
    }
    Sleep(5);
  }
  return 1;
}

// The window's rectangle, one value a pixel: 1 in the shape, 2 outside it
// and reached from the rectangle's border, 3 in a hole; then the steps to the
// shape, diagonals included, in the distance table.
struct plan {
  RECT f = {0, 0, 0, 0};
  int l = 0, h = 0;
  std::vector<unsigned char> sorte;
  std::vector<int> distance;
};

bool dresse(HWND w, plan &p) {
  GetWindowRect(w, &p.f);
  p.l = p.f.right - p.f.left;
  p.h = p.f.bottom - p.f.top;
  if (p.l <= 0 || p.h <= 0) return false;
  HRGN r = CreateRectRgn(0, 0, 0, 0);
  if (GetWindowRgn(w, r) == ERROR) {
    DeleteObject(r);
    return false;
  }
  DWORD n = GetRegionData(r, 0, nullptr);
  std::vector<char> donnees(n);
  GetRegionData(r, n, reinterpret_cast<RGNDATA *>(donnees.data()));
  DeleteObject(r);
  const RGNDATA *g = reinterpret_cast<const RGNDATA *>(donnees.data());
  const RECT *rects = reinterpret_cast<const RECT *>(g->Buffer);
  const size_t l = static_cast<size_t>(p.l), taille = l * static_cast<size_t>(p.h);
  p.sorte.assign(taille, 0);
  for (DWORD i = 0; i < g->rdh.nCount; i++)
    for (long y = std::max(rects[i].top, 0L); y < std::min(rects[i].bottom, long{p.h}); y++)
      for (long x = std::max(rects[i].left, 0L); x < std::min(rects[i].right, long{p.l}); x++)
        p.sorte[static_cast<size_t>(y) * l + static_cast<size_t>(x)] = 1;
  // Outside reached from the border, four neighbours a step.
  std::vector<size_t> file;
  auto pousse = [&](size_t k) {
    if (p.sorte[k] != 0) return;
    p.sorte[k] = 2;
    file.push_back(k);
  };
  for (size_t x = 0; x < l; x++) {
    pousse(x);
    pousse(taille - l + x);
  }
  for (size_t k = 0; k < taille; k += l) {
    pousse(k);
    pousse(k + l - 1);
  }
  for (size_t i = 0; i < file.size(); i++) {
    size_t k = file[i], x = k % l;
    if (x > 0) pousse(k - 1);
    if (x + 1 < l) pousse(k + 1);
    if (k >= l) pousse(k - l);
    if (k + l < taille) pousse(k + l);
  }
  // The distances, breadth first from every pixel of the shape.
  file.clear();
  p.distance.assign(taille, -1);
  for (size_t k = 0; k < taille; k++) {
    if (p.sorte[k] == 0) p.sorte[k] = 3;
    if (p.sorte[k] == 1) {
      p.distance[k] = 0;
      file.push_back(k);
    }
  }
  for (size_t i = 0; i < file.size(); i++) {
    size_t k = file[i];
    long x = static_cast<long>(k % l), y = static_cast<long>(k / l);
    for (long dy = -1; dy <= 1; dy++)
      for (long dx = -1; dx <= 1; dx++) {
        long vx = x + dx, vy = y + dy;
        if (vx < 0 || vy < 0 || vx >= p.l || vy >= p.h) continue;
        size_t v = static_cast<size_t>(vy) * l + static_cast<size_t>(vx);
        if (p.distance[v] >= 0) continue;
        p.distance[v] = p.distance[k] + 1;
        file.push_back(v);
      }
  }
  return true;
}

int lieux(int argc, char **argv) {
  HWND w = jeu();
  plan p;
  if (!w || !dresse(w, p)) return 1;
  for (int i = 2; i + 1 < argc; i += 2) {
    long x = std::atol(argv[i]) - p.f.left, y = std::atol(argv[i + 1]) - p.f.top;
    if (x < 0 || y < 0 || x >= p.l || y >= p.h) {
      std::printf("hors\n");
      continue;
    }
    size_t k = static_cast<size_t>(y) * static_cast<size_t>(p.l) + static_cast<size_t>(x);
    const char *noms[] = {"", "forme", "dehors", "trou"};
    if (p.sorte[k] == 1)
      std::printf("forme\n");
    else
      std::printf("%s %d\n", noms[p.sorte[k]], p.distance[k]);
  }
  return 0;
}

int actifs(int argc, char **argv, bool visible) {
  HWND w = jeu();
  if (!w) return 1;
  for (int i = 2; i < argc; i++) {
    HWND c = GetDlgItem(w, std::atoi(argv[i]));
    bool oui = c && (visible ? IsWindowVisible(c) : IsWindowEnabled(c));
    std::printf(i > 2 ? " %s" : "%s", !c ? "none" : oui ? "1" : "0");
  }
  std::printf("\n");
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc >= 3 && std::strcmp(argv[1], "reponse") == 0) return reponse(std::atoi(argv[2]), false);
  if (argc >= 3 && std::strcmp(argv[1], "legende") == 0) return reponse(std::atoi(argv[2]), true);
  if (argc >= 3 && std::strcmp(argv[1], "textes") == 0) return textes(std::atoi(argv[2]));
  if (argc >= 3 && std::strcmp(argv[1], "cherche") == 0) return cherche(argv[2]);
  if (argc >= 4 && std::strcmp(argv[1], "moyenne") == 0) return moyenne(argc, argv);
  if (argc >= 3 && std::strcmp(argv[1], "place") == 0) return place(std::atoi(argv[2]));
  if (argc >= 4 && std::strcmp(argv[1], "touche") == 0) return touche(argv[2], std::atoi(argv[3]));
  if (argc >= 2 && std::strcmp(argv[1], "bouge") == 0) return bouge();
  if (argc >= 2 && std::strcmp(argv[1], "aucune") == 0) return boite(0) ? 1 : 0;
  if (argc >= 3 && std::strcmp(argv[1], "actif") == 0) return controle(std::atoi(argv[2]), false);
  if (argc >= 3 && std::strcmp(argv[1], "visible") == 0) return controle(std::atoi(argv[2]), true);
  if (argc >= 2 && std::strcmp(argv[1], "client") == 0)
    return client(argc >= 3 ? argv[2] : nullptr);
  if (argc >= 3 && std::strcmp(argv[1], "processus") == 0) return processus(argv[2]);
  if (argc >= 2 && std::strcmp(argv[1], "repeint") == 0) return repeint();
  if (argc >= 2 && std::strcmp(argv[1], "boites") == 0) return boites();
  if (argc >= 2 && std::strcmp(argv[1], "bulle") == 0) return bulle();
  if (argc >= 2 && std::strcmp(argv[1], "demarrage") == 0) {
    HWND d = FindWindowA("DEMFEN", nullptr);
    return d && IsWindowVisible(d) ? 1 : 0;
  }
  if (argc >= 2 && std::strcmp(argv[1], "forme") == 0) return forme(argc >= 3 ? argv[2] : nullptr);
  if (argc >= 2 && std::strcmp(argv[1], "reduite") == 0) return reduite();
  if (argc >= 2 && std::strcmp(argv[1], "restaure") == 0) return restaure();
  if (argc >= 3 && std::strcmp(argv[1], "actifs") == 0) return actifs(argc, argv, false);
  if (argc >= 3 && std::strcmp(argv[1], "visibles") == 0) return actifs(argc, argv, true);
  if (argc >= 2 && std::strcmp(argv[1], "fenetre") == 0)
    return fenetre(argc >= 3 ? argv[2] : nullptr);
  if (argc >= 3 && std::strcmp(argv[1], "rect") == 0) return rect(std::atoi(argv[2]));
  if (argc >= 4 && std::strcmp(argv[1], "guette") == 0) return guette(argv[2], std::atoi(argv[3]));
  if (argc >= 4 && std::strcmp(argv[1], "lieux") == 0) return lieux(argc, argv);
  std::fprintf(stderr,
               "usage: kyboite reponse ID | aucune | actif ID | visible ID | client | demarrage | "
               "processus N | legende ID | textes ID | cherche T | repeint | boites | bulle\n"
               "       kyboite moyenne T R [X Y] | place ID | touche VK MS | bouge\n"
               "       kyboite forme [F] | reduite | restaure | actifs ID... | visibles ID...\n"
               "       kyboite fenetre [C] | rect ID | guette C S | lieux X Y...\n");
  return 2;
}
