/* X-side probe of the Wine benchmark: it sees what reaches the screen, so a
 * time it gives includes everything Wine and the X server do.
 *
 *   sonde_x lance PIDFILE NAME "DX,DY,RRGGBB;..." PROGRAM ARGS...
 *     starts the program, writes its pid, and prints the milliseconds until a
 *     mapped top-level window whose name contains NAME shows every listed
 *     colour at its offset from the window's origin.
 *   sonde_x clic X Y W H REF [MX MY]
 *     clicks at the screen point (X, Y) and prints the milliseconds until the
 *     W x H square centred there (or on (MX, MY)) shows the pixels of the file REF; without
 *     that file, until any of its pixels changes, and then the square as it
 *     settles 1.5 s later becomes REF.
 *   sonde_x origine NAME    prints the screen origin of that window.
 *   sonde_x couleur X Y     prints the colour of a screen pixel as RRGGBB.
 *   sonde_x partie NAME     waits (10 s at most) until no such window is left.
 * Times are -1 after a 10 s timeout. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static Display *ecran;
static Window racine;

static double maintenant(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static void pause_courte(void) {
  struct timespec t = {0, 500000};
  nanosleep(&t, 0);
}

/* A mapped top-level window whose name contains nom, or 0. */
static Window cherche(const char *nom) {
  Window r, p, *enfants = 0;
  unsigned n = 0, k;
  Window trouve = 0;
  if (!XQueryTree(ecran, racine, &r, &p, &enfants, &n)) return 0;
  for (k = 0; k < n && !trouve; k++) {
    XWindowAttributes a;
    char *titre = 0;
    if (!XGetWindowAttributes(ecran, enfants[k], &a) || a.map_state != IsViewable) continue;
    if (XFetchName(ecran, enfants[k], &titre) && titre) {
      if (strstr(titre, nom)) trouve = enfants[k];
      XFree(titre);
    }
  }
  if (enfants) XFree(enfants);
  return trouve;
}

static void origine(Window w, int *x, int *y) {
  Window enfant;
  XTranslateCoordinates(ecran, w, racine, 0, 0, x, y, &enfant);
}

static unsigned long couleur(int x, int y) {
  XImage *i = XGetImage(ecran, racine, x, y, 1, 1, AllPlanes, ZPixmap);
  unsigned long c;
  if (!i) return 0xFFFFFFFFUL;
  c = XGetPixel(i, 0, 0) & 0xFFFFFF;
  XDestroyImage(i);
  return c;
}

struct point {
  int dx, dy;
  unsigned long c;
};

static int points(const char *liste, struct point *p, int max) {
  int n = 0;
  const char *s = liste;
  while (*s && n < max) {
    int lu = 0;
    if (sscanf(s, "%d,%d,%lx%n", &p[n].dx, &p[n].dy, &p[n].c, &lu) < 3) break;
    n++;
    s += lu;
    while (*s == ';') s++;
  }
  return n;
}

static int lance(int argc, char **argv) {
  struct point p[8];
  int n = points(argv[4], p, 8);
  double t0 = maintenant();
  pid_t pid = fork();
  if (pid == 0) {
    setsid();
    execvp(argv[5], argv + 5);
    _exit(127);
  }
  FILE *f = fopen(argv[2], "w");
  if (f) {
    fprintf(f, "%d\n", (int)pid);
    fclose(f);
  }
  (void)argc;
  while (maintenant() - t0 < 10000) {
    Window w = cherche(argv[3]);
    if (w) {
      int x, y, k, bons = 0;
      origine(w, &x, &y);
      for (k = 0; k < n; k++) bons += couleur(x + p[k].dx, y + p[k].dy) == p[k].c;
      if (bons == n) {
        printf("%.1f\n", maintenant() - t0);
        return 0;
      }
    }
    pause_courte();
  }
  printf("-1\n");
  return 1;
}

static XImage *carre(int x, int y, int w, int h) {
  return XGetImage(ecran, racine, x - w / 2, y - h / 2, w, h, AllPlanes, ZPixmap);
}

/* Whether the square now shows the reference pixels (or, without them, any
 * pixel other than before the click). */
static int pret(XImage *i, XImage *avant, const unsigned *ref, int w, int h) {
  int a, b;
  for (b = 0; b < h; b++)
    for (a = 0; a < w; a++) {
      unsigned long p = XGetPixel(i, a, b) & 0xFFFFFF;
      if (ref && p != ref[b * w + a]) return 0;
      if (!ref && p != (XGetPixel(avant, a, b) & 0xFFFFFF)) return 1;
    }
  return ref != 0;
}

static int clic(int argc, char **argv) {
  int x = atoi(argv[2]), y = atoi(argv[3]), w = atoi(argv[4]), h = atoi(argv[5]);
  int mx = argc > 8 ? atoi(argv[7]) : x, my = argc > 8 ? atoi(argv[8]) : y;
  unsigned *ref = malloc(sizeof(unsigned) * w * h);
  FILE *f = fopen(argv[6], "rb");
  XImage *avant;
  double t0;
  int a, b;
  if (!f || fread(ref, sizeof(unsigned), w * h, f) != (size_t)(w * h)) {
    free(ref);
    ref = 0;
  }
  if (f) fclose(f);
  XTestFakeMotionEvent(ecran, -1, x, y, 0);
  XSync(ecran, False);
  usleep(40000);
  avant = carre(mx, my, w, h);
  t0 = maintenant();
  XTestFakeButtonEvent(ecran, 1, True, 0);
  XTestFakeButtonEvent(ecran, 1, False, 0);
  XFlush(ecran);
  while (maintenant() - t0 < 10000) {
    XImage *i = carre(mx, my, w, h);
    int fait = pret(i, avant, ref, w, h);
    XDestroyImage(i);
    if (fait) break;
    pause_courte();
  }
  if (maintenant() - t0 >= 10000) {
    printf("-1\n");
    return 1;
  }
  printf("%.2f\n", maintenant() - t0);
  if (ref) return 0;
  /* The first click of a run: its settled square becomes the reference. */
  fflush(stdout);
  usleep(1500000);
  avant = carre(mx, my, w, h);
  ref = malloc(sizeof(unsigned) * w * h);
  for (b = 0; b < h; b++)
    for (a = 0; a < w; a++) ref[b * w + a] = XGetPixel(avant, a, b) & 0xFFFFFF;
  f = fopen(argv[6], "wb");
  if (f) {
    fwrite(ref, sizeof(unsigned), w * h, f);
    fclose(f);
  }
  return 0;
}

/* A window can go while it is being looked at: that is no failure here. */
static int ignore(Display *d, XErrorEvent *e) {
  (void)d;
  (void)e;
  return 0;
}

int main(int argc, char **argv) {
  signal(SIGCHLD, SIG_IGN);
  XSetErrorHandler(ignore);
  ecran = XOpenDisplay(0);
  if (!ecran || argc < 3) {
    fprintf(stderr, "sonde_x: no display or no command\n");
    return 2;
  }
  racine = DefaultRootWindow(ecran);
  if (!strcmp(argv[1], "lance") && argc >= 6) return lance(argc, argv);
  if (!strcmp(argv[1], "clic") && argc >= 7) return clic(argc, argv);
  if (!strcmp(argv[1], "couleur") && argc >= 4) {
    printf("%06lX\n", couleur(atoi(argv[2]), atoi(argv[3])));
    return 0;
  }
  if (!strcmp(argv[1], "origine")) {
    Window w = cherche(argv[2]);
    int x, y;
    if (!w) return 1;
    origine(w, &x, &y);
    printf("%d %d\n", x, y);
    return 0;
  }
  if (!strcmp(argv[1], "partie")) {
    double t0 = maintenant();
    while (cherche(argv[2]) && maintenant() - t0 < 10000) usleep(20000);
    return cherche(argv[2]) ? 1 : 0;
  }
  fprintf(stderr, "sonde_x: unknown command %s\n", argv[1]);
  return 2;
}
