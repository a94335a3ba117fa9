// Comparison, search and character tests on zero-terminated 8-bit texts.
//
// Case-insensitive means the letters a to z folded to A to Z and nothing else.
// Three-way comparisons return 1 when the first argument is greater, 2 when
// the second is, 0 when equal. Positions are 1-based, 0 meaning not found; a
// position that would not fit in 16 bits counts as not found.
#ifndef HVCOMPARE_H
#define HVCOMPARE_H

#include <cstdint>

// Hexadecimal character ranges, as pairs (low, high): "AFaf09" and "AFaf".
extern const char seqcharhexa[];
extern const char seqlettrehexa[];

// Sort mode read by the two-argument plusgrandselon; always 0.
extern short trifumodalpha;

// Case and display.
char carmaju(char c);
char carminu(char c);
void strmaju(char *t);
void strminu(char *t);
char caraffi(char c);
void stringaffi(const char *src, short n, char *dst);

// Character classes.
bool estunchiffre(char c);
bool estuncharhexaf(char c);
bool estunelettrehexaf(char c);
bool inseq(char c, const char *ranges);
bool verify(const char *t, const char *set);

// Counting and locating characters.
short ascpo(const char *t, char c);
short nbaski(char c, const char *t);
short nombredevant(const char *t, const char *ranges);

// Substring search.
short potrouvumot(const char *t, const char *s);
short potrouvemot(const char *t, const char *s);
bool yalumot(const char *t, const char *s);
bool yalemot(const char *t, const char *s);
short trouvudernier(const char *t, const char *s);
short trouvedernier(const char *t, const char *s);
// Pointer to the first occurrence of s in t ignoring case, null when s is
// empty or absent (no 16-bit limit).
char *ptrouvumot(char *t, const char *s);
const char *ptrouvumot(const char *t, const char *s);
// s must occur in t; when it does not, the terminator of t is returned.
char *justapres(char *t, const char *s);
const char *justapres(const char *t, const char *s);

// Equality and ordering.
bool strugal(const char *a, const char *b);
bool strugal(const char *a, const char *b, const char *c);
bool strudiff(const char *a, const char *b);
bool strugalvg(const char *a, const char *b);
short plusgrandnor(const char *a, const char *b);
short plusgrandint(int32_t a, int32_t b);
short plusgrandalphanu(const char *a, const char *b);
short plusgrandselon(short mode, const char *a, const char *b);
short plusgrandselon(const char *a, const char *b);
short plusgrandvg(const char *a, const char *b);

// Prefix and suffix tests.
bool debuli(const char *line, const char *p);
short debulideux(const char *line, const char *p1, const char *p2);
bool debute(char *line, const char *p);
short debutequi(char *line, const char *list);
bool finli(const char *line, const char *s);

// Replacing and removing characters, in place.
void charemplace(char *t, char c1, char c2);
void charemplace(char *t, const char *pair);
void translatold(char *t, const char *from, const char *to);
void charkill(char *t, char c);
void charkilldoubles(char *t);
void sanspourcent(char *t);
void slashnor(char *t);
void slashanti(char *t);
void quotapostrophe(char *t);
void killcecedille(char *t);

#endif
