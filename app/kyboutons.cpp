/*
 * Holds the fixed layout of the button column and answers geometric questions about it; no window
 * is made here. placeboutons sets the row values and boutritop, then calcuboutri fills the
 * triangle arrays once, and later calls reuse them. Drawing reads boutrisommets and
 * boutrichiffres, while boutriproche finds a digit from boutricentres, so both depend on that one
 * computation. valeurboutri alone maps a triangle's index to its digit, which keeps the drawn
 * digit and the hit digit the same.
 */
#include "kyboutons.h"

#include <cstdlib>

short ysuibou = 0;
short versy = 10;
short gr1y = 40;
short gr6y = 150;
short bt3x = xboutaxe;
short bt3y = 282;
// One-shot request: boutaffiches clears it as it refreshes the buttons' enabling.
char raffiboutons = 0;

short boutrilarge = 0;
short boutritop = 0;
// Provisional value, replaced in calcuboutri by what the path measures.
short boutrihaut = 30;
short boutriposx = 0;
short boutriposy = 0;
// 6 * 3 + 1 points: each triangle's fourth point is the next one's first, and triangle 5 reads
// points 15 to 18.
hvpoint boutrisommets[19] = {};
hvpoint boutricentres[12] = {};
hvpoint boutrichiffres[6] = {};
clakychemin boutrichemsix;

const char *const tipchiffreen = "Select number ";
// The escape may touch the "l", which is no hexadecimal digit; before a letter from a to f the
// literal has to be split, as in the table below.
const char *const tipchiffrefr = "S\xe9lec. chiffre ";

// In creation order. The rows from "F" on move up by 15 pixels without the
// chronometer label.
const kybouton kyboutons[nbkyboutons] = {
    {boutonpoussoir, idlangue, "FR/EN", 30, 20, 50, 20, "Language", "Langue", false, false},
    {boutonpoussoir, idgri1, "Gr1", 40, 40, 30, 20, "Select grid #", "S\xe9lec. grille ", true,
     false},
    {boutonpoussoir, idgri2, "Gr2", 40, 60, 30, 20, "Select grid #", "S\xe9lec. grille ", true,
     false},
    {boutonpoussoir, idgri3, "Gr3", 40, 80, 30, 20, "Select grid #", "S\xe9lec. grille ", true,
     false},
    {boutonpoussoir, idgri4, "Gr4", 40, 100, 30, 20, "Select grid #", "S\xe9lec. grille ", true,
     false},
    {boutonpoussoir, idgri5, "Gr5", 40, 120, 30, 20, "Select grid #", "S\xe9lec. grille ", true,
     false},
    {boutonpoussoir, idpetit, "-", 40, 160, 15, 20, "Smaller", "Diminuer", false, false},
    {boutonpoussoir, idgros, "+", 55, 160, 15, 20, "Bigger", "Agrandir", false, false},
    {boutonpoussoir, idregle, "?", 45, 180, 20, 20, "Game rules", "R\xe8gle du jeu", false, false},
    {boutonpoussoir, idinfo, "I", 45, 200, 20, 20, "Information...", "Informations...", false,
     false},
    {boutonetiquette, idlicolo, "", 30, 230, 50, 15, nullptr, nullptr, false, false},
    {boutonpoussoir, iddefaire, "<", 40, 250, 15, 20, "Undo",
     "D\xe9"
     "faire",
     false, false},
    {boutonpoussoir, idfaire, ">", 55, 250, 15, 20, "Re-do", "Refaire", false, false},
    {boutonpoussoir, idzero, "0", 40, 350, 30, 20, "Erase", "Effacer", false, false},
    {boutonchrono, idlicolo, "", 30, 375, 50, 15, nullptr, nullptr, false, false},
    {boutonpoussoir, idrefixe, "F", 45, 395, 20, 20, "Return to fixed numbers",
     "Revenir aux valeurs fixes", false, true},
    {boutonpoussoir, idpause, "P", 45, 415, 20, 20, "Pause", "Pause", false, true},
    {boutonpoussoir, idsave, "S", 45, 435, 20, 20, "Save", "Enregistrer", false, true},
    {boutonpoussoir, idquitter, "X", 45, 465, 20, 20, "Exit", "Quitter", false, true},
    {boutonpoussoir, idregprec, "<", 30, 530, 30, 30, "Previous page",
     "Page pr\xe9"
     "c\xe9"
     "dente",
     false, false},
    {boutonpoussoir, idregsui, ">", 730, 530, 30, 30, "Next page", "Page suivante", false, false},
    {boutonpoussoir, idfinregle, "R", 30, 490, 30, 30, "Return to the grid",
     "Retour \xe0 la grille", false, false},
};

const kybouton *boutonde(short id) {
  if (id <= 0) return nullptr;
  // The first match in table order wins, so id 27 gives the colour label's row, never the
  // chronometer's.
  for (const kybouton &b : kyboutons)
    if (b.id == id) return &b;
  return nullptr;
}

short boutony(const kybouton &b, bool chrono) {
  return static_cast<short>(b.basse && !chrono ? b.y - 15 : b.y);
}

void placeboutons(bool chrono) {
  versy = 10;
  gr1y = ytopbou + yhgtbou;
  // Five rows of 20 and a half-row gap below gr1y: 40 + 100 + 10 = 150.
  gr6y = static_cast<short>(gr1y + 5 * yhgtbou + yhgtbou / 2);
  bt3x = xboutaxe;
  bt3y = 282;
  // Must precede calcuboutri, which computes nothing while boutritop is 0.
  boutritop = 290;
  calcuboutri();
  ysuibou = ysuiboude(chrono);
}

// The bottom of the "X" button: 465 + 20 = 485, or 450 + 20 = 470 when the row moves up.
short ysuiboude(bool chrono) { return chrono ? 485 : 470; }

void calcuboutri() {
  boutriposx = xboutaxe;
  boutriposy = static_cast<short>(boutritop + boutrihaut);
  // A non-zero boutrilarge also marks the arrays as filled; changing boutritop afterwards would
  // move boutriposy but not the stored points.
  if (boutrilarge != 0 || boutritop <= 0) return;
  boutrilarge = 30;
  boutrichemsix.settaillangle(60, 0);
  boutrichemsix.givesixcentres(boutricentres + 6, boutriposx, boutriposy);
  boutrihaut = boutrichemsix.reulatx(1);
  // The centre first used the provisional half-height, so it and the decoy centres are derived
  // again from the measured one.
  boutriposy = static_cast<short>(boutritop + boutrihaut);
  boutrichemsix.settaillangle(60, 0);
  boutrichemsix.givesixcentres(boutricentres + 6, boutriposx, boutriposy);
  boutrichemsix.settaillangle(boutrilarge, 0);
  boutrichemsix.givesixtriangles(boutrisommets, boutriposx, boutriposy);
  boutrichemsix.givesixcentres(boutricentres, boutriposx, boutriposy);
  // The digits are drawn with TA_TOP, so the label point is raised by 8 to be the top of the text.
  boutrichemsix.givesixcentres(boutrichiffres, boutriposx, static_cast<short>(boutriposy - 8));
}

short valeurboutri(short i) {
  if (i < 0 || i > 5) return 0;
  // Only i = 0 needs wrapping: 7 becomes 1, while i = 1 to 5 give 6 down to 2.
  short v = static_cast<short>(7 - i);
  while (v > 6) v = static_cast<short>(v - 6);
  while (v < 1) v = static_cast<short>(v + 6);
  return v;
}

short boutriproche(short x, short y) {
  if (boutrilarge == 0) return 0;
  int32_t best = 32760;
  short k = -1;
  for (short i = 0; i < 12; i++) {
    // Distance is the sum of the horizontal and vertical offsets: 20 across and 15 down count as
    // 35, beyond the limit of 30.
    int32_t d = std::abs(boutricentres[i].x - x) + std::abs(boutricentres[i].y - y);
    // Strict comparison: on a tie the earlier index stays, so a real centre beats a decoy.
    if (d < best) {
      best = d;
      k = i;
    }
  }
  // An index from 6 to 11 is a decoy, meaning the point lies nearer the outside than any triangle.
  if (k < 0 || k > 5 || best > boutrilarge) return 0;
  return valeurboutri(k);
}

void tracegrosbouton(const char *) {}
