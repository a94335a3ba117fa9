// External sort: the wipe list, the merge of two sorted files and the sort
// that cycles three fixed work files.
#include "hvtrifi.h"

#include "gnomdefinor.h"
#include "hvfichier.h"
#include "hvos.h"
#include "hvrepert.h"
#include "hvtexte.h"

char repertram[64] = "";

void clafiavirer::ajout(const char *path) { liste.paddone(path); }

// Each path leaves the list as its file is wiped, so a second call finds nothing to do.
void clafiavirer::nettoyer() {
  gstring p;
  while (liste.notempty()) {
    liste.gpopto(p);
    ecrasefi(p.adr());
  }
}

namespace {

// State of one side of a merge: a line must be read, a line is held and not yet written, or the
// file is used up.
enum etatfi { besoin, tient, fini };

// The next non-empty line of one side of a merge.
void litcote(FILE *f, char &eof, gstring &ligne, etatfi &etat) {
  // An empty line leaves the state at besoin, so the loop in fusionne calls again until a line or
  // the end comes.
  ligne.filinput(f, eof);
  if (eof)
    etat = fini;
  else if (ligne.notempty())
    etat = tient;
}

// Each turn does one thing: refill a side that needs a line, or settle the lines held. Two lines
// are compared only once neither side is waiting. With unique, equal lines are dropped between the
// two files but not within one, so each input must already be free of duplicates.
void fusionne(FILE *fa, FILE *fb, FILE *out, bool unique) {
  etatfi sa = besoin, sb = besoin;
  char ea = 0, eb = 0;
  gstring la, lb;
  for (;;) {
    if (sa == besoin) {
      litcote(fa, ea, la, sa);
    } else if (sb == besoin) {
      litcote(fb, eb, lb, sb);
    } else if (sa == tient && sb == tient) {
      short c = plusgrandselon(0, la.adr(), lb.adr());
      if (c == 2) {
        la.write(out);
        sa = besoin;
      } else {
        // On a tie la is kept and only the second side advances: x against x, x with unique drops
        // both lines of the second file, then writes the first's once.
        if (c == 1 || !unique) lb.write(out);
        sb = besoin;
      }
    } else if (sa == tient) {
      la.write(out);
      sa = besoin;
    } else if (sb == tient) {
      lb.write(out);
      sb = besoin;
    } else {
      return;
    }
  }
}

}  // namespace

bool fifusion(const char *a, const char *b, const char *sortie, bool unique) {
  // Must come before the opens: creating the output would empty an input of the same file before
  // it was read.
  if (hvossamefile(a, sortie) || hvossamefile(b, sortie)) return false;
  FILE *fa, *fb, *out;
  char eof;
  openin(fa, a, eof);
  openin(fb, b, eof);
  openout(out, sortie);
  if (out) fusionne(fa, fb, out, unique);
  if (fa) std::fclose(fa);
  if (fb) std::fclose(fb);
  // The close is part of the result because buffered lines may fail to reach the disk only then.
  return out && std::fclose(out) == 0;
}

void sortiedetri(gstring &out, const char *entrees, const char *sortie) {
  out.set(chainonblanc(sortie ? sortie : "") ? sortie : entrees);
  out.ltrim();
  out.rtrim();
  sansvirgufin(out.adr());
  // Trims again for spaces that stood before the comma: "a.txt ," becomes "a.txt " and then
  // "a.txt".
  out.rtrim();
}

static bool esttravail(const char *path, const lichaky &travail, const char *motif) {
  gstring p;
  composefi(p, "", path);
  if (motif && motifcorrespond(motif, p.adr())) return true;
  for (lichaky::lxnoeud *w = travail.head; w; w = w->next)
    if (strugal(p.adr(), w->text) || hvossamefile(path, w->text)) return true;
  return false;
}

bool toucheautravail(const char *entrees, const char *sortie, const lichaky &travail,
                     const char *motif) {
  if (esttravail(sortie, travail, motif)) return true;
  lichaky l;
  l.setfromhvliste(entrees);
  for (lichaky::lxnoeud *p = l.head; p; p = p->next)
    if (p->text[0] && esttravail(p->text, travail, motif)) return true;
  return false;
}

namespace {

// The state of trifiseq: free work-file names, runs written, files to wipe.
struct sequence {
  // The three names are shared out between these lists, each in one of them: libres holds those
  // that may be overwritten, lots those that contain a sorted run.
  lichaky libres, lots;
  clafiavirer avirer;
  bool unique;
  // Once set it stays set, and both vide and litentree stop on it.
  bool echec = false;

  // The first two runs merged into the first free name.
  void fusion() {
    // Needs two runs and one free name. Two runs become one and their names return to libres, so
    // the total stays three.
    gstring a, b, c;
    lots.gpopto(a);
    lots.gpopto(b);
    libres.gpopto(c);
    avirer.ajout(c.adr());
    if (!fifusion(a.adr(), b.adr(), c.adr(), unique)) echec = true;
    lots.padd(c.adr());
    libres.padd(a.adr());
    libres.padd(b.adr());
  }

  // The sorted lines written as a new run.
  void ecrilot(lichaky &tri) {
    gstring c;
    libres.gpopto(c);
    lots.padd(c.adr());
    avirer.ajout(c.adr());
    FILE *f;
    openout(f, c.adr());
    // The comma operator writes the lines before the close is tested; a file that did not open
    // skips both.
    if (!f || (tri.copyaddtofile(f), std::fclose(f) != 0)) echec = true;
    tri.clear();
  }

  void vide(lichaky &tri, bool fin) {
    while (!echec) {
      if (tri.notempty()) {
        // With one free name left, two runs exist and must be merged first; writing straight away
        // would use the last name and leave no target for a merge. The third run thus goes from 1
        // free and 2 runs to 2 and 1, then back to 1 and 2 once written.
        if (libres.effectif() <= 1) fusion();
        ecrilot(tri);
      } else if (fin && lots.effectif() > 1) {
        fusion();
      } else {
        return;
      }
    }
  }
};

// Reads the lines of one input into the sorted list, handing full lists to
// the runs.
void litentree(sequence &s, lichaky &tri, int32_t &n, FILE *f) {
  gstring ligne;
  char eof = 0;
  for (;;) {
    ligne.filinput(f, eof);
    if (eof || s.echec) return;
    if (ligne.isempty()) continue;
    if (s.unique) {
      n += tri.pinsertone(ligne.adr());
    } else {
      tri.pinsert(ligne.adr());
      ++n;
    }
    // tri and n carry over from one input to the next, so a run may hold lines of several files;
    // the remainder is written by the last call to vide.
    if (n >= 500) {
      s.vide(tri, false);
      n = 0;
    }
  }
}

}  // namespace

bool trifiseq(const char *entrees, const char *sortie, bool unique) {
  gstring cible;
  sortiedetri(cible, entrees, sortie);
  sequence s;
  s.unique = unique;
  gstring w;
  for (const char *nom : {"tptri1.txt", "tptri2.txt", "tptri3.txt"})
    s.libres.padd(composefi(w, repertram, nom));
  if (cible.isempty() || toucheautravail(entrees, cible.adr(), s.libres, nullptr)) return false;
  lichaky fichiers, tri;
  fichiers.setfromhvliste(entrees);
  fichiers.killvides();
  int32_t n = 0;
  bool ouvert = false;
  for (lichaky::lxnoeud *p = fichiers.head; p; p = p->next) {
    FILE *f;
    char eof;
    // An input that cannot be opened is passed over; the sort fails for that reason only if none
    // opens.
    if (!openin(f, p->text, eof)) continue;
    ouvert = true;
    litentree(s, tri, n, f);
    std::fclose(f);
  }
  s.vide(tri, true);
  bool ok = !s.echec && ouvert;
  if (ok && s.lots.isempty()) {
    tri.copycreafile(cible.adr());  // nothing to sort: an empty output
    ok = fichexiste(cible.adr());
  } else if (ok) {
    // The output is first written here, after the inputs are read and closed, which is what allows
    // it to be one of them.
    ok = recopier(s.lots.adr(1), cible.adr());
  }
  // Comes after the copy because the final run is itself a listed work file.
  s.avirer.nettoyer();
  return ok;
}

bool trifiseqmotus(const char *entrees, const char *sortie, bool unique) {
  return trifiseq(entrees, sortie, unique);
}
