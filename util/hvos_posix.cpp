// POSIX side of the platform seam, so that the window-free code builds and is
// tested natively.
#include "hvos.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

// Answers the library's system requests with POSIX calls and two Linux /proc entries. Two things
// carry state between calls: an open listing, which goes from hvosdirouvre through hvosdirsuivant
// to hvosdirferme, and the stdin buffer, where hvoskbhit puts back the key that hvosgetch then
// reads. Both ways of starting a program end in hvoslance. Listings and hvosattributs share
// statlien and attributsde, so an entry gets its attribute bits by the same rules in both.
uint32_t hvostick() {
  struct timespec ts;
  // The monotonic clock is not moved when the system time is set, so differences between ticks
  // stay meaningful.
  clock_gettime(CLOCK_MONOTONIC, &ts);
  uint64_t ms =
      static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
  return static_cast<uint32_t>(ms);
}

void hvossleep(uint32_t ms) {
  struct timespec ts;
  ts.tv_sec = ms / 1000;
  ts.tv_nsec = static_cast<long>(ms % 1000) * 1000000L;
  // An interrupted nanosleep stores the time left in ts, so the loop sleeps only the remainder.
  // 1500 ms starts as 1 s and 500000000 ns.
  while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}

std::string hvosprogpath() {
  std::vector<char> buf(256);
  for (;;) {
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) return std::string();
    // readlink adds no terminator and cuts a long path silently. A completely filled buffer may
    // therefore hold a cut path, and is retried at double size.
    if (static_cast<size_t>(n) < buf.size()) return std::string(buf.data(), static_cast<size_t>(n));
    buf.resize(buf.size() * 2);
  }
}

std::string hvoscmdline() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  while (!all.empty() && all.back() == '\0') all.pop_back();
  // The kernel separates arguments by zero bytes. Once these are blanks, an argument that itself
  // holds a blank looks like two.
  for (char &c : all)
    if (c == '\0') c = ' ';
  return all;
}

void hvosecran(int &width, int &height) {
  width = 0;
  height = 0;
}

std::string hvoscurdir() {
  std::vector<char> buf(256);
  for (;;) {
    if (getcwd(buf.data(), buf.size())) return std::string(buf.data());
    // Only a too small buffer is worth a retry; the size limit ends the doubling.
    if (errno != ERANGE || buf.size() > (1u << 20)) return std::string();
    buf.resize(buf.size() * 2);
  }
}

bool hvoscopyfile(const char *from, const char *to, bool failifexists) {
  int in = open(from, O_RDONLY);
  if (in < 0) return false;
  // O_EXCL makes the existence test and the creation one step, so a target that appears meanwhile
  // is not overwritten.
  int flags = O_WRONLY | O_CREAT | (failifexists ? O_EXCL : O_TRUNC);
  // The execute bits let a copied program be started.
  int out = open(to, flags, 0755);
  if (out < 0) {
    close(in);
    return false;
  }
  char buf[65536];
  bool ok = true;
  for (;;) {
    ssize_t n = read(in, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    // write may take fewer bytes than asked, so the rest is offered again from done.
    for (ssize_t done = 0; done < n;) {
      ssize_t w = write(out, buf + done, static_cast<size_t>(n - done));
      if (w < 0) {
        if (errno == EINTR) continue;
        ok = false;
        break;
      }
      done += w;
    }
    if (!ok) break;
  }
  close(in);
  // Some write errors are reported only at close, so its result counts too.
  if (close(out) != 0) ok = false;
  return ok;
}

bool hvosrename(const char *from, const char *to) {
  // link + unlink refuses an existing target atomically, as MoveFile does.
  if (link(from, to) == 0) return unlink(from) == 0;
  // Other failures, such as a file system without hard links, fall through to rename. That call
  // would replace a target, hence the stat before it.
  if (errno == EEXIST) return false;
  struct stat st;
  if (stat(to, &st) == 0) return false;
  return rename(from, to) == 0;
}

bool hvossamefile(const char *a, const char *b) {
  struct stat sa, sb;
  if (stat(a, &sa) != 0 || stat(b, &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

struct hvosfichier {
  int fd;
  std::string nom;
};

hvosfichier *hvosouvresimple(const char *path) {
  if (!path || !*path) return nullptr;
  // A link is never followed; a pipe of that name does not hold the open up.
  int fd = open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return nullptr;
  }
  return new hvosfichier{fd, path};
}

int64_t hvoslit(hvosfichier *f, int64_t pos, char *buf, uint32_t n) {
  if (!f || pos < 0) return -1;
  uint32_t lus = 0;
  while (lus < n) {
    ssize_t got = pread(f->fd, buf + lus, n - lus, static_cast<off_t>(pos) + lus);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    lus += static_cast<uint32_t>(got);
  }
  return lus;
}

// POSIX cannot delete through an open file: the name is unlinked only while
// it still names the file opened (same device and inode, looked at just
// before). What is left is the instant between that look and the unlink: a
// file renamed over the name then loses that name. Even so unlink never
// follows a link, so no file is ever deleted through one, and a file renamed
// there had already left its own place.
bool hvossupprime(hvosfichier *f) {
  if (!f) return false;
  struct stat ouvert, nom;
  bool ok = fstat(f->fd, &ouvert) == 0 &&
            fstatat(AT_FDCWD, f->nom.c_str(), &nom, AT_SYMLINK_NOFOLLOW) == 0 &&
            ouvert.st_dev == nom.st_dev && ouvert.st_ino == nom.st_ino &&
            unlinkat(AT_FDCWD, f->nom.c_str(), 0) == 0;
  hvosferme(f);
  return ok;
}

void hvosferme(hvosfichier *f) {
  if (!f) return;
  close(f->fd);
  delete f;
}

bool hvoslance(const char *path, const char *cmdline, bool wait) {
  std::vector<std::string> words;
  words.emplace_back(path);
  if (cmdline) {
    std::string w;
    for (const char *p = cmdline;; ++p) {
      if (*p == ' ' || *p == '\0') {
        // Runs of blanks give no empty argument: "a  b" yields the path, "a" and "b".
        if (!w.empty()) words.push_back(w);
        w.clear();
        if (*p == '\0') break;
      } else {
        w += *p;
      }
    }
  }
  std::vector<char *> argv;
  // argv points into the strings of words, which must stay unchanged until execv.
  for (std::string &w : words) argv.push_back(&w[0]);
  argv.push_back(nullptr);
  int fd[2];
  if (pipe(fd) != 0) return false;
  // A successful execv closes this end, so the parent reads end of file (got 0). A failed one
  // sends a byte first (got 1).
  fcntl(fd[1], F_SETFD, FD_CLOEXEC);
  pid_t pid = fork();
  if (pid < 0) {
    close(fd[0]);
    close(fd[1]);
    return false;
  }
  if (pid == 0) {
    close(fd[0]);
    execv(path, argv.data());
    char fail = 1;
    ssize_t ignored = write(fd[1], &fail, 1);
    (void)ignored;
    // _exit skips the exit handlers and the stdio buffers inherited from the parent.
    _exit(127);
  }
  // The parent must drop its own write end, or the read below would never see end of file.
  close(fd[1]);
  char fail = 0;
  ssize_t got;
  do {
    got = read(fd[0], &fail, 1);
  } while (got < 0 && errno == EINTR);
  close(fd[0]);
  bool started = got == 0;
  // A child that failed to start is collected even without wait.
  if (!started || wait) {
    int status;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  return started;
}

bool hvosexecute(const char *path, const char *args, bool wait) {
  return hvoslance(path, args, wait);
}

bool hvosdrive(char, std::string *name) {
  if (name) name->clear();
  return false;
}

// The Windows attribute bits of a stat record: files carry the archive bit as
// they do there, names beginning with '.' count as hidden, a file its owner
// cannot write as read-only.
static uint16_t attributsde(const struct stat &st, const char *nom) {
  // A file named ".x" without owner write permission gets 32 + 1 + 2 = 35.
  uint16_t a = S_ISDIR(st.st_mode) ? 16 : 32;
  if (!(st.st_mode & S_IWUSR)) a |= 1;
  if (nom[0] == '.' && strcmp(nom, ".") != 0 && strcmp(nom, "..") != 0) a |= 2;
  return a;
}

// A link is described by what it names, a broken one as a file.
static bool statlien(const char *path, struct stat &st) {
  return stat(path, &st) == 0 || lstat(path, &st) == 0;
}

struct hvosdossier {
  DIR *dir;
  std::string prefixe;  // the folder and its '/', empty for the current one
};

hvosdossier *hvosdirouvre(const char *dossier) {
  std::string d = dossier ? dossier : "";
  DIR *dir = opendir(d.empty() ? "." : d.c_str());
  if (!dir) return nullptr;
  // readdir gives bare names, so the prefix is needed to stat them: "src" becomes "src/".
  if (!d.empty() && d.back() != '/') d += '/';
  return new hvosdossier{dir, d};
}

bool hvosdirsuivant(hvosdossier *d, hvosentree &e) {
  if (!d) return false;
  while (struct dirent *de = readdir(d->dir)) {
    if (strcmp(de->d_name, ".") == 0 || strcmp(de->d_name, "..") == 0) continue;
    struct stat st;
    // An entry that can no longer be examined, for instance one just deleted, is skipped without
    // ending the listing.
    if (!statlien((d->prefixe + de->d_name).c_str(), st)) continue;
    e.nom = de->d_name;
    e.attributs = attributsde(st, de->d_name);
    e.ecriture = static_cast<int64_t>(st.st_mtime);
    e.taille = S_ISDIR(st.st_mode) ? 0 : static_cast<int64_t>(st.st_size);
    return true;
  }
  return false;
}

void hvosdirferme(hvosdossier *d) {
  if (!d) return;
  closedir(d->dir);
  delete d;
}

int32_t hvosattributs(const char *path) {
  struct stat st;
  if (!path || !*path || !statlien(path, st)) return -1;
  const char *nom = strrchr(path, '/');
  return attributsde(st, nom ? nom + 1 : path);
}

bool hvosmkdir(const char *path) { return path && *path && mkdir(path, 0777) == 0; }

bool hvoskbhit() {
  struct termios old, raw;
  if (tcgetattr(STDIN_FILENO, &old) != 0) return false;
  raw = old;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  // With VMIN and VTIME at 0 a read returns at once, so getchar gives EOF when no key waits.
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  int c = getchar();
  tcsetattr(STDIN_FILENO, TCSANOW, &old);
  if (c == EOF) {
    // Clears the end-of-file mark, which could otherwise make later reads fail.
    clearerr(stdin);
    return false;
  }
  ungetc(c, stdin);
  return true;
}

int hvosgetch() {
  struct termios old, raw;
  bool tty = tcgetattr(STDIN_FILENO, &old) == 0;
  if (tty) {
    raw = old;
    // Without ICANON a key arrives before Enter is pressed; without ECHO it is not shown.
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  }
  int c = getchar();
  if (tty) tcsetattr(STDIN_FILENO, TCSANOW, &old);
  return c == EOF ? 0 : c;
}
