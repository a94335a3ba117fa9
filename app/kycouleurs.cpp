/*
 * Fills the shared colour slots from the output flags and filters colours while a grid is drawn.
 * Control runs from jeucouleurs to grisoubleu to bonnesdemocouleurs, and these overwrite each
 * other's slots, so the last assignment decides. The slots are snapshots: after a flag changes
 * they stay as they were until one of these functions runs again, while the cell and filter
 * functions read the flags at each call.
 */
#include "kycouleurs.h"

#include "hvcouleurs.h"
#include "kyetat.h"
#include "kyseams.h"

int griscontour = 0;
int cjeutourcase = 0;
int grisfondcase = 0;
int coulinterne = 0;
int grischiffrefixe = 0;
int grischiffrejoue = 0;
int grisvingt = 0;
int grisquatvingt = 0;
int grispapier = 0;
int fondecran = azur;
int fondessin = azur;

bool mainone = false;
bool travalivrets = false, travasimu = false;
bool pourpresentation = false, journalout = false, pasolencours = false, journasolout = false;
bool grinoire = false, grigrise = false, bleuchiffrok = false, couverture = false;
bool flagris = true, flableu = true, topcouleurs = true;

char aidacceptees = 0;
flagfield flagada(6);

namespace {

bool sortiepapier() { return sortimprim || sortiebmp; }

void chiffres(int couleur) { grischiffrefixe = grischiffrejoue = couleur; }

void contour(int ligne, int interne) {
  griscontour = ligne;
  coulinterne = interne;
}

// Booklet work, which the game never does.
void couleurslivret() {
  if (sortiepapier() && (pourpresentation || journalout)) {
    griscontour = 0;
    chiffres(bleu);
    grisfondcase = blanc;
    coulinterne = clair(bleu);
    return;
  }
  if (grinoire) {
    chiffres(noir);
    contour(noir, grispapier);
    grisfondcase = blanc;
  } else if (grigrise) {
    chiffres(grisquatvingt);
    contour(grisquatvingt, grispapier);
    grisfondcase = blanc;
  }
  // Tested last so that blue digits and enclosed cells replace the greys above, while the outline
  // chosen there stays.
  if (bleuchiffrok) {
    chiffres(bleu);
    coulinterne = clair(bleu);
  }
}

}  // namespace

void jeucouleurs() {
  grisvingt = nuancegris(20);
  grisquatvingt = nuancegris(80);
  grisoubleu();
  // Set after grisoubleu, which writes the same slots: start-up cells end light yellow even when
  // mainone is off.
  grischiffrefixe = noir;
  grischiffrejoue = violet;
  grisfondcase = clair(jaune);
  cjeutourcase = noir;
}

void grisoubleu() {
  grischiffrefixe = noir;
  grischiffrejoue = violet;
  cjeutourcase = noir;
  grisfondcase = mainone ? clair(jaune) : blanc;
  // The first match wins: with flableu and flagris both true, as they start, printed output that
  // meets neither earlier test takes the light blue.
  if (pasolencours || journasolout || grinoire) {
    contour(noir, blanc);
  } else if (grigrise || !sortiepapier()) {
    contour(grisquatvingt, grispapier);
  } else if (flableu) {
    contour(grisquatvingt, clair(bleu));
  } else if (flagris) {
    contour(grisquatvingt, grispapier);
  } else {
    contour(noir, grispapier);
  }
  if (couverture) griscontour = noir;
  bonnesdemocouleurs();
}

void grisoubleubis() { grisoubleu(); }

void bonnesdemocouleurs() {
  grispapier = nuancegris(30);
  grisquatvingt = nuancegris(80);
  if (travalivrets) {
    couleurslivret();
  } else if (!travasimu && mainone) {
    griscontour = bleu;
    grischiffrefixe = noir;
    grischiffrejoue = violet;
    coulinterne = clair(bleu);
    grisfondcase = clair(jaune);
  }
  // Comes last to follow whichever outline was chosen, replacing the black that grisoubleu gave.
  cjeutourcase = griscontour;
}

int coulfondecase(short page, short cell, int colour) {
  if (!mainone || !aidacceptees || !kycasestvide(page, cell)) return colour;
  const short *masque = kypossitabladr(page, cell);
  return masque && flagada.val(nombractu, masque) ? couleuraide : colour;
}

int hvcfaaa(int colour) { return !topcouleurs && coulibre == 0 && sortiepapier() ? blanc : colour; }

int hvccaaa(int colour) {
  if (topcouleurs || coulibre != 0 || !sortiepapier()) return colour;
  // dessingrifond sets grillant and dessingrifin clears it, so lines outside a grid drawing come
  // out black here.
  return flagris && grillant ? griscontour : noir;
}
