// The shapes that drawing a grid needs, derived from its hexagons: the lines
// to draw as straight runs of lattice edges, split into the outline and the
// inner lines, and the ring of cells around the hexagons that are not in the
// grid, split into the exterior and the enclosed holes.
#ifndef KYCONTOUR_H
#define KYCONTOUR_H

#include "lichaky.h"

void topocontourtritop(lichaky *hexagons, lichaky *inner, lichaky *outline);
void topotraquefauxext(lichaky *inner, lichaky *sides);
void topocombinetop(lichaky *runs);
void topocasesautourgri(lichaky *enclosed, lichaky *exterior, lichaky *cells, lichaky *hexagons);
short topodistanseg(const char *path, const char *letters);

#endif
