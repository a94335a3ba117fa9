// gstring: the text string of the whole program. One owned heap buffer holding
// a zero-terminated text of 8-bit characters (Windows-1252), with no stored
// length or capacity: every change builds a buffer of exactly the needed size,
// except addarea and setarea, which leave room for writes through adr().
//
// Every operation returning char* returns the new text (adr() afterwards).
// Every operation builds its new text before it frees the old one, so a text
// argument may be the string's own text or point into it (setmange and the
// field pops then also change that text, as they change any caller's buffer);
// affect alone adopts its argument, which must be a separate heap text.
// A null text argument counts as empty in set, cat and gset.
#ifndef GSTRING_H
#define GSTRING_H

#include <cstdint>
#include <cstdio>

class gstring {
 public:
  gstring();
  ~gstring();
  gstring(const gstring &) = delete;
  gstring &operator=(const gstring &) = delete;

  // Lifecycle.
  void clear();    // a new empty text
  void scratch();  // frees the text, leaving a null pointer

  // Assignment.
  char *set(const char *a);
  char *set(const char *a, const char *b);
  char *set(const char *a, const char *b, const char *c);
  char *gset(const gstring &g);
  char *setselon(char flag, const char *a, const char *b);
  char *affect(char *t);  // adopts the heap text t
  char *setmange(char *buf, short n);
  char *setmid(const char *t, short start, short n);
  char *setrepet(short n, const char *t);
  char *setrepet(short n, char c);
  char *setsuite(short a, short b);
  char *setxdiese(const char *tpl, short n);
  char *setxdiese(const char *tpl, short a, short b);
  char *setarea(short n);
  char *depilefrom(char *buf);
  char *depilufrom(char *buf);

  // Appending and padding.
  char *cat(const char *a);
  char *cat(const char *a, const char *b);
  char *cat(const char *a, const char *b, const char *c);
  char *catselon(char flag, const char *a, const char *b);
  char *catmid(const char *t, short start, short n);
  char *addncarac(short n, char c);
  char *padding(short n);
  char *paddingcara(const char *t, short n);
  char *addarea(short n);

  // In-place changes.
  char *ltrim();
  char *rtrim();
  char *replaceall(const char *old, const char *nw);
  char *replaceone(const char *old, const char *nw);

  // Queries.
  char *adr() const { return text; }
  int32_t len() const;
  bool isempty() const;
  bool notempty() const;
  bool uqual(const char *t) const;
  bool debut(const char *t) const;
  char cara(short i) const;
  char *substring(short start, short count) const;  // a new heap text
  char *gdup() const;                               // a new heap text

  // Exchange.
  void swapwith(gstring &g);

  // Line input and output, with the text-file functions: filinput reads the
  // next line of f (eof set to 1 at the end of the file), write writes the
  // text as one line ended by CR LF.
  char *filinput(FILE *f, char &eof);
  void write(FILE *f) const;

 private:
  char *prend(char *r);  // frees the old text (unless it is r) and adopts r
  char *text;
};

void swapgstring(gstring &a, gstring &b);

// Free functions that fill a gstring.
char *dans(gstring &g, const char *a, const char *b);
char *dans(gstring &g, const char *a, const char *b, const char *c);
char *dans(gstring &g, const char *a, const char *b, const char *c, const char *d);
void catpremier(gstring &g, char *t);
char *colomarque(gstring &g, short col, const char *t);
char *fixeblancsdeb(gstring &g, short n, const char *t);
char *accolascii(gstring &g, const char *t);

#endif
