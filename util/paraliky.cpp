// paraliky: code=value items looked up by code or reached by position.
#include "paraliky.h"

#include <climits>

#include "hvtexte.h"

// The extern declaration in the header gives this const array external linkage; without it a const
// at namespace scope would be private to this source file.
const char xegal[] = "=";

paraliky::paraliky() { settrimode(0); }

// The pattern of a code: the code as given, followed by "=".
static void motif(gstring &m, const char *c) { m.set(c, xegal); }

// The "=" closing the pattern is what makes the code match whole: "usr=" finds 'usr=x' but not
// 'usrname=x'. k is wider than 16 bits, so a far item is still found and only its reported
// position is clamped.
lichaky::lxnoeud *paraliky::trouve(const gstring &m, short &n) const {
  size_t k = 1;
  for (lxnoeud *p = head; p; p = p->next, ++k) {
    if (debuli(p->text, m.adr())) {
      n = hvclamp16(k);
      return p;
    }
  }
  n = 0;
  return nullptr;
}

short paraliky::xicode(const char *c) const {
  gstring m;
  motif(m, c);
  short n;
  trouve(m, n);
  return n;
}

bool paraliky::codexiste(const char *c) const { return xicode(c) > 0; }

// Unlike the lookups, which stop at the first match, this walks the whole chain and so reveals
// duplicate codes.
short paraliky::conombre(const char *c) const {
  gstring m;
  motif(m, c);
  short n = 0;
  for (lxnoeud *p = head; p; p = p->next)
    if (debuli(p->text, m.adr()) && n < SHRT_MAX) ++n;
  return n;
}

short paraliky::getparam(gstring &out, const char *c) const {
  gstring m;
  motif(m, c);
  short n;
  lxnoeud *p = trouve(m, n);
  if (!p) {
    out.clear();
    return 0;
  }
  // The code and "=" are cut from a copy, so the stored item stays whole.
  char *t = heapnew(p->text);
  debute(t, m.adr());
  out.affect(t);
  return n;
}

short paraliky::getbparam(gstring &out, const char *a, const char *b) const {
  gstring c;
  c.set(a, b);
  return getparam(out, c.adr());
}

int32_t paraliky::getival(const char *c) const {
  gstring v;
  getparam(v, c);
  return depilint(v.adr());
}

void paraliky::setparam(const char *c, const char *v) {
  gstring item;
  item.set(c, xegal, v);  // built first: v may be the text of an item
  gstring m;
  motif(m, c);
  short n;
  // A replaced item keeps its place and later duplicates stay untouched. With 'a=1', 'c=3',
  // setting b to 2 inserts 'b=2' between them. An empty value stores 'b=', it does not remove the
  // item.
  if (lxnoeud *p = trouve(m, n))
    heapchange(&p->text, item.adr());
  else
    pinsert(item.adr());
}

void paraliky::setbparam(const char *a, const char *b, const char *v) {
  gstring c;
  c.set(a, b);
  setparam(c.adr(), v);
}

void paraliky::setival(const char *c, int32_t n) {
  gstring v;
  v.set(vi(n));
  setparam(c, v.adr());
}

// The sum wraps at 32 bits, as the values read do.
void paraliky::addival(const char *c, int32_t n) {
  // Adding as unsigned keeps the overflow defined: 2147483647 plus 1 gives -2147483648.
  uint32_t somme = static_cast<uint32_t>(getival(c)) + static_cast<uint32_t>(n);
  setival(c, static_cast<int32_t>(somme));
}

// A missing code reads as empty text, so the item is then created holding just t.
void paraliky::catparam(const char *c, const char *t) {
  gstring v;
  getparam(v, c);
  v.cat(t);
  setparam(c, v.adr());
}

void paraliky::killparam(const char *c) {
  gstring m;
  motif(m, c);
  // lien addresses the pointer that leads to the current node, so the head is unlinked like any
  // other. Only the first match goes: after 'a=1' is removed, a later 'a=2' answers for a.
  for (lxnoeud **lien = &head; *lien; lien = &(*lien)->next) {
    lxnoeud *p = *lien;
    if (!debuli(p->text, m.adr())) continue;
    *lien = p->next;
    deletechaine(p->text);
    deletenoeud(p);
    return;
  }
}

// The parts before and after the first "=" of item n; false when out of
// range. Without "=" the code is null and the value is the whole item.
static bool coupe(const paraliky &l, short n, const char *&egal, const char *&item) {
  item = l.adr(n);
  if (!item) return false;
  // ascpo counts from 1 and 0 means no "=": for 'k=v=w' p is 2, egal points at the first "=" and
  // the value is 'v=w'.
  short p = ascpo(item, '=');
  egal = p ? item + p - 1 : nullptr;
  return true;
}

short paraliky::getparam(gstring &out, short n) const {
  const char *egal, *item;
  if (!coupe(*this, n, egal, item))
    out.clear();
  else
    out.set(egal ? egal + 1 : item);
  return n;
}

void paraliky::getcode(gstring &out, short n) const {
  gstring value;
  getdeux(out, value, n);
}

void paraliky::getdeux(gstring &code, gstring &value, short n) const {
  const char *egal, *item;
  // An item without "=" gives two empty texts here, whereas getparam by position gives its whole
  // text as the value.
  if (!coupe(*this, n, egal, item) || !egal) {
    code.clear();
    value.clear();
    return;
  }
  code.setmid(item, 1, hvclamp16(static_cast<size_t>(egal - item)));
  value.set(egal + 1);
}

int32_t paraliky::getival(short n) const {
  const char *egal, *item;
  if (!coupe(*this, n, egal, item) || !egal) return 0;
  gstring v;
  v.set(egal + 1);
  return depilint(v.adr());
}

void paraliky::setparafrom(const paraliky &o, const char *codes) {
  gstring reste, code, v;
  reste.set(codes);
  while (reste.notempty()) {
    code.depilefrom(reste.adr());
    if (code.isempty()) continue;
    // A code that o lacks leaves v empty, so the code is still set here, with an empty value.
    o.getparam(v, code.adr());
    setparam(code.adr(), v.adr());
  }
}

void paraliky::mergebien(const paraliky &o) {
  gstring code, v;
  // Going backwards lets the first of o's duplicates be written last and win, as in a lookup:
  // 'a=1', 'a=2' ends as 1.
  for (short n = o.effectif(); n >= 1; --n) {
    o.getdeux(code, v, n);
    setparam(code.adr(), v.adr());
  }
}

// Copies are appended without comparing codes, so a code already present here keeps hiding the one
// from o.
void paraliky::merge(const paraliky &o) { mergekeep(o); }

void paraliky::killtoudata(const char *v) {
  gstring valeur;
  // From the last item down, a removal does not shift the positions still to be visited.
  for (short n = effectif(); n >= 1; --n) {
    getparam(valeur, n);
    if (strugal(valeur.adr(), v)) kill(n);
  }
}

void paraliky::giveall(const char *prefix, lichaky &l) const {
  short total = effectif();  // l may be this list
  lxnoeud *p = head;
  // The bound stops at the items present on entry; appending to this same list would otherwise
  // feed the walk forever.
  for (short n = 0; p && n < total; ++n, p = p->next) l.padd(prefix, p->text);
}
