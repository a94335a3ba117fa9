// External sort by recursive splitting into numbered work files.
#include "gnomdefinor.h"
#include "hvfichier.h"
#include "hvrepert.h"
#include "hvtexte.h"
#include "hvtrifi.h"

// The pattern "TPTRI-*.txt" in clatriphiseq must keep matching this name, or work files would no
// longer be recognised among the inputs and outputs.
static const char nomtravail[] = "TPTRI-#.txt";

classauxitri::classauxitri() { clear(); }

classauxitri::~classauxitri() { scratch(); }

// avirer is left alone, so files already made stay listed and can still be wiped after a clear;
// scratch drops that list too.
void classauxitri::clear() {
  taillelot = 500;
  noms.clear();
  modele.clear();
  cases.clear();
  nblignes = 0;
  traitees = 0;
  profondeur = 0;
}

void classauxitri::scratch() {
  avirer.liste.scratch();
  noms.scratch();
  clear();
}

// Takes the lowest free number: the character at index i stands for number i + 1. With cases "X-X"
// it marks the second place and returns 2; with "XX" it appends and returns 3.
short classauxitri::troufilibre() {
  char *t = cases.adr();
  int32_t n = cases.len();
  for (int32_t i = 0; i < n; ++i) {
    if (t[i] == '-') {
      t[i] = 'X';
      return static_cast<short>(i + 1);
    }
  }
  // Numbers are returned as short, so 32767 is the last one.
  if (n >= 32767) return 0;
  cases.cat("X");
  return static_cast<short>(n + 1);
}

// Before any sort has set the template, work files go to the work folder.
short classauxitri::givetempofi(gstring &out) {
  short n = troufilibre();
  out.clear();
  if (n == 0) return 0;
  if (modele.isempty()) composefi(modele, repertram, nomtravail);
  out.gset(modele);
  out.replaceone(xdiese, vi(n));
  gstring code;
  code.set("F", vi(n));
  noms.setparam(code.adr(), out.adr());
  return n;
}

// Frees the number only; the file remains and stays in avirer. A 0 from a failed givetempofi is
// accepted and ignored, which the error path of fautrier relies on.
void classauxitri::liberefi(short n) {
  if (n >= 1 && n <= cases.len()) cases.adr()[n - 1] = '-';
}

// A run length below 1 counts as 1, so that the splitting ends.
void classauxitri::fautrier(int32_t n, int16_t niveau, FILE *source, const char *sortie, bool tout,
                            bool unique) {
  if (niveau > profondeur) profondeur = niveau;
  int32_t lot = taillelot < 1 ? 1 : taillelot;
  if (n > lot) {
    gstring a, b;
    short ka = givetempofi(a), kb = givetempofi(b);
    if (ka == 0 || kb == 0) {
      liberefi(ka);
      liberefi(kb);
      return;
    }
    avirer.ajout(a.adr());
    avirer.ajout(b.adr());
    int16_t suivant = static_cast<int16_t>(niveau < 32767 ? niveau + 1 : niveau);
    // Both halves read the same open source, so their order matters: the first takes its n - n / 2
    // lines and stops, and the second goes on from there. Only the second inherits tout, since a
    // first half reading to the end would leave it nothing. With 1200 lines and runs of 500, each
    // half of 600 splits again, giving four runs of 300.
    fautrier(n - n / 2, suivant, source, a.adr(), false, unique);
    fautrier(n / 2, suivant, source, b.adr(), tout, unique);
    fifusion(a.adr(), b.adr(), sortie, unique);
    traitees += nombrelifinonvi(sortie);
    // Released only after the merge has read both files; a number freed sooner could be given out
    // again and its file overwritten.
    liberefi(ka);
    liberefi(kb);
    return;
  }
  lichaky tri;
  gstring ligne;
  char eof = 0;
  int32_t lus = 0;
  // With tout the count no longer limits the reading, so lines beyond the expected number still
  // reach the last run. Empty lines do not count towards n.
  while (tout || lus < n) {
    ligne.filinput(source, eof);
    if (eof) break;
    if (ligne.isempty()) continue;
    ++lus;
    if (unique)
      tri.pinsertone(ligne.adr());
    else
      tri.pinsert(ligne.adr());
  }
  traitees += lus;
  tri.copycreafile(sortie);
}

// Several inputs are first gathered, their non-empty lines in order, into
// one work file.
static void rassemble(const lichaky &fichiers, const char *cible) {
  FILE *out;
  openout(out, cible);
  if (!out) return;
  gstring ligne;
  for (lichaky::lxnoeud *p = fichiers.head; p; p = p->next) {
    FILE *f;
    char eof;
    if (!openin(f, p->text, eof)) continue;
    for (;;) {
      ligne.filinput(f, eof);
      if (eof) break;
      if (ligne.notempty()) ligne.write(out);
    }
    std::fclose(f);
  }
  std::fclose(out);
}

bool classauxitri::clatriphiseq(const char *entrees, const char *sortie, bool unique) {
  lichaky fichiers;
  fichiers.setfromhvliste(entrees);
  fichiers.killvides();
  // The lines are counted before sorting because this number decides how fautrier splits.
  nblignes = 0;
  for (lichaky::lxnoeud *p = fichiers.head; p; p = p->next) nblignes += nombrelifinonvi(p->text);
  gstring cible, motif;
  sortiedetri(cible, entrees, sortie);
  composefi(modele, repertram, nomtravail);
  lichaky travail;
  composefi(motif, repertram, "TPTRI-*.txt");
  repertolichaky(8, travail, repertram, "TPTRI-*.txt");
  if (fichiers.isempty() || cible.isempty() ||
      toucheautravail(entrees, cible.adr(), travail, motif.adr()))
    return false;
  gstring source;
  if (fichiers.effectif() == 1) {
    source.set(fichiers.adr(1));
  } else {
    // fautrier reads a single stream, so several inputs need one gathered file. Its number is not
    // freed here, which keeps the splitting from choosing the same name and overwriting the
    // source.
    givetempofi(source);
    avirer.ajout(source.adr());
    rassemble(fichiers, source.adr());
  }
  traitees = 0;
  profondeur = 0;
  FILE *f;
  char eof;
  openin(f, source.adr(), eof);
  fautrier(nblignes, 1, f, cible.adr(), true, unique);
  if (f) std::fclose(f);
  return fichexiste(cible.adr());
}
