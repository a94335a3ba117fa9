/*
 * Each wrapper tests its pointer at every call, so a seam can be filled or emptied at any time.
 */
#include "kyseams.h"

kyfenetre kyfen = {};
kypages kypage = {};

void kybip(int32_t hz, int32_t ms) {
  if (kyfen.bip) kyfen.bip(hz, ms);
}

void kyetiquette(const char *text) {
  if (kyfen.etiquette) kyfen.etiquette(text);
}

void kycurseur(short index) {
  if (kyfen.curseur) kyfen.curseur(index);
}

void kyredessin() {
  if (kyfen.redessin) kyfen.redessin();
}

// False while the seam is null, so an unasked question counts as refused.
bool kyboite(short kind, const char *text, int32_t style) {
  return kyfen.boite && kyfen.boite(kind, text, style);
}

void kysetcaseval(short cell, short v) {
  if (kypage.setcaseval) kypage.setcaseval(cell, v);
}

// Null gives true here but false in kycasestvide: without a grid, play is finished yet no cell is
// empty.
bool kycestfini() { return !kypage.cestfini || kypage.cestfini(); }

short kymodaffi() { return kypage.modaffi ? kypage.modaffi() : 6; }

bool kycasestvide(short page, short cell) {
  return kypage.casestvide && kypage.casestvide(page, cell);
}

short *kypossitabladr(short page, short cell) {
  return kypage.possitabladr ? kypage.possitabladr(page, cell) : nullptr;
}
