// Text files: line-by-line comparisons and copies, and the wipes that
// overwrite a file before deleting it.
#include <string>

#include "hvfichier.h"
#include "hvos.h"
#include "hvtexte.h"

bool fiseqegaux(const char *a, const char *b) {
  FILE *fa, *fb;
  char ea, eb;
  if (!openin(fa, a, ea)) return false;
  if (!openin(fb, b, eb)) {
    std::fclose(fa);
    return false;
  }
  gstring la, lb;
  bool egaux;
  for (;;) {
    if (!ea) la.filinput(fa, ea);
    if (!eb) lb.filinput(fb, eb);
    if (ea || eb) {
      egaux = ea && eb;
      break;
    }
    if (!strugal(la.adr(), lb.adr())) {
      egaux = false;
      break;
    }
  }
  std::fclose(fa);
  std::fclose(fb);
  return egaux;
}

// Opens the source of a copy that writes a target: refused when the source
// cannot be opened or is the target itself, whose writing would destroy it.
static bool ouvresource(FILE *&f, char &eof, const char *from, const char *to) {
  if (hvossamefile(from, to)) return false;
  return openin(f, from, eof);
}

bool recopalafin(const char *from, const char *to, short sautvides) {
  FILE *in, *out;
  char eof;
  if (!ouvresource(in, eof, from, to)) return false;
  assurefin(to);
  openap(out, to);
  if (!out) {
    std::fclose(in);
    return false;
  }
  gstring ligne;
  for (;;) {
    ligne.filinput(in, eof);
    if (eof) break;
    if (!sautvides || ligne.notempty()) ligne.write(out);
  }
  std::fclose(in);
  std::fclose(out);
  return true;
}

// The filter of recopiebien: lines held back until the next non-empty line
// shows whether they are kept.
static void filtrelignes(FILE *in, char &eof, FILE *out, short egaux, short prefixe) {
  gstring garde, courante;
  while (!eof) {
    if (courante.isempty()) {
      courante.filinput(in, eof);
    } else if (garde.isempty()) {
      garde.swapwith(courante);
    } else if (egaux && strugal(garde.adr(), courante.adr())) {
      courante.clear();
    } else {
      if (!prefixe || !debuli(courante.adr(), garde.adr())) garde.write(out);
      garde.clear();
    }
  }
  if (garde.notempty()) garde.write(out);
  if (courante.notempty()) courante.write(out);
}

bool recopiebien(const char *from, const char *to, short egaux, short prefixe) {
  FILE *in, *out;
  char eof;
  if (!ouvresource(in, eof, from, to)) return false;
  openout(out, to);
  if (!out) {
    std::fclose(in);
    return false;
  }
  filtrelignes(in, eof, out, egaux, prefixe);
  std::fclose(in);
  std::fclose(out);
  return true;
}

// Overwrites a file with lines "===>" covering at least its old length,
// after one appended line that makes it exist and hold at least 3 bytes.
static bool ecrasecontenu(const char *path) {
  if (!ajoutelifi(path, "z")) return false;
  FILE *f = std::fopen(path, "rb+");
  if (!f) return false;
  int32_t lignes = hvlof(f) / 6 + 1;
  std::rewind(f);
  for (int32_t i = 0; i < lignes; ++i) ecriligne(f, "===>");
  return std::fclose(f) == 0;
}

// The name under which ecrasefi deletes a file: every character of its last
// component except '.' becomes 'z'; the folder stays.
static std::string nomecrase(const char *path) {
  std::string nom(path);
  size_t debut = nom.find_last_of(":/\\");
  debut = debut == std::string::npos ? 0 : debut + 1;
  for (size_t i = debut; i < nom.size(); ++i)
    if (nom[i] != '.') nom[i] = 'z';
  return nom;
}

bool ecrasefi(const char *path) {
  if (!ecrasecontenu(path)) return false;
  std::string nouveau = nomecrase(path);
  if (nouveau == path) return fikill(path);
  if (!firename(path, nouveau.c_str())) return false;
  return fikill(nouveau.c_str());
}

bool ekrazefi(const char *path) {
  if (!ecrasecontenu(path)) return false;
  bool ok = fikill(path);
  if (fichexiste(path)) ok = fikill(path);
  return ok;
}

// Copies, then wipes the source when the target holds the same lines.
static bool recopikill(const char *from, const char *to, bool (*efface)(const char *)) {
  if (!recopier(from, to)) return false;
  if (!fiseqegaux(from, to)) return false;
  return efface(from);
}

bool recopikillrenokseq(const char *from, const char *to) { return recopikill(from, to, ecrasefi); }

bool recopikillokseq(const char *from, const char *to) { return recopikill(from, to, ekrazefi); }
