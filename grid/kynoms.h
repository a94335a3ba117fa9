// Lattice names and their transformations: every cell, hexagon, point or
// edge name brought to its one canonical form (path in normal form, compact
// or expanded, suffix ":AB"/":AF" for cells and ":A"/":B"/":C" for edges);
// names turned by 60, 120 or 180 degrees or mirrored by translating their
// direction letters; names shifted by a path; the "X" prefix of hexagons.
#ifndef KYNOMS_H
#define KYNOMS_H

#include "gstring.h"
#include "kychemin.h"

class lichaky;

// The letters that every direction table translates.
extern const char xabcdefmajmi[];  // "ABCDEF-abcdef"

// The shared scratch path of the name operations, built on first use.
clakychemin &topochemin();

void normafincase(gstring *out, const char *name);
void chemieuxcase(short mode, gstring *out, const char *name);
void chemieuxcasedec(gstring *out, const char *name);
void chemieuxcasedec(gstring *name);
void normafinseg(gstring *out, const char *name);
void chemieuxseg(short mode, gstring *out, const char *name);
void chemieuxsegdec(gstring *out, const char *name);

void kyrotagausoixante(char *text);
void kyrotagaucentvingt(char *text);
void kyrotacentquatrevingt(char *text);
void kysymethoriz(char *text);
void kysymetverti(char *text);
short kyrotasoixantescargot(char *text);
short caracafbon(short c);

void kydecalage(gstring *out, const char *name, const char *shift);
void hexarajoutix(gstring *name);
void hexaretirix(gstring *name);
void hexarajoutix(lichaky *list);
void hexaretirix(lichaky *list);

#endif
