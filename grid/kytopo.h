// The topology of a grid, derived by text operations on canonical names: the
// cells of a hexagon, complete and partial hexagons, the lattice points of a
// grid, the edge and corner neighbours of a cell and the class value of a
// shape. Every result is made of canonical expanded names, so that lists of
// names are searched and merged as texts.
#ifndef KYTOPO_H
#define KYTOPO_H

#include "gstring.h"
#include "kychemin.h"
#include "lichaky.h"
#include "paraliky.h"

// The base lists: comma lists of names relative to a hexagon centred on the
// origin, built once (by the start-up hook or on first use).
const char *sixcasesdunhexa();
const char *sixcasopposhexa();
const char *sixcasopposqvrky();
const char *sixvoisineshexapcote();
const char *douzevoisineshexapsommet();
const char *dixhuitvoisineshexa();
const char *sixsegminternes();
const char *sixsegmexternes();

// Set while the qvr variant of the rules is in force.
extern bool topotravenqvr;

void globinitkybetopo();
void topochainesdebase();

void topocasespotcethexa(gstring *out, const char *p);
short nbrecasesreelleshexa(const char *p, lichaky *cells);
void topogivetroispointscase(gstring *out, const char *c);
void topocalculipoint(lichaky *points, lichaky *cells);
void topogivetroisvoisicase(gstring *out, const char *c);
void topogivedouzevoisicasenor(gstring *out, lichaky *hexagons, lichaky *cells, const char *c);
void topogivedouzevoisicaseqvr(gstring *out, lichaky *hexagons, const char *c);
void topofuturvoisidouze(lichaky *normal, lichaky *qvr, lichaky *cells, lichaky *hexagons);
void topocompletecases(lichaky *cells, lichaky *hexagons);
void topoajoutcompartiels(lichaky *complete, lichaky *partial, lichaky *cells);

void topovoisinspotcethexa(gstring *out, const char *p);
void topovoisinsreelshexa(lichaky *out, lichaky *points, const char *p);
void topoventilhexas(lichaky *complete, lichaky *partial, lichaky *cells, lichaky *points);
void topolisthexasvoisins(lichaky *pairs, lichaky *complete, lichaky *partial);
void topocrealistoppodemi(lichaky *out, lichaky *cells, lichaky *points);
void topocrealicasoppo(lichaky *pairs, lichaky *qvrpairs, lichaky *cells, lichaky *hexagons);
void toporetirhexastrop(lichaky *hexagons, lichaky *other, paraliky *values);

// The point of a cell name (the name without its ":AB" or ":AF"); false, and
// out empty, when the name does not end in a cell suffix. ab tells which.
bool topopointcase(gstring *out, const char *c, bool *ab = nullptr);

#endif
