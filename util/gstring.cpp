// gstring: the owned text string, over the heap-text functions.
#include "gstring.h"

#include <cstring>
#include <utility>

#include "hvcompare.h"
#include "hvheap.h"
#include "hvnombre.h"
#include "hvvirgule.h"

namespace {

// Gives functions that need a real text, such as memcpy in addarea, an empty one in place of null.
const char *ou_vide(const char *t) { return t ? t : ""; }

}  // namespace

gstring::gstring() : text(heapnewvide()) {}

gstring::~gstring() { scratch(); }

void gstring::clear() { prend(heapnewvide()); }

void gstring::scratch() { deletepnullchaine(&text); }

// Takes ownership of r and releases the previous text. Callers build r completely before this
// call, so their arguments may point into the current text. The comparison keeps a text handed
// back to its own string from being freed.
char *gstring::prend(char *r) {
  if (r != text) {
    deletechaine(text);
    text = r;
  }
  return text;
}

char *gstring::set(const char *a) { return prend(heapnew(a)); }

char *gstring::set(const char *a, const char *b) { return prend(heapnew(a, b)); }

char *gstring::set(const char *a, const char *b, const char *c) { return prend(heapnew(a, b, c)); }

char *gstring::gset(const gstring &g) { return set(g.text); }

char *gstring::setselon(char flag, const char *a, const char *b) { return set(flag ? a : b); }

// t becomes the property of this string: it must come from the heap-text functions, and the caller
// must not release it.
char *gstring::affect(char *t) { return prend(t ? t : heapnewvide()); }

char *gstring::setmange(char *buf, short n) {
  // k is n limited to the length of buf: asking for 9 from a text of 3 takes 3. The front is
  // copied before cutleft changes buf.
  int32_t l = hvstrlen(buf), k = n < l ? n : l;
  if (k <= 0) {
    clear();
    return text;
  }
  char *r = heapnewleft(buf, short(k));
  cutleft(buf, short(k));
  return prend(r);
}

char *gstring::setmid(const char *t, short start, short n) {
  // Built in a temporary so that t may point into this string; after the swap, g releases the old
  // text.
  gstring g;
  g.catmid(t, start, n);
  swapwith(g);
  return text;
}

char *gstring::setrepet(short n, const char *t) { return prend(heapxrepeat(n, t)); }

char *gstring::setrepet(short n, char c) { return prend(c ? heapline(n, c) : heapnewvide()); }

char *gstring::setsuite(short a, short b) {
  // Runs in either direction: 65 to 68 gives "ABCD", 68 to 65 gives "DCBA". The loop stops early
  // at a code whose low byte is 0, since that would end the text.
  int32_t pas = b < a ? -1 : 1;
  size_t nb = size_t((b - a) * pas + 1);
  char *r = heapalloc(nb);
  size_t w = 0;
  for (int32_t c = a; w < nb && (c & 0xff) != 0; c += pas) r[w++] = char(c & 0xff);
  r[w] = 0;
  return prend(r);
}

char *gstring::setxdiese(const char *tpl, short n) {
  return prend(heapremplacun(tpl, xdiese, vi(n)));
}

char *gstring::setxdiese(const char *tpl, short a, short b) {
  // The second replacement works on the result of the first, so the intermediate text has to be
  // released here.
  char *un = heapremplacun(tpl, xdiese, vi(a));
  prend(heapremplacun(un, xdiese, vi(b)));
  deletechaine(un);
  return text;
}

char *gstring::setarea(short n) {
  scratch();
  return prend(heaparea(n));
}

char *gstring::depilefrom(char *buf) { return prend(heapdepilemot(buf)); }

char *gstring::depilufrom(char *buf) { return prend(heapdepilumot(buf)); }

char *gstring::cat(const char *a) { return prend(heapnew(text, a)); }

char *gstring::cat(const char *a, const char *b) { return prend(heapnew(text, a, b)); }

char *gstring::cat(const char *a, const char *b, const char *c) {
  const char *v = nullptr;
  return prend(heapnew(text, a, b, c, v, v));
}

char *gstring::catselon(char flag, const char *a, const char *b) { return cat(flag ? a : b); }

char *gstring::catmid(const char *t, short start, short n) {
  // A start before the text counts from position 1, shortening the count.
  substrok(hvstrlen(t), start, n);
  if (n <= 0) return text;
  // The slice has no terminator of its own, so it is copied out first and released once appended.
  char *m = heapnewleft(t + start - 1, n);
  cat(m);
  deletechaine(m);
  return text;
}

char *gstring::addncarac(short n, char c) {
  if (n <= 0) return text;
  char *m = heapline(n, c);
  cat(m);
  deletechaine(m);
  return text;
}

char *gstring::padding(short n) { return paddingcara(" ", n); }

char *gstring::paddingcara(const char *t, short n) {
  // n is the length to reach, not the number to add: a text of 3 padded to 5 gains 2. A longer
  // text is left as it is, and only the first character of t is used.
  int32_t manque = n - len();
  return manque > 0 ? addncarac(short(manque), t[0]) : text;
}

char *gstring::addarea(short n) {
  // Makes room for k more characters behind the text. The copy of l + 1 bytes includes the
  // terminator, so the length stays the same.
  size_t l = hvlen(text), k = n < 0 ? 0 : size_t(n);
  char *r = heapalloc(l + k);
  std::memcpy(r, ou_vide(text), l + 1);
  return prend(r);
}

char *gstring::ltrim() {
  hvltrim(text);
  return text;
}

char *gstring::rtrim() {
  hvrtrim(text);
  return text;
}

char *gstring::replaceall(const char *old, const char *nw) {
  // The address is passed because the replacement may install another block; pointers taken
  // earlier from adr may then be stale.
  heapreplaceall(&text, old, nw);
  return text;
}

char *gstring::replaceone(const char *old, const char *nw) {
  heapreplaceone(&text, old, nw);
  return text;
}

int32_t gstring::len() const { return hvstrlen(text); }

bool gstring::isempty() const { return len() == 0; }

bool gstring::notempty() const { return len() > 0; }

bool gstring::uqual(const char *t) const { return strugal(ou_vide(text), t); }

bool gstring::debut(const char *t) const { return debuli(ou_vide(text), t); }

// Positions count from 1, and one outside the text gives 0, so an empty string can be tested
// without a check first.
char gstring::cara(short i) const { return i < 1 || i > len() ? char(0) : text[i - 1]; }

// Returns a new heap text that the caller must release; this string is unchanged.
char *gstring::substring(short start, short count) const {
  substrok(len(), start, count);
  return count <= 0 ? heapnewvide() : heapnewleft(text + start - 1, count);
}

char *gstring::gdup() const { return heapnew(text); }

void gstring::swapwith(gstring &g) { std::swap(text, g.text); }

void swapgstring(gstring &a, gstring &b) { a.swapwith(b); }

char *dans(gstring &g, const char *a, const char *b) {
  // Joined in a temporary, so the pieces may point into g, whose old text lives until t is
  // destroyed.
  gstring t;
  t.set(a, b);
  g.swapwith(t);
  return g.adr();
}

char *dans(gstring &g, const char *a, const char *b, const char *c) {
  gstring t;
  t.set(a, b, c);
  g.swapwith(t);
  return g.adr();
}

char *dans(gstring &g, const char *a, const char *b, const char *c, const char *d) {
  gstring t;
  t.set(a, b, c);
  // d may still point into g here, because g is untouched until the swap.
  t.cat(d);
  g.swapwith(t);
  return g.adr();
}

void catpremier(gstring &g, char *t) {
  // Moves one character from the front of t to the end of g, so t must be writable; an empty t
  // changes neither.
  if (t[0] == 0) return;
  char c[2] = {t[0], 0};
  g.cat(c);
  cutleft(t, 1);
}

char *colomarque(gstring &g, short col, const char *t) {
  // For column 5, g is padded to 4 characters so that t starts in the fifth. If g is already
  // longer, t follows directly.
  if (col > 1) g.padding(short(col - 1));
  return g.cat(t);
}

char *fixeblancsdeb(gstring &g, short n, const char *t) {
  // g keeps its content when n is negative or t already starts with n blanks; t is not copied in
  // that case.
  if (n < 0 || nbreblancsdevant(t) == n) return g.adr();
  char *blancs = heapblank(n);
  g.set(blancs, sansblancsdeb(t));
  deletechaine(blancs);
  return g.adr();
}

char *accolascii(gstring &g, const char *t) {
  // Each byte as at most three digits and a comma, between "{" and "0}".
  size_t l = std::strlen(t);
  // "AB" becomes "{65,66,0}", 9 characters within the bound of 11.
  char *r = heapalloc(4 * l + 3), *w = r;
  *w++ = '{';
  for (size_t i = 0; i < l; i++) {
    // Taken unsigned, byte 0xE9 gives 233; a sign could make a code longer than the three
    // characters allowed for.
    const char *code = vi(static_cast<unsigned char>(t[i]));
    size_t k = std::strlen(code);
    std::memcpy(w, code, k);
    w += k;
    *w++ = ',';
  }
  std::strcpy(w, "0}");
  return g.affect(r);
}
