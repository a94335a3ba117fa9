/*
 * Builds a message by joining small pieces listed in constant tables, one table per message and
 * language. createmsg picks the table from the number and globish, walks it up to the end marker,
 * drops pieces whose display-mode condition does not hold, and hands the others to ajoute. ajoute
 * appends texts and arguments in table order, except for the placeholder piece, which edits what
 * has been built so far. A table must therefore end with fin, and its order is the order of the
 * text.
 */
#include "kymessages.h"

#include "hvcrypt.h"
#include "hvvirgule.h"
#include "kybetextes.h"
#include "kyetat.h"
#include "kyseams.h"

namespace {

// One piece of a message: its kind, and when it is used.
enum genre : char {
  chiffre,      // a built-in text stored scrambled
  enclair,      // a plain text
  argun,        // the first argument
  argdeux,      // the second argument
  placegrille,  // the first "zukv" of the text so far becomes the first argument
  finmsg        // the end of the message
};
// The condition is tested against a flag that createmsg can raise only for msginfomarques; in
// another message an enmode8 piece would be dropped and a horsmode8 piece kept.
enum quand : char { toujours, enmode8, horsmode8 };

// texte is borrowed from a constant and stays null for kinds that do not read it.
struct morceau {
  genre g;
  const char *texte;
  quand q;
};

const char bl[] = " ";
const char nl[] = "\n";
const char nlnl[] = "\n\n";

constexpr morceau chi(const char *t, quand q = toujours) { return {chiffre, t, q}; }
constexpr morceau pla(const char *t, quand q = toujours) { return {enclair, t, q}; }
constexpr morceau arg1 = {argun, nullptr, toujours};
constexpr morceau arg2 = {argdeux, nullptr, toujours};
// Has to come after the piece that contains the placeholder, since text added later is not
// searched.
constexpr morceau numgrille = {placegrille, nullptr, toujours};
constexpr morceau fin = {finmsg, nullptr, toujours};

const morceau m02e[] = {chi(kyc_m02e1), pla(bl), chi(kyc_m02e2), pla(nl), chi(kyc_m02e3), pla(bl),
                        chi(kyc_m02e4), pla(bl), chi(kyc_m02e5), fin};
const morceau m02f[] = {chi(kyc_m02f1), pla(bl), chi(kyc_m02f2), pla(nl), chi(kyc_m02f3), pla(bl),
                        chi(kyc_m02f4), pla(bl), chi(kyc_m02f5), fin};
// Display mode 8 takes e2 and the other modes take e3, at the same place in the sentence.
const morceau m03e[] = {chi(kyc_m03e1),
                        pla(bl),
                        chi(kyc_m03e2, enmode8),
                        chi(kyc_m03e3, horsmode8),
                        pla(nl),
                        chi(kyc_m03e4),
                        pla(bl),
                        chi(kyc_m03e5),
                        fin};
// Here the two variants differ in length: mode 8 gives one line, f2, while the others give two, f3
// and f4.
const morceau m03f[] = {chi(kyc_m03f1),
                        pla(nl, enmode8),
                        chi(kyc_m03f2, enmode8),
                        pla(nl, horsmode8),
                        chi(kyc_m03f3, horsmode8),
                        pla(nl, horsmode8),
                        chi(kyc_m03f4, horsmode8),
                        pla(nl),
                        chi(kyc_m03f5),
                        pla(nl),
                        chi(kyc_m03f6),
                        fin};
const morceau m04e[] = {pla("Load Grid #"), arg1, pla(" ?"), fin};
const morceau m04f[] = {chi(kyc_m04f1), arg1, pla(" ?"), fin};
// The argument appears twice: data "12" gives "Grid #12 is already in use.", an empty line, then
// "Reload grid #12 ?".
const morceau m05e[] = {
    pla("Grid #"), arg1, pla(" is already in use."), pla(nlnl), pla("Reload grid #"), arg1,
    pla(" ?"),     fin};
const morceau m05f[] = {chi(kyc_m05f1), arg1, chi(kyc_m05f2), pla(nlnl),
                        chi(kyc_m05f3), arg1, pla(" ?"),      fin};
const morceau m06e[] = {chi(kyc_m06e1), pla(nl), numgrille, pla(nl), pla("*** BRAVO ***"), fin};
const morceau m06f[] = {chi(kyc_m06f1), pla(nl), numgrille, pla(nl), pla("*** BRAVO ***"), fin};
// Takes both arguments: data "A" and extra "37" give "Grid: A" and, on the next line, "37 cells."
const morceau m07e[] = {pla("Grid: "), arg1, pla(nl), arg2, pla(" cells."), fin};
const morceau m07f[] = {pla("Grille "), arg1, pla(nl), arg2, pla(" cases."), fin};
const morceau m08e[] = {chi(kyc_m08e1), fin};
const morceau m08f[] = {chi(kyc_m08f1), fin};
const morceau m09e[] = {chi(kyc_m09e1), fin};
const morceau m09f[] = {chi(kyc_m09f1), fin};
const morceau m10e[] = {chi(kyc_m10e1), fin};
const morceau m10f[] = {pla("Retour valeurs fixes?"), fin};
const morceau m11e[] = {chi(kyc_m11e1), fin};
const morceau m11f[] = {chi(kyc_m11f1), fin};
const morceau m12e[] = {chi(kyc_m12e1), fin};
const morceau m12f[] = {chi(kyc_m12f1), fin};
const morceau m13e[] = {pla(nl), chi(kyc_m13e1), pla(bl), chi(kyc_m13e2), pla(nl), chi(kyc_m13e3),
                        pla(nl), chi(kyc_m13e4), fin};
const morceau m13f[] = {pla(nl), chi(kyc_m13f1), pla(bl), chi(kyc_m13f2), pla(nl), chi(kyc_m13f3),
                        pla(bl), chi(kyc_m13f4), pla(nl), chi(kyc_m13f5), fin};
const morceau m14e[] = {chi(kyc_m14e1), pla(nl), chi(kyc_m14e2), fin};
const morceau m14f[] = {chi(kyc_m14f1), pla(nl), chi(kyc_m14f2), pla(nl), chi(kyc_m14f3), fin};
const morceau m15e[] = {chi(kyc_m15e1), pla(nl), chi(kyc_m15e2), pla(nl), chi(kyc_m15e3), fin};
const morceau m15f[] = {chi(kyc_m15f1), pla(nl), chi(kyc_m15f2), pla(nl), chi(kyc_m15f3), fin};

// The pieces of messages 2 to 15: French, then English.
const morceau *const messages[][2] = {
    {m02f, m02e}, {m03f, m03e}, {m04f, m04e}, {m05f, m05e}, {m06f, m06e},
    {m07f, m07e}, {m08f, m08e}, {m09f, m09e}, {m10f, m10e}, {m11f, m11e},
    {m12f, m12e}, {m13f, m13e}, {m14f, m14e}, {m15f, m15e},
};
// Number of the first row, so message 2 is at index 0 and message 15 at index 13. Rows must follow
// the numbers without a gap.
constexpr short premier = 2;
// Derived from the table: 14 rows give 2 + 14 - 1 = 15, and a row added at the end extends the
// range by itself.
constexpr short dernier = premier + short(sizeof messages / sizeof messages[0]) - 1;

// data and plus must not be null here; createmsg has already turned null into an empty text.
void ajoute(gstring &out, const morceau &m, const char *data, const char *plus) {
  switch (m.g) {
    case chiffre:
      out.cat(decrypkybe(m.texte));
      break;
    case enclair:
      out.cat(noncrypte(m.texte));
      break;
    case argun:
      out.cat(data);
      break;
    case argdeux:
      out.cat(plus);
      break;
    case placegrille:
      // Works directly on the text held by out instead of appending to it.
      xreplace(out.adr(), 1, "zukv", data);
      break;
    case finmsg:
      break;
  }
}

}  // namespace

void createmsg(gstring *out, short number, const char *data, const char *extra) {
  if (!out) return;
  // Clearing comes before the range check so that an unknown number leaves an empty text. It also
  // comes before the arguments are read, so neither may point into out.
  out->clear();
  if (number < premier || number > dernier) return;
  if (!data) data = "";
  if (!extra) extra = "";
  // The number is tested first, so kymodaffi is asked only for message 3.
  bool mode8 = number == msginfomarques && kymodaffi() == 8;
  // The comparison gives the column: 1 for English when globish is 1, and 0 for French with any
  // other value.
  for (const morceau *m = messages[number - premier][globish == 1]; m->g != finmsg; m++) {
    // Outside mode 8, an enmode8 piece compares true with false and is skipped; a horsmode8 piece
    // compares false with false and is kept.
    if (m->q == toujours || (m->q == enmode8) == mode8) ajoute(*out, *m, data, extra);
  }
}
