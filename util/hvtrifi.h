// External sort of text files too large to hold in memory: lines are sorted
// in runs of at most 500 in a lichaky, written to work files, and the work
// files are merged two at a time. trifiseq cycles three fixed work files;
// classauxitri splits recursively into numbered ones. Beside them stand two
// sorts of an indexed range through the caller's compare and swap functions.
//
// Lines compare as a lichaky's items in sort mode 0 (a to z folded, bytes
// unsigned). Empty lines are dropped everywhere. A sort whose input or output
// is one of its own work files is refused (false, nothing written), since it
// would overwrite or wipe that file.
#ifndef HVTRIFI_H
#define HVTRIFI_H

#include <cstdint>
#include <cstdio>

#include "gstring.h"
#include "lichaky.h"
#include "paraliky.h"

// Folder of the work files, at most 63 characters; empty: the current one.
extern char repertram[64];

// Work files to wipe.
class clafiavirer {
 public:
  lichaky liste;
  void ajout(const char *path);  // unless listed already (ignoring case)
  void nettoyer();               // wipes every listed file (ecrasefi)
  // The destructor releases the list without wiping.
};

// Merges two sorted files into the output, created anew. Equal lines: the
// second file's is written (dropped with unique) and the first's stays for
// the next comparison. A missing input reads as empty; an output that is one
// of the inputs is refused.
bool fifusion(const char *a, const char *b, const char *sortie, bool unique);

// Sorts the lines of the files of the comma list of inputs into the output;
// an empty output means the input list itself taken as a path (without its
// final comma). With unique, lines equal to another are dropped.
bool trifiseq(const char *entrees, const char *sortie, bool unique);
bool trifiseqmotus(const char *entrees, const char *sortie, bool unique);

class classauxitri {
 public:
  clafiavirer avirer;  // work files made, wiped when the caller asks
  paraliky noms;       // "F" n = the path of work file n
  int32_t taillelot;   // lines sorted in memory at most (500)
  gstring modele;      // path of the work files, '#' for the number
  gstring cases;       // per work-file number: 'X' in use, '-' free
  int32_t nblignes;    // non-empty lines to sort
  int32_t traitees;    // lines read and lines written by merges
  int16_t profondeur;  // deepest level of splitting reached

  classauxitri();
  ~classauxitri();
  classauxitri(const classauxitri &) = delete;
  classauxitri &operator=(const classauxitri &) = delete;

  void clear();
  void scratch();
  short troufilibre();  // 0 when no number is left
  short givetempofi(gstring &out);
  void liberefi(short n);
  // Sorts n lines of the source (all of the rest with tout) into the output.
  void fautrier(int32_t n, int16_t niveau, FILE *source, const char *sortie, bool tout,
                bool unique);
  bool clatriphiseq(const char *entrees, const char *sortie, bool unique);
};

// The output of a sort: the given one, or the input list without its final
// comma; and whether an input or that output is a work file (the same text
// ignoring case as one of travail or as the pattern motif when given, or the
// same existing file as one of travail).
void sortiedetri(gstring &out, const char *entrees, const char *sortie);
bool toucheautravail(const char *entrees, const char *sortie, const lichaky &travail,
                     const char *motif);

// Sorts of positions first to last of a caller's array: compare(i, j) is 1
// when the element at i is greater than the one at j; swap(i, j) exchanges
// them. With descending 0 the result is ascending.
typedef short (*fnquigrand)(short i, short j);
typedef void (*fnechange)(short i, short j);
void triabulle(short first, short last, short descending, fnquigrand compare, fnechange swap);
void triquick(short first, short last, short descending, fnquigrand compare, fnechange swap);

#endif
