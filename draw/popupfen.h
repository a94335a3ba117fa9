// The window procedure shared by the toolkit's plain popups (the start-up
// window and the tooltip): paints the client area in one colour, then lets a
// drawing function add to it; closes on WM_CLOSE; swallows focus, keys,
// commands and clicks.
#ifndef POPUPFEN_H
#define POPUPFEN_H

#include <windows.h>

// Registers a popup window class (CS_HREDRAW | CS_VREDRAW, arrow cursor, no
// icon); a failed registration ends the program with exit code 0.
void popupclasse(const char *name, WNDPROC proc, HINSTANCE instance, HBRUSH background);

LRESULT popupproc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, COLORREF fill, void (*draw)(HDC dc));

#endif
