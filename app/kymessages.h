// The texts of the game's message boxes, in French or English by the
// language in force (globish). Most pieces are built-in texts stored
// scrambled; the separators and a few short texts are plain.
#ifndef KYMESSAGES_H
#define KYMESSAGES_H

#include "gstring.h"

// Numbers of the messages.
enum kymessage : short {
  msgfleches = 2,      // help on the scroll arrows
  msginfomarques = 3,  // information, fourth box
  msgcharger = 4,      // question before loading grid data
  msgrecharger = 5,    // question before reloading grid data, the grid in play
  msgbravo = 6,        // a solved grid: data is its number
  msginfogrille = 7,   // information, first box: data the name, extra the cells
  msgpause = 8,
  msgquitter = 9,
  msgrefixe = 10,  // back to the givens
  msgenregistrer = 11,
  msgsauverbravo = 12,
  msginfoboutons = 13,   // information, fifth box
  msginfochiffres = 14,  // information, third box
  msginforegle = 15,     // information, second box
};

// Sets out to the text of message number, filled with data and extra
// (messages without arguments ignore them; null counts as empty). Numbers
// without a message give the empty text.
void createmsg(gstring *out, short number, const char *data, const char *extra);

#endif
