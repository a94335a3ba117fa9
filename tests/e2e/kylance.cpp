// A launcher of the own-name end-to-end test: starts the game the way its
// restart does, with CreateProcessA and a command line of our choosing as the
// whole command line, so that the game sees exactly that line.
//   kylance FOLDER PROGRAM LINE [FOLDER PROGRAM LINE...]
// Starts FOLDER\PROGRAM in FOLDER with LINE ("-" for none) for every triple,
// all at once (the closing of a window under Wine waits seconds, the games
// wait side by side); waits until each shows its game window (the own-name
// check runs before it exists); prints for each, in order, FOLDER and the file
// name of the program that shows it, or "none" when the started program
// shows no window, and "other" and the program's path for a game window of a
// program it did not start; then closes every window through its exit
// question and waits for the games' end. Exit code 0 when every game showed
// its window, no other did, and all ended by their question; a game left is
// ended.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const DWORD attente = 20000;  // ms, for each step over all games

struct jeu {
  const char *nom;
  PROCESS_INFORMATION pi;
  HWND fenetre;
};

// The visible top-level window of the class that the process owns.
HWND fenetrede(const char *classe, DWORD id) {
  for (HWND w = FindWindowExA(nullptr, nullptr, classe, nullptr); w;
       w = FindWindowExA(nullptr, w, classe, nullptr)) {
    DWORD p = 0;
    GetWindowThreadProcessId(w, &p);
    if (p == id && IsWindowVisible(w)) return w;
  }
  return nullptr;
}

// Waits until the condition holds for every game or the time is up.
template <class F>
void attends(std::vector<jeu> &jeux, F fait) {
  DWORD t0 = GetTickCount();
  for (;;) {
    bool tous = true;
    for (jeu &j : jeux) tous = fait(j) && tous;
    if (tous || GetTickCount() - t0 > attente) return;
    Sleep(50);
  }
}

std::string plein(const char *chemin) {
  char r[MAX_PATH * 4] = "";
  DWORD n = GetFullPathNameA(chemin, sizeof r, r, nullptr);
  return n > 0 && n < sizeof r ? std::string(r) : std::string(chemin);
}

// The file name of a process's program, or its whole path.
std::string nomfichier(HANDLE p, bool entier) {
  char chemin[MAX_PATH * 4] = "";
  DWORD n = sizeof chemin;
  if (!QueryFullProcessImageNameA(p, 0, chemin, &n)) return "?";
  const char *c = std::strrchr(chemin, '\\');
  return c && !entier ? c + 1 : chemin;
}

bool lance(jeu &j, const char *programme, const char *ligne) {
  std::string dossier = plein(j.nom);
  std::string chemin = dossier + "\\" + programme;
  std::string cmd = std::strcmp(ligne, "-") == 0 ? "" : ligne;
  STARTUPINFOA si = {};
  si.cb = sizeof si;
  return CreateProcessA(chemin.c_str(), cmd.empty() ? nullptr : &cmd[0], nullptr, nullptr, FALSE, 0,
                        nullptr, dossier.c_str(), &si, &j.pi) != 0;
}

bool fini(const jeu &j) { return WaitForSingleObject(j.pi.hProcess, 0) == WAIT_OBJECT_0; }

// Game windows of programs not started here (a copy that a game started),
// added as games named "other" so that they are closed too.
void autres(std::vector<jeu> &jeux) {
  for (HWND w = FindWindowExA(nullptr, nullptr, "DemoKYBE", nullptr); w;
       w = FindWindowExA(nullptr, w, "DemoKYBE", nullptr)) {
    DWORD id = 0;
    GetWindowThreadProcessId(w, &id);
    bool connu = false;
    for (const jeu &j : jeux) connu = connu || j.pi.dwProcessId == id;
    HANDLE p =
        connu ? nullptr
              : OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION,
                            FALSE, id);
    if (p) jeux.push_back({"other", {p, nullptr, id, 0}, w});
  }
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 4 || (argc - 1) % 3 != 0) {
    std::fprintf(stderr, "usage: kylance FOLDER PROGRAM LINE [FOLDER PROGRAM LINE...]\n");
    return 2;
  }
  std::vector<jeu> jeux;
  bool ok = true;
  for (int i = 1; i + 2 < argc; i += 3) {
    jeu j = {argv[i], {}, nullptr};
    if (lance(j, argv[i + 1], argv[i + 2])) {
      jeux.push_back(j);
    } else {
      std::printf("%s cannot-start\n", argv[i]);
      ok = false;
    }
  }
  // The game window, once the start-up window is gone.
  attends(jeux, [](jeu &j) {
    HWND w = fenetrede("DemoKYBE", j.pi.dwProcessId);
    if (w && !fenetrede("DEMFEN", j.pi.dwProcessId)) j.fenetre = w;
    return j.fenetre != nullptr || fini(j);
  });
  // A game that ended without a window may have started a copy of itself:
  // its window is looked for a few seconds more.
  size_t lances = jeux.size(), sans = 0;
  for (const jeu &j : jeux) sans += j.fenetre ? 0 : 1;
  for (DWORD t0 = GetTickCount(); sans > 0 && jeux.size() - lances < sans;) {
    autres(jeux);
    if (GetTickCount() - t0 > 5000) break;
    Sleep(50);
  }
  autres(jeux);
  for (jeu &j : jeux) {
    std::printf("%s %s\n", j.nom,
                j.fenetre ? nomfichier(j.pi.hProcess, &j >= &jeux[lances]).c_str() : "none");
    if (j.fenetre) PostMessageA(j.fenetre, WM_CLOSE, 0, 0);
    ok = ok && j.fenetre && jeux.size() == lances;
  }
  std::fflush(stdout);
  // Yes to each exit question, then the end of every game.
  attends(jeux, [](jeu &j) {
    if (!j.fenetre) return true;
    HWND b = fenetrede("#32770", j.pi.dwProcessId);
    if (b) PostMessageA(b, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), 0);
    return fini(j);
  });
  for (jeu &j : jeux) {
    if (!fini(j)) {
      std::printf("%s not-closed\n", j.nom);
      TerminateProcess(j.pi.hProcess, 1);
      ok = false;
    }
    CloseHandle(j.pi.hProcess);
    if (j.pi.hThread) CloseHandle(j.pi.hThread);
  }
  std::fflush(stdout);
  return ok ? 0 : 1;
}
