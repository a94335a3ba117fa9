// hvliste: items kept in one text, each followed by a comma.
#include "hvitemtexte.h"

#include "hvtexte.h"
#include "lichaky.h"

hvliste::hvliste() : texte(heapnewvide()) {}

hvliste::~hvliste() { scratch(); }

void hvliste::clear() { heapchangevide(&texte); }

// Leaves texte null, not empty. The other methods either test for null or go through virgule,
// which makes a new empty text, so the list can be used again afterwards.
void hvliste::scratch() { deletepnullchaine(&texte); }

// Keeps the rule that a text which is not empty ends with a comma: "a,b" becomes "a,b,", while an
// empty text stays empty.
void hvliste::virgule() {
  if (!texte) texte = heapnewvide();
  if (texte[0] && lastchar(texte) != ',') heapadd(&texte, xvg);
}

void hvliste::listinit(const char *t) {
  clear();
  listadd(t);
}

// t may hold several items: "a," plus "b,c" gives "a,b,c,". An empty t adds nothing, whereas add
// would append an empty item.
void hvliste::listadd(const char *t) {
  virgule();
  heapadd(&texte, t);
  virgule();
}

void hvliste::add(const char *t) {
  virgule();  // only makes a text left null by scratch usable
  heapadd(&texte, t, xvg);
}

void hvliste::addone(const char *t) {
  if (!texte || !dansliste(texte, t)) add(t);
}

// The new text is built from the old one before heapchaffect frees it.
void hvliste::push(const char *t) { heapchaffect(&texte, heapnew(t, xvg, texte)); }

char *hvliste::pop() {
  if (!texte || !texte[0]) return heapnewvide();
  char *item = heapalloc(hvlen(texte));
  depilemotbkeepall(item, texte);
  // The buffer was sized for the whole list, so both texts are copied into areas of their exact
  // length.
  heapadjust(&item);
  heapadjust(&texte);
  return item;
}

void hvliste::gpopto(gstring &g) { g.affect(pop()); }

void hvliste::xpopto(char *buf, size_t size) {
  char *t = pop();
  composermax(buf, size, t);
  deletechaine(t);
}

char *hvliste::get(short n) const {
  if (n < 1 || n > effectif()) return heapnewvide();
  const char *p = pdebchamp(n, static_cast<const char *>(texte));
  return heapnewleft(p, hvstrlenvg(p));
}

void hvliste::mergeclean(hvliste &o) {
  // Merging a list with itself would end in o.clear() and lose every item.
  if (&o == this) return;
  virgule();
  o.virgule();
  heapadd(&texte, o.texte);
  o.clear();
}

short hvliste::glicomp(short i, short j) const {
  const char *t = texte ? texte : "";
  return plusgrandvg(pdebchamp(i, t), pdebchamp(j, t));
}

void hvliste::gliswap(short i, short j) {
  if (texte) listechange(texte, i, j);
}

short hvliste::effectif() const { return texte ? nbdepilable(texte) : 0; }

int32_t hvliste::len() const { return hvstrlen(texte); }

char *hvliste::getall() const { return heapnew(texte); }

// Finds the first item equal to t ignoring case (the first item compared
// without its leading spaces): its offset and its length with its comma.
static bool chercheitem(const char *texte, const char *t, size_t &debut, size_t &longueur) {
  // An item never contains a comma and an empty text is not searched for.
  if (!t[0] || ascpo(t, ',')) return false;
  const char *p = texte;
  for (bool premier = true; *p; premier = false) {
    const char *fin = p;
    while (*fin && *fin != ',') ++fin;
    if (strugalvg(premier ? sansblancsdeb(p) : p, t)) {
      debut = static_cast<size_t>(p - texte);
      // In "ab,cd," the item "cd" gives debut 3 and longueur 3, comma included, so cutting that
      // stretch leaves "ab,".
      longueur = static_cast<size_t>(fin - p) + (*fin ? 1 : 0);
      return true;
    }
    if (!*fin) break;
    p = fin + 1;
  }
  return false;
}

bool hvliste::trouvexact(const char *t) {
  virgule();
  size_t d, n;
  return chercheitem(texte, t, d, n);
}

void hvliste::remove(const char *t) {
  virgule();
  size_t d, n;
  if (!chercheitem(texte, t, d, n)) return;
  size_t total = hvlen(texte);
  char *reste = heapalloc(total - n);
  for (size_t i = 0; i < d; ++i) reste[i] = texte[i];
  // Running up to and including total also moves the terminating zero.
  for (size_t i = d + n; i <= total; ++i) reste[i - n] = texte[i];
  heapchaffect(&texte, reste);
}

void hvliste::trialpha() {
  virgule();
  lichaky l;
  gstring g;
  g.set(texte);
  char *champ = heapalloc(hvlen(texte));
  while (g.notempty()) {
    depilemotbkeepall(champ, g.adr());
    l.padd(champ);
  }
  deletechaine(champ);
  l.trialpha();
  l.movetogstring(g);
  // g held the items being taken off and now holds the sorted list, which is copied back into
  // texte.
  heapchange(&texte, g.adr());
}
