// The undo and redo history of the grid in play: the player's placings and
// erasings as short action texts, oldest first, with a cursor on the last
// applied one. A new action drops the undone tail; an action that cancels
// the one before it vanishes with it, and an erasure followed by three more
// actions vanishes with every earlier placing of the same digit in the same
// cell. There is no limit on the number of entries.
//
// Action texts: a prefix, the digit, ",", the cell: "v3,17" placed 3 in cell
// 17, "/v3,17" erased it; "p" and "/p" stand for mark actions, which the game
// does not record.
#ifndef KYHISTOIRE_H
#define KYHISTOIRE_H

#include "gstring.h"
#include "lichaky.h"

class defairefaire {
 public:
  lichaky liste;  // the action texts, positions 1 to count
  short niveau;   // number of applied actions; 0 none

  defairefaire();
  ~defairefaire();
  defairefaire(const defairefaire &) = delete;
  defairefaire &operator=(const defairefaire &) = delete;

  void clear();
  // Drops the entries after the cursor, appends a copy of text and puts the
  // cursor on it.
  void ajoute(const char *text);
  // Brings a cursor above the count back to the count.
  void gaffeniv();
  // The entry at the cursor, which goes back by one; empty when none applied.
  void retire(gstring &out);
  // The entry after the cursor, which goes forward onto it; empty when none.
  void avance(gstring &out);
  // Removes the last entry twice (while there is one), then gaffeniv.
  void viredeuxder();
  bool peutreculer() const { return niveau > 0; }
  bool peutavancer() const { return niveau < liste.effectif(); }
  // Moves every entry into list (emptied first) and returns the cursor; the
  // history is left empty with its cursor unchanged until setfrom.
  short moveto(lichaky &list);
  // Copies of list's entries with the cursor kept within 0..count.
  void setfrom(short cursor, const lichaky &list);
  // ajoute, then the list compacts itself: a cancelling pair at the end goes,
  // and so does each erasure followed by three or more entries, with the
  // earlier placings it erased.
  void ajoutecompacte(const char *text);

 private:
  void supprimeannulees();
  void supprimeeffacees();
};

// The history of the grid in play.
extern defairefaire boutondefaire;
// Where the history waits while the rule pages show.
extern lichaky faireliste;
extern short faireniveau;

// Records an action of the player: type 1 placed, 2 erased (3 and 4: mark
// actions taken back and made).
void memorisaction(short type, short digit, short cell);
// Undoes (6) or redoes (5) one action on the current grid page; any other
// direction does nothing.
void refaitaction(short direction);

#endif
