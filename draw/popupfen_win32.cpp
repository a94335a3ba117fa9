/*
 * Registers popup classes and serves their windows' messages: painting and closing are handled
 * here, a few input messages stop here, and the rest go to DefWindowProcA.
 */
#include "popupfen.h"

bool popupclasse(const char *name, WNDPROC proc, HINSTANCE instance, HBRUSH background) {
  WNDCLASSA wc;
  ZeroMemory(&wc, sizeof wc);
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorA(0, IDC_ARROW);
  wc.hbrBackground = background;
  wc.lpszClassName = name;
  if (RegisterClassA(&wc)) return true;
  WNDCLASSA deja;
  bool enregistree = GetClassInfoA(instance, name, &deja) && deja.lpfnWndProc == proc;
  // The system takes the brush over only when registration succeeds, so after a failure it is
  // deleted here, whether or not the class already existed.
  DeleteObject(background);
  return enregistree;
}

LRESULT popupproc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, COLORREF fill, void (*draw)(HDC dc)) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      RECT r;
      GetClientRect(hwnd, &r);
      HBRUSH b = CreateSolidBrush(fill);
      FillRect(dc, &r, b);
      DeleteObject(b);
      // Called after the fill, which would otherwise cover the drawing.
      if (draw) draw(dc);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_CREATE:
    case WM_DESTROY:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_CHAR:
    case WM_COMMAND:
    case WM_LBUTTONDOWN:
      return 0;
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}
