// Case folding, equality, ordering and prefix tests of texts.
#include "hvcompare.h"

#include <cstring>

#include "hvheap.h"
#include "hvvirgule.h"

const char seqcharhexa[] = "AFaf09";
const char seqlettrehexa[] = "AFaf";
short trifumodalpha = 0;

namespace {

unsigned char octet(char c) { return static_cast<unsigned char>(c); }

// Three-way order of two characters as unsigned bytes after folding a to z.
short ordre(char a, char b) {
  // Unsigned values put accented letters after the ASCII ones. Folding comes first, so '_' (95)
  // sorts after every unaccented letter, lower case included. The terminator, being 0, sorts
  // before everything.
  unsigned char x = octet(carmaju(a)), y = octet(carmaju(b));
  return x == y ? short(0) : x > y ? short(1) : short(2);
}

// Length of the run of decimal digits at t.
size_t chiffres(const char *t) {
  size_t k = 0;
  while (estunchiffre(t[k])) k++;
  return k;
}

// Compares the digit runs a[0..la) and b[0..lb) as if the shorter one were
// left-padded with "0" to the length of the longer.
short ordrechiffres(const char *a, size_t la, const char *b, size_t lb) {
  // The digits are never turned into a number, so a run of any length compares without overflow.
  // For "7" against "12", i = 0 compares the padding '0' with '1' and returns 2; "007" and "7"
  // come out equal.
  size_t l = la > lb ? la : lb;
  for (size_t i = 0; i < l; i++) {
    char x = i < l - la ? '0' : a[i - (l - la)];
    char y = i < l - lb ? '0' : b[i - (l - lb)];
    if (short r = ordre(x, y)) return r;
  }
  return 0;
}

// Heap copy of the first comma field of t.
char *premierchamp(const char *t) {
  // Without a comma strcspn stops at the terminator and the whole text is the field. The caller
  // owns the copy.
  size_t l = std::strcspn(t, ",");
  char *r = heapalloc(l);
  std::memcpy(r, t, l);
  r[l] = 0;
  return r;
}

// True when t begins with p ignoring case (p not longer than t).
bool prefixe(const char *t, const char *p) {
  for (; *p; t++, p++)
    if (*t == 0 || carmaju(*t) != carmaju(*p)) return false;
  // An empty p gets here at once and matches every text; debute and finli exclude it with tests of
  // their own.
  return true;
}

}  // namespace

char carmaju(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

char carminu(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

void strmaju(char *t) {
  for (; *t; t++) *t = carmaju(*t);
}

void strminu(char *t) {
  for (; *t; t++) *t = carminu(*t);
}

// The test is on the unsigned value, so characters from 128 up are kept instead of being taken for
// negative control codes.
char caraffi(char c) { return octet(c) < 32 ? '.' : c; }

// Reads exactly n characters without looking for a terminator, so a zero byte in src shows as a
// dot. dst needs n + 1 bytes; a negative n gives an empty text.
void stringaffi(const char *src, short n, char *dst) {
  short i = 0;
  for (; i < n; i++) dst[i] = caraffi(src[i]);
  dst[n < 0 ? 0 : n] = 0;
}

bool estunchiffre(char c) { return c >= '0' && c <= '9'; }

bool estuncharhexaf(char c) { return inseq(c, seqcharhexa); }

bool estunelettrehexaf(char c) { return inseq(c, seqlettrehexa); }

bool inseq(char c, const char *ranges) {
  // The ranges compare as signed bytes.
  signed char v = static_cast<signed char>(c);
  // An incomplete last pair is ignored. As E9 is -23 when signed, a pair such as "A\xE9" has its
  // low end above its high end and matches nothing.
  for (; ranges[0] && ranges[1]; ranges += 2)
    if (v >= static_cast<signed char>(ranges[0]) && v <= static_cast<signed char>(ranges[1]))
      return true;
  return false;
}

// strspn gives the length of the leading run made of characters of set, so t passes when that run
// reaches its end. An empty t passes.
bool verify(const char *t, const char *set) { return t[std::strspn(t, set)] == 0; }

bool strugal(const char *a, const char *b) { return plusgrandnor(a, b) == 0; }

bool strugal(const char *a, const char *b, const char *c) { return strugal(a, b) || strugal(a, c); }

bool strudiff(const char *a, const char *b) { return !strugal(a, b); }

// Compares the first comma fields in place, ignoring case. Both must end at the same character:
// "abc,x" equals "ABC", but "ab" differs from "abc".
bool strugalvg(const char *a, const char *b) {
  for (;; a++, b++) {
    bool fina = *a == 0 || *a == ',', finb = *b == 0 || *b == ',';
    if (fina || finb) return fina && finb;
    if (carmaju(*a) != carmaju(*b)) return false;
  }
}

short plusgrandnor(const char *a, const char *b) {
  for (;; a++, b++) {
    // Texts of different length are settled here too, since the terminator of the shorter one is
    // below any other character. A zero *a after this test therefore means that both have ended.
    if (short r = ordre(*a, *b)) return r;
    if (*a == 0) return 0;
  }
}

short plusgrandint(int32_t a, int32_t b) { return a == b ? 0 : a > b ? 1 : 2; }

short plusgrandalphanu(const char *a, const char *b) {
  for (;;) {
    // Digit runs are compared by value once both sides stand on a digit: "file9" comes before
    // "file10" because "09" is below "10". Equal runs are skipped whole, even with different
    // lengths, so "a01" and "a1" compare as equal.
    if (estunchiffre(*a) && estunchiffre(*b)) {
      size_t la = chiffres(a), lb = chiffres(b);
      if (short r = ordrechiffres(a, la, b, lb)) return r;
      a += la;
      b += lb;
      continue;
    }
    if (short r = ordre(*a, *b)) return r;
    if (*a == 0) return 0;
    a++;
    b++;
  }
}

short plusgrandselon(short mode, const char *a, const char *b) {
  if (mode == 0) return plusgrandnor(a, b);
  if (mode == 1) return plusgrandalphanu(a, b);
  // An unknown mode makes all texts equal.
  return 0;
}

short plusgrandselon(const char *a, const char *b) { return plusgrandselon(trifumodalpha, a, b); }

short plusgrandvg(const char *a, const char *b) {
  // The comparison functions stop at the terminator, not at a comma, so each field needs a copy of
  // its own, freed once the order is known.
  char *x = premierchamp(a), *y = premierchamp(b);
  short r = plusgrandselon(x, y);
  deletechaine(x);
  deletechaine(y);
  return r;
}

bool debuli(const char *line, const char *p) { return prefixe(sansblancsdeb(line), p); }

short debulideux(const char *line, const char *p1, const char *p2) {
  if (debuli(line, p1)) return 1;
  if (debuli(line, p2)) return 2;
  return 0;
}

bool debute(char *line, const char *p) {
  // line is left untouched, leading blanks included, unless the prefix matches.
  if (p[0] == 0 || !debuli(line, p)) return false;
  hvltrim(line);
  size_t l = std::strlen(line), k = std::strlen(p);
  // The spaces after the prefix go with it: "Deb= 12" with p "deb=" gives k = 4, then 5, and the
  // move of 7 - 5 + 1 = 3 bytes brings "12" and its terminator to the front.
  k += std::strspn(line + k, " ");
  std::memmove(line, line + k, l - k + 1);
  return true;
}

short debutequi(char *line, const char *list) {
  // The test is debute itself, so finding the prefix also removes it from line, leaving the caller
  // with what follows it.
  return champqui(list, [line](const char *champ) { return debute(line, champ); });
}

bool finli(const char *line, const char *s) {
  size_t l = std::strlen(line), k = std::strlen(s);
  // k <= l must be tested before line + l - k is formed, or the pointer would fall before the
  // start of line.
  return k > 0 && k <= l && prefixe(line + l - k, s);
}
