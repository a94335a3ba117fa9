// Win32 side of the platform seam.
#include "hvos.h"

#include <windows.h>

#include <conio.h>

#include <cstring>
#include <vector>

uint32_t hvostick() { return static_cast<uint32_t>(GetTickCount()); }

void hvossleep(uint32_t ms) { Sleep(ms); }

std::string hvosprogpath() {
  std::vector<char> buf(260);
  for (;;) {
    DWORD n = GetModuleFileNameA(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) return std::string();
    if (n < buf.size() - 1) return std::string(buf.data(), n);
    if (buf.size() >= 65536) return std::string(buf.data(), n);
    buf.resize(buf.size() * 2);
  }
}

std::string hvoscmdline() {
  const char *c = GetCommandLineA();
  return c ? std::string(c) : std::string();
}

void hvosecran(int &width, int &height) {
  width = GetSystemMetrics(SM_CXSCREEN);
  height = GetSystemMetrics(SM_CYSCREEN);
}

std::string hvoscurdir() {
  DWORD n = GetCurrentDirectoryA(0, nullptr);
  if (n == 0) return std::string();
  std::vector<char> buf(n + 1);
  DWORD got = GetCurrentDirectoryA(static_cast<DWORD>(buf.size()), buf.data());
  if (got == 0 || got >= buf.size()) return std::string();
  return std::string(buf.data(), got);
}

bool hvoscopyfile(const char *from, const char *to, bool failifexists) {
  return CopyFileA(from, to, failifexists ? TRUE : FALSE) != 0;
}

bool hvosrename(const char *from, const char *to) { return MoveFileA(from, to) != 0; }

bool hvossamefile(const char *a, const char *b) {
  HANDLE ha = CreateFileA(a, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (ha == INVALID_HANDLE_VALUE) return false;
  HANDLE hb = CreateFileA(b, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (hb == INVALID_HANDLE_VALUE) {
    CloseHandle(ha);
    return false;
  }
  BY_HANDLE_FILE_INFORMATION ia, ib;
  bool same = GetFileInformationByHandle(ha, &ia) && GetFileInformationByHandle(hb, &ib) &&
              ia.dwVolumeSerialNumber == ib.dwVolumeSerialNumber &&
              ia.nFileIndexHigh == ib.nFileIndexHigh && ia.nFileIndexLow == ib.nFileIndexLow;
  CloseHandle(ha);
  CloseHandle(hb);
  return same;
}

// Opens a file or folder only to ask about it; a link or reparse point
// itself, not what it leads to, wherever the system allows it.
static HANDLE ouvrepourvoir(const char *path) {
  return CreateFileA(path, FILE_READ_ATTRIBUTES,
                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                     FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// The path by which the system holds an open file or folder, with every link
// on the way resolved (empty when it cannot be asked).
static std::string cheminfinal(HANDLE h) {
  std::vector<char> buf(MAX_PATH);
  for (;;) {
    DWORD n = GetFinalPathNameByHandleA(h, buf.data(), static_cast<DWORD>(buf.size()),
                                        FILE_NAME_NORMALIZED);
    if (n == 0) return std::string();
    if (n < buf.size()) return std::string(buf.data(), n);
    if (n > 65536) return std::string();
    buf.resize(n + 1);
  }
}

static std::string cheminfinal(const char *path) {
  HANDLE h = ouvrepourvoir(path);
  if (h == INVALID_HANDLE_VALUE) return std::string();
  std::string r = cheminfinal(h);
  CloseHandle(h);
  return r;
}

// The full path of a name, with the system's separators (empty when it cannot
// be made).
static std::string cheminplein(const char *path) {
  DWORD n = GetFullPathNameA(path, 0, nullptr, nullptr);
  if (n == 0) return std::string();
  std::vector<char> buf(n + 1);
  DWORD got = GetFullPathNameA(path, static_cast<DWORD>(buf.size()), buf.data(), nullptr);
  if (got == 0 || got >= buf.size()) return std::string();
  return std::string(buf.data(), got);
}

// A link that the system follows on its own (as Wine does with a Linux link)
// carries no reparse attribute: the file it opens then lies under another
// path than its folder's path and its own name.
static bool sousnompropre(const char *path, const std::string &final) {
  std::string plein = cheminplein(path);
  size_t coupe = plein.find_last_of('\\');
  if (coupe == std::string::npos || coupe + 1 >= plein.size()) return false;
  std::string dossier = plein.substr(0, coupe + 1);
  std::string voulu = cheminfinal(dossier.c_str());
  if (voulu.empty()) return false;
  if (voulu.back() != '\\') voulu += '\\';
  voulu += plein.substr(coupe + 1);
  return lstrcmpiA(voulu.c_str(), final.c_str()) == 0;
}

// A regular file of the disk, held by that very name: no folder, device,
// link or reparse point, nor a file the system reached through a link.
static bool simplepar(HANDLE h, const char *path) {
  const DWORD exclus =
      FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
  FILE_ATTRIBUTE_TAG_INFO t = {};
  if (GetFileType(h) != FILE_TYPE_DISK ||
      !GetFileInformationByHandleEx(h, FileAttributeTagInfo, &t, sizeof t) ||
      (t.FileAttributes & exclus))
    return false;
  std::string final = cheminfinal(h);
  return !final.empty() && sousnompropre(path, final);
}

struct hvosfichier {
  HANDLE h;
};

hvosfichier *hvosouvresimple(const char *path) {
  if (!path || !*path) return nullptr;
  // A link or reparse point is opened as itself, and then refused. The
  // sharing lets a program running from the file keep it open: its loader
  // allows reading and deletion.
  HANDLE h = CreateFileA(path, GENERIC_READ | DELETE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h == INVALID_HANDLE_VALUE) return nullptr;
  if (!simplepar(h, path)) {
    CloseHandle(h);
    return nullptr;
  }
  return new hvosfichier{h};
}

int64_t hvoslit(hvosfichier *f, int64_t pos, char *buf, uint32_t n) {
  if (!f || pos < 0) return -1;
  uint32_t lus = 0;
  while (lus < n) {
    OVERLAPPED o = {};
    uint64_t p = static_cast<uint64_t>(pos) + lus;
    o.Offset = static_cast<DWORD>(p);
    o.OffsetHigh = static_cast<DWORD>(p >> 32);
    DWORD got = 0;
    if (!ReadFile(f->h, buf + lus, n - lus, &got, &o))
      return GetLastError() == ERROR_HANDLE_EOF ? lus : -1;
    if (got == 0) break;
    lus += got;
  }
  return lus;
}

// The deletion is the handle's own disposition: the system removes the file
// that the handle holds when it is closed, whatever its name now leads to.
bool hvossupprime(hvosfichier *f) {
  if (!f) return false;
  FILE_DISPOSITION_INFO d = {};
  d.DeleteFile = TRUE;
  bool ok = SetFileInformationByHandle(f->h, FileDispositionInfo, &d, sizeof d) != 0;
  hvosferme(f);
  return ok;
}

void hvosferme(hvosfichier *f) {
  if (!f) return;
  CloseHandle(f->h);
  delete f;
}

bool hvoslance(const char *path, const char *cmdline, bool wait) {
  STARTUPINFOA si;
  ZeroMemory(&si, sizeof si);
  si.cb = sizeof si;
  PROCESS_INFORMATION pi;
  ZeroMemory(&pi, sizeof pi);
  // CreateProcessA may write into the command line: give it a copy.
  std::vector<char> cmd;
  if (cmdline && *cmdline) cmd.assign(cmdline, cmdline + strlen(cmdline) + 1);
  BOOL ok = CreateProcessA(path, cmd.empty() ? nullptr : cmd.data(), nullptr, nullptr, FALSE, 0,
                           nullptr, nullptr, &si, &pi);
  if (!ok) return false;
  if (wait) WaitForSingleObject(pi.hProcess, INFINITE);
  CloseHandle(pi.hProcess);
  CloseHandle(pi.hThread);
  return true;
}

bool hvosexecute(const char *path, const char *args, bool wait) {
  if (strchr(path, '"')) return false;
  std::string cmd = std::string("\"") + path + "\"";
  if (args && *args) cmd += std::string(" ") + args;
  return hvoslance(path, cmd.c_str(), wait);
}

bool hvosdrive(char letter, std::string *name) {
  char root[4] = {letter, ':', '/', 0};
  if (root[0] >= 'a' && root[0] <= 'z') root[0] = static_cast<char>(root[0] - 'a' + 'A');
  char vol[MAX_PATH + 1] = {0};
  BOOL ok = GetVolumeInformationA(root, vol, sizeof vol, nullptr, nullptr, nullptr, nullptr, 0);
  if (name) *name = ok ? std::string(vol) : std::string();
  return ok != 0;
}

// The attribute word of a listing: the low bits of the system's, 0 for a
// plain file that has none of them.
static uint16_t attributsde(DWORD a) {
  return a == FILE_ATTRIBUTE_NORMAL ? 0 : static_cast<uint16_t>(a & 0xFFFF);
}

// Seconds since 1970 of a file time (100 ns steps since 1601).
static int64_t secondesde(const FILETIME &t) {
  uint64_t v = (static_cast<uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
  return (static_cast<int64_t>(v) - 116444736000000000LL) / 10000000LL;
}

struct hvosdossier {
  HANDLE h;
  WIN32_FIND_DATAA premier;
  bool enattente;  // premier not yet given
};

hvosdossier *hvosdirouvre(const char *dossier) {
  std::string d = dossier ? dossier : "";
  if (!d.empty() && d.back() != '/' && d.back() != '\\' && d.back() != ':') d += '/';
  d += '*';
  hvosdossier *r = new hvosdossier;
  r->h = FindFirstFileA(d.c_str(), &r->premier);
  if (r->h == INVALID_HANDLE_VALUE) {
    // An empty drive root has no entry at all: an empty listing.
    bool vide = GetLastError() == ERROR_FILE_NOT_FOUND;
    delete r;
    return vide ? new hvosdossier{INVALID_HANDLE_VALUE, WIN32_FIND_DATAA(), false} : nullptr;
  }
  r->enattente = true;
  return r;
}

bool hvosdirsuivant(hvosdossier *d, hvosentree &e) {
  if (!d || d->h == INVALID_HANDLE_VALUE) return false;
  for (;;) {
    WIN32_FIND_DATAA f;
    if (d->enattente) {
      f = d->premier;
      d->enattente = false;
    } else if (!FindNextFileA(d->h, &f)) {
      return false;
    }
    if (strcmp(f.cFileName, ".") == 0 || strcmp(f.cFileName, "..") == 0) continue;
    e.nom = f.cFileName;
    e.attributs = attributsde(f.dwFileAttributes);
    e.ecriture = secondesde(f.ftLastWriteTime);
    e.taille = (static_cast<int64_t>(f.nFileSizeHigh) << 32) | f.nFileSizeLow;
    return true;
  }
}

void hvosdirferme(hvosdossier *d) {
  if (!d) return;
  if (d->h != INVALID_HANDLE_VALUE) FindClose(d->h);
  delete d;
}

int32_t hvosattributs(const char *path) {
  if (!path || !*path) return -1;
  DWORD a = GetFileAttributesA(path);
  if (a == INVALID_FILE_ATTRIBUTES) return -1;
  return attributsde(a);
}

bool hvosmkdir(const char *path) { return path && *path && CreateDirectoryA(path, nullptr) != 0; }

bool hvoskbhit() { return _kbhit() != 0; }

int hvosgetch() { return _getch(); }
