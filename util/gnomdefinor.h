// gnomdefinor: one file name split into drive, folder, name and extension,
// rebuilt from letter codes: U the drive, R the folder, F the name, X the
// extension ("URFX" the whole path, "FX" the bare file name). Inside the
// program the separator is '/'; paths taken apart have '\' rewritten first.
#ifndef GNOMDEFINOR_H
#define GNOMDEFINOR_H

#include <cstddef>
#include <cstdint>

#include "gstring.h"

class gnomdefinor {
 public:
  char unite[8];      // drive, up to and with its ':' (at most 7 characters)
  gstring rep;        // folder, up to and with its last '/'
  gstring fichier;    // name without its extension, spaces around it removed
  gstring extension;  // the extension with its '.', from the last '.'

  gnomdefinor();
  ~gnomdefinor();
  gnomdefinor(const gnomdefinor &) = delete;
  gnomdefinor &operator=(const gnomdefinor &) = delete;

  void clear();
  void scratch();

  void setcomplet(const char *path);
  void setfichex(const char *nom);
  void setextension(const char *t);
  void setunirep(const char *dossier);
  void setrepactu();

  char *givefinom(gstring &out, const char *codes) const;
  // Copies the text into buf, cut to size - 1 characters; false when cut.
  bool ecrifinom(char *buf, size_t size, const char *codes) const;
  char lettredunite() const;
  // First numbered name, from first on, of no existing file: the pattern's
  // first '#', else the place before its first '.', else its end, receives
  // the number. Returns the number (out the path), 0 when all up to 32759
  // exist.
  short givefitemponom(gstring &out, short first, const char *pattern);
  short givefitemponom(gstring &out, const char *pattern);
  void dire() const {}

 private:
  void setunite(const char *t, size_t n, bool majuscule);
};

// Free functions on paths.
char *nomficourt(gstring &out, const char *path);
char *composefi(gstring &out, const char *dossier, const char *nom);
bool composefi(char *buf, size_t size, const char *dossier, const char *nom);  // false when cut
char *heapcomposefi(const char *dossier, const char *nom);
void slashunique(char *t);
void pointunique(char *t);
// The current folder, however long, with '/' separators.
char *repertactu(gstring &out);

#endif
