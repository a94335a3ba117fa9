// The scroll-arrow triangles, alone in their file: the drawing reads them and
// its tests give their own.
#include "kyforme.h"

hvpoint grifledroite[4] = {};
hvpoint griflegauche[4] = {};
hvpoint griflehaut[4] = {};
hvpoint griflebas[4] = {};
