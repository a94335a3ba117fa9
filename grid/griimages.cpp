// Text pictures of a grid: one character per cell position, row by row, and
// the picture of the empty grid for play on paper, where every empty cell
// gets a letter to name it.
#include <algorithm>
#include <string>
#include <vector>

#include "grikybe.h"
#include "hvtexte.h"

namespace {

constexpr short taillereserve = 13;

// The letter after c in the cycle A to Z without I and O.
short lettresuivante(short c) {
  do c = static_cast<short>(c >= 'Z' ? 'A' : c + 1);
  while (c == 'I' || c == 'O');
  return c;
}

// A picture line for paper: givens as digits, the places without a cell
// dropped, and every empty cell named by a letter drawn from the pool.
void lignepourpapier(std::string &ligne, shortabunedim &reserve, short &prochaine) {
  std::string out;
  for (char c : ligne) {
    if (c == 'X') continue;
    if (c >= 'J' && c <= 'O') c = static_cast<char>('1' + (c - 'J'));
    if (c == 'A') {
      reserve.melanger();
      c = static_cast<char>(reserve.pop());
      reserve.add(prochaine);
      prochaine = lettresuivante(prochaine);
    }
    out += c;
  }
  ligne.swap(out);
}

}  // namespace

void clagrikybe::condenserdebut(lichaky *out) {
  if (!out) return;
  fautunetabledescases();
  calnulibase();
  std::vector<std::string> lignes(
      static_cast<size_t>(std::max<short>(nblignes, 0)),
      std::string(static_cast<size_t>(std::max<short>(nbcolonnes, 0)), 'X'));
  for (short n = 1; n <= nbcases && n <= rangscases(); n++) {
    const structcase &c = tabcases[n];
    if (c.ligne < 1 || c.ligne > nblignes || c.colonne < 1 || c.colonne > nbcolonnes) continue;
    short lettre = c.valeur > 0 ? valeurcodee(c.valeur, c.fixe ? 1 : 0) : 0;
    lignes[c.ligne - 1][c.colonne - 1] = lettre > 0 ? static_cast<char>(lettre) : 'A';
  }
  out->clear();
  for (const std::string &l : lignes) out->padd(l.c_str());
}

void clagrikybe::condensergrivide(lichaky *out) {
  if (!out) return;
  condenserdebut(out);
  short reserve[taillereserve];
  shortruc.setraztab(taillereserve, reserve);
  short prochaine = 'A';
  for (short i = 0; i < taillereserve; i++) {
    shortruc.add(prochaine);
    prochaine = lettresuivante(prochaine);
  }
  std::string ligne;
  for (lichaky::lxnoeud *p = out->head; p; p = p->next) {
    ligne = p->text;
    lignepourpapier(ligne, shortruc, prochaine);
    deletechaine(p->text);
    p->text = heapnew(ligne.c_str());
  }
  shortruc.setontab(0, nullptr);
}
