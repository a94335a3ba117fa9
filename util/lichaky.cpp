// lichaky: building the chain, adding, removing and reaching items by
// position, searching and counting.
#include "lichaky.h"

#include <climits>

#include "hvtexte.h"

lichaky::lichaky() : head(nullptr), trimode(0) {}

lichaky::~lichaky() { scratch(); }

void lichaky::deletenoeud(lxnoeud *node) { delete node; }

// The successor is read before its node is deleted, since node->next is gone afterwards. The loop
// ends with head null, so the emptied list can be filled again.
void lichaky::clear() {
  while (head) {
    lxnoeud *suivant = head->next;
    deletechaine(head->text);
    deletenoeud(head);
    head = suivant;
  }
}

void lichaky::scratch() {
  clear();
  head = nullptr;
}

// A node adopting the heap text t (a null t becomes the empty text).
static lichaky::lxnoeud *nouveau(char *t) {
  return new lichaky::lxnoeud{t ? t : heapnewvide(), nullptr};
}

// Positions are 1-based and reached by walking from head, so a loop calling this for every item
// costs quadratic time. Null comes back for n below 1 or past the end, and callers test for it.
lichaky::lxnoeud *lichaky::noeud(short n) const {
  if (n < 1) return nullptr;
  lxnoeud *p = head;
  for (short i = 1; p && i < n; ++i) p = p->next;
  return p;
}

lichaky::lxnoeud *lichaky::dernier() const {
  lxnoeud *p = head;
  while (p && p->next) p = p->next;
  return p;
}

// Walks the whole chain for each append. The node must arrive with a null next, as nouveau builds
// it, because it becomes the end.
void lichaky::accroche(lxnoeud *node) {
  lxnoeud *fin = dernier();
  if (fin)
    fin->next = node;
  else
    head = node;
}

// Remembers the last node in fin, so a run of appends avoids the walk made by accroche. Between
// two calls fin must remain the real end: overwriting its next would cut off items appended by
// other means.
void lichaky::accrocheur::zadd(char *t) {
  lxnoeud *node = nouveau(t);
  if (fin)
    fin->next = node;
  else
    liste.head = node;
  fin = node;
}

void lichaky::accrocheur::padd(const char *t) { zadd(heapnew(t)); }
void lichaky::accrocheur::padd(const char *a, const char *b) { zadd(heapnew(a, b)); }
void lichaky::accrocheur::padd(const char *a, const char *b, const char *c) {
  zadd(heapnew(a, b, c));
}

void lichaky::padd(const char *a) { zadd(heapnew(a)); }
void lichaky::padd(const char *a, const char *b) { zadd(heapnew(a, b)); }
void lichaky::padd(const char *a, const char *b, const char *c) { zadd(heapnew(a, b, c)); }
void lichaky::paddvide() { zadd(heapnewvide()); }
void lichaky::zadd(char *t) { accroche(nouveau(t)); }

void lichaky::paddone(const char *t) {
  if (!trouvexact(t)) padd(t);
}

// Takes ownership of t in both cases: a duplicate is freed, otherwise the list adopts it.
void lichaky::zaddone(char *t) {
  if (!t) t = heapnewvide();
  if (trouvexact(t))
    deletechaine(t);
  else
    zadd(t);
}

void lichaky::ppush(const char *t) { zpush(heapnew(t)); }

void lichaky::zpush(char *t) {
  lxnoeud *node = nouveau(t);
  node->next = head;
  head = node;
}

// Callers here read 1 as "a goes after b"; any other result leaves the pair in order.
short lichaky::quigrand(const char *a, const char *b) const {
  return plusgrandselon(trimode, a, b);
}

// Expects a list already in trimode order and stops before the first item that node does not
// exceed. A new text therefore lands ahead of its equals: with ascending a, b, c, a second b goes
// between a and the old b.
void lichaky::trieinsere(lxnoeud *node) {
  if (!head || quigrand(node->text, head->text) != 1) {
    node->next = head;
    head = node;
    return;
  }
  lxnoeud *p = head;
  while (p->next && quigrand(node->text, p->next->text) == 1) p = p->next;
  node->next = p->next;
  p->next = node;
}

void lichaky::pinsert(const char *t) { zinsert(heapnew(t)); }
void lichaky::zinsert(char *t) { trieinsere(nouveau(t)); }

short lichaky::pinsertone(const char *t) {
  if (trouvexact(t)) return 0;
  pinsert(t);
  return 1;
}

short lichaky::zinsertone(char *t) {
  if (!t) t = heapnewvide();
  if (trouvexact(t)) {
    deletechaine(t);
    return 0;
  }
  zinsert(t);
  return 1;
}

void lichaky::pinsert(short n, const char *t) { zinsert(n, heapnew(t)); }

void lichaky::zinsert(short n, char *t) {
  lxnoeud *avant = n <= 1 ? nullptr : noeud(static_cast<short>(n - 1));
  // A position past the end means append: with 3 items and n = 9, noeud(8) is null and the new
  // item becomes the fourth. On an empty list avant stays null and the node becomes head.
  if (n > 1 && !avant) avant = dernier();
  lxnoeud *node = nouveau(t);
  if (!avant) {
    node->next = head;
    head = node;
  } else {
    node->next = avant->next;
    avant->next = node;
  }
}

// The caller owns the result and must free it. An empty list also yields a heap text, so the
// result alone does not distinguish it from an empty item.
char *lichaky::pop() {
  if (!head) return heapnewvide();
  lxnoeud *premier = head;
  char *t = premier->text;
  head = premier->next;
  deletenoeud(premier);
  return t;
}

void lichaky::gpopto(gstring &g) { g.affect(pop()); }

void lichaky::xpopto(char *buf, size_t size) {
  char *t = pop();
  composermax(buf, size, t);
  deletechaine(t);
}

void lichaky::kill(short n) {
  if (n < 1 || !head) return;
  // lien addresses the link leading to the item, so removing the first one (lien still at &head)
  // needs no special case.
  lxnoeud **lien = &head;
  for (short i = 1; *lien && i < n; ++i) lien = &(*lien)->next;
  lxnoeud *cible = *lien;
  if (!cible) return;
  *lien = cible->next;
  deletechaine(cible->text);
  deletenoeud(cible);
}

void lichaky::killast() { kill(effectif()); }

short lichaky::killvides() {
  lxnoeud **lien = &head;
  while (*lien) {
    lxnoeud *p = *lien;
    if (p->text[0] == 0) {
      *lien = p->next;
      deletechaine(p->text);
      deletenoeud(p);
    } else {
      // lien advances only past a kept item; after a removal it already leads to the next
      // candidate, so consecutive empty items all go.
      lien = &p->next;
    }
  }
  return effectif();
}

// Walking forward and removing an item equal to its predecessor removes the
// same items as the walk from the last item down to the second.
void lichaky::killdoubles() {
  lxnoeud *p = head;
  while (p && p->next) {
    lxnoeud *q = p->next;
    if (strugal(q->text, p->text)) {
      // p stays in place after a removal, so a whole run is compared with its first item: a, a, a,
      // b, a becomes a, b, a.
      p->next = q->next;
      deletechaine(q->text);
      deletenoeud(q);
    } else {
      p = q;
    }
  }
}

void lichaky::trikilldoubles() {
  // Sorting comes first because killdoubles compares neighbours only.
  trialpha();
  killdoubles();
}

// Reduces each run of empty items to its first: "a", "", "", "b" becomes "a", "", "b".
void lichaky::maxunevide() {
  lxnoeud *p = head;
  while (p && p->next) {
    lxnoeud *q = p->next;
    if (p->text[0] == 0 && q->text[0] == 0) {
      p->next = q->next;
      deletechaine(q->text);
      deletenoeud(q);
    } else {
      p = q;
    }
  }
}

void lichaky::moveitemto(lichaky &o, short n) {
  lxnoeud *p = noeud(n);
  if (!p) return;
  // Must precede kill, which frees this text. If o is this same list, appending leaves position n
  // unchanged and the item moves to the end.
  o.padd(p->text);
  kill(n);
}

// The pointer still belongs to the list and dies with the item.
char *lichaky::adr(short n) const {
  lxnoeud *p = noeud(n);
  return p ? p->text : nullptr;
}

void lichaky::modif(short n, const char *t) {
  lxnoeud *p = noeud(n);
  if (p) heapchange(&p->text, t);
}

void lichaky::ltrim(short n) {
  if (lxnoeud *p = noeud(n)) hvltrim(p->text);
}

void lichaky::rtrim(short n) {
  if (lxnoeud *p = noeud(n)) hvrtrim(p->text);
}

void lichaky::replaceall(short n, const char *old, const char *nw) {
  if (lxnoeud *p = noeud(n)) heapreplaceall(&p->text, old, nw);
}

void lichaky::replaceone(short n, const char *old, const char *nw) {
  if (lxnoeud *p = noeud(n)) heapreplaceone(&p->text, old, nw);
}

void lichaky::padding(short n, short w) {
  lxnoeud *p = noeud(n);
  if (!p) return;
  gstring g;
  g.set(p->text);
  g.padding(w);
  heapchange(&p->text, g.adr());
}

// Exchanges the text pointers and leaves the links alone, so neighbouring items need no special
// handling.
void lichaky::swap(short i, short j) {
  lxnoeud *a = noeud(i), *b = noeud(j);
  if (!a || !b || a == b) return;
  char *t = a->text;
  a->text = b->text;
  b->text = t;
}

// Position of the first item accepted by the test, 0 when none or when it
// lies beyond the 16-bit range.
template <class T>
static short premier(const lichaky::lxnoeud *p, T test) {
  for (short i = 1; p; p = p->next, ++i) {
    if (test(p->text)) return i;
    // Leaves before ++i could pass the short range; item 32767 has still been tested.
    if (i == SHRT_MAX) break;
  }
  return 0;
}

short lichaky::trouvexact(const char *t) const {
  return premier(head, [t](const char *item) { return strugal(item, t); });
}

short lichaky::trouvedeb(const char *t) const {
  return premier(head, [t](const char *item) { return debuli(item, t); });
}

short lichaky::effectif() const {
  size_t n = 0;
  for (lxnoeud *p = head; p; p = p->next) ++n;
  return hvclamp16(n);
}

int32_t lichaky::pluslongue() const {
  size_t m = 0;
  for (lxnoeud *p = head; p; p = p->next) {
    size_t n = hvlen(p->text);
    if (n > m) m = n;
  }
  return m > INT32_MAX ? INT32_MAX : static_cast<int32_t>(m);
}

// Adds k per item: texts of 3 and 5 bytes with k = 2 give 12. A negative k can push the sum down,
// hence the lower bound too.
int32_t lichaky::totalong(int32_t k) const {
  int64_t total = 0;
  for (lxnoeud *p = head; p; p = p->next) total += static_cast<int64_t>(hvlen(p->text)) + k;
  if (total > INT32_MAX) return INT32_MAX;
  if (total < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(total);
}

// Equal neighbours count as ordered, and a list of zero or one item is sorted.
bool lichaky::tribon() const {
  for (lxnoeud *p = head; p && p->next; p = p->next)
    if (quigrand(p->text, p->next->text) == 1) return false;
  return true;
}
