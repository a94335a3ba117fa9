/*
 * Every box goes through one helper that fills an empty caption, merges the style flags and calls
 * MessageBoxA; the public functions choose the default icon and the buttons, and the questions
 * turn the button id into true or false.
 */
#include "messages.h"

#include "hvdebut.h"

gstring winboxident;
HWND winboxhwnd = 0;

void winboxaqui() {
  if (winboxident.isempty()) winboxident.set(ceprog);
}

// Shows a box with the caption, adding the system-modal flag and the buttons;
// a style of 0 takes the default icon.
static int boite(const char *text, int style, int deficon, int buttons) {
  winboxaqui();
  // A nonzero style replaces the default icon as a whole: MB_DEFBUTTON2 alone moves the default
  // button and shows no icon.
  UINT s = static_cast<UINT>((style ? style : deficon) | MB_SYSTEMMODAL | buttons);
  return MessageBoxA(winboxhwnd, text ? text : "", winboxident.adr(), s);
}

int winvalider(const char *text, int style) {
  return boite(text, style, MB_ICONEXCLAMATION, MB_OK);
}
int winvalider(const char *text) { return winvalider(text, 0); }

bool winboxouinon(const char *text, int style) {
  return boite(text, style, MB_ICONQUESTION, MB_YESNO) == IDYES;
}
bool winboxouinon(const char *text) { return winboxouinon(text, 0); }

bool winboxokcancel(const char *text, int style) {
  return boite(text, style, MB_ICONQUESTION, MB_OKCANCEL) == IDOK;
}
bool winboxokcancel(const char *text) { return winboxokcancel(text, 0); }

int winboxerreur(const char *text) { return winvalider(text, MB_ICONHAND); }
