/*
 * Turns a chosen digit and a clicked cell into a change of the grid in play. Selections from
 * buttons, givens and recorded key presses all end in nombractu, and posevaleur applies that digit
 * to casactu, which has to be set beforehand. Placings and erasings that succeed go to the
 * history; a refusal only sounds. A redraw is merely requested, through mgridraw, and the cursor
 * is worked out again from the shared state after a change.
 */
#include "kyjeu.h"

#include "kychrono.h"
#include "kycouleurs.h"
#include "kyetat.h"
#include "kyhistoire.h"
#include "kypage.h"
#include "kyseams.h"

short mode = 0;
short sousmode = 0;
short application = 0;
char mgridraw = 0;
short sabletat = 0;
char souronhexa = 0;
short curactuel = 999;

short casactu = 0;
char contranombre = 0;
char contraffi = 0;
char sourefface = 0;
char bravo = 0;

// ---- Modes, redraw request and cursor

bool anymode(short a, short b) { return mode > 0 && (mode == a || mode == b); }

void setmode(short m) {
  mode = m;
  sousmode = 0;
  gosolumap = false;
  relaisfixegractu(m == 5 ? 1 : 0);
  mainone = true;
  travalivrets = false;
  travasimu = false;
  bondevactu();
  bonnesdemocouleurs();
}

void setappli(short n) {
  // 0 passes even when it is already the current number, so its resets run each time; any other
  // repeated number returns early.
  if (n != 0 && n == application) return;
  application = n;
  couverture = false;
  bondevactu();
}

void reaffigri() { mgridraw = 1; }

void fixecursouris(short force) {
  // The first match wins: with sabletat at 1 in mode 5 the index is 7, not 8.
  short index = sabletat > 0 ? cursablier
                : mode == 5  ? curfleche
                : souronhexa ? curpetithex
                : sourefface ? curbombe
                             : nombractu;
  if (!force && index == curactuel) return;
  curactuel = index;
  kycurseur(index);
}

void sablierdeb() {
  if (sabletat++ == 0) fixecursouris(0);
}

void sablierfin() {
  if (sabletat <= 0) {
    sabletat = 0;
    return;
  }
  // After two sablierdeb calls the first sablierfin goes from 2 to 1 and keeps the hourglass; only
  // the second brings the former cursor back.
  if (--sabletat == 0) fixecursouris(0);
}

// ---- Placing

namespace {

void refus() {
  kybip(800, 5);
  kybip(1200, 5);
}

void signaleffacement() {
  // Raised before fixecursouris so that it picks curbombe, and lowered before the second call so
  // that the digit's cursor returns.
  sourefface = 1;
  fixecursouris(0);
  kybip(250, 80);
  kybip(200, 80);
  kybip(150, 80);
  sourefface = 0;
  fixecursouris(0);
}

void posesurvide(clagripage &g) {
  if (g.isautorisee(casactu, nombractu)) {
    g.setcaseval(casactu, nombractu);
    memorisaction(1, nombractu, casactu);
    if (g.cestfini()) {
      bravo = 1;
      reaffigri();
    }
  } else if (nombractu == 0 && g.yadespossusers()) {
    g.razpuser(casactu);
    kybip(200, 50);
    reaffigri();
  } else {
    refus();
  }
}

void posesurpleine(clagripage &g) {
  short v = g.getcaseval(casactu);
  if (g.casestfixe(casactu)) {
    // A given is never altered: clicking it picks up its digit instead.
    nombractu = v;
    if (v >= 1 && v <= 6) cliquechiffre(sourcefixe, v);
  } else if (v == nombractu || nombractu == 0) {
    g.setcaseval(casactu, 0);
    // v was read before the cell was emptied, so the history gets the erased digit: 3 in cell 17
    // gives "/v3,17".
    memorisaction(2, v, casactu);
    signaleffacement();
  } else {
    refus();
  }
}

// The presses recorded since the last end of message: the digit of the
// first key of each row (-1 for none) and the number of TAB presses.
short appuirangee = -1;
short appuipave = -1;
short appuistab = 0;

// The digit of a key of the row of seven keys that begins at zero, or -1.
short chiffrerangee(int32_t key, int32_t zero) {
  return key >= zero && key <= zero + 6 ? static_cast<short>(key - zero) : -1;
}

}  // namespace

void posevaleur() {
  clagripage &g = grilleram[0];
  if (g.casestvide(casactu))
    posesurvide(g);
  else
    posesurpleine(g);
  chronomevaluer();
}

void nombreclic(short digit) {
  nombractu = digit;
  reaffigri();
  gestafficontraintes(digit);
  fixecursouris(0);
}

void cliquechiffre(short source, short digit) {
  if (digit < 0 || digit > 6) return;
  short avant = nombractu;
  nombractu = digit;
  if (source == sourcefixe || source == sourcetriangle) {
    nombreclic(digit);
  } else if (source == sourceclavier) {
    gestafficontraintes(digit);
    fixecursouris(0);
    // Pressing the key of the current digit again asks for no redraw, though it still counts
    // towards the six selections of 6.
    if (digit != avant) reaffigri();
  }
}

bool touchejeu(int32_t key) {
  return key == touchetab || chiffrerangee(key, touchezero) >= 0 ||
         chiffrerangee(key, touchepavezero) >= 0;
}

void notetouche(int32_t key) {
  short r = chiffrerangee(key, touchezero), p = chiffrerangee(key, touchepavezero);
  if (r >= 0 && appuirangee < 0) appuirangee = r;
  if (p >= 0 && appuipave < 0) appuipave = p;
  if (key == touchetab) appuistab++;
}

void captouchauvol() {
  // Forgotten before they are applied: a selection never reads a key again.
  short r = appuirangee, p = appuipave, t = appuistab;
  appuirangee = appuipave = -1;
  appuistab = 0;
  if (r >= 0) cliquechiffre(sourceclavier, r);
  if (p >= 0) cliquechiffre(sourceclavier, p);
  // The TABs come after the digit keys and step from the digit just chosen: three of them from 5
  // give 6, 1, 2.
  for (; t > 0; t--) {
    short d = static_cast<short>(nombractu + 1);
    cliquechiffre(sourceclavier, d >= 7 || d <= 0 ? 1 : d);
  }
}

void gestafficontraintes(short digit) {
  char avant = contraffi;
  if (digit == 6) {
    // The count stays at 6 once reached, so further 6s keep the display on until another digit
    // resets both.
    contranombre = static_cast<char>(contranombre >= 6  ? 6
                                     : contranombre < 1 ? 1
                                                        : contranombre + 1);
    if (contranombre >= 6) contraffi = 1;
  } else {
    contranombre = 0;
    contraffi = 0;
  }
  if (contraffi != avant) reaffigri();
}
