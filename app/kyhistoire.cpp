/*
 * Keeps the undo and redo history as a list of short texts, one per action, with a cursor counting
 * the actions currently done. memorisaction writes a move as text and adds it through
 * ajoutecompacte, which also drops moves that cancel out. refaitaction steps the cursor back or
 * forward, reads the text again and sets the cell.
 */
#include "kyhistoire.h"

#include "hvcompare.h"
#include "hvnombre.h"
#include "hvvirgule.h"
#include "kychrono.h"
#include "kyseams.h"

defairefaire boutondefaire;
lichaky faireliste;
short faireniveau = 0;

defairefaire::defairefaire() : niveau(0) { clear(); }

defairefaire::~defairefaire() { clear(); }

void defairefaire::clear() {
  liste.clear();
  niveau = 0;
}

void defairefaire::ajoute(const char *text) {
  // A new action after some undos discards the actions that could still be redone.
  for (short n = liste.effectif(); n > niveau && n > 0; n--) liste.kill(n);
  liste.padd(text);
  niveau = liste.effectif();
}

void defairefaire::gaffeniv() {
  short n = liste.effectif();
  if (niveau > n) niveau = n;
}

void defairefaire::retire(gstring &out) {
  const char *t = niveau > 0 ? liste.adr(niveau) : nullptr;
  out.set(t ? t : "");
  if (t) niveau--;
}

void defairefaire::avance(gstring &out) {
  const char *t = niveau >= 0 ? liste.adr(short(niveau + 1)) : nullptr;
  out.set(t ? t : "");
  if (t) niveau++;
}

void defairefaire::viredeuxder() {
  for (int i = 0; i < 2; i++)
    if (liste.notempty()) liste.killast();
  gaffeniv();
}

short defairefaire::moveto(lichaky &list) {
  // The swap hands the history over without copying it and leaves liste empty.
  list.clear();
  list.swapwith(liste);
  return niveau;
}

void defairefaire::setfrom(short cursor, const lichaky &list) {
  liste.clear();
  liste.mergekeep(list);
  short n = liste.effectif();
  niveau = cursor < 0 ? 0 : cursor > n ? n : cursor;
}

// An action and the next one that takes it back leave no trace.
void defairefaire::supprimeannulees() {
  short n = liste.effectif();
  if (n < 2) return;
  const char *a = liste.adr(short(n - 1));
  const char *b = liste.adr(n);
  if ((a[0] == '/' && strugal(a + 1, b)) || (b[0] == '/' && strugal(b + 1, a))) viredeuxder();
}

// An erasure with three or more actions after it goes, and with it every
// earlier placing that it erased.
void defairefaire::supprimeeffacees() {
  short n = liste.effectif();
  if (n <= 3) return;
  for (short p = short(n - 3); p >= 1; p--) {
    // Removals shorten the list while p counts down: with eight actions, an erasure at 5 and its
    // placing at 1 to 4, three remain and p = 4 is past the end.
    if (p > liste.effectif()) continue;
    const char *t = liste.adr(p);
    while (*t == ' ') t++;
    if (*t != '/') continue;
    t++;
    while (*t == ' ') t++;
    // The text is copied because the entry t points into is removed next.
    gstring place;
    place.set(t);
    liste.kill(p);
    // Going downward, a removal does not shift the entries still to be compared.
    for (short q = short(p - 1); q >= 1; q--)
      if (strugal(liste.adr(q), place.adr())) liste.kill(q);
  }
}

void defairefaire::ajoutecompacte(const char *text) {
  ajoute(text);
  supprimeannulees();
  supprimeeffacees();
  gaffeniv();
}

void memorisaction(short type, short digit, short cell) {
  const char *prefixe = type == 0 || type == 2 ? "/v" : type == 3 ? "/p" : type == 4 ? "p" : "v";
  gstring action;
  action.set(prefixe, vi(digit), xvg);
  action.cat(vi(cell));
  boutondefaire.ajoutecompacte(action.adr());
}

void refaitaction(short direction) {
  gstring action;
  if (direction == 6 && boutondefaire.peutreculer()) {
    boutondefaire.retire(action);
  } else if (direction == 5 && boutondefaire.peutavancer()) {
    boutondefaire.avance(action);
  } else {
    return;
  }
  char *t = action.adr();
  bool effacement = t[0] == '/';
  if (effacement) t++;
  bool valeur = t[0] == 'v';
  if (valeur || t[0] == 'p') t++;
  // Actions marked p move the cursor but change no cell.
  if (!valeur) return;
  short digit = short(depilint(t));
  short cell = short(depilint(t));
  bool defait = direction == 6;
  // Undoing a placing or redoing an erasure empties the cell with 0; undoing an erasure or redoing
  // a placing puts the digit back.
  kysetcaseval(cell, defait != effacement ? 0 : digit);
  chronomevaluer();
}
