/*
 * Starting values; the start-up window's painting reads them at each call.
 */
#include "fendemarrage_donnees.h"

short demarrafenlarge = 400;
short demarrafenhaut = 150;
short demonumero = 0;
const char *fendemadresse = "www.kybe.example";
