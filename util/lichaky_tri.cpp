// lichaky: order, whole lists, comma-list texts, functions applied to items
// and the selection of items found in another list.
#include <algorithm>
#include <string>
#include <vector>

#include "hvtexte.h"
#include "lichaky.h"

// The nodes of a chain in order, and the chain rebuilt from them.
static std::vector<lichaky::lxnoeud *> noeuds(lichaky::lxnoeud *p) {
  std::vector<lichaky::lxnoeud *> v;
  for (; p; p = p->next) v.push_back(p);
  return v;
}

static lichaky::lxnoeud *rechaine(const std::vector<lichaky::lxnoeud *> &v) {
  for (size_t i = 0; i + 1 < v.size(); ++i) v[i]->next = v[i + 1];
  if (v.empty()) return nullptr;
  v.back()->next = nullptr;
  return v.front();
}

// Inserting the items one by one from the front, each before the items equal
// to it, leaves them ascending with equal items in the reverse of their order:
// the same as a stable sort of the reversed chain, which is done here.
void lichaky::trialpha() {
  if (!head || !head->next) return;
  std::vector<lxnoeud *> v = noeuds(head);
  std::reverse(v.begin(), v.end());
  std::stable_sort(v.begin(), v.end(),
                   [this](lxnoeud *a, lxnoeud *b) { return quigrand(a->text, b->text) == 2; });
  head = rechaine(v);
}

void lichaky::inversion() {
  std::vector<lxnoeud *> v = noeuds(head);
  std::reverse(v.begin(), v.end());
  head = rechaine(v);
}

void lichaky::inversion(short a, short b) {
  std::vector<lxnoeud *> v = noeuds(head);
  size_t debut = a < 1 ? 0 : static_cast<size_t>(a) - 1;
  size_t fin = b < 1 ? 0 : std::min(v.size(), static_cast<size_t>(b));
  if (debut + 1 >= fin) return;
  std::reverse(v.begin() + static_cast<std::ptrdiff_t>(debut),
               v.begin() + static_cast<std::ptrdiff_t>(fin));
  head = rechaine(v);
}

void lichaky::mergeclean(lichaky &o) {
  if (&o == this || !o.head) return;
  accroche(o.head);
  o.head = nullptr;
}

void lichaky::mergekeep(const lichaky &o) {
  std::vector<lxnoeud *> v = noeuds(o.head);  // fixed before the first append
  accrocheur fin(*this);
  for (lxnoeud *p : v) fin.padd(p->text);
}

void lichaky::swapwith(lichaky &o) { std::swap(head, o.head); }

void swaplicha(lichaky &a, lichaky &b) { a.swapwith(b); }

void lichaky::copytogstring(gstring &g) const {
  std::string s;
  for (lxnoeud *p = head; p; p = p->next) {
    s += p->text;
    s += ',';
  }
  g.set(s.c_str());
}

void lichaky::movetogstring(gstring &g) {
  copytogstring(g);
  clear();
}

void lichaky::setfromhvliste(const char *t) {
  gstring reste, champ;
  reste.set(t);  // t may be an item of this list
  clear();
  while (reste.notempty()) {
    champ.depilefrom(reste.adr());
    padd(champ.adr());
  }
}

// Hands item n to fn as a copy and writes the copy back; fn's result.
static short appliqueune(lichaky &l, short n, lichaky::fnune fn) {
  gstring g;
  g.set(l.adr(n));
  short r = fn(g);
  l.modif(n, g.adr());
  return r;
}

bool lichaky::parunekill(fnune fn) {
  bool tue = false;
  for (short n = effectif(); n >= 1; --n) {
    if (appliqueune(*this, n, fn) == 1) {
      kill(n);
      tue = true;
    }
  }
  return tue;
}

void lichaky::parunekeepdec(fnune fn) {
  for (short n = effectif(); n >= 1; --n) appliqueune(*this, n, fn);
}

void lichaky::parunekeepcroi(fnune fn) {
  for (lxnoeud *p = head; p; p = p->next) {
    gstring g;
    g.set(p->text);
    fn(g);
    heapchange(&p->text, g.adr());
  }
}

// Pairs (k, k+1) from the last pair to the first. fn2's result r: 2 or more
// removes item k+1 and counts 2 less, then what remains above 0 removes item
// k, and a rest above 2 skips the next pair as well. In pardeuxkeep nothing
// is removed.
static bool appliquedeux(lichaky &l, lichaky::fndeux fn2, bool tuer) {
  bool tue = false;
  for (short k = static_cast<short>(l.effectif() - 1); k >= 1; --k) {
    if (!l.adr(static_cast<short>(k + 1))) continue;  // both items of the pair above went
    gstring a, b;
    a.set(l.adr(k));
    b.set(l.adr(static_cast<short>(k + 1)));
    short r = fn2(a, b);
    l.modif(k, a.adr());
    l.modif(static_cast<short>(k + 1), b.adr());
    if (!tuer) continue;
    if (r >= 2) {
      l.kill(static_cast<short>(k + 1));
      r = static_cast<short>(r - 2);
      tue = true;
    }
    if (r > 0) {
      l.kill(k);
      tue = true;
    }
    if (r > 2) --k;
  }
  return tue;
}

bool lichaky::pardeuxkill(fndeux fn2) { return appliquedeux(*this, fn2, true); }

void lichaky::pardeuxkeep(fndeux fn2) { appliquedeux(*this, fn2, false); }

short lichaselec(short flags, lichaky &src, const lichaky &ref, lichaky *dst) {
  bool trouves = flags & 1, retire = flags & 2, unique = flags & 4;
  short choisis = 0;
  for (short n = src.effectif(); n >= 1; --n) {
    const char *t = src.adr(n);
    if ((ref.trouvexact(t) > 0) != trouves) continue;
    ++choisis;
    if (dst) {
      if (unique)
        dst->pinsertone(t);
      else
        dst->padd(t);
    }
    if (retire) src.kill(n);
  }
  return choisis;
}
