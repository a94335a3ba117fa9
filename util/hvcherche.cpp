// Searching texts and replacing or removing characters in place (declared in
// hvcompare.h).
#include <cstring>

#include "hvcompare.h"
#include "hvheap.h"

namespace {

// The largest size_t equals no offset inside a text, so 0 stays free to mean a match at the very
// start.
constexpr size_t absent = size_t(-1);

// 0-based offset of the first occurrence of s in t at or after offset from,
// folding a to z when fold is set; absent when s is empty or not found.
size_t cherche(const char *t, const char *s, bool fold, size_t from) {
  size_t lt = std::strlen(t), ls = std::strlen(s);
  // An empty s must give absent: dernier moves on by the length of s and would loop for ever
  // otherwise.
  if (ls == 0 || ls > lt) return absent;
  for (size_t i = from; i + ls <= lt; i++) {
    size_t k = 0;
    if (fold)
      while (k < ls && carmaju(t[i + k]) == carmaju(s[k])) k++;
    else
      while (k < ls && t[i + k] == s[k]) k++;
    if (k == ls) return i;
  }
  return absent;
}

// 1-based position of an offset; a position beyond 16 bits is not reported.
short position(size_t off) { return off == absent || off >= 32767 ? short(0) : short(off + 1); }

// Each search restarts just past the previous hit, so overlapping occurrences are not seen: "aa"
// in "aaa" is found at offset 0 only, as the next search starts at 2.
size_t dernier(const char *t, const char *s, bool fold) {
  size_t ls = std::strlen(s), last = absent;
  for (size_t i = cherche(t, s, fold, 0); i != absent; i = cherche(t, s, fold, i + ls)) last = i;
  return last;
}

// Keeps the characters of t for which garde is true.
template <class F>
void filtre(char *t, F garde) {
  // w never gets ahead of r, so each character is read before its place is overwritten.
  char *w = t;
  for (const char *r = t; *r; r++)
    if (garde(*r)) *w++ = *r;
  *w = 0;
}

}  // namespace

short ascpo(const char *t, char c) {
  // strchr would find the terminator for a zero c; the test makes that case count as not found.
  const char *p = c ? std::strchr(t, c) : nullptr;
  return p ? position(size_t(p - t)) : short(0);
}

short nbaski(char c, const char *t) {
  size_t n = 0;
  if (c)
    for (; *t; t++) n += *t == c;
  return hvclamp16(n);
}

short nombredevant(const char *t, const char *ranges) {
  // The terminator is tested first, because a range covering the value 0 would carry the count
  // past the end of t.
  size_t n = 0;
  while (t[n] && inseq(t[n], ranges)) n++;
  return hvclamp16(n);
}

short potrouvumot(const char *t, const char *s) { return position(cherche(t, s, true, 0)); }

short potrouvemot(const char *t, const char *s) { return position(cherche(t, s, false, 0)); }

// This relies on the 16-bit position, so a first occurrence at offset 32767 or beyond counts as
// absent here, while ptrouvumot still finds it.
bool yalumot(const char *t, const char *s) { return potrouvumot(t, s) > 0; }

bool yalemot(const char *t, const char *s) { return potrouvemot(t, s) > 0; }

short trouvudernier(const char *t, const char *s) { return position(dernier(t, s, true)); }

short trouvedernier(const char *t, const char *s) { return position(dernier(t, s, false)); }

char *ptrouvumot(char *t, const char *s) {
  // The cast to const selects the other overload; without it this function would call itself for
  // ever.
  return const_cast<char *>(ptrouvumot(static_cast<const char *>(t), s));
}

const char *ptrouvumot(const char *t, const char *s) {
  size_t i = cherche(t, s, true, 0);
  return i == absent ? nullptr : t + i;
}

char *justapres(char *t, const char *s) {
  return const_cast<char *>(justapres(static_cast<const char *>(t), s));
}

const char *justapres(const char *t, const char *s) {
  const char *p = ptrouvumot(t, s);
  // An empty s is never found, so it gives the terminator too, not t itself.
  return p ? p + std::strlen(s) : t + std::strlen(t);
}

void charemplace(char *t, char c1, char c2) {
  if (c1 == 0) return;
  for (; *t; t++)
    if (*t == c1) *t = c2;
}

void charemplace(char *t, const char *pair) {
  // A pair of any other length leaves t unchanged.
  if (std::strlen(pair) == 2) charemplace(t, pair[0], pair[1]);
}

void translatold(char *t, const char *from, const char *to) {
  size_t k = std::strlen(from), lto = std::strlen(to);
  // The shorter list sets the limit, so a character of from without a partner in to stays as it
  // is.
  if (lto < k) k = lto;
  for (; k && *t; t++) {
    // Each character of t is looked up once and the first match in from wins. Replacements are not
    // translated again, so from "ab" to "ba" swaps the two letters: "abba" becomes "baab".
    const void *p = std::memchr(from, *t, k);
    if (p) *t = to[static_cast<const char *>(p) - from];
  }
}

void charkill(char *t, char c) {
  filtre(t, [c](char x) { return x != c; });
}

// Keeps the first occurrence of each byte value, in order and with case respected: "abcab" becomes
// "abc".
void charkilldoubles(char *t) {
  bool vu[256] = {};
  filtre(t, [&vu](char x) {
    // A char from 128 up can be negative, so the index needs the unsigned value.
    unsigned char o = static_cast<unsigned char>(x);
    bool premier = !vu[o];
    vu[o] = true;
    return premier;
  });
}

void sanspourcent(char *t) { charkill(t, '%'); }

void slashnor(char *t) { charemplace(t, '\\', '/'); }

void slashanti(char *t) { charemplace(t, '/', '\\'); }

// 146 is the curly closing quote in Windows-1252, turned here into the plain apostrophe.
void quotapostrophe(char *t) { charemplace(t, char(146), '\''); }

void killcecedille(char *t) { charemplace(t, char(231), 'c'); }
