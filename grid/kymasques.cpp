#include "kymasques.h"

#include "gstring.h"
#include "kytopo.h"

short masquevaleur[8];
short masquevalinv[8];
uint8_t nbrevadansposs[64];
short tacombitout[64][7];
short ptacombideux[16];
short ptacombitrois[21];

namespace {

bool masquesprets = false;

// The digits of a mask are its bits 0 to 5; higher bits are no digits.
bool adigit(short m, short v) { return ((static_cast<uint16_t>(m) >> (v - 1)) & 1) != 0; }

short comptebits(short m) {
  short n = 0;
  for (short v = 1; v <= 6; v++) n = static_cast<short>(n + (adigit(m, v) ? 1 : 0));
  return n;
}

// One row of combinations for a mask: the digits of the mask, then the others,
// both ascending; the number of digits of the mask is returned.
short rangee(short m, short *present, short *absent) {
  short np = 0, na = 0;
  for (short v = 1; v <= 6; v++) {
    if (adigit(m, v)) {
      present[np++] = v;
    } else {
      absent[na++] = v;
    }
  }
  return np;
}

void videtables() {
  for (auto &row : tacombitout)
    for (short &c : row) c = 0;
  for (short &c : ptacombideux) c = 0;
  for (short &c : ptacombitrois) c = 0;
}

// Copies n entries of a row, then zeros up to six entries.
void copierangee(const short *from, short n, short *out) {
  for (short i = 0; i < 6; i++) out[i] = i < n ? from[i] : 0;
}

}  // namespace

void kytabrapidite() {
  for (short i = 1; i <= 7; i++) {
    masquevaleur[i] = static_cast<short>(1 << (i - 1));
    masquevalinv[i] = static_cast<short>(63 - masquevaleur[i]);
  }
  masquevalinv[7] = 0;
  masquevalinv[0] = 0;
  masquevaleur[0] = 0;
  for (short m = 0; m < 64; m++) nbrevadansposs[m] = static_cast<uint8_t>(comptebits(m));
}

void alimtacombisixvaleursbis() {
  videtables();
  short ndeux = 1, ntrois = 1;
  for (short m = 0; m < 64; m++) {
    short *row = tacombitout[m];
    short count = comptebits(m);
    row[0] = count;
    if (count == 2) ptacombideux[ndeux++] = m;
    if (count == 3) ptacombitrois[ntrois++] = m;
    short dans = 1, hors = static_cast<short>(count + 1);
    for (short v = 1; v <= 6; v++) {
      if (adigit(m, v)) {
        row[dans++] = v;
      } else {
        row[hors++] = v;
      }
    }
  }
}

// The earlier fill of the same tables: each row from the digit split of its
// mask, then the pair and triple lists by a scan of the counts.
void alimtacombisixvaleurs() {
  videtables();
  for (short m = 0; m < 64; m++) {
    short *row = tacombitout[m];
    row[0] = rangee(m, row + 1, row + 1 + comptebits(m));
  }
  short ndeux = 1, ntrois = 1;
  for (short m = 0; m < 64; m++) {
    if (tacombitout[m][0] == 2) ptacombideux[ndeux++] = m;
    if (tacombitout[m][0] == 3) ptacombitrois[ntrois++] = m;
  }
}

void kymasquesprets() {
  if (masquesprets) return;
  kytabrapidite();
  alimtacombisixvaleursbis();
  masquesprets = true;
}

namespace {

// Code that reads the tables directly finds them filled even before the
// start-up hook has run.
const bool remplisauchargement = (kymasquesprets(), true);

}  // namespace

void globinitkycalcul() {
  globinitkybetopo();
  kymasquesprets();
}

short possunevaleur(short v) {
  kymasquesprets();
  return (v >= 0 && v < 8) ? masquevaleur[v] : 0;
}

short possunevalinv(short v) {
  kymasquesprets();
  return (v >= 0 && v < 8) ? masquevalinv[v] : 0;
}

bool yavaldansposs(short v, short m) { return (m & possunevaleur(v)) != 0; }

short possiblinverse(short m) { return static_cast<short>(63 - m); }

short nombrevaldansposs(short m) {
  kymasquesprets();
  return nbrevadansposs[m & 63];
}

short yavaldpo(short v, short m) { return (v >= 1 && v <= 6 && adigit(m, v)) ? 1 : 0; }

short quellevalunique(short m) {
  for (short v = 1; v <= 6; v++)
    if (m == (1 << (v - 1))) return v;
  return 0;
}

short givetablevaposs(short *out, short m) {
  short absent[6];
  for (short i = 0; i < 7; i++) out[i] = 0;
  return rangee(m, out, absent);
}

short givetablevapodeux(short *present, short *absent, short m) {
  short p[6], a[6];
  short n = rangee(m, p, a);
  copierangee(p, n, present);
  copierangee(a, static_cast<short>(6 - n), absent);
  return n;
}

void givelisteposs(gstring *text, short m) {
  char buf[16];
  int n = 0;
  buf[n++] = '(';
  for (short v = 1; v <= 6; v++) {
    if (!adigit(m, v)) continue;
    if (n > 1) buf[n++] = ';';
    buf[n++] = static_cast<char>('0' + v);
  }
  buf[n++] = ')';
  buf[n] = 0;
  text->set(buf);
}

namespace {

// The k-th mask of a combination list, as its tacombitout row, written into
// out by kind: 'C' the mask's digits, 'R' the others, 'T' all six. Returns the
// number of entries the kind promises, 0 for an unknown kind or k.
short givetablecombi(const short *liste, short nbliste, short ndigits, char kind, short *out,
                     short k) {
  for (short i = 0; i < 6; i++) out[i] = 0;
  if (k < 1 || k > nbliste) return 0;
  kymasquesprets();
  const short *row = tacombitout[liste[k]] + 1;
  switch (kind) {
    case 'C':
      copierangee(row, ndigits, out);
      return ndigits;
    case 'R':
      copierangee(row + ndigits, static_cast<short>(6 - ndigits), out);
      return static_cast<short>(6 - ndigits);
    case 'T':
      copierangee(row, 6, out);
      return ndigits;
    default:
      return 0;
  }
}

}  // namespace

short givetablecombideux(char kind, short *out, short k) {
  return givetablecombi(ptacombideux, 15, 2, kind, out, k);
}

short givetablecombitrois(char kind, short *out, short k) {
  return givetablecombi(ptacombitrois, 20, 3, kind, out, k);
}

short nombrecombideuxparmi(short n) { return (n >= 2 && n <= 6) ? kynombrecombi(2, n) : 0; }

short nombrecombitroisparmi(short n) { return (n >= 3 && n <= 6) ? kynombrecombi(3, n) : 0; }

short kyfacto(short n) {
  if (n < 0 || n > 6) return 0;
  short f = 1;
  for (short i = 2; i <= n; i++) f = static_cast<short>(f * i);
  return f;
}

short kynombrecombi(short k, short n) {
  if (k < 1 || k > n || n > 6) return 0;
  return static_cast<short>(kyfacto(n) / (kyfacto(k) * kyfacto(static_cast<short>(n - k))));
}

short kynombrarran(short k, short n) {
  if (k < 1 || k > n || n > 6) return 0;
  return static_cast<short>(kyfacto(n) / kyfacto(k));
}
