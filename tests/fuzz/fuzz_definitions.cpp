// Grid-definition lines given to the grid builder, as a catalogue grid's
// lines are: each line a comma list of items with its "%N" annotations and
// "#" notes, read by the catalogue's item rules. The grid built keeps its digits 0 to 6 and its
// marks 0 to 63; the definition it writes back (its cells with a value and its complete hexagons)
// builds a grid that writes that definition again unchanged.
#include <cstdint>
#include <string>

#include "fuzzcommun.h"
#include "grikybe.h"
#include "kycatalogue.h"
#include "lichaky.h"

namespace {

std::string texte(const lichaky &l) {
  std::string s;
  for (const lichaky::lxnoeud *p = l.head; p; p = p->next) s += std::string(p->text) + "\n";
  return s;
}

// The items of every line of the input (its line end, LF or CR LF, left out).
void lignes(const std::string &t, lichaky &l) {
  size_t debut = 0;
  while (debut < t.size()) {
    size_t fin = t.find('\n', debut);
    if (fin == std::string::npos) fin = t.size();
    std::string ligne = t.substr(debut, fin - debut);
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    itemsdeligne(ligne.c_str(), l);
    debut = fin + 1;
  }
}

void construit(clagrikybe &g, lichaky &def) {
  g.setfromgrivecdef(&def);
  g.fautunetabledescases();
  g.fautunetablevoisiquinze();
  g.debutmodaffichagrille();
}

void verifiecases(const clagrikybe &g, const std::string &quoi) {
  verifie(g.nbcases >= 0, quoi);
  for (short c = 1; c <= g.nbcases; c++) {
    short v = g.getcaseval(c);
    verifie(v >= 0 && v <= 6, quoi);
    short m = g.getpossuser(c);
    verifie(m >= 0 && m <= 63, quoi);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string t(reinterpret_cast<const char *>(data), size);
  t = t.substr(0, t.find('\0'));
  lichaky def;
  lignes(t, def);
  clagrikybe g;
  construit(g, def);
  verifiecases(g, t);
  g.recreegrivecdef(nullptr);
  std::string ecrit = texte(g.lidefinition);

  lichaky relu;
  for (const lichaky::lxnoeud *p = g.lidefinition.head; p; p = p->next) relu.padd(p->text);
  clagrikybe h;
  construit(h, relu);
  std::string quoi = t + "\nwritten:\n" + ecrit;
  verifiecases(h, quoi);
  h.recreegrivecdef(nullptr);
  verifie(texte(h.lidefinition) == ecrit, quoi + "\nwritten again:\n" + texte(h.lidefinition));
  return 0;
}
