// The window procedure shared by the toolkit's plain popups (the start-up
// window and the tooltip): paints the client area in one colour, then lets a
// drawing function add to it; closes on WM_CLOSE; swallows focus, keys,
// commands and clicks.
#ifndef POPUPFEN_H
#define POPUPFEN_H

#include <windows.h>

// Registers a popup window class (CS_HREDRAW | CS_VREDRAW, arrow cursor, no
// icon). True when the class is registered, also when this module had
// already registered it with the same procedure (the background brush is then
// not needed and is deleted); false on any other failure, which the program
// reports and ends on.
bool popupclasse(const char *name, WNDPROC proc, HINSTANCE instance, HBRUSH background);

LRESULT popupproc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, COLORREF fill, void (*draw)(HDC dc));

#endif
