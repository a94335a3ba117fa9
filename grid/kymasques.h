// Sets of digits 1 to 6 as 6-bit masks (bit v-1 for digit v, 63 for all six)
// and the look-up tables that turn digits into masks and masks into digit
// counts and digit lists. The tables are filled once, by the engine's start-up
// hook or by the first function below that needs them.
#ifndef KYMASQUES_H
#define KYMASQUES_H

#include <cstdint>

class gstring;

extern short masquevaleur[8];
extern short masquevalinv[8];
extern uint8_t nbrevadansposs[64];
extern short tacombitout[64][7];
extern short ptacombideux[16];
extern short ptacombitrois[21];

// The grid engine's one-time precomputation: topology base lists, then the
// mask tables.
void globinitkycalcul();
void kytabrapidite();
void alimtacombisixvaleursbis();
void alimtacombisixvaleurs();
// Fills the tables unless they are filled already.
void kymasquesprets();

short possunevaleur(short v);
short possunevalinv(short v);
bool yavaldansposs(short v, short m);
short possiblinverse(short m);
short nombrevaldansposs(short m);

short yavaldpo(short v, short m);
short quellevalunique(short m);
short givetablevaposs(short *out, short m);
short givetablevapodeux(short *present, short *absent, short m);
void givelisteposs(gstring *text, short m);
short givetablecombideux(char kind, short *out, short k);
short givetablecombitrois(char kind, short *out, short k);
short nombrecombideuxparmi(short n);
short nombrecombitroisparmi(short n);
short kyfacto(short n);
short kynombrecombi(short k, short n);
short kynombrarran(short k, short n);

#endif
