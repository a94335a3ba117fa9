// Text files: opening, the line reader, the line writers and the small
// whole-file operations (existence, deletion, rename, copy, length, counts).
#include "hvfichier.h"

#include <climits>
#include <string>

#include "hvos.h"
#include "hvtexte.h"

bool openin(FILE *&f, const char *path, char &eof) {
  eof = 0;
  f = std::fopen(path, "rb");
  return f != nullptr;
}

void openap(FILE *&f, const char *path) { f = std::fopen(path, "ab"); }

void openout(FILE *&f, const char *path) { f = std::fopen(path, "wb"); }

// The byte after a line end belongs to it when it is the other of CR and LF.
static void finligne(FILE *f, int fin) {
  // For CR LF the LF is swallowed here; for LF LF the second one is pushed back, so that it counts
  // as an empty line of its own.
  int c = std::fgetc(f);
  if (c == EOF) return;
  if (c != (fin == '\n' ? '\r' : '\n')) std::ungetc(c, f);
}

char *heaplinputrois(FILE *f, char &eof, const char *defaut) {
  if (!f) {  // a file that could not be opened reads as empty
    eof = 1;
    return heapnew(defaut);
  }
  std::string ligne;
  bool finfichier = false;
  for (;;) {
    int c = std::fgetc(f);
    if (c == EOF) {
      finfichier = true;
      break;
    }
    if (c == '\n' || c == '\r') {
      finligne(f, c);
      break;
    }
    ligne += static_cast<char>(c);
  }
  // Only a read that finds no character at all reports the end. A file holding "a", LF, "b" gives
  // "a", then "b" with eof still 0, and the third call sets eof to 1 and returns defaut. An empty
  // line in the middle of a file does not come here, since its line end leaves finfichier false.
  if (finfichier && ligne.empty()) {
    eof = 1;
    return heapnew(defaut);
  }
  // The text ends at a zero byte; trailing spaces go.
  size_t n = ligne.find('\0');
  if (n == std::string::npos) n = ligne.size();
  while (n > 0 && ligne[n - 1] == ' ') --n;
  char *t = heapalloc(n);
  ligne.copy(t, n);
  t[n] = 0;
  return t;
}

char *heaplinput(FILE *f, char &eof) { return heaplinputrois(f, eof, ""); }

char *gstring::filinput(FILE *f, char &eof) { return affect(heaplinput(f, eof)); }

void gstring::write(FILE *f) const { ecriligne(f, text); }

static void ecritexte(FILE *f, const char *t) {
  if (t) std::fputs(t, f);
}

void ecriligz(short crlf, FILE *f, const char *a, const char *b, const char *c) {
  if (!f) return;
  ecritexte(f, a);
  ecritexte(f, b);
  ecritexte(f, c);
  if (crlf) std::fputs("\r\n", f);
}

void ecriligne(FILE *f, const char *a, const char *b, const char *c, const char *d) {
  // ecriligz takes three texts, so the first call leaves the line open and the second adds d and
  // the CR LF.
  ecriligz(0, f, a, b, c);
  ecriligz(1, f, d);
}

void ecricrlf(FILE *f) { ecriligz(1, f, nullptr); }

void ecriligvide(FILE *f) { ecricrlf(f); }

void ecrimulti(FILE *f, const char *liste) {
  gstring reste;
  reste.set(liste);
  // No field is longer than the whole list, so one buffer of that size serves every round.
  char *champ = heapalloc(hvlen(liste));
  while (reste.notempty()) {
    depilemotbkeepall(champ, reste.adr());
    ecriligne(f, strugal(champ, "b") ? "" : champ);
  }
  deletechaine(champ);
}

void ecrimulti(FILE *f, short n, const char *liste) {
  for (short i = 0; i < n; ++i) ecrimulti(f, liste);
}

bool fichexiste(const char *path) {
  FILE *f = std::fopen(path, "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

bool fikill(const char *path) { return std::remove(path) == 0; }

bool firename(const char *from, const char *to) { return hvosrename(from, to); }

bool recopier(const char *from, const char *to) {
  if (hvossamefile(from, to)) return false;
  return hvoscopyfile(from, to, false);
}

int32_t hvlof(FILE *f) {
  if (!f) return 0;
  // The position is noted before the jump to the end and restored afterwards, so a caller can
  // measure a stream halfway through reading or writing it.
  long ici = std::ftell(f);
  if (ici < 0 || std::fseek(f, 0, SEEK_END) != 0) return 0;
  long fin = std::ftell(f);
  std::fseek(f, ici, SEEK_SET);
  if (fin < 0) return 0;
  // Lengths above INT32_MAX are reported as INT32_MAX instead of wrapping to a negative number.
  return fin > INT32_MAX ? INT32_MAX : static_cast<int32_t>(fin);
}

int32_t hvlof(const char *path) {
  FILE *f = std::fopen(path, "rb");
  if (!f) return 0;
  int32_t n = hvlof(f);
  std::fclose(f);
  return n;
}

// Counts the lines of a file, every one or only the non-empty ones.
static int32_t comptelignes(const char *path, bool vides) {
  FILE *f;
  char eof;
  if (!openin(f, path, eof)) return 0;
  int32_t n = 0;
  gstring ligne;
  for (;;) {
    ligne.filinput(f, eof);
    // eof is tested after the read and before counting: the read that sets it carries no line,
    // while a last line without line end still arrives with eof 0. As the reader drops trailing
    // spaces, a line made only of spaces counts as empty.
    if (eof) break;
    if ((vides || ligne.notempty()) && n < INT32_MAX) ++n;
  }
  std::fclose(f);
  return n;
}

int32_t nombrelifinor(const char *path) { return comptelignes(path, true); }

int32_t nombrelifinonvi(const char *path) { return comptelignes(path, false); }

// Writes at the current position of f, which stays open. The copy goes through the line reader and
// writer, so trailing spaces are lost and each line ends with CR LF whatever the source used.
bool recopierici(const char *path, FILE *f) {
  FILE *in;
  char eof;
  if (!openin(in, path, eof)) return false;
  gstring ligne;
  for (;;) {
    ligne.filinput(in, eof);
    if (eof) break;
    ligne.write(f);
  }
  std::fclose(in);
  return true;
}

void assurefin(const char *path) {
  FILE *f = std::fopen(path, "rb");
  // A missing file is left missing; opening it for appending would have created it.
  if (!f) return;
  bool fini = false;
  // The seek fails when the file has fewer than 2 bytes; fini then stays false and a CR LF is
  // appended, even to an empty file.
  if (std::fseek(f, -2, SEEK_END) == 0) {
    int a = std::fgetc(f);
    int b = std::fgetc(f);
    fini = a == '\r' && b == '\n';
  }
  std::fclose(f);
  if (fini) return;
  FILE *g;
  openap(g, path);
  if (!g) return;
  ecricrlf(g);
  std::fclose(g);
}

bool ajoutelifi(const char *path, const char *a, const char *b) {
  FILE *f;
  openap(f, path);
  if (!f) return false;
  ecriligne(f, a, b);
  std::fclose(f);
  return true;
}

bool ecriliste(const char *prefixe, const char *liste, short ajout, const char *path) {
  FILE *f;
  // The file is opened before the list is looked at, so an empty list still creates it, and with
  // ajout 0 empties an existing one.
  if (ajout)
    openap(f, path);
  else
    openout(f, path);
  if (!f) return false;
  gstring reste, champ;
  reste.set(liste);
  while (reste.notempty()) {
    champ.depilefrom(reste.adr());
    ecriligne(f, prefixe, champ.adr());
  }
  std::fclose(f);
  return true;
}
