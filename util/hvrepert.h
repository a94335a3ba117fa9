// Folders: whether a path exists, creating a missing folder, listing the
// entries of a folder that match name patterns as lines of several kinds, and
// deleting or copying a group of files.
//
// Name patterns are matched here, alike on every system: '*' stands for any
// run of characters, '?' for one, letters match ignoring the case of a to z,
// and a final ".*" also matches a name without extension (so "*.*" matches
// every name). Only the last component of a search path is a pattern.
//
// Kinds of listing line, for an entry of name N in the folder F (A the
// attribute word, D the last write as local yyyymmdd-hhmmss, S the size):
//   2  N,F            (listing: F,N for files only)
//   3  F joined to N, files and folders
//   4  N,A,D,S,F      (listing: every ',' turned into ';')
//   5  from a template: N name, A attributes, D time, T size, R folder,
//      B one blank, (FI) folder joined to name; blanks are dropped, any other
//      character is copied
//   6  N for a file, empty for a folder
//   7  N,D,F,S for a file, empty for a folder (listing: ',' turned into ';')
//   8  F joined to N for a file, empty for a folder
//   9  N for a folder, empty for a file
//   10 N for a folder (listing: F joined to N, folders only)
//   any other kind: "incorrect"
#ifndef HVREPERT_H
#define HVREPERT_H

#include <cstdint>

#include "gnomdefinor.h"
#include "gstring.h"
#include "lichaky.h"

struct hvosdossier;

// The entry record of a listing.
struct hvfindata {
  uint16_t attrib;
  int64_t time_write;  // seconds since 1970
  int64_t size;
  char name[260];
};

// An enumeration in progress; it is closed at its end or when destroyed.
class hvfiquete {
 public:
  hvfiquete();
  ~hvfiquete();
  hvfiquete(const hvfiquete &) = delete;
  hvfiquete &operator=(const hvfiquete &) = delete;
  void fermer();

  hvosdossier *dossier;
  gstring motif;  // the name pattern
};

// Attribute tests on an attribute word.
bool isfichreadonly(uint16_t a);
bool isfichiercache(uint16_t a);
bool isfichiersysteme(uint16_t a);
bool isfichiervolumid(uint16_t a);
bool isfichsubdir(uint16_t a);
bool isficharchive(uint16_t a);

// True when the name matches the pattern (rules above).
bool motifcorrespond(const char *motif, const char *nom);

// One step of an enumeration of the entries matching the search path: with
// first set, clears it and starts the search; otherwise goes on. True when no
// further entry was found (the search is then closed), false when the entry
// holds a new one. "." and ".." are never given.
bool fisuivant(bool &first, const char *pattern, hvfiquete &handle, hvfindata &entry);

// True when something (file or folder) matches the path.
bool repertexiste(const char *path);
bool repertexiste(const char *dossier, const char *nom);
// Creates the folder when nothing of that path exists; true only if created.
bool crearepabsent(const char *path);

// Listings.
char *nouvelignefi(gstring &out, short kind, const hvfindata &entry, const char *dossier,
                   const char *modele = nullptr);
// Empties out, then appends the lines of the entries matching each pattern
// in turn. The patterns come as a list or as the non-empty fields of a comma
// list.
void repertolichaky(short kind, lichaky &out, const char *dossier, const lichaky &motifs,
                    const char *modele = nullptr);
void repertolichaky(short kind, lichaky &out, const char *dossier, const char *motifs,
                    const char *modele = nullptr);
// The same listing as a comma list, every line followed by ','.
char *repertohvliste(gstring &out, short kind, const char *dossier, const char *motifs,
                     const char *modele = nullptr);
// The first line of the listing of the given kind for the file name of the
// path in the path's folder, ';' turned back into ','; empty when nothing
// matches.
char *fichierinfos(gstring &out, short kind, const char *path);

// Groups of files. Names are bare file names: a field holding a folder or
// drive separator, "." or "..", or naming a folder, is skipped.
void killgroupfi(const char *dossier, const char *noms);
void recopgroupfi(const char *from, const char *to, const char *noms);
// The same for the files of a folder that match the patterns; the listed
// names are used whole, whatever characters they hold.
void viderepertoire(const char *dossier, const char *motifs);
void copierepertoire(const char *from, const char *to, const char *motifs);

#endif
