// Stand-ins for what the window shape code and the button column define,
// until they are built with the drawing tests.
#include "dessintest.h"
#include "kypeinture.h"

hvpoint grifledroite[4], griflegauche[4], griflehaut[4], griflebas[4];
int boutaffichesappels = 0;

void boutaffiches() { ++boutaffichesappels; }
