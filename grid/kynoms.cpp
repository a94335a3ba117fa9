#include "kynoms.h"

#include <cstring>

#include "clatraducara.h"
#include "hvtexte.h"
#include "lichaky.h"

const char xabcdefmajmi[] = "ABCDEF-abcdef";

clakychemin &topochemin() {
  static clakychemin chemin;
  return chemin;
}

namespace {

// A cell suffix written with another pair of adjacent directions, and the
// same cell written from another of its corners.
const char *const suffixescase[4][2] = {
    {":BC", "C:AF"}, {":CD", "D:AB"}, {":DE", "D:AF"}, {":EF", "E:AB"}};
const char *const suffixesseg[3][2] = {{":D", "D:A"}, {":E", "E:B"}, {":F", "F:C"}};

// Rewrites the first occurrence of a suffix when the name ends with it.
void remplacefin(gstring *out, const char *const (*paires)[2], int n) {
  for (int i = 0; i < n; i++)
    if (finli(out->adr(), paires[i][0])) out->replaceone(paires[i][0], paires[i][1]);
}

// The name with its path read into the scratch path and written back in
// normal form (compact for mode 'C'), its suffix from the first ":" kept.
void cheminetsuffixe(short mode, gstring *out, const char *name) {
  gstring chemin;
  clakychemin &t = topochemin();
  t.setchemin(name);
  if (mode == 'C') {
    t.givecompacte(&chemin);
  } else {
    t.givedecompacte(&chemin);
  }
  const char *deux = std::strchr(name, ':');
  out->set(chemin.adr(), deux ? deux : "");
}

}  // namespace

void normafincase(gstring *out, const char *name) {
  gstring t;
  t.set(name);
  char *deux = std::strchr(t.adr(), ':');
  if (deux) {
    trichaine(deux + 1);
    remplacefin(&t, suffixescase, 4);
  }
  out->set(t.adr());
}

void chemieuxcase(short mode, gstring *out, const char *name) {
  gstring t;
  t.set(name);
  bool hexa = debute(t.adr(), "X");
  gstring fin;
  normafincase(&fin, t.adr());
  cheminetsuffixe(mode, &t, fin.adr());
  if (hexa) {
    out->set("X", t.adr());
  } else {
    out->set(t.adr());
  }
}

void chemieuxcasedec(gstring *out, const char *name) { chemieuxcase('D', out, name); }

void chemieuxcasedec(gstring *name) { chemieuxcase('D', name, name->adr()); }

void normafinseg(gstring *out, const char *name) {
  gstring t;
  t.set(name);
  if (std::strchr(t.adr(), ':')) remplacefin(&t, suffixesseg, 3);
  out->set(t.adr());
}

void chemieuxseg(short mode, gstring *out, const char *name) {
  gstring fin;
  normafinseg(&fin, name);
  cheminetsuffixe(mode, out, fin.adr());
}

void chemieuxsegdec(gstring *out, const char *name) { chemieuxseg('D', out, name); }

short caracafbon(short c) { return static_cast<short>(bndsrot(c, 'A', 'F')); }

short kyrotasoixantescargot(char *text) {
  size_t n = 0;
  for (char *p = text; *p; p++, n++) {
    char c = carmaju(*p);
    if (c >= 'A' && c <= 'F') *p = static_cast<char>(caracafbon(static_cast<short>(c + 1)));
  }
  return hvclamp16(n);
}

namespace {

void imagesoixante(char *img) { kyrotasoixantescargot(img); }

void imagecentvingt(char *img) {
  kyrotagausoixante(img);
  kyrotagausoixante(img);
}

void imagedemitour(char *img) {
  kyrotagausoixante(img);
  kyrotagaucentvingt(img);
}

void imagehoriz(char *img) { std::memcpy(img, "DCBAFE-DCBAFE", sizeof xabcdefmajmi); }

void imageverti(char *img) { std::memcpy(img, "AFEDCB-AFEDCB", sizeof xabcdefmajmi); }

// The five direction tables: +60, +120 and 180 degrees, the mirrors x -> -x
// and y -> -y. Each is filled on its first use from the image of
// "ABCDEF-abcdef" that its maker writes.
enum { rotakysoixante, rotakycentvingt, rotakydemitour, symexaghoriz, symexagverti, nbtables };

void traduit(int quelle, char *text) {
  static clatraducara tables[nbtables];
  static bool pretes[nbtables] = {};
  static void (*const images[nbtables])(char *) = {imagesoixante, imagecentvingt, imagedemitour,
                                                   imagehoriz, imageverti};
  if (!pretes[quelle]) {
    char img[sizeof xabcdefmajmi];
    std::memcpy(img, xabcdefmajmi, sizeof img);
    images[quelle](img);
    tables[quelle].settable(xabcdefmajmi, img);
    pretes[quelle] = true;
  }
  tables[quelle].translat(text);
}

}  // namespace

void kyrotagausoixante(char *text) { traduit(rotakysoixante, text); }

void kyrotagaucentvingt(char *text) { traduit(rotakycentvingt, text); }

void kyrotacentquatrevingt(char *text) { traduit(rotakydemitour, text); }

void kysymethoriz(char *text) { traduit(symexaghoriz, text); }

void kysymetverti(char *text) { traduit(symexagverti, text); }

void kydecalage(gstring *out, const char *name, const char *shift) { out->set(shift, name); }

void hexarajoutix(gstring *name) {
  if (!debuli(name->adr(), "X")) name->set("X", name->adr());
}

void hexaretirix(gstring *name) {
  if (!debuli(name->adr(), "X")) return;
  char *t = name->gdup();
  debute(t, "X");
  name->affect(t);
}

namespace {

void paritem(lichaky *list, void (*fn)(gstring *)) {
  gstring t;
  int n = list->effectif();
  for (int i = 1; i <= n; i++) {
    short k = static_cast<short>(i);
    t.set(list->adr(k));
    fn(&t);
    list->modif(k, t.adr());
  }
}

}  // namespace

void hexarajoutix(lichaky *list) { paritem(list, hexarajoutix); }

void hexaretirix(lichaky *list) { paritem(list, hexaretirix); }
