#include "kyreglages.h"

#include <cstring>
#include <string>

#include "grikybe.h"
#include "hvcompare.h"
#include "hvcrypt.h"
#include "hvdate.h"
#include "hvfichier.h"
#include "hvheap.h"
#include "hvnombre.h"
#include "hvvirgule.h"
#include "kybetextes.h"
#include "kycatalogue.h"
#include "kychrono.h"
#include "kycouleurs.h"
#include "kyetat.h"
#include "kyjeu.h"
#include "kypage.h"
#include "paraliky.h"

char prograbonpouraffi[tailleprograbon] = "";
gstring fidemopara;
lichaky valuseram;
lichaky liguser;
short printop = 60;
short prinleft = 60;
char cavipozerini = 0;
char flechokdroite = 0;
char flechokgauche = 0;
char flechokhaut = 0;
char flechokbas = 0;
char flechaide = 0;
char effacetout = 0;

namespace {

// The value of a code as a whole number, saturated far beyond any range the
// file may use, so that a long run of digits cannot wrap into range. Leading
// "-" signs negate, as in the comma lists; no digits read as 0.
int64_t valeurlarge(const paraliky &p, const char *code) {
  gstring v;
  p.getparam(v, code);
  char *champ = heapdepilemot(v.adr());
  bool negatif = false;
  while (debute(champ, "-")) negatif = !negatif;
  int64_t n = 0;
  for (const char *c = champ; *c >= '0' && *c <= '9'; c++)
    if (n < 1000000000000LL) n = n * 10 + (*c - '0');
  deletechaine(champ);
  return negatif ? -n : n;
}

bool valeurvide(const paraliky &p, const char *code) {
  gstring v;
  return p.getparam(v, code) == 0 || v.isempty();
}

// A window coordinate when it is above 0 and fits 16 bits.
void coordonnee(const paraliky &p, const char *code, short &out) {
  int64_t v = valeurlarge(p, code);
  if (v > 0 && v <= 32767) out = static_cast<short>(v);
}

// The grids that have a clock and a saved state in the file.
short grillesdufichier() { return grinombre < nbresolutime ? grinombre : short(nbresolutime - 1); }

bool lignusager(const char *line) { return debulideux(line, "usr=", "usr =") != 0; }

// The pieces gvN:A, gvN:B ... joined, up to the first missing or empty one.
void litgrille(const paraliky &p, short n, gstring &etat) {
  etat.clear();
  gstring code, piece;
  for (char lettre = 'A'; lettre <= 'Z'; lettre++) {
    char l[2] = {lettre, 0};
    code.set("gv", vi(n), ":");
    code.cat(l);
    if (p.getparam(piece, code.adr()) == 0 || piece.isempty()) break;
    etat.cat(piece.adr());
  }
}

// Stores a state text read from the file in the form the state reader takes
// it (which reads as the text itself in every grid), cut to what the gv lines
// hold. That form holds no blank, which a line of the file could lose at its
// start or end: every save writes back what was read.
void memoetatlu(short n, gstring &etat) {
  etat.setmid(etat.adr(), 1, piecesgv * longueurgv);
  clagrikybe::etatcompris(etat);
  memogrilluser(n, etat.adr());
}

void lisetats(const paraliky &p) {
  gstring etat, code;
  for (short n = 1; n <= grillesdufichier(); n++) {
    litgrille(p, n, etat);
    memoetatlu(n, etat);
    code.set("tps", vi(n));
    int64_t s = valeurlarge(p, code.adr());
    resolutime[n].clear();
    resolutime[n].ajoutsec(s >= 0 && s <= tpsmaxi ? int32_t(s) : 0);
  }
}

void litancien(const paraliky &p) {
  gstring etat;
  p.getparam(etat, "gri");
  char *premier = heapdepilemot(etat.adr());
  deletechaine(premier);
  translatold(etat);
  memoetatlu(grillenjeu, etat);
}

void lisfichier() {
  paraliky p;
  p.addfromfilebkill(fidemopara.adr());
  p.trialpha();
  int64_t ver = valeurlarge(p, "ver");
  int64_t gri = valeurlarge(p, "gri");
  grillenjeu = static_cast<short>(gri < 0 ? 0 : gri > grinombre ? grinombre : gri);
  coordonnee(p, "top", printop);
  coordonnee(p, "left", prinleft);
  globish = valeurlarge(p, "lng") == 2 ? 1 : 0;
  cavipozerini = !valeurvide(p, "cviz") && valeurlarge(p, "cviz") != 0;
  avechrono = valeurvide(p, "chro") || valeurlarge(p, "chro") != 0;
  liguser.clear();
  lichaky::accrocheur usager(liguser);
  for (const lichaky::lxnoeud *l = p.head; l; l = l->next)
    if (lignusager(l->text)) usager.padd(l->text);
  int64_t tca = valeurlarge(p, "tca");
  if (tca > 0 && tca != taillechoisie)
    taillechoisie = taillenviron(tca > 1000 ? 1000 : int32_t(tca));
  settailleprin(taillechoisie);
  if (ver > 1)
    lisetats(p);
  else if (grillenjeu > 0)
    litancien(p);
}

// One gv line per piece of 60 characters of the state of grid n, then its
// tps line. The pieces are lettered A to Z, the letters that reading looks
// for; a text too long for them (longer than any grid's state) stops at Z.
void ecrisgrille(paraliky &l, int n, const char *etat) {
  size_t reste = std::strlen(etat);
  gstring ligne;
  for (short k = 0; reste > 0 && k < piecesgv; k++) {
    size_t prise = reste < size_t(longueurgv) ? reste : size_t(longueurgv);
    char lettre[2] = {char('A' + k), 0};
    ligne.set("gv", vi(n), ":");
    ligne.cat(lettre, "=");
    ligne.cat(std::string(etat, prise).c_str());
    l.padd(ligne.adr());
    etat += prise;
    reste -= prise;
  }
  if (avechrono && n <= grinombre && n < nbresolutime && resolutime[n].getsec() > 0) {
    ligne.set("tps", vi(n), "=");
    l.padd(ligne.cat(vi(resolutime[n].getsec())));
  }
}

}  // namespace

void composenomaffi() {
  gstring nom;
  nom.set(decrypkybe(kyc_nomaffiche), vi(demonumero));
  std::strncpy(prograbonpouraffi, nom.adr(), tailleprograbon - 1);
  prograbonpouraffi[tailleprograbon - 1] = 0;
}

void fixefidemopara() { fidemopara.set(prograbonpouraffi, ".TXT"); }

void paramdefaut() {
  flechokdroite = flechokgauche = flechokhaut = flechokbas = 0;
  flechaide = 1;
  grilleram[0].setgrillactu(0);
  branchepages();
  setappli(0);
  casactu = 1;
  settailleprin(taillechoisie);
  effacetout = 1;
  aidacceptees = 0;
  jeucouleurs();
  interdimini = 1;
  setappli(3);
  setmode(1);
}

void getparamuser() {
  grillenjeu = 0;
  valuseram.clear();
  posiregok = false;
  if (fichexiste(fidemopara.adr())) lisfichier();
  if (grillenjeu == 0) grillenjeu = 1;
}

void ecriparamusernew() {
  paraliky l;
  gstring t;
  l.padd(t.set("***-", prograbonpouraffi, "-***"));
  l.padd(decrypkybe(kyc_commentreglages));
  t.set(vi(proversion), ".", vi(sousversion));
  l.setparam("ver", t.adr());
  l.setival("lng", globish + 1);
  l.setival("gri", grillenjeu);
  l.setival("tca", taillechoisie);
  l.setival("top", printop);
  l.setival("left", prinleft);
  l.setival("vcr", kycryptaversion);
  needcompidate();
  l.setparam("cmpd", compidate);
  l.setival("chro", avechrono);
  l.setival("cviz", cavipozerini);
  int n = 1;
  for (const lichaky::lxnoeud *p = valuseram.head; p; p = p->next) ecrisgrille(l, n++, p->text);
  if (liguser.notempty()) l.mergekeep(liguser);
  l.copycreafile(fidemopara.adr());
}

void memogrilluser(short n, const char *text) {
  if (n < 1) return;
  while (valuseram.effectif() < n) valuseram.paddvide();
  valuseram.modif(n, text ? text : "");
}

short taillenviron(int32_t size) {
  short meilleure = tacasemin;
  int32_t ecart = -1;
  for (short c = tacasemin; c <= tacasemax; c += 10) {
    int32_t d = size > c ? size - c : c - size;
    if (ecart < 0 || d < ecart) {
      ecart = d;
      meilleure = c;
    }
  }
  return meilleure;
}

void grilluserfromram(gstring &out, short n) {
  const char *t = n >= 1 ? valuseram.adr(n) : nullptr;
  out.set(t ? t : "");
}

void translatold(gstring &text) {
  static const char anciens[] = "1234560";
  static const char lettres[] = "ABCDEFG";
  for (char *c = text.adr(); c && *c; c++) {
    const char *p = std::strchr(anciens, *c);
    if (p && *c) *c = lettres[p - anciens];
  }
}
