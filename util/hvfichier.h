// Text files of the library: every file is a C runtime stream opened without
// line-end translation ("rb", "ab", "wb"). The writers end each line with
// CR LF themselves; the line reader takes CR, LF, CR LF and LF CR as one line
// end. A stream handed to an operation stays open: whoever opened it closes it
// with fclose.
//
// The end-of-file flag is a byte of the caller: openin sets it to 0, the line
// reader sets it to 1 once a read has met the end of the file.
#ifndef HVFICHIER_H
#define HVFICHIER_H

#include <cstdint>
#include <cstdio>

// Opening. The stream is null when the file cannot be opened.
bool openin(FILE *&f, const char *path, char &eof);  // "rb"; eof = 0 in every case
void openap(FILE *&f, const char *path);             // "ab", created when missing
void openout(FILE *&f, const char *path);            // "wb", created or emptied

// Reading one line, of any length, as a new heap text without its line end
// and its trailing spaces. At the end of the file the result is a copy of
// defaut (the empty text for heaplinput) and eof becomes 1; a last line
// without line end is returned first, with eof unchanged. A zero byte inside
// a line ends the returned text there; the rest of the line is consumed.
char *heaplinputrois(FILE *f, char &eof, const char *defaut);
char *heaplinput(FILE *f, char &eof);

// Writing. ecriligz writes the concatenation of its texts, then CR LF when
// crlf is not 0; ecriligne always ends the line. A null text counts as empty.
void ecriligz(short crlf, FILE *f, const char *a, const char *b = nullptr, const char *c = nullptr);
void ecriligne(FILE *f, const char *a, const char *b = nullptr, const char *c = nullptr,
               const char *d = nullptr);
void ecricrlf(FILE *f);
void ecriligvide(FILE *f);
// One line per field of the comma list, spaces kept; a field "b" (either case)
// is an empty line. The second form writes the list n times.
void ecrimulti(FILE *f, const char *liste);
void ecrimulti(FILE *f, short n, const char *liste);

// Whole files.
bool fichexiste(const char *path);
bool fikill(const char *path);
// Never replaces an existing target: the rename fails instead.
bool firename(const char *from, const char *to);
// Copies a file over an existing target. A target that is the source itself
// is refused (false), so that a copy onto itself never empties the file.
bool recopier(const char *from, const char *to);
int32_t hvlof(FILE *f);  // the position of the stream is kept
int32_t hvlof(const char *path);
int32_t nombrelifinor(const char *path);
int32_t nombrelifinonvi(const char *path);
// Same sequence of lines, ignoring the case of a to z, trailing spaces and the
// kind of line end; false when either file cannot be opened.
bool fiseqegaux(const char *a, const char *b);
bool recopierici(const char *path, FILE *f);
void assurefin(const char *path);
// The operations below that write a target refuse (false, nothing written)
// when the source cannot be opened or is the target itself.
bool recopalafin(const char *from, const char *to, short sautvides);
bool recopiebien(const char *from, const char *to, short egaux, short prefixe);
bool ajoutelifi(const char *path, const char *a, const char *b = nullptr);
bool ecriliste(const char *prefixe, const char *liste, short ajout, const char *path);

// Wipes: the file is overwritten, then deleted (ecrasefi first renames it to
// a name of 'z' letters in the same folder). True when the file is deleted.
bool ecrasefi(const char *path);
bool ekrazefi(const char *path);
// Copies, then wipes the source when the copy succeeded and both files hold
// the same lines.
bool recopikillrenokseq(const char *from, const char *to);
bool recopikillokseq(const char *from, const char *to);

#endif
