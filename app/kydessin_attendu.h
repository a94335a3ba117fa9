// What the window procedure calls of the grid drawing and of the paint
// helpers (the layers, the devices, the rule pages), which the drawing side
// of the game defines.
#ifndef KYDESSIN_ATTENDU_H
#define KYDESSIN_ATTENDU_H

#include <windows.h>

class cladevout;

extern HBITMAP fenetrefond, grillefond, grilletout;
extern bool fenfondcreated, grifondcreated, gritoutcreated;
extern int fenfondwid, fenfondhgt;

// The rule page shown, reglepadeb to reglepafin.
extern short reglepage;
constexpr short reglepadeb = 1;
constexpr short reglepafin = 9;

void getalldevice(HDC hdc);
int verifenetrefond(HWND window, HDC hdc);
void creagrillefond(HWND window, HDC hdc);
void creagrilletout(HWND window, HDC hdc);
void killfenetrefond();
void dessingrifond(cladevout *device, short solution, int linkcolour, int spare);
void dessingrifin(cladevout *device, short solution, int spare, int outlinecolour);
void hexaplacer(short point, int colour);
int lancerunpaint(HWND window);
void wpaintgrillajouer();
void wpaintpagederegle();

#endif
