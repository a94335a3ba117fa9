// Numbers as texts, number parsers and small value helpers.
//
// Number texts come from one shared ring of 150 bytes: each result stays valid
// only until the ring restarts and later results overwrite it, so a caller
// uses it at once (copies it or passes it to a function that copies it).
#ifndef HVNOMBRE_H
#define HVNOMBRE_H

#include <cstdint>

// The number-to-text ring.
constexpr short tailleglobazon = 150;
extern char globazonint[tailleglobazon];
extern short zonused;
extern char *ptreste;
char *ptglobazecrit(short n);
void ptglobazosuivante(const char *t);

// Ring texts.
char *vi(int32_t n);
char *vi(int32_t n, short w);  // w is kept within 0 to 12
char *vflo(double x);          // at most 21 characters ("%e" when "%f" is longer)
char *vilong(int64_t v);
char *xnombreux(int32_t n);
char *vicara(char c);
char *vouinon(int32_t v);
char *vouinon(int32_t v, const char *opts);

extern const char refhexa[];  // "0123456789ABCDEF"

// Parsing and formatting numbers.
int32_t valdeci(const char *t);
int32_t str2int(const char *t);
int32_t midval(const char *t, short pos, short n);
void decimenleve(char *t);
short nbchiffrint(int32_t n);
void chifformat(char *out, int32_t n);  // out holds at least 8 bytes
short strhexa(char *out, short k, int32_t v);
short strhexacat(char *out, short k, int32_t v);
void ecrita4mj(char *out, int32_t y, int32_t m, int32_t d);  // out holds 9 bytes
float radeg(double x);

// Value helpers.
int32_t minint(int32_t a, int32_t b);
int32_t minint(int32_t a, int32_t b, int32_t c);
int32_t maxint(int32_t a, int32_t b);
int32_t maxint(int32_t a, int32_t b, int32_t c);
bool dansinter(int32_t v, int32_t lo, int32_t hi);
bool dansinter(int32_t v, int32_t a1, int32_t b1, int32_t a2, int32_t b2);
int32_t bndslim(int32_t v, int32_t lo, int32_t hi);
int32_t bndsrot(int32_t v, int32_t lo, int32_t hi);
int32_t modulo(int32_t a, int32_t b);
int32_t divint(int32_t a, int32_t b);
int32_t hvrandom(int32_t a, int32_t b);
int32_t pseudodistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
bool azero(int32_t n);
bool azero(int16_t n);
bool azero(char n);
bool non(int32_t n);
bool non(int16_t n);
bool non(char n);
bool nonzero(int32_t n);
bool nonzero(int16_t n);
bool shortegaux(int16_t a, int16_t b);
bool integaux(int32_t a, int32_t b);
int16_t shortet(int16_t a, int16_t b);
int16_t shortou(int16_t a, int16_t b);
int32_t valautre(int32_t v, int32_t a, int32_t b);
bool estpair(int32_t n);
bool estimpair(int32_t n);
int16_t charpositif(int16_t v);
int16_t charnegatoupos(int16_t v);
int16_t goodoc(int16_t v);
void swapint(int32_t &a, int32_t &b);
void swaplong(int64_t &a, int64_t &b);
void swapshort(int16_t &a, int16_t &b);
void swapchar(char &a, char &b);
void swapstring(char *a, char *b);
void swapzochar(char *a, char *b, short n);
void razshortab(short n, int16_t *tab);
void razchartab(short n, char *buf);
void copyshortab(int16_t *dst, short n, const int16_t *src);

#endif
