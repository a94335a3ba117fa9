/*
 * Defines the state shared by the rule pages, starting at page 1.
 */
#include "kyregles.h"

gstring reglepoli;
int reglecraycou = 0;
int reglebrocou = 0;
short reglepage = 1;
short reglepafin = reglepages;
short fenetreglewid = 800, fenetreglehgt = 600;
