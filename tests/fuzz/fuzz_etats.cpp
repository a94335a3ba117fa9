// A game-state text given to a grid of the catalogue, at its level, as a grid
// load does with the saved state; the first byte of the input chooses the
// grid, so that every grid of the catalogue gets its share of the inputs. The digits stay 0 to 6,
// the marks 0 to 63, the givens keep their digits, and the state written back from the grid reads
// back to itself.
#include <cstdint>
#include <string>

#include "fuzz_jeu.h"

namespace {

// Grid k of the catalogue loaded at its level, then given the state text;
// returns the state the grid writes back.
std::string charge(short k, const char *texte, std::vector<short> *avant) {
  grilleload(0, kycatalogue[k].nom);
  clagripage &g = grilleram[0];
  g.fautappliquerniveau();
  g.debutmodaffichagrille();
  if (avant) *avant = donnees(g);
  g.setactudatabis(texte);
  g.debutmodaffichagrille();
  g.ajustepossicase();
  gstring etat;
  g.getactudata(3, &etat);
  return etat.adr();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  short k = short(data[0] % kycatalnombre);
  std::string texte = deplie(data + 1, size - 1);
  fenetrefausse fen;
  demarrejeu(fen);
  std::string quoi = std::string(kycatalogue[k].nom) + ": " + texte;
  std::vector<short> avant;
  std::string ecrit = charge(k, texte.c_str(), &avant);
  verifiegrille(grilleram[0], avant, quoi);
  for (char c : ecrit) verifie((c >= 'A' && c <= 'H') || c == 'K' || (c >= '0' && c <= '7'), quoi);
  std::string relu = charge(k, ecrit.c_str(), nullptr);
  verifie(relu == ecrit, quoi + "\nwritten: " + ecrit + "\nread back: " + relu);
  remetjeu();
  return 0;
}
