// The start-up window: a small plain topmost popup, disabled so that it never
// takes the focus or the mouse, showing the program's name with its edition
// number and its web address while the program starts and while a grid loads.
#ifndef FENDEMARRAGE_H
#define FENDEMARRAGE_H

#include <windows.h>

#include "fendemarrage_donnees.h"
#include "gstring.h"

class clafendemarrage {
 public:
  short posx, posy;
  HINSTANCE hinstance;
  HWND hwndmain;
  HWND hwnddem;
  gstring classname;
  int colour;
  short width, height;
  bool created;
  bool shown;
  bool hasmain;
  // Where the last placing left the window hidden (cachee false when it
  // left it shown, or none was made): the paints hide it and centre it on
  // the main window at every redraw, and place it again only when that
  // moves it.
  bool cachee;
  short cachex, cachey, cachew, cacheh;

  clafendemarrage();
  ~clafendemarrage();
  clafendemarrage(const clafendemarrage &) = delete;
  clafendemarrage &operator=(const clafendemarrage &) = delete;

  void clear();
  void scratch();
  // Size and colour; before creafendem to take effect.
  void fixetaille(short w, short h, int c);
  void sethwndprin(HWND main);
  // Registers the class and creates the window hidden, centred on the screen;
  // false when the class cannot be registered (nothing is created then).
  bool creafendem(HINSTANCE instance);
  void fixesurecran(short x, short y);
  void fixaucentrecran();
  void fixaucentremain();
  void fixaucentremain(HWND main);
  // posx and posy centred on the main window, the window left where it is.
  void centresurmain();
  void simplaffidem(bool show);
  void fixafficentremain(bool show);
  void fixafficentrecran(bool show);
  void repositionner();
  void fermer();
};

// The game's start-up window.
extern clafendemarrage fenetredem;

// Draws the window's two lines of text.
void dessinfendem(HDC dc);
LRESULT CALLBACK fendemproc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

// Where a window of size w x h goes: centred on the screen, 20 pixels higher;
// or centred on a main window's rectangle, 20 pixels higher and never left
// of or above the screen's edge.
void fendemcentrecran(short w, short h, short scrw, short scrh, short &x, short &y);
void fendemcentremain(short w, short h, const RECT &main, short &x, short &y);

#endif
