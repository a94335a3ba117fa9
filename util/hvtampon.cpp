// Primitives on zero-terminated texts in callers' buffers (declared in
// hvheap.h): lengths, trimming, cutting, padding, reversals, insertions and
// copies. Nothing here allocates.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "hvheap.h"

namespace {

// A negative count becomes 0 here, because a direct cast to size_t would turn -1 into the largest
// size and make the copies run far past the buffer.
size_t positif(short n) { return n < 0 ? 0 : size_t(n); }

// Removes the k first characters of t (k at most its length l).
void otedebut(char *t, size_t l, size_t k) { std::memmove(t, t + k, l - k + 1); }

// Both ends are included. The indexes are unsigned, so a caller must rule out an empty text before
// passing its length minus 1.
void inverse(char *t, size_t from, size_t to) {
  while (from < to) std::swap(t[from++], t[to--]);
}

}  // namespace

int32_t hvstrlen(const char *t) {
  size_t l = hvlen(t);
  return l > 0x7fffffff ? 0x7fffffff : int32_t(l);
}

void hvstraz(char *t) { t[0] = 0; }

bool chainevide(const char *t) { return t[0] == 0; }

bool chainonvide(const char *t) { return t[0] != 0; }

// Only the space counts as blank: a tab or a line end makes the answer true.
bool chainonblanc(const char *t) {
  for (; *t; t++)
    if (*t != ' ') return true;
  return false;
}

// Codes 128 to 255 come back negative, and an empty text gives 0.
signed char lastchar(const char *t) {
  size_t l = hvlen(t);
  return l ? static_cast<signed char>(t[l - 1]) : 0;
}

char *atend(char *t) { return t + std::strlen(t); }

const char *atend(const char *t) { return t + std::strlen(t); }

short nbreblancsdevant(const char *t) { return hvclamp16(std::strspn(t, " ")); }

char *sansblancsdeb(char *t) { return t + std::strspn(t, " "); }

const char *sansblancsdeb(const char *t) { return t + std::strspn(t, " "); }

void hvltrim(char *t) { unleft(t, ' '); }

void hvrtrim(char *t) { unright(t, ' '); }

// The range includes the terminator, so the end mark slides down with the kept characters and the
// position std::remove returns is not needed.
void hvalltrim(char *t) { std::remove(t, t + std::strlen(t) + 1, ' '); }

// Reduces each run of spaces to one, in place: w never gets ahead of r. A run at the start or end
// also leaves one space, so this does not trim.
void maxunblanc(char *t) {
  char *w = t;
  for (const char *r = t; *r; r++)
    if (*r != ' ' || w == t || w[-1] != ' ') *w++ = *r;
  *w = 0;
}

void unleft(char *t, char c) {
  // Without this test a zero c would match the terminator and the scan would run on past the text.
  // Any other c stops there at the latest.
  if (c == 0) return;
  size_t k = 0;
  while (t[k] == c) k++;
  if (k) otedebut(t, std::strlen(t), k);
}

// Only the first character of c counts; an empty c passes 0, which changes nothing.
void unleft(char *t, const char *c) { unleft(t, c[0]); }

void unright(char *t, char c) {
  if (c == 0) return;
  size_t l = std::strlen(t);
  while (l > 0 && t[l - 1] == c) l--;
  t[l] = 0;
}

void unright(char *t, const char *c) { unright(t, c[0]); }

void cutleft(char *t, short n) {
  if (n <= 0) return;
  size_t l = std::strlen(t);
  // The cap turns a cut longer than the text into an empty text: "abc" with n 5 gives k 3, and
  // only the terminator is moved.
  otedebut(t, l, std::min(l, size_t(n)));
}

void cutright(char *t, short n) {
  if (n <= 0) return;
  size_t l = std::strlen(t);
  t[l - std::min(l, size_t(n))] = 0;
}

void keepleft(char *t, short n) {
  size_t k = positif(n);
  if (k < std::strlen(t)) t[k] = 0;
}

// "abcde" with n 2 loses its 3 first characters and leaves "de". An n of 0 or less empties the
// text.
void keepright(char *t, short n) {
  size_t l = std::strlen(t), k = positif(n);
  if (k < l) otedebut(t, l, l - k);
}

// n is the final length, not the number of spaces added: "ab" with n 5 gets 3 spaces. The buffer
// must hold n + 1 bytes; a text already that long is left whole.
void xpadding(char *t, short n) {
  size_t l = std::strlen(t), k = positif(n);
  if (l >= k) return;
  std::memset(t + l, ' ', k - l);
  t[k] = 0;
}

void ecrispace(char *t, short n) { xcopyncarac(t, n, ' '); }

void xcopyncarac(char *t, short n, char c) {
  size_t k = positif(n);
  std::memset(t, c, k);
  t[k] = 0;
}

// Overwrites in place and never changes the length of t. Characters of s that fall before position
// 1 are skipped, not shifted: poking "XY" at position 0 of "abcde" drops the X and gives "Ybcde".
void strpoke(char *t, short pos, short n, const char *s) {
  size_t lt = std::strlen(t), ls = std::min(std::strlen(s), positif(n));
  int32_t p = pos;  // 1-based position in t of the character s[i]: p + i
  for (size_t i = 0; i < ls; i++) {
    int32_t q = p + int32_t(i);
    if (q < 1) continue;
    if (size_t(q) > lt) break;
    t[q - 1] = s[i];
  }
}

void strpoke(char *t, short pos, const char *s) { strpoke(t, pos, short(32767), s); }

void trichaine(char *t) {
  // Ascending on signed bytes: the codes 128 to 255 sort before all others.
  std::stable_sort(t, t + std::strlen(t), [](char a, char b) {
    // The casts fix the order, since whether plain char is signed depends on the platform.
    return static_cast<signed char>(a) < static_cast<signed char>(b);
  });
}

void strinverse(char *t) {
  size_t l = std::strlen(t);
  // For an empty text l - 1 would wrap to the largest size, hence the test.
  if (l > 1) inverse(t, 0, l - 1);
}

// Positions count from 1, both included: "abcde" with 2 and 4 gives "adcbe". A range not wholly
// inside the text changes nothing.
void midinverse(char *t, short a, short b) {
  int32_t l = hvstrlen(t);
  if (l < 2 || a < 1 || b > l || a >= b) return;
  inverse(t, size_t(a - 1), size_t(b - 1));
}

void xinverse(char *t, short from, short to) {
  int32_t l = hvstrlen(t);
  if (l < 2 || from < 0 || to >= l || from >= to) return;
  inverse(t, size_t(from), size_t(to));
}

// Reverses n bytes without looking for the terminator, so n must not exceed the length of the
// text.
void xinverselong(char *t, short n) {
  if (n > 1) inverse(t, 0, size_t(n - 1));
}

void xmovebefore(char *t, short from, short to, short before) {
  // A block or target outside the text would reverse only part of the
  // stretch and scramble it: such requests change nothing.
  int32_t l = hvstrlen(t);
  if (to < from || from < 0 || to >= l || before < 0 || before > l) return;
  // Moving a block is exchanging two neighbouring stretches: reverse each, then reverse both
  // together. "abcdef" with from 3, to 4, before 1 goes through "acbdef" and "acbedf" to "adebcf".
  // A target from from to to + 1 needs no move, as the block is already there.
  if (before < from) {
    xinverse(t, before, short(from - 1));
    xinverse(t, from, to);
    xinverse(t, before, to);
  } else if (before > to + 1) {
    xinverse(t, from, to);
    xinverse(t, short(to + 1), short(before - 1));
    xinverse(t, from, short(before - 1));
  }
}

void xinsertc(char *t, short off, const char *s) {
  size_t lt = std::strlen(t), ls = std::strlen(s);
  if (ls == 0) return;
  // s is first appended with its terminator, then rotated into place: "abcd" with "XY" at offset 1
  // becomes "abcdXY", then "aXYbcd". The buffer needs room for both lengths plus 1.
  std::memmove(t + lt, s, ls + 1);
  // An offset before the start inserts at the start; one past the end appends.
  size_t at = off < 0 ? 0 : std::min(size_t(off), lt);
  std::rotate(t + at, t + lt, t + lt + ls);
}

void xinsertn(char *t, short pos, const char *s) { xinsertc(t, short(pos - 1), s); }

bool xinsertcmax(char *t, size_t size, short off, const char *s) {
  // The whole insertion is refused when the result and its terminator do not fit; t is then
  // unchanged.
  if (std::strlen(t) + std::strlen(s) + 1 > size) return false;
  xinsertc(t, off, s);
  return true;
}

bool xinsertnmax(char *t, size_t size, short pos, const char *s) {
  return xinsertcmax(t, size, short(pos - 1), s);
}

namespace {

// Writes the concatenation of the texts into out, never more than size - 1
// characters (size at least 1; SIZE_MAX for the unbounded forms). Only the
// first text may be out itself.
bool compose(char *out, size_t size, const char *const *parts, int nb) {
  size_t w = 0;
  bool entier = true;
  for (int i = 0; i < nb; i++) {
    size_t l = hvlen(parts[i]);
    // Keeps w at size - 1 or less, so the terminator fits. With size 6, "abc" and "defg" give w 3
    // and l 4; 8 exceeds 6, l drops to 2 and out holds "abcde".
    if (w + l + 1 > size) {
      l = size - 1 - w;
      entier = false;
    }
    // When the first text is out itself it already stands in place, and the copy is skipped.
    if (l && parts[i] != out + w) std::memmove(out + w, parts[i], l);
    w += l;
    if (!entier) break;
  }
  out[w] = 0;
  return entier;
}

char *composetout(char *out, const char *const *parts, int nb) {
  compose(out, SIZE_MAX, parts, nb);
  return out;
}

}  // namespace

char *composer(char *out, const char *a) { return composetout(out, &a, 1); }

char *composer(char *out, const char *a, const char *b) {
  const char *v[] = {a, b};
  return composetout(out, v, 2);
}

char *composer(char *out, const char *a, const char *b, const char *c) {
  const char *v[] = {a, b, c};
  return composetout(out, v, 3);
}

char *composer(char *out, const char *a, const char *b, const char *c, const char *d) {
  const char *v[] = {a, b, c, d};
  return composetout(out, v, 4);
}

char *composer(char *out, const char *a, const char *b, const char *c, const char *d,
               const char *e) {
  const char *v[] = {a, b, c, d, e};
  return composetout(out, v, 5);
}

char *composer(char *out, const char *a, const char *b, const char *c, const char *d, const char *e,
               const char *f) {
  const char *v[] = {a, b, c, d, e, f};
  return composetout(out, v, 6);
}

bool composermax(char *out, size_t size, const char *a, const char *b, const char *c, const char *d,
                 const char *e, const char *f) {
  // With no room even for a terminator, size - 1 in compose would wrap.
  if (size == 0) return false;
  const char *v[] = {a, b, c, d, e, f};
  return compose(out, size, v, 6);
}

// strncpy fills the rest of the n bytes with zeros. The returned address is d + n even when s is
// shorter, so it is not then the end of the text. d must hold n + 1 bytes.
char *hvstrncopy(char *d, short n, const char *s) {
  size_t k = positif(n);
  std::strncpy(d, s, k);
  d[k] = 0;
  return d + k;
}

// Copies n bytes without stopping at a terminator, so s must have that many readable; strcopymax
// stops at the end of s instead.
void copyleft(char *d, const char *s, short n) {
  size_t k = positif(n);
  std::memmove(d, s, k);
  d[k] = 0;
}

void strcopymax(char *d, short n, const char *s) {
  size_t k = std::min(positif(n), std::strlen(s));
  std::memmove(d, s, k);
  d[k] = 0;
}

// Writes no terminator: d is a fixed zone, not a text.
void copyzochar(char *d, const char *s, short n) { std::memmove(d, s, positif(n)); }

// Clips a 1-based start and count to a text of len characters. With len 5, start -1 and count 4,
// two places lie before the text, leaving start 1 and count 2; start 4 and count 9 leave count 2.
// A start past the end gives count 0 and stays as it was. The sums are done in 32 bits so that
// they cannot wrap.
void substrok(int32_t len, short &start, short &count) {
  int32_t s = start, c = count;
  if (s < 1) {
    c -= 1 - s;
    s = 1;
  }
  if (c > len + 1 - s) c = len + 1 - s;
  start = short(s);
  count = c < 0 ? short(0) : short(c);
}
