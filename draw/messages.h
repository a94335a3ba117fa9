// Message boxes of the three kinds the game shows: a notice with one OK
// button, a Yes/No question and an OK/Cancel question. Every box is
// system-modal and carries the program's caption. The style takes the MB_
// icon and default-button flags; 0 gives the box's default icon.
#ifndef MESSAGES_H
#define MESSAGES_H

#include <windows.h>

#include "gstring.h"

// Caption of every box: the program's display name when first needed.
extern gstring winboxident;
// Owner window of the boxes (none unless set).
extern HWND winboxhwnd;

// Fills an empty caption with the display name.
void winboxaqui();
// A notice: the id of the button pressed (IDOK).
int winvalider(const char *text, int style);
int winvalider(const char *text);
// A Yes/No question: true for Yes.
bool winboxouinon(const char *text, int style);
bool winboxouinon(const char *text);
// An OK/Cancel question: true for OK.
bool winboxokcancel(const char *text, int style);
bool winboxokcancel(const char *text);
// A notice with the error icon.
int winboxerreur(const char *text);

#endif
