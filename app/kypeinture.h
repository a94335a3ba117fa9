// What the paint handler of the game window and its redraw tail call beside
// the grid drawing: the invalidation of the window, and the paint hooks of
// the game modes and of the rule pages.
#ifndef KYPEINTURE_H
#define KYPEINTURE_H

#include <windows.h>

// Invalidates the whole client area and clears the redraw request; returns
// what RedrawWindow returned.
int lancerunpaint(HWND window);
// Paint hook of the game modes: the states of the column's buttons.
void wpaintgrillajouer();
// Paint hook of the rule pages: the buttons, then the page reglepage.
void wpaintpagederegle();

// Defined by the button column: refreshes the states of its buttons.
void boutaffiches();

#endif
