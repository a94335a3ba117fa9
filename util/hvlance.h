// Starting programs, and the program's own-name check: a program that must
// run under one file name copies itself to that name in the current folder,
// starts the copy and ends; the copy deletes the old file.
#ifndef HVLANCE_H
#define HVLANCE_H

#include <cstdint>

// Starts the program by its path with the given command line (none when
// empty), without any command interpreter; waits for its end when attendre
// is not 0. True when it could be started.
bool lanceprog(const char *path, char attendre, const char *commande);

// Starts the program without waiting, then ends this process with code 0.
// When the program cannot be started, returns false and this process goes on.
bool lanceprognowaitexit(const char *path, const char *commande);
bool lanceprognowaitexit(const char *path);

// Deletes the file after a pause of pause ms, wiped when ecrase is not 0.
// True when no file of that path is left (a missing file at once).
bool supprimefisiexiste(const char *path, int16_t pause, char ecrase);

// The own-name check with the expected file name (".exe" added when
// missing). True when the program runs under that name. Otherwise, with
// relance not 0 and the program's own file in the current folder, copies it
// to the expected name (unless a file there holds the program already; a file
// of that name that does not is never overwritten), starts the copy with
// "killexe=" and the old name, and ends; when that cannot be done, returns
// false and the program goes on under its present name.
// A command line "killexe=" followed by the bare name of an earlier copy of
// this program in the current folder (a regular file, not a link, holding
// the program's bytes) deletes that copy after 300 ms: the file is opened
// once, checked and deleted through that same opening.
bool controlenomexe(const char *attendu, char relance);

// True when name may be deleted as the old copy named by "killexe=": a bare
// file name ending in ".exe", not the own name, with no character or device
// name that could make it something else.
bool nomkillexeok(const char *name, const char *propre);

// Runs the program with the given arguments and waits for its end. No command
// interpreter sees the arguments. True when it could be started.
bool doshell(const char *commande, const char *arguments);

// True when both files exist and hold the same bytes.
bool memesoctets(const char *a, const char *b);

#endif
