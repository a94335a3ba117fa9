// What the paint handler of the game window and its redraw tail call beside
// the grid drawing: the invalidation of the window, and the paint hooks of
// the game modes and of the rule pages.
#ifndef KYPEINTURE_H
#define KYPEINTURE_H

#include <windows.h>

// Set by the command handler: the next redraw also paints the buttons.
extern char repeintboutons;
// Invalidates the whole client area, with its child windows only when
// repeintboutons asks for them, and clears the redraw request and
// repeintboutons; returns what RedrawWindow returned.
int lancerunpaint(HWND window);
// Takes the visible child windows of window out of dc, a paint context of
// window: the paint draws around the buttons, which draw themselves.
void excluenfants(HWND window, HDC dc);
// Paint hook of the game modes: the states of the column's buttons.
void wpaintgrillajouer();
// Paint hook of the rule pages: the buttons, then the page reglepage.
void wpaintpagederegle();

// Defined by the button column: refreshes the states of its buttons.
void boutaffiches();

#endif
