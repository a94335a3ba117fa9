// The texts of the game's message boxes, in French or English by the
// language in force (globish). Most pieces are built-in texts stored
// scrambled; the separators and a few short texts are plain.
#ifndef KYMESSAGES_H
#define KYMESSAGES_H

#include "gstring.h"

// Numbers of the messages.
enum kymessage : short {
  msgfleches = 2,        // help on the scroll arrows
  msginfomarques = 3,    // information, fourth box: candidate marks
  msgcharger = 4,        // question before loading a grid (data: its number)
  msgrecharger = 5,      // question before reloading the grid in play (data: its number)
  msgbravo = 6,          // a solved grid (data: its number)
  msginfogrille = 7,     // information, first box (data: the grid's name, extra: its cells)
  msgpause = 8,          // question before pausing
  msgquitter = 9,        // question before leaving the game
  msgrefixe = 10,        // question before going back to the givens
  msgenregistrer = 11,   // question before saving
  msgsauverbravo = 12,   // question whether to save after solving
  msginfoboutons = 13,   // information, fifth box: buttons and clock
  msginfochiffres = 14,  // information, third box: writing and erasing digits
  msginforegle = 15,     // information, second box: the rule
};

// Sets out to the text of message number, filled with data and extra
// (messages without arguments ignore them; null counts as empty). Numbers
// without a message give the empty text.
void createmsg(gstring *out, short number, const char *data, const char *extra);

#endif
