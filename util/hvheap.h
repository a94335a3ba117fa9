// Heap texts and primitives on zero-terminated texts in callers' buffers.
//
// A heap text is made by one of the heap... functions; whoever receives it owns
// it and frees it with deletechaine (or deletepnullchaine), or hands it to an
// owner that adopts it. Functions returning a heap text never return null.
//
// Counts and positions are 16-bit; lengths are computed internally in size_t
// so that a text longer than 32767 characters never wraps a counter. Functions
// writing into a caller's buffer trust it to have the room they need; the
// ...max forms take the buffer's size in bytes and never write past it.
#ifndef HVHEAP_H
#define HVHEAP_H

#include <cstddef>
#include <cstdint>

// Lengths in size_t (0 for a null pointer), a count clamped to the 16-bit
// range, and a new heap area of n+1 bytes holding the empty text.
size_t hvlen(const char *t);
short hvclamp16(size_t n);
char *heapalloc(size_t n);

// Heap texts (each returns a new heap text).
char *heapnew(const char *a);
char *heapnew(const char *a, const char *b);
char *heapnew(const char *a, const char *b, const char *c);
char *heapnew(const char *a, const char *b, const char *c, const char *d, const char *e,
              const char *f);
char *dup(const char *a);
char *heapnewvide();
char *heaparea(short n);
char *heapline(short n, char c);
char *heapblank(short n);
char *heapxrepeat(short n, const char *t);
char *heapnewleft(const char *t, short n);
char *heapnewright(const char *t, short n);
char *heapstrover(const char *t, short pos, const char *s);

// Heap texts held in a caller's pointer variable: the old text is freed and
// *p receives the new one.
void deletechaine(char *t);
void deletepnullchaine(char **p);
void heapchange(char **p, const char *t);
void heapchangevide(char **p);
void heapraz(char **p);
void heapadjust(char **p);
void heapchaffect(char **p, char *t);
void heapadd(char **p, const char *a);
void heapadd(char **p, const char *a, const char *b);
void heapadd(char **p, const char *a, const char *b, const char *c);
void concatexte(char **p, const char *t);

// Texts in callers' buffers, changed in place.
int32_t hvstrlen(const char *t);
void hvstraz(char *t);
bool chainevide(const char *t);
bool chainonvide(const char *t);
bool chainonblanc(const char *t);
signed char lastchar(const char *t);
char *atend(char *t);
const char *atend(const char *t);
short nbreblancsdevant(const char *t);
char *sansblancsdeb(char *t);
const char *sansblancsdeb(const char *t);
void hvltrim(char *t);
void hvrtrim(char *t);
void hvalltrim(char *t);
void maxunblanc(char *t);
void unleft(char *t, char c);
void unleft(char *t, const char *c);
void unright(char *t, char c);
void unright(char *t, const char *c);
void cutleft(char *t, short n);
void cutright(char *t, short n);
void keepleft(char *t, short n);
void keepright(char *t, short n);
void xpadding(char *t, short n);
void ecrispace(char *t, short n);
void xcopyncarac(char *t, short n, char c);
void strpoke(char *t, short pos, short n, const char *s);
void strpoke(char *t, short pos, const char *s);
void trichaine(char *t);
void strinverse(char *t);
void midinverse(char *t, short a, short b);
void xinverse(char *t, short from, short to);
void xinverselong(char *t, short n);
void xmovebefore(char *t, short from, short to, short before);
void xinsertc(char *t, short off, const char *s);
void xinsertn(char *t, short pos, const char *s);
char *composer(char *out, const char *a);
char *composer(char *out, const char *a, const char *b);
char *composer(char *out, const char *a, const char *b, const char *c);
char *composer(char *out, const char *a, const char *b, const char *c, const char *d);
char *composer(char *out, const char *a, const char *b, const char *c, const char *d,
               const char *e);
char *composer(char *out, const char *a, const char *b, const char *c, const char *d, const char *e,
               const char *f);
char *hvstrncopy(char *d, short n, const char *s);
void copyleft(char *d, const char *s, short n);
void strcopymax(char *d, short n, const char *s);
void copyzochar(char *d, const char *s, short n);
void substrok(int32_t len, short &start, short &count);

// Bounded forms for buffers that may receive outside text; size is the
// buffer's size in bytes, terminator included.
// composermax writes as much of the concatenation as fits (always
// terminated when size > 0) and returns false when something was cut.
bool composermax(char *out, size_t size, const char *a, const char *b = nullptr,
                 const char *c = nullptr, const char *d = nullptr, const char *e = nullptr,
                 const char *f = nullptr);
// xinsertcmax and xinsertnmax insert only when the result fits; false (and no
// change) otherwise.
bool xinsertcmax(char *t, size_t size, short off, const char *s);
bool xinsertnmax(char *t, size_t size, short pos, const char *s);

#endif
