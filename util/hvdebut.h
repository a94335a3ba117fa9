// Start-up of the library: facts about the running program kept in globals
// filled once (display name, own path, command line, build stamp, screen
// size), and a few system queries: drives and console keys.
#ifndef HVDEBUT_H
#define HVDEBUT_H

#include <cstdint>

class gstring;

extern char ceprog[56];       // display name, caption of message boxes
extern gstring programmexe;   // full path of the program file, '/' separators
extern gstring licommande;    // command line, '/' separators, own path removed
extern int16_t largecranpix;  // screen width in pixels
extern int16_t hautecranpix;  // screen height in pixels

// The library's start-up: display name (at most 55 characters kept),
// program information, random seed, build stamp, date and time, screen size.
void debutstandard(const char *name);
// programmexe and licommande from the system.
void proginfo();
// The same from given texts: the program's path and the process's command
// line as the system gives them.
void proginfode(const char *chemin, const char *commande);
// Seeds the random generator once per run.
void randominit();
void getsizecran();
// Start-up hooks of the library modules.
void globinitcpplibspdeux();
void globinitcpplibspunaa();

bool drivexiste(char letter);
// A new heap text: the volume name of the drive, empty when it cannot be read.
char *drivename(char letter);

// Console keys (the game has no console).
void waitahit();
char inkey(char upper);
char getakey(char upper);
int32_t tinkeymieux(char upper);
int32_t getakeymieux(char upper);
void tinkey(char &out);

#endif
