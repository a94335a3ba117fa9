// Comma lists: popping fields, counting and locating them, list edits.
#include "hvvirgule.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "hvcompare.h"

const char xvg[] = ",";
const char xdiese[] = "#";

namespace {

// How a popped field and the buffer's rest are finished.
enum : int { garni = 0, rogne = 1, majuscule = 2, restenet = 4 };

// Moves the text before the first sep of buf into dst (room for the length
// of buf plus one); buf keeps what follows that sep, or becomes empty.
void separe(char *dst, char *buf, char sep) {
  size_t l = 0;
  while (buf[l] && buf[l] != sep) l++;
  std::memcpy(dst, buf, l);
  dst[l] = 0;
  if (buf[l])
    std::memmove(buf, buf + l + 1, std::strlen(buf + l + 1) + 1);
  else
    buf[0] = 0;
}

void finit(char *champ, char *buf, int mode) {
  if (mode & rogne) {
    hvltrim(champ);
    hvrtrim(champ);
  }
  if (mode & majuscule) strmaju(champ);
  if (mode & restenet) hvltrim(buf);
}

void depile(char *dst, char *buf, int mode) {
  separe(dst, buf, ',');
  finit(dst, buf, mode);
}

char *heapdepile(char *buf, char sep, int mode) {
  char *r = heapalloc(std::strlen(buf));
  separe(r, buf, sep);
  finit(r, buf, mode);
  return r;
}

// Value of the leading decimal digits of t (wrapping, no overflow test);
// the number of digits in *nb when asked.
int32_t chiffresde(const char *t, size_t *nb = nullptr) {
  uint32_t v = 0;
  size_t k = 0;
  for (; estunchiffre(t[k]); k++) v = v * 10u + uint32_t(t[k] - '0');
  if (nb) *nb = k;
  return int32_t(v);
}

// 0-based offset just after the n-th comma of t (n >= 1), or its length.
size_t apresvirgule(size_t n, const char *t) {
  size_t i = 0;
  for (; t[i] && n; i++)
    if (t[i] == ',') n--;
  return n ? std::strlen(t) : i;
}

// End offset (exclusive) of the field that starts at offset from.
size_t finchamp(const char *t, size_t from) { return from + std::strcspn(t + from, ","); }

// Order of two fields for triliste: upper-cased, signed bytes, a comma or the
// terminator ending a field.
bool avant(const char *a, const char *b) {
  for (;; a++, b++) {
    signed char x = static_cast<signed char>(*a == ',' ? 0 : carmaju(*a));
    signed char y = static_cast<signed char>(*b == ',' ? 0 : carmaju(*b));
    if (x != y) return x < y;
    if (x == 0) return false;
  }
}

}  // namespace

void depilemotbkeep(char *dst, char *buf) { depile(dst, buf, rogne); }
void depilemot(char *dst, char *buf) { depile(dst, buf, rogne | restenet); }
void depilumotbkeep(char *dst, char *buf) { depile(dst, buf, rogne | majuscule); }
void depilumot(char *dst, char *buf) { depile(dst, buf, rogne | majuscule | restenet); }
void depilemotbkeepall(char *dst, char *buf) { depile(dst, buf, garni); }
char *heapdepilemotbkeep(char *buf) { return heapdepile(buf, ',', rogne); }
char *heapdepilumotbkeep(char *buf) { return heapdepile(buf, ',', rogne | majuscule); }
char *heapdepilemot(char *buf) { return heapdepile(buf, ',', rogne | restenet); }
char *heapdepilumot(char *buf) { return heapdepile(buf, ',', rogne | majuscule | restenet); }
char *heapdepilautre(char *buf, char c) { return heapdepile(buf, c, rogne); }

int32_t depilint(char *buf) {
  char *champ = heapdepilemot(buf);
  // Each leading "-" (spaces around it allowed) negates what follows.
  bool negatif = false;
  while (debute(champ, "-")) negatif = !negatif;
  uint32_t v = uint32_t(chiffresde(champ));
  deletechaine(champ);
  return int32_t(negatif ? 0u - v : v);
}

float depilefloat(char *buf) {
  char *champ = heapdepilemot(buf);
  float r = float(std::atof(champ));
  deletechaine(champ);
  return r;
}

bool depilugal(char *buf, const char *t) {
  char *champ = heapdepilemot(buf);
  bool r = strugal(champ, t);
  deletechaine(champ);
  return r;
}

int32_t recupint(char *t) {
  hvltrim(t);
  size_t k;
  int32_t v = chiffresde(t, &k);
  std::memmove(t, t + k, std::strlen(t + k) + 1);
  return v;
}

void dummydepile(char *t, short n) {
  if (n <= 0) return;
  size_t i = apresvirgule(size_t(n), t);
  std::memmove(t, t + i, std::strlen(t + i) + 1);
}

short nbdepilable(const char *t) {
  size_t l = std::strlen(t);
  while (l > 0 && t[l - 1] == ' ') l--;
  if (l == 0) return 0;
  size_t n = size_t(std::count(t, t + l, ','));
  return hvclamp16(t[l - 1] == ',' ? n : n + 1);
}

short hvstrlenvg(const char *t) { return hvclamp16(std::strcspn(t, ",")); }

short idebchamp(short n, const char *t) {
  return n <= 1 ? short(0) : hvclamp16(apresvirgule(size_t(n - 1), t));
}

char *pdebchamp(short n, char *t) {
  return const_cast<char *>(pdebchamp(n, static_cast<const char *>(t)));
}

const char *pdebchamp(short n, const char *t) {
  return n <= 1 ? t : t + apresvirgule(size_t(n - 1), t);
}

short posivirgule(short n, const char *t) {
  if (n <= 0) return 0;
  for (size_t i = 0; t[i] && i < 32767; i++)
    if (t[i] == ',' && --n == 0) return short(i + 1);
  return 0;
}

void listechange(char *t, short i, short j) {
  if (i > j) std::swap(i, j);
  if (i == j || i < 1 || nbdepilable(t) < j) return;
  size_t di = size_t(idebchamp(i, t)), fi = finchamp(t, di);
  size_t dj = apresvirgule(size_t(j - 1), t), fj = finchamp(t, dj);
  std::reverse(t + di, t + fi);
  std::reverse(t + dj, t + fj);
  if (fi + 1 < dj - 1) std::reverse(t + fi + 1, t + dj - 1);
  std::reverse(t + di, t + fj);
}

void sansvirgufin(char *t) {
  size_t l = std::strlen(t);
  while (l > 0 && t[l - 1] == ' ') l--;
  if (l > 0 && l <= 32760 && t[l - 1] == ',') t[l - 1] = 0;
}

short debuliqui(const char *line, const char *list) {
  return champqui(list, [line](const char *champ) { return debuli(line, champ); });
}

bool dansliste(const char *t, const char *s) {
  if (s[0] == 0) return false;
  return champqui(t, [s](const char *champ) { return strugal(champ, s); }) > 0;
}

short enlister(char **p, const char *s) {
  if (dansliste(*p, s)) return 0;
  heapadd(p, s, xvg);
  return 1;
}

void concaliste(char **p, const char *s) {
  char *g = heapnew(*p);
  hvrtrim(g);
  const char *sep = g[0] && lastchar(g) != ',' ? xvg : "";
  char *r = heapnew(g, sep, sansblancsdeb(s));
  deletechaine(g);
  hvltrim(r);
  hvrtrim(r);
  heapchaffect(p, r);
}

void triliste(char *t) {
  size_t l = std::strlen(t);
  if (l == 0) return;
  // A comma after the last field stays where it is.
  size_t fin = t[l - 1] == ',' ? l - 1 : l;
  std::vector<const char *> champs;
  char *copie = heapnew(t);
  for (size_t d = 0; d <= fin; d = finchamp(copie, d) + 1) champs.push_back(copie + d);
  std::stable_sort(champs.begin(), champs.end(), avant);
  size_t w = 0;
  for (size_t k = 0; k < champs.size(); k++) {
    size_t n = std::strcspn(champs[k], ",");
    if (k) t[w++] = ',';
    std::memcpy(t + w, champs[k], n);
    w += n;
  }
  deletechaine(copie);
}
