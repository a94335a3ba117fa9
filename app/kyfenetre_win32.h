// The window side of the game: the game window, its procedure and handlers,
// the button column's controls, the mouse cursors, the window's placing and
// its shape. The window-free halves of these stand in kyfenetre.h,
// kyboutons.h, kycurseurs.h, kytaille.h and kyforme.h.
#ifndef KYFENETRE_WIN32_H
#define KYFENETRE_WIN32_H

#include <windows.h>

#include "winregion.h"

extern HINSTANCE globalhinst;
extern HWND hwndmainwin;

LRESULT CALLBACK WindProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// Fills the window-free half's seams with the real window's.
void branchefenetre();

// ---- Handlers of the window procedure (kymessages_win32.cpp and others)
void surcreation(HWND window);
void surdestruction(HWND window);
void surfermeture(HWND window);
void surcurseur(HWND window);
void surpeinture(HWND window);
void surcommande(HWND window, WPARAM wparam);
void surdeplacement(HWND window, LPARAM lparam);
void surpression(HWND window, LPARAM lparam);
void surrelache(HWND window, LPARAM lparam);
void surdroitbas(LPARAM lparam);
void surdroithaut(LPARAM lparam);
// The timer armed by the paint of a rule page whose next page is not held
// yet: it fires once the game waits for the player, after the page is on
// screen, loads the next page's illustration and draws that page ahead.
constexpr UINT_PTR minuteprecharge = 2;
void surprecharge(HWND window);
// The save steps of the Save button and of the question after a solved grid.
void sauvegrille();
// The tail run after every handled message.
void findemessage(HWND window);
// A press of one of the keys that choose a digit goes to the game window
// whichever of its controls has the focus (a click on a button of the column
// gives that button the focus); every other message keeps its window. Called
// by the message loop on each message before it is dispatched.
void versjeu(MSG &msg);

// ---- Button column (kyboutons_win32.cpp)
extern HWND hbtrosbif, hbtgriun, hbtgrideux, hbtgritrois, hbtgriquat, hbtgricinq;
extern HWND hboutpetit, hboutgros, hboutregle, hboutinfo, hbtlicolo, hbtdefaire, hbtfaire;
extern HWND hbtnuzero, hbtchrono, hboutrefixe, hboutpause, hboutsave, hboutquit;
extern HWND hboutregprec, hboutregsui, hboutfinregle;
void createwinboutons(HINSTANCE instance, int show);
HWND creabouton(short id, const char *caption, short x, short y, short w, short h);
HWND creastatic(short id, const char *text, short x, short y, short w, short h);
void showwinboutons(int show);
void boutaffiches();
void textipenvoi();
void dessinboutri(HDC dc);

// ---- Mouse cursors (kycurseurs_win32.cpp)
extern HCURSOR hcurscratcroix, hcurscratbombe, hcurpetithex, hcurfleche, hcursablier;
extern HCURSOR hcurchiffres[7];  // 1 to 6: hcurchiffrehun to hcurchiffresix
void creacursouris();
void destrucursou();
// The cursor of an index (0 to 10), null when none.
HCURSOR curseurdindex(short index);

// ---- Placing the window (kytaille_win32.cpp)
void mainwinposornot();
void setgriwinposition(HWND window);
void mainwinshowornot();
void getwinposition(HWND window);
// The end of a drag: the position where the window was left is recorded,
// and when it moved, the window's shape, what falls off the screen and the
// arrows are recomputed at a paint asked for at once.
void finbouger(HWND window);
void fenetraffiregle(HWND window);

// ---- Window shape (kyforme_win32.cpp)
extern clawinregion regionprin;
extern clawinregion hexaregion;
void recalcureg(HWND window);
void calcuposiregion();
void crearegiongrille();
void composeregionprin();
void appliqueregprin(HWND window);
void calcuregmini(HWND window);

#endif
