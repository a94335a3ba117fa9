#include "kymessages.h"

#include "hvcrypt.h"
#include "hvvirgule.h"
#include "kybetextes.h"
#include "kyetat.h"
#include "kyseams.h"

namespace {

// One piece of a message: its kind, and when it is used.
enum genre : char {
  chiffre,     // a built-in text stored scrambled
  enclair,     // a plain text
  argun,       // the first argument
  argdeux,     // the second argument
  placegrille  // the first "zukv" of the text so far becomes the first argument
};
enum quand : char { toujours, enmode8, horsmode8 };

struct morceau {
  genre g;
  const char *texte;
  quand q;
};

const char bl[] = " ";
const char nl[] = "\n";
const char nlnl[] = "\n\n";

#define C(t) \
  { chiffre, t, toujours }
#define P(t) \
  { enclair, t, toujours }
#define FIN \
  { enclair, nullptr, toujours }

const morceau m02e[] = {C(kyc_m02e1), P(bl),        C(kyc_m02e2), P(nl),        C(kyc_m02e3),
                        P(bl),        C(kyc_m02e4), P(bl),        C(kyc_m02e5), FIN};
const morceau m02f[] = {C(kyc_m02f1), P(bl),        C(kyc_m02f2), P(nl),        C(kyc_m02f3),
                        P(bl),        C(kyc_m02f4), P(bl),        C(kyc_m02f5), FIN};
const morceau m03e[] = {C(kyc_m03e1),
                        P(bl),
                        {chiffre, kyc_m03e2, enmode8},
                        {chiffre, kyc_m03e3, horsmode8},
                        P(nl),
                        C(kyc_m03e4),
                        P(bl),
                        C(kyc_m03e5),
                        FIN};
const morceau m03f[] = {C(kyc_m03f1),
                        {enclair, nl, enmode8},
                        {chiffre, kyc_m03f2, enmode8},
                        {enclair, nl, horsmode8},
                        {chiffre, kyc_m03f3, horsmode8},
                        {enclair, nl, horsmode8},
                        {chiffre, kyc_m03f4, horsmode8},
                        P(nl),
                        C(kyc_m03f5),
                        P(nl),
                        C(kyc_m03f6),
                        FIN};
const morceau m04e[] = {P("Load Grid #"), {argun, nullptr, toujours}, P(" ?"), FIN};
const morceau m04f[] = {C(kyc_m04f1), {argun, nullptr, toujours}, P(" ?"), FIN};
const morceau m05e[] = {P("Grid #"),
                        {argun, nullptr, toujours},
                        P(" is already in use."),
                        P(nlnl),
                        P("Reload grid #"),
                        {argun, nullptr, toujours},
                        P(" ?"),
                        FIN};
const morceau m05f[] = {C(kyc_m05f1), {argun, nullptr, toujours}, C(kyc_m05f2), P(nlnl),
                        C(kyc_m05f3), {argun, nullptr, toujours}, P(" ?"),      FIN};
const morceau m06e[] = {C(kyc_m06e1),       P(nl), {placegrille, nullptr, toujours}, P(nl),
                        P("*** BRAVO ***"), FIN};
const morceau m06f[] = {C(kyc_m06f1),       P(nl), {placegrille, nullptr, toujours}, P(nl),
                        P("*** BRAVO ***"), FIN};
const morceau m07e[] = {P("Grid: "),  {argun, nullptr, toujours},
                        P(nl),        {argdeux, nullptr, toujours},
                        P(" cells."), FIN};
const morceau m07f[] = {P("Grille "), {argun, nullptr, toujours},
                        P(nl),        {argdeux, nullptr, toujours},
                        P(" cases."), FIN};
const morceau m08e[] = {C(kyc_m08e1), FIN};
const morceau m08f[] = {C(kyc_m08f1), FIN};
const morceau m09e[] = {C(kyc_m09e1), FIN};
const morceau m09f[] = {C(kyc_m09f1), FIN};
const morceau m10e[] = {C(kyc_m10e1), FIN};
const morceau m10f[] = {P("Retour valeurs fixes?"), FIN};
const morceau m11e[] = {C(kyc_m11e1), FIN};
const morceau m11f[] = {C(kyc_m11f1), FIN};
const morceau m12e[] = {C(kyc_m12e1), FIN};
const morceau m12f[] = {C(kyc_m12f1), FIN};
const morceau m13e[] = {P(nl),        C(kyc_m13e1), P(bl),        C(kyc_m13e2), P(nl),
                        C(kyc_m13e3), P(nl),        C(kyc_m13e4), FIN};
const morceau m13f[] = {P(nl), C(kyc_m13f1), P(bl), C(kyc_m13f2), P(nl), C(kyc_m13f3),
                        P(bl), C(kyc_m13f4), P(nl), C(kyc_m13f5), FIN};
const morceau m14e[] = {C(kyc_m14e1), P(nl), C(kyc_m14e2), FIN};
const morceau m14f[] = {C(kyc_m14f1), P(nl), C(kyc_m14f2), P(nl), C(kyc_m14f3), FIN};
const morceau m15e[] = {C(kyc_m15e1), P(nl), C(kyc_m15e2), P(nl), C(kyc_m15e3), FIN};
const morceau m15f[] = {C(kyc_m15f1), P(nl), C(kyc_m15f2), P(nl), C(kyc_m15f3), FIN};

#undef C
#undef P
#undef FIN

// The pieces of messages 2 to 15: French, then English.
const morceau *const messages[][2] = {
    {m02f, m02e}, {m03f, m03e}, {m04f, m04e}, {m05f, m05e}, {m06f, m06e},
    {m07f, m07e}, {m08f, m08e}, {m09f, m09e}, {m10f, m10e}, {m11f, m11e},
    {m12f, m12e}, {m13f, m13e}, {m14f, m14e}, {m15f, m15e},
};
constexpr short premier = 2;
constexpr short dernier = premier + short(sizeof messages / sizeof messages[0]) - 1;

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
      xreplace(out.adr(), 1, "zukv", data);
      break;
  }
}

}  // namespace

void createmsg(gstring *out, short number, const char *data, const char *extra) {
  out->clear();
  if (number < premier || number > dernier) return;
  if (!data) data = "";
  if (!extra) extra = "";
  bool mode8 = number == msginfomarques && kymodaffi() == 8;
  for (const morceau *m = messages[number - premier][globish == 1]; m->texte || m->g != enclair;
       m++) {
    if (m->q == toujours || (m->q == enmode8) == mode8) ajoute(*out, *m, data, extra);
  }
}
