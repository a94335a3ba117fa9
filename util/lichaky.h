// lichaky: the list of the whole program, a singly linked chain of owned heap
// texts with a sort mode. Positions are 1-based; counts and positions are
// 16-bit (a count beyond 32767 reads as 32767). There is no tail pointer and
// no stored count: the end and the count are found by walking the chain.
//
// Operations whose names begin with p store a copy of the caller's text; those
// beginning with z adopt a heap text that the caller no longer owns (a null
// one counts as the empty text).
//
// Sort modes: 0 byte order after folding a to z, bytes unsigned; 1 natural
// order (runs of digits by value); any other mode: every pair compares equal.
#ifndef LICHAKY_H
#define LICHAKY_H

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "gstring.h"

class lichaky {
 public:
  struct lxnoeud {
    char *text;  // owned heap text, never null while in a list
    lxnoeud *next;
  };

  lxnoeud *head;
  short trimode;

  lichaky();
  ~lichaky();
  lichaky(const lichaky &) = delete;
  lichaky &operator=(const lichaky &) = delete;

  void clear();
  void scratch();
  void settrimode(short m) { trimode = m; }
  static void deletenoeud(lxnoeud *node);  // frees the node, not its text

  // Adding.
  void padd(const char *a);
  void padd(const char *a, const char *b);
  void padd(const char *a, const char *b, const char *c);
  void paddvide();
  void zadd(char *t);
  void paddone(const char *t);
  void zaddone(char *t);
  void ppush(const char *t);
  void zpush(char *t);
  void pinsert(const char *t);  // sorted insertion, before the items equal to t
  void zinsert(char *t);
  short pinsertone(const char *t);  // 0 when an equal item exists, else inserts: 1
  short zinsertone(char *t);
  void pinsert(short n, const char *t);  // becomes item n (first for n <= 1, last beyond)
  void zinsert(short n, char *t);

  // Removing.
  char *pop();  // the first item's heap text, now the caller's; empty text when none
  void gpopto(gstring &g);
  void xpopto(char *buf, size_t size);  // at most size - 1 characters, terminated
  void kill(short n);
  void killast();
  short killvides();
  void killdoubles();
  void trikilldoubles();
  void maxunevide();
  void moveitemto(lichaky &o, short n);

  // Items by position.
  char *adr(short n) const;  // lent; null out of range
  void modif(short n, const char *t);
  void ltrim(short n);
  void rtrim(short n);
  void replaceall(short n, const char *old, const char *nw);
  void replaceone(short n, const char *old, const char *nw);
  void padding(short n, short w);
  void swap(short i, short j);

  // Searching and counting.
  short trouvexact(const char *t) const;
  short trouvedeb(const char *t) const;
  short effectif() const;
  bool isempty() const { return head == nullptr; }
  bool notempty() const { return head != nullptr; }
  int32_t pluslongue() const;
  int32_t totalong(int32_t k) const;
  bool tribon() const;

  // Order.
  short quigrand(const char *a, const char *b) const;
  void trialpha();
  void inversion();
  void inversion(short a, short b);

  // Whole lists.
  void mergeclean(lichaky &o);
  void mergekeep(const lichaky &o);
  void swapwith(lichaky &o);
  void movetogstring(gstring &g);  // 'a,b,c,'; the list ends empty
  void copytogstring(gstring &g) const;
  void setfromhvliste(const char *t);

  // Applying a function to each item, handed as a gstring copy that is
  // written back unless the item is removed (see the .cpp for the pair rules).
  typedef short (*fnune)(gstring &g);
  typedef short (*fndeux)(gstring &a, gstring &b);
  bool parunekill(fnune fn);
  void parunekeepdec(fnune fn);
  void parunekeepcroi(fnune fn);
  bool pardeuxkill(fndeux fn2);
  void pardeuxkeep(fndeux fn2);

  // Files, one item per line (CR LF written after every line).
  void addfromfilebkill(const char *path);  // non-empty lines only
  void addfromfilebkeep(const char *path);  // empty lines kept
  void copyaddtofile(FILE *f) const;
  void copycreafile(const char *path) const;
  void poptofile(FILE *f);
  void movetofile(FILE *f);
  void movetofile(const char *path);

  // Trace listings: tracing is off, they do nothing.
  void direleger(const char *) const {}
  void direlistea(const char *) const {}
  void direlisteb(const char *) const {}
  void direlisteb(const char *, short) const {}

 private:
  lxnoeud *noeud(short n) const;  // node n, null out of range
  lxnoeud *dernier() const;
  void accroche(lxnoeud *node);    // appends a node
  void trieinsere(lxnoeud *node);  // sorted insertion of a node
  void addfromfile(const char *path, bool vides);
};

void swaplicha(lichaky &a, lichaky &b);

// Adds items at the end of a list without walking its chain for each one: it
// keeps the last node. Building a long list item by item stays linear. The
// list must not change otherwise while the appender is in use.
class lichakyfin {
 public:
  explicit lichakyfin(lichaky &l);
  void padd(const char *a);
  void padd(const char *a, const char *b, const char *c);
  void zadd(char *t);

 private:
  lichaky &liste;
  lichaky::lxnoeud *dernier;
};

// Selects the items of src found in ref (flag 1) or not found (no flag 1),
// walking src from its last item to its first; each selected item is added
// to dst when given (pinsertone with flag 4, else padd) and removed from src
// with flag 2. Returns the number of selected items.
short lichaselec(short flags, lichaky &src, const lichaky &ref, lichaky *dst);

#endif
