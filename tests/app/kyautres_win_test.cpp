// A stand-in for the button column, which the drawing tests do not link:
// it counts the refreshes that the paint hooks ask for.
#include "dessintest.h"
#include "kypeinture.h"

int boutaffichesappels = 0;

void boutaffiches() { ++boutaffichesappels; }
