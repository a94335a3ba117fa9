// paraliky: a list of code=value items, held as a lichaky in sort mode 0 whose
// list operations stay available (reading a file, sorting, counting).
//
// A code c matches an item that, after its own leading spaces, begins with c
// followed by "=", ignoring the case of a to z; the code is used as given, so
// "usr" does not match 'usr =x'. The first matching item wins. A new code is
// inserted in sorted place; an existing one is replaced where it stands.
// Access by position splits an item at its first "=", trimming nothing.
//
// Lookups by code find an item wherever it stands, also beyond the 16-bit
// positions; the position they answer then reads as 32767, as the count
// does (it tells found from not found, it does not reach that item).
#ifndef PARALIKY_H
#define PARALIKY_H

#include <cstdint>

#include "gstring.h"
#include "lichaky.h"

extern const char xegal[];  // "="

class paraliky : public lichaky {
 public:
  paraliky();

  // Lookup by code.
  short xicode(const char *c) const;
  bool codexiste(const char *c) const;
  short conombre(const char *c) const;
  short getparam(gstring &out, const char *c) const;
  short getbparam(gstring &out, const char *a, const char *b) const;
  int32_t getival(const char *c) const;
  void setparam(const char *c, const char *v);
  void setbparam(const char *a, const char *b, const char *v);
  void setival(const char *c, int32_t n);
  void addival(const char *c, int32_t n);
  void catparam(const char *c, const char *t);
  void killparam(const char *c);

  // Access by position.
  short getparam(gstring &out, short n) const;
  void getcode(gstring &out, short n) const;
  void getdeux(gstring &code, gstring &value, short n) const;
  int32_t getival(short n) const;

  // Whole lists.
  void setparafrom(const paraliky &o, const char *codes);
  void mergebien(const paraliky &o);
  void merge(const paraliky &o);
  void killtoudata(const char *v);
  void giveall(const char *prefix, lichaky &l) const;
  void tdire(const char *) const {}

 private:
  // The first item matching the pattern of a code and its position (32767
  // beyond); null and 0 when none.
  lxnoeud *trouve(const gstring &m, short &n) const;
};

#endif
