// Built-in texts are kept in the program in a scrambled form and turned back
// into plain text where they are used, so that they do not stand readable in
// the program file. This only hides them from a casual look at the file.
//
// Every built-in text passes through decrypkybe (stored scrambled) or
// noncrypte (a plain literal) at its point of use. The stored forms are made
// by tools/kybecode from the plain table tools/kybetextes.def into
// kybetextes.h.
#ifndef HVCRYPT_H
#define HVCRYPT_H

#include <cstdint>

class gstring;

// Receives every text that decrypkybe unscrambles; the next call overwrites
// it (givedecrypkybe, hvpartage.h, copies the result into a string). A
// stored text holds at most 151 characters.
extern char kybecrypzone[152];

// Version of the scrambling, recorded in the user settings file.
extern const int16_t kycryptaversion;

// The signs of the first alphabet beside the letters and digits.
extern const char minusavant[20];
extern const char xdiv[10];

// Copies the stored text (at most 151 characters) into kybecrypzone,
// unscrambles it there and returns the buffer.
char *decrypkybe(const char *text);

// A text stored plain: returned unchanged.
const char *noncrypte(const char *text);

// Substitutes every byte of text in place (second alphabet to first);
// returns text.
char *kybevigeneroff(char *text);

// The two alphabets: the same 90 characters in two fixed orders.
void kybevigenerinit(gstring &first, gstring &second);

// In place: the first n/2 characters reversed among themselves, and the
// others too (texts of 3 or more characters).
char *inversemoities(char *text);

// In place: the characters in order go to the odd positions (from 0), then
// to the even ones (texts of 2 or more characters).
char *pairimpairoff(char *text);

// Three further decoders of the library, unused by the game.
const char *kygridecryptenom(gstring &out, const char *text);
char *kygridecodage(char *text);
char *kytexdecodage(char *text);

#endif
