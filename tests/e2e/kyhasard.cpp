// A helper of the random-play run, started under the same Wine server as the
// game once its window shows:
//   kyhasard SEED EVENTS [EVERY]
// plays EVENTS random events, drawn from SEED, on the game window: clicks on
// cells and on the column's buttons, right clicks, drags, digit and other
// keys. It answers every message box with one of its buttons (the Exit and
// Pause questions with No, so that the game stays on the screen), and stops
// with exit code 1 and the reason on stdout when the game ends, stops
// answering, or a window of another program shows (a crash report, an error
// box of the system). Every EVERY events (default 200) it prints the game's
// working set, its peak, its private memory and its GDI handle count: the
// live entries of the game's GDI handle table (the count that
// GetGuiResources would give, which Wine leaves at 0); a count that grows by
// more than 100 after the first report fails the run. It ends with
// Exit answered Yes: exit code 0 when the game then ends with code 0.
#include <windows.h>
// After windows.h, which they need.
#include <psapi.h>
#include <winternl.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Ids of the column's controls that the run treats apart: Exit and Pause,
// the labels, the return button of the rule pages, and the buttons that ask
// a question or show a box (the grid buttons, Save, Information, Givens,
// the language).
// Under Wine without a window manager a box costs about two seconds to
// close, so those buttons are drawn rarely.
const int idquitter = 21, idpause = 28, idlicolo = 27, idfinregle = 22;
bool aboite(int id) {
  return (id >= 30 && id <= 34) || id == 29 || id == 12 || id == 26 || id == 36;
}

std::mt19937 des;
HANDLE jeuproc = nullptr;
DWORD jeupid = 0;
long nbboites = 0;
// The answer owed to a box that Exit or Pause has not opened in time: it may
// still come, behind other events, and must not be answered Yes.
int reponsedue = 0;

int tirage(int n) { return int(des() % unsigned(n)); }

HWND fenetre() { return FindWindowA("DemoKYBE", nullptr); }

[[noreturn]] void echec(const std::string &quoi, long evenement) {
  std::printf("FAILED after %ld events: %s\n", evenement, quoi.c_str());
  std::fflush(stdout);
  std::exit(1);
}

// ---- Input, as the system queues it for a real mouse and keyboard.

void souris(int x, int y, DWORD flags) {
  int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dx = (x * 65536 + sw - 1) / sw;
  in.mi.dy = (y * 65536 + sh - 1) / sh;
  in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags;
  SendInput(1, &in, sizeof in);
}

void clic(int x, int y, bool droit) {
  souris(x, y, 0);
  souris(x, y, droit ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
  Sleep(10);
  souris(x, y, droit ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
}

void glisse(int x, int y, int dx, int dy) {
  souris(x, y, 0);
  souris(x, y, MOUSEEVENTF_LEFTDOWN);
  for (int k = 1; k <= 5; k++) {
    Sleep(10);
    souris(x + dx * k / 5, y + dy * k / 5, 0);
  }
  souris(x + dx, y + dy, MOUSEEVENTF_LEFTUP);
}

// A key pressed as a keyboard does, with a small mouse move while it is down
// (messages that come while a key is held).
void touche(WORD vk, int x, int y) {
  INPUT in = {};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  SendInput(1, &in, sizeof in);
  Sleep(20);
  souris(x, y, 0);
  souris(x + 1, y + 1, 0);
  Sleep(20);
  in.ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(1, &in, sizeof in);
}

// ---- Windows of the session.

struct controle {
  int id;
  RECT r;
};

std::vector<controle> boutons(HWND w) {
  std::vector<controle> v;
  EnumChildWindows(
      w,
      [](HWND c, LPARAM l) -> BOOL {
        if (IsWindowVisible(c) && IsWindowEnabled(c) && GetDlgCtrlID(c) != idlicolo) {
          controle b = {GetDlgCtrlID(c), {}};
          GetWindowRect(c, &b.r);
          reinterpret_cast<std::vector<controle> *>(l)->push_back(b);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&v));
  return v;
}

bool dans(const RECT &r, int x, int y) {
  return x >= r.left - 2 && x < r.right + 2 && y >= r.top - 2 && y < r.bottom + 2;
}

// A visible message box of the game, or null.
HWND boite() {
  for (HWND b = FindWindowExA(nullptr, nullptr, "#32770", nullptr); b;
       b = FindWindowExA(nullptr, b, "#32770", nullptr))
    if (IsWindowVisible(b)) return b;
  return nullptr;
}

// The first visible window of another process than the game's, as
// "class 'title'"; empty when there is none.
std::string etrangere() {
  std::string r;
  EnumWindows(
      [](HWND w, LPARAM l) -> BOOL {
        DWORD pid = 0;
        GetWindowThreadProcessId(w, &pid);
        if (!IsWindowVisible(w) || pid == jeupid) return TRUE;
        char classe[128] = "", titre[256] = "";
        GetClassNameA(w, classe, sizeof classe);
        GetWindowTextA(w, titre, sizeof titre);
        *reinterpret_cast<std::string *>(l) = std::string(classe) + " '" + titre + "'";
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&r));
  return r;
}

// Presses the button id of box b (any of its buttons when id is 0) and waits
// for the box to go.
void repond(HWND b, int id, long evenement) {
  if (id == 0 || !GetDlgItem(b, id)) {
    std::vector<int> ids;
    for (int i : {IDOK, IDCANCEL, IDYES, IDNO})
      if (GetDlgItem(b, i) && !(id == IDNO && i == IDYES)) ids.push_back(i);
    if (ids.empty()) echec("a message box without a button", evenement);
    id = ids[size_t(tirage(int(ids.size())))];
  }
  char texte[2048] = "";
  GetDlgItemTextA(b, 0xFFFF, texte, sizeof texte);
  for (char *c = texte; *c; c++)
    if (*c == '\r' || *c == '\n') *c = ' ';
  std::printf("box %d: %.70s\n", id, texte);
  std::fflush(stdout);
  PostMessageA(b, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
  for (int k = 0; k < 200 && IsWindow(b) && IsWindowVisible(b); k++) Sleep(25);
  if (IsWindow(b) && IsWindowVisible(b)) echec("a message box does not close", evenement);
  nbboites++;
}

// The game is still there and answers; every open box answered at random.
void controlegarde(long evenement) {
  if (WaitForSingleObject(jeuproc, 0) == WAIT_OBJECT_0) {
    DWORD code = 0;
    GetExitCodeProcess(jeuproc, &code);
    echec("the game ended, exit code " + std::to_string(code), evenement);
  }
  std::string e = etrangere();
  if (!e.empty()) echec("a window of another program: " + e, evenement);
  for (int k = 0; k < 5; k++) {
    HWND b = boite();
    if (!b) break;
    repond(b, reponsedue, evenement);
    reponsedue = 0;
  }
  HWND w = fenetre();
  DWORD_PTR r = 0;
  if (!w) echec("no game window", evenement);
  if (!SendMessageTimeoutA(w, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 10000, &r))
    echec("the game window stops answering", evenement);
}

// Clicks the control id and answers the box it opens, if one opens within
// the given seconds, with the button reponse.
void bouton(HWND w, int id, int reponse, int secondes, long evenement) {
  for (const controle &c : boutons(w)) {
    if (c.id != id) continue;
    clic((c.r.left + c.r.right) / 2, (c.r.top + c.r.bottom) / 2, false);
    for (int k = 0; k < secondes * 20; k++) {
      if (HWND b = boite()) {
        repond(b, reponse, evenement);
        return;
      }
      Sleep(50);
    }
    if (reponse == IDNO) reponsedue = IDNO;
    return;
  }
}

// ---- The game's resources, read from outside.

// Live entries of the game's GDI handle table: the process environment block
// points to it; entries of 24 bytes give the owner process id at offset 8
// and the type at offset 14 (0 for a free entry).
long gdi() {
  using fnquery = NTSTATUS(NTAPI *)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
  auto q = reinterpret_cast<fnquery>(reinterpret_cast<void *>(
      GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationProcess")));
  PROCESS_BASIC_INFORMATION pbi = {};
  if (!q || q(jeuproc, ProcessBasicInformation, &pbi, sizeof pbi, nullptr) != 0) return -1;
  uint64_t table = 0;
  SIZE_T lu = 0;
  const char *peb = reinterpret_cast<const char *>(pbi.PebBaseAddress);
  if (!ReadProcessMemory(jeuproc, peb + 0xF8, &table, sizeof table, &lu) || table == 0) return -1;
  MEMORY_BASIC_INFORMATION mbi = {};
  const char *debut = reinterpret_cast<const char *>(table);
  if (!VirtualQueryEx(jeuproc, debut, &mbi, sizeof mbi)) return -1;
  size_t taille = size_t(static_cast<const char *>(mbi.BaseAddress) + mbi.RegionSize - debut);
  std::vector<unsigned char> octets(65536);
  long n = 0;
  for (size_t pos = 0; pos + 24 <= taille; pos += octets.size()) {
    size_t part = taille - pos < octets.size() ? taille - pos : octets.size();
    if (!ReadProcessMemory(jeuproc, debut + pos, octets.data(), part, &lu)) break;
    for (size_t e = 0; e + 24 <= lu; e += 24) {
      uint16_t proprio = uint16_t(octets[e + 8] | octets[e + 9] << 8);
      if (octets[e + 14] != 0 && (proprio == uint16_t(jeupid) || proprio == 0)) n++;
    }
  }
  return n;
}

// The GDI count after the first report past the start, once the game has
// made its fonts, brushes and bitmaps; -1 until then.
long gdibase = -1;
// Growth beyond it that a leak would give (one object lost every few
// events) and that no screen of the game needs.
const long gdimarge = 100;

void rapport(long evenement) {
  PROCESS_MEMORY_COUNTERS pmc = {};
  pmc.cb = sizeof pmc;
  GetProcessMemoryInfo(jeuproc, &pmc, sizeof pmc);
  long g = gdi();
  std::printf("report: events %ld, working set %lu KB (peak %lu KB), private %lu KB, gdi %ld\n",
              evenement, static_cast<unsigned long>(pmc.WorkingSetSize / 1024),
              static_cast<unsigned long>(pmc.PeakWorkingSetSize / 1024),
              static_cast<unsigned long>(pmc.PagefileUsage / 1024), g);
  std::fflush(stdout);
  if (evenement > 0 && gdibase < 0) gdibase = g;
  if (gdibase >= 0 && g > gdibase + gdimarge)
    echec("the GDI handles grow from " + std::to_string(gdibase) + " to " + std::to_string(g),
          evenement);
}

// ---- One random event.

void cliccentre(const controle &k) {
  clic((k.r.left + k.r.right) / 2, (k.r.top + k.r.bottom) / 2, false);
}

// A random point of the client area of w, off the Exit and Pause buttons.
POINT pointlibre(HWND w, const std::vector<controle> &b) {
  POINT o = {0, 0}, p = {0, 0};
  RECT c;
  ClientToScreen(w, &o);
  GetClientRect(w, &c);
  for (int essai = 0; essai < 20; essai++) {
    p.x = o.x + 2 + tirage(int(c.right) > 4 ? int(c.right) - 4 : 1);
    p.y = o.y + 2 + tirage(int(c.bottom) > 4 ? int(c.bottom) - 4 : 1);
    bool libre = true;
    for (const controle &k : b)
      if ((k.id == idquitter || k.id == idpause) && dans(k.r, p.x, p.y)) libre = false;
    if (libre) break;
  }
  return p;
}

// A digit key mostly, else another key. No Space or Enter: the button that
// last took the focus may be Exit.
WORD touchehasard() {
  static const WORD autres[] = {VK_TAB, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN,    'A',
                                'S',    'X',     'P',      VK_F1, VK_NUMPAD3, VK_BACK};
  return tirage(3) ? WORD('0' + tirage(7)) : autres[tirage(int(sizeof autres / sizeof *autres))];
}

// One of the buttons of b other than Exit and Pause, either a box-free one
// or, when asks, one that asks.
void boutonhasard(const std::vector<controle> &b, bool demande) {
  std::vector<controle> choix;
  for (const controle &k : b)
    if (k.id != idquitter && k.id != idpause && aboite(k.id) == demande) choix.push_back(k);
  if (!choix.empty()) cliccentre(choix[size_t(tirage(int(choix.size())))]);
}

void evenement(long n) {
  HWND w = fenetre();
  std::vector<controle> b = boutons(w);
  POINT p = pointlibre(w, b);
  int t = tirage(1000);
  if (t < 400)
    clic(p.x, p.y, false);
  else if (t < 580)
    clic(p.x, p.y, true);
  else if (t < 660)
    glisse(p.x, p.y, tirage(241) - 120, tirage(241) - 120);
  else if (t < 840)
    touche(touchehasard(), p.x, p.y);
  else if (t < 916)
    souris(p.x, p.y, 0);
  else if (t < 990)
    boutonhasard(b, false);
  else if (t < 996)
    boutonhasard(b, tirage(2) == 0);
  else if (t < 997)
    bouton(w, idquitter, IDNO, 5, n);
  else if (t < 998)
    bouton(w, idpause, IDNO, 5, n);
  else
    souris(p.x, p.y, 0);
}

// Back to the grid from the rule pages, then Exit answered Yes. Events may
// still be queued (a box they open may take the Yes): the game is left a
// moment first, and the whole is tried again while the game goes on.
int termine(long n) {
  for (int essai = 0; essai < 5; essai++) {
    WaitForInputIdle(jeuproc, 2000);
    Sleep(1000);
    for (int k = 0; k < 12; k++) {
      controlegarde(n);
      bool regles = false;
      for (const controle &c : boutons(fenetre())) regles = regles || c.id == idfinregle;
      if (!regles) break;
      bouton(fenetre(), idfinregle, 0, 0, n);
      Sleep(500);
    }
    bouton(fenetre(), idquitter, IDYES, 5, n);
    if (WaitForSingleObject(jeuproc, 10000) == WAIT_OBJECT_0) break;
  }
  if (WaitForSingleObject(jeuproc, 0) != WAIT_OBJECT_0) echec("the game did not end after Exit", n);
  DWORD code = 0;
  GetExitCodeProcess(jeuproc, &code);
  if (code != 0) echec("the game ended with code " + std::to_string(code), n);
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: kyhasard SEED EVENTS [EVERY]\n");
    return 2;
  }
  des.seed(unsigned(std::strtoul(argv[1], nullptr, 10)));
  long total = std::atol(argv[2]);
  long tous = argc >= 4 ? std::atol(argv[3]) : 200;
  if (tous <= 0) tous = 200;
  HWND w = fenetre();
  if (!w) echec("no game window", 0);
  GetWindowThreadProcessId(w, &jeupid);
  jeuproc = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | SYNCHRONIZE, FALSE, jeupid);
  if (!jeuproc) echec("the game process cannot be opened", 0);
  rapport(0);
  // The game is checked every few events: between checks the events queue
  // up as a fast player's would, and the game paints once for several.
  for (long n = 1; n <= total; n++) {
    evenement(n);
    if (n % 8 == 0 || n % tous == 0) controlegarde(n);
    if (n % tous == 0) rapport(n);
  }
  std::printf("boxes answered %ld\n", nbboites);
  std::fflush(stdout);
  return termine(total);
}
