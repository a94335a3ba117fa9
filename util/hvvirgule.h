// Comma lists and "#" templates.
//
// A comma list is one text of fields separated by ","; lists written by the
// library put a comma after the last field too. Popping takes the first field
// out of the caller's buffer, which keeps the rest (only ever shortened).
// "#" templates hold "#" wherever a number goes; the replacement primitives
// below fill them (case-insensitive search, replaced parts never searched
// again). Field numbers are 1-based; counts are 16-bit.
#ifndef HVVIRGULE_H
#define HVVIRGULE_H

#include <cstddef>
#include <cstdint>

#include "hvheap.h"

extern const char xvg[];     // ","
extern const char xdiese[];  // "#"

// Popping the first field. dst must hold the length of buf plus one byte.
void depilemotbkeep(char *dst, char *buf);
void depilemot(char *dst, char *buf);
void depilumotbkeep(char *dst, char *buf);
void depilumot(char *dst, char *buf);
void depilemotbkeepall(char *dst, char *buf);
char *heapdepilemotbkeep(char *buf);
char *heapdepilumotbkeep(char *buf);
char *heapdepilemot(char *buf);
char *heapdepilumot(char *buf);
char *heapdepilautre(char *buf, char c);

// Popping with conversion.
int32_t depilint(char *buf);
float depilefloat(char *buf);
bool depilugal(char *buf, const char *t);
int32_t recupint(char *t);

// Number (1-based) of the first field of list, each popped trimmed, for which
// test(field) holds; 0 when none.
template <class F>
short champqui(const char *list, F test) {
  char *reste = heapnew(list);
  short r = 0;
  for (int32_t i = 1; r == 0 && reste[0] && i <= 32767; i++) {
    char *champ = heapdepilemot(reste);
    if (test(champ)) r = short(i);
    deletechaine(champ);
  }
  deletechaine(reste);
  return r;
}

// Other list operations.
void dummydepile(char *t, short n);
short nbdepilable(const char *t);
short hvstrlenvg(const char *t);
short idebchamp(short n, const char *t);
char *pdebchamp(short n, char *t);
const char *pdebchamp(short n, const char *t);
short posivirgule(short n, const char *t);
void listechange(char *t, short i, short j);
void sansvirgufin(char *t);
short debuliqui(const char *line, const char *list);
bool dansliste(const char *t, const char *s);
short enlister(char **p, const char *s);
void concaliste(char **p, const char *s);
void triliste(char *t);

// Replacement.
void heapreplaceall(char **p, const char *old, const char *nw);
void heapreplaceone(char **p, const char *old, const char *nw);
char *heapremplacun(const char *t, const char *old, const char *nw);
// The caller guarantees room for the growth.
void xreplacelgok(char *t, short n, const char *old, const char *nw);
// Refuses (false, no change) when nw is longer than old.
bool xreplace(char *t, short n, const char *old, const char *nw);
// As xreplacelgok in a buffer of size bytes: each replacement is made only when
// its result fits; false when one was left out for want of room.
bool xreplacelgokmax(char *t, size_t size, short n, const char *old, const char *nw);
void psptonombreux(char *t, int32_t n);

#endif
