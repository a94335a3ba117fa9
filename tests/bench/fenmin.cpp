// The limit of the Wine benchmark: the least a Win32 window program does to
// show a window and to repaint it, under the same Wine and X server as the
// game. fenmin W H opens a captioned window (the game's styles) whose client
// area is W x H, painted from a memory picture. fenmin W H forme F gives it
// the shape whose region data (RGNDATA, window coordinates) the file F
// holds: the game's own, written by kyboite forme F (grid 5 at its largest
// cell size: 2,029 rectangles). fenmin W H bouton gives it a push button
// where the game's rule pages have their ">" (client 730, 530, 30 x 30): a
// click on the button draws a square at client (770, 30), where the game
// shows the page's number, and repaints the whole window from the picture,
// as a page turn does. fenmin W H colonne forme F makes, with that shape, the
// windows the game makes at its start: a start-up window of 400 x 150 shown
// before the main window and hidden at its first paint, and the 22 controls
// of the game's button column (20 buttons, 2 labels; the three buttons of the
// rule pages left hidden), of classes copied from the system's without
// CS_PARENTDC as the game's are: what Wine charges for those windows alone.
//   left click    draws a square into the picture at the point and repaints
//                 the whole window from the picture
//   right click   makes the client area 800 x 600 (the size of a rule page)
//   middle click  closes the window and ends the program
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

HDC memoire = nullptr;
HBITMAP image = nullptr;
int largeur = 0, hauteur = 0, clics = 0;
const int idbouton = 100;
HWND demarrage = nullptr;

// The game's column: x, y, width, height, and 0 for a hidden rule-page
// button, 1 for a button shown, 2 for a label shown.
const short colonne[][5] = {
    {30, 20, 50, 20, 1},   {40, 40, 30, 20, 1},   {40, 60, 30, 20, 1},   {40, 80, 30, 20, 1},
    {40, 100, 30, 20, 1},  {40, 120, 30, 20, 1},  {40, 160, 15, 20, 1},  {55, 160, 15, 20, 1},
    {45, 180, 20, 20, 1},  {45, 200, 20, 20, 1},  {30, 230, 50, 15, 2},  {40, 250, 15, 20, 1},
    {55, 250, 15, 20, 1},  {40, 350, 30, 20, 1},  {30, 375, 50, 15, 2},  {45, 395, 20, 20, 1},
    {45, 415, 20, 20, 1},  {45, 435, 20, 20, 1},  {45, 465, 20, 20, 1},  {30, 530, 30, 30, 0},
    {730, 530, 30, 30, 0}, {30, 490, 30, 30, 0},
};

// A new memory picture of the client size: cyan with a grid of dark lines,
// so that copying it moves real pixels.
void refaisimage(HWND w) {
  HDC dc = GetDC(w);
  if (!memoire) memoire = CreateCompatibleDC(dc);
  HBITMAP neuve = CreateCompatibleBitmap(dc, largeur, hauteur);
  ReleaseDC(w, dc);
  SelectObject(memoire, neuve);
  if (image) DeleteObject(image);
  image = neuve;
  RECT r = {0, 0, largeur, hauteur};
  HBRUSH fond = CreateSolidBrush(0xFFFF00);
  FillRect(memoire, &r, fond);
  DeleteObject(fond);
  for (int x = 0; x < largeur; x += 40) PatBlt(memoire, x, 0, 1, hauteur, BLACKNESS);
  for (int y = 0; y < hauteur; y += 40) PatBlt(memoire, 0, y, largeur, 1, BLACKNESS);
}

void taille(HWND w, int l, int h) {
  largeur = l, hauteur = h;
  RECT r = {0, 0, l, h};
  AdjustWindowRect(&r, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, FALSE);
  SetWindowPos(w, nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  refaisimage(w);
  InvalidateRect(w, nullptr, FALSE);
}

void marque(HWND w, LPARAM lp) {
  RECT r = {LOWORD(lp) - 8, HIWORD(lp) - 8, LOWORD(lp) + 8, HIWORD(lp) + 8};
  HBRUSH b = CreateSolidBrush(++clics % 2 ? 0x0000FF : 0xFFFF00);
  FillRect(memoire, &r, b);
  DeleteObject(b);
  InvalidateRect(w, nullptr, FALSE);
}

// The shape read from a file of region data; false when it cannot be.
bool formelue(HWND w, const char *fichier) {
  FILE *f = std::fopen(fichier, "rb");
  if (!f) return false;
  std::vector<char> donnees;
  char bloc[4096];
  for (size_t n; (n = std::fread(bloc, 1, sizeof bloc, f)) > 0;)
    donnees.insert(donnees.end(), bloc, bloc + n);
  std::fclose(f);
  if (donnees.size() < sizeof(RGNDATAHEADER)) return false;
  HRGN r = ExtCreateRegion(nullptr, static_cast<DWORD>(donnees.size()),
                           reinterpret_cast<const RGNDATA *>(donnees.data()));
  return r && SetWindowRgn(w, r, TRUE);
}

// The system's class under a name of ours without CS_PARENTDC.
const char *classecopiee(HINSTANCE instance, const char *systeme, const char *nom) {
  WNDCLASSEXA c = {};
  c.cbSize = sizeof c;
  if (!GetClassInfoExA(nullptr, systeme, &c)) return systeme;
  c.style &= ~static_cast<UINT>(CS_PARENTDC);
  c.hInstance = instance;
  c.lpszClassName = nom;
  return RegisterClassExA(&c) ? nom : systeme;
}

void creecolonne(HWND w, HINSTANCE instance) {
  const char *bouton = classecopiee(instance, "button", "MINbouton");
  const char *etiquette = classecopiee(instance, "static", "MINstatic");
  for (const short *c : colonne) {
    HWND h = CreateWindowExA(0, c[4] == 2 ? etiquette : bouton, c[4] == 2 ? "" : "X",
                             WS_CHILD | WS_BORDER, c[0], c[1], c[2], c[3], w, nullptr, instance,
                             nullptr);
    if (c[4] == 2) SendMessageA(h, WM_SETFONT, WPARAM(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    if (c[4]) ShowWindow(h, SW_SHOW);
  }
}

void creedemarrage(HINSTANCE instance) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = instance;
  wc.hbrBackground = CreateSolidBrush(0xFF8080);
  wc.lpszClassName = "MINDEM";
  RegisterClassA(&wc);
  demarrage = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "MINDEM", "",
                              WS_POPUP | WS_DISABLED | WS_BORDER, 440, 417, 400, 150, nullptr,
                              nullptr, instance, nullptr);
  ShowWindow(demarrage, SW_SHOWNOACTIVATE);
  UpdateWindow(demarrage);
}

LRESULT CALLBACK procedure(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  switch (m) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(w, &ps);
      BitBlt(dc, 0, 0, largeur, hauteur, memoire, 0, 0, SRCCOPY);
      EndPaint(w, &ps);
      if (demarrage) ShowWindow(demarrage, SW_HIDE);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_LBUTTONDOWN:
      marque(w, lp);
      return 0;
    case WM_COMMAND:
      if (LOWORD(wp) == idbouton && HIWORD(wp) == BN_CLICKED) marque(w, MAKELPARAM(770, 30));
      return 0;
    case WM_RBUTTONDOWN:
      taille(w, 800, 600);
      return 0;
    case WM_MBUTTONDOWN:
      DestroyWindow(w);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(w, m, wp, lp);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR ligne, int show) {
  char *fin = nullptr;
  int l = static_cast<int>(std::strtol(ligne, &fin, 10));
  int h = static_cast<int>(std::strtol(fin, &fin, 10));
  const char *forme = std::strstr(fin, "forme");
  // The file of the shape, after "forme " when one is given.
  const char *fichier = forme ? forme + 5 : nullptr;
  while (fichier && *fichier == ' ') ++fichier;
  WNDCLASSA wc = {};
  wc.lpfnWndProc = procedure;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  wc.lpszClassName = "FENMIN";
  RegisterClassA(&wc);
  const bool bouton = std::strstr(fin, "bouton") != nullptr;
  const bool enfants = std::strstr(fin, "colonne") != nullptr;
  if (enfants) creedemarrage(instance);
  // With a button the window clips its children, as the game leaves its
  // buttons out of its paints.
  DWORD style =
      WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | (bouton || enfants ? WS_CLIPCHILDREN : 0);
  HWND w = CreateWindowExA(0, "FENMIN", "fenmin", style, 0, 0, 100, 100, nullptr, nullptr, instance,
                           nullptr);
  taille(w, l > 0 ? l : 800, h > 0 ? h : 600);
  // A shape that cannot be read ends the program: the benchmark must not
  // measure another shape than the one it asked for.
  if (forme && !formelue(w, fichier)) return 2;
  if (bouton)
    CreateWindowExA(0, "button", ">", WS_CHILD | WS_VISIBLE | WS_BORDER, 730, 530, 30, 30, w,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(idbouton)), instance, nullptr);
  ShowWindow(w, show);
  if (enfants) creecolonne(w, instance);
  UpdateWindow(w);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
  return 0;
}
