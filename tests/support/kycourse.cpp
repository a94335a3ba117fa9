// A racer of the own-name tests, a Linux program in every build: it watches
// one file with inotify and, at the Nth open of that file by anyone, renames
// another name over it at once (a link to a player's file, say), so that
// whatever the program under test does with that name after its Nth open
// meets the swapped file.
//   kycourse FILE N SWAP [MS]
// Prints "ready" once the watch is set (the file must not be opened before),
// then "swapped N" when it renamed SWAP over FILE at the Nth open, or
// "opens K" (the opens seen) when MS milliseconds (default 20000) passed or
// it was told to end (SIGTERM) first. Exit code 0 after the swap, 1
// otherwise, 2 on a usage or system error.
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

volatile sig_atomic_t arret = 0;

void arrete(int) { arret = 1; }

long maintenant() {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000L + t.tv_nsec / 1000000L;
}

// The opens among the events of one read.
int ouvertures(const char *buf, ssize_t n) {
  int k = 0;
  for (ssize_t p = 0; p < n;) {
    const struct inotify_event *e = reinterpret_cast<const struct inotify_event *>(buf + p);
    if (e->mask & IN_OPEN) ++k;
    p += static_cast<ssize_t>(sizeof *e + e->len);
  }
  return k;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 4 || argc > 5) {
    std::fprintf(stderr, "usage: kycourse FILE N SWAP [MS]\n");
    return 2;
  }
  const char *fichier = argv[1], *remplace = argv[3];
  int voulu = std::atoi(argv[2]);
  long delai = argc > 4 ? std::atol(argv[4]) : 20000;
  struct sigaction sa = {};
  sa.sa_handler = arrete;
  sigaction(SIGTERM, &sa, nullptr);
  int fd = inotify_init1(IN_CLOEXEC);
  // Each open and each close is its own event: two opens in a row are never
  // merged into one as long as a close lies between them.
  if (fd < 0 || inotify_add_watch(fd, fichier, IN_OPEN | IN_CLOSE) < 0) {
    std::perror(fichier);
    return 2;
  }
  std::printf("ready\n");
  std::fflush(stdout);
  alignas(struct inotify_event) char buf[8192];
  int vus = 0;
  for (long fin = maintenant() + delai; !arret && maintenant() < fin;) {
    struct pollfd p = {fd, POLLIN, 0};
    // Short waits: a SIGTERM between the test above and poll is seen soon.
    if (poll(&p, 1, 100) <= 0) continue;
    ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) continue;
    vus += ouvertures(buf, n);
    if (vus >= voulu) {
      if (rename(remplace, fichier) != 0) {
        std::perror(remplace);
        return 2;
      }
      std::printf("swapped %d\n", voulu);
      return 0;
    }
  }
  std::printf("opens %d\n", vus);
  return 1;
}
