// The seams between the window-free half of the game and the rest: the window
// side (sounds, the chronometer label, the mouse cursor, the redraw of the
// game window, message boxes) and the grid pages. Each seam is a plain
// function pointer filled at start-up by the code that owns the real thing;
// tests fill them with recorders. A seam left null does nothing and answers
// as a program without a window or a grid would.
//
// The clock tick has its own seam beside the clock: setsourcetick
// (durelapsed.h).
#ifndef KYSEAMS_H
#define KYSEAMS_H

#include <cstdint>

// Kinds of message box (the toolkit's three wrappers).
enum kyboitetype : short { kyboitenote = 0, kyboiteouinon = 1, kyboiteokannul = 2 };

// Styles of a box, with the values of the Windows MB_ flags.
constexpr int32_t kyboitehand = 0x10;
constexpr int32_t kyboitequestion = 0x20;
constexpr int32_t kyboiteexclamation = 0x30;
constexpr int32_t kyboiteinformation = 0x40;
constexpr int32_t kyboitedefbouton2 = 0x100;

struct kyfenetre {
  // A beep of hz for ms milliseconds.
  void (*bip)(int32_t hz, int32_t ms);
  // Writes the text of the chronometer label (when the label exists).
  void (*etiquette)(const char *text);
  // Shows the mouse cursor of this index.
  void (*curseur)(short index);
  // Invalidates the game window (the pending redraw request made real).
  void (*redessin)();
  // Shows a message box of a kind with a style (MB_ icon and default-button
  // flags); true for OK or Yes.
  bool (*boite)(short kind, const char *text, int32_t style);
};

// The grid pages as this half of the game reads and writes them. The current
// page is the one in play (page 0) except while the rule pages show.
struct kypages {
  // Stores v (0 empties) as the value of a cell of the current page.
  void (*setcaseval)(short cell, short v);
  // True when the current page has no empty cell (also without a grid).
  bool (*cestfini)();
  // Display mode of the current page.
  short (*modaffi)();
  // True when the cell of page page is empty.
  bool (*casestvide)(short page, short cell);
  // The candidate mask of a cell of page page (bit v - 1 for digit v); null
  // when the page has no such cell.
  short *(*possitabladr)(short page, short cell);
};

extern kyfenetre kyfen;
extern kypages kypage;

// Calls through the seams; a null seam does nothing.
void kybip(int32_t hz, int32_t ms);
void kyetiquette(const char *text);
void kycurseur(short index);
void kyredessin();
bool kyboite(short kind, const char *text, int32_t style);

void kysetcaseval(short cell, short v);
bool kycestfini();  // true without a grid
short kymodaffi();  // 6 (the game's mode) without a grid
bool kycasestvide(short page, short cell);
short *kypossitabladr(short page, short cell);

#endif
