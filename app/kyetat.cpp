/*
 * Starts with no grid in play and digit 1 current.
 */
#include "kyetat.h"

#include "hvtrifi.h"

classauxitri clauxitri;

short grinombre = 0;
char messaboucle = 0;
short grillenjeu = 0;
char globish = 0;
short nombractu = 1;
char grillant = 0;
