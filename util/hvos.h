// The platform seam of the utility library: the few system operations the
// library needs, one Win32 implementation (hvos_win32.cpp) and one POSIX
// implementation (hvos_posix.cpp), chosen by the build. Nothing else in util/
// or grid/ talks to the operating system directly.
#ifndef HVOS_H
#define HVOS_H

#include <cstdint>
#include <string>

// Milliseconds since an arbitrary origin; wraps at 2^32 like GetTickCount.
uint32_t hvostick();

// Suspends the calling thread for ms milliseconds.
void hvossleep(uint32_t ms);

// Full path of the running program's file, however long, with the system's
// own separators.
std::string hvosprogpath();

// The command line of the process as one text (on POSIX the arguments joined
// by blanks, the program path first).
std::string hvoscmdline();

// Screen size in pixels (0 when no display can be asked).
void hvosecran(int &width, int &height);

// The current folder, however long (empty when it cannot be read).
std::string hvoscurdir();

// Copies a file. With failifexists true an existing target is left alone and
// the copy fails; otherwise the target is overwritten. True on success.
bool hvoscopyfile(const char *from, const char *to, bool failifexists);

// Renames a file; never replaces an existing target (fails instead, as on
// Windows). True on success.
bool hvosrename(const char *from, const char *to);

// True when both paths name the same existing file.
bool hvossamefile(const char *a, const char *b);

// A file opened once to be read and then perhaps deleted through that same
// opening: what is deleted is the very file that was read, even when its name
// is given to another file in between.
struct hvosfichier;
// Opens, for reading and for deletion, the regular file by that very name:
// not a folder, a device, a link or another reparse point, nor a name the
// system follows to a file elsewhere (Wine opens a Linux link as the file it
// points to). Every kind of sharing is allowed, so that a program still
// running from the file does not prevent the opening. Null otherwise.
hvosfichier *hvosouvresimple(const char *path);
// Reads up to n bytes from offset pos; fewer only at the end of the file.
// The count read, -1 on an error.
int64_t hvoslit(hvosfichier *f, int64_t pos, char *buf, uint32_t n);
// Deletes the opened file itself, never another file that its name may lead
// to now, and closes it. True when the system accepted the deletion.
bool hvossupprime(hvosfichier *f);
// Closes the file without deleting it (a null file is ignored).
void hvosferme(hvosfichier *f);

// Starts a program by its explicit path, without any command interpreter.
// cmdline is the new process's whole command line (may be empty); on POSIX it
// is split at blanks into the arguments after the program path. With wait
// true, returns after the program has ended. True when it could be started.
bool hvoslance(const char *path, const char *cmdline, bool wait);

// Runs a program by its explicit path with an argument text and, with wait
// true, returns after its end; no command interpreter sees the text. On
// Windows the program's command line is its quoted path, a blank and the
// arguments; on POSIX the arguments are split at blanks. True when it could be
// started.
bool hvosexecute(const char *path, const char *args, bool wait);

// True when the drive (a letter) exists; its volume name in name. On POSIX
// there are no drives: always false.
bool hvosdrive(char letter, std::string *name);

// Folders. A listing gives every entry of one folder ("" the current one)
// except "." and ".."; names are never matched here, the caller filters them.
struct hvosentree {
  std::string nom;
  uint16_t attributs;  // 1 read-only, 2 hidden, 4 system, 16 folder, 32 archive
  int64_t ecriture;    // last write, seconds since 1970 (UTC)
  int64_t taille;      // bytes
};
struct hvosdossier;  // an open listing
// Null when the folder cannot be listed.
hvosdossier *hvosdirouvre(const char *dossier);
// The next entry; false at the end of the listing.
bool hvosdirsuivant(hvosdossier *d, hvosentree &e);
void hvosdirferme(hvosdossier *d);  // a null listing is ignored
// The attribute bits of what the path names, -1 when nothing exists there.
int32_t hvosattributs(const char *path);
// Creates one folder (its parent must exist). True when it was created.
bool hvosmkdir(const char *path);

// Console keyboard: true when a key is waiting; the next key code (waits).
bool hvoskbhit();
int hvosgetch();

#endif
