// The player's candidate marks: one bit per digit in each cell, toggled and
// cleared, and the two layouts of the six mark slots inside a cell.
#include <cmath>

#include "flagfield.h"
#include "grikybe.h"
#include "hvtexte.h"
#include "kymasques.h"

short clagrikybe::getpossuser(short n) const { return champ(n, &structcase::possuser); }

// The range test comes before the mask tables are indexed; a second call with the same digit
// undoes the first.
void clagrikybe::swapossuser(short n, short v) {
  structcase *c = lacase(n);
  if (!c || v < 1 || v > 6) return;
  if (c->possuser & masquevaleur[v]) {
    c->possuser = static_cast<short>(c->possuser & masquevalinv[v]);
  } else {
    c->possuser = static_cast<short>(c->possuser | masquevaleur[v]);
  }
}

void clagrikybe::razpuser(short n) {
  if (structcase *c = lacase(n)) c->possuser = 0;
}

void clagrikybe::razallpuser() {
  for (short n = 1; n <= nbcases && n <= rangscases(); n++) tabcases[n].possuser = 0;
}

bool clagrikybe::yadespossusers() const {
  for (short n = 1; n <= nbcases && n <= rangscases(); n++)
    if (tabcases[n].possuser > 0) return true;
  return false;
}

void clagrikybe::calposipusertri() {
  int32_t h = geomain.posicheminy("B");
  int32_t dx = taillepix / 8, dy = h / 4;
  int32_t k = static_cast<int32_t>(static_cast<float>(h) / 12.0f + 0.5f);
  // Rows of one, two and three slots for flat cells, and the reverse for the others. With h = 120,
  // dy is 30 and k is 10, so the rows lie at 40, 10 and -20; weighted by their slots these sum to
  // 0, which keeps the marks centred on the cell.
  const structposi ab[6] = {{0, dy + k},       {-dx, k},    {dx, k},
                            {-2 * dx, k - dy}, {0, k - dy}, {2 * dx, k - dy}};
  const structposi af[6] = {{-2 * dx, dy - k}, {0, dy - k}, {2 * dx, dy - k},
                            {-dx, -k},         {dx, -k},    {0, -dy - k}};
  for (short i = 0; i < 6; i++) {
    posipuserab[i] = ab[i];
    posipuseraf[i] = af[i];
  }
}

// Two rows of three, used for both orientations; h = 120 puts them at 15 and -15.
void clagrikybe::calposipuserond() {
  int32_t h = geomain.posicheminy("B");
  int32_t dx = taillepix / 6, dy = h / 8;
  const structposi deux[6] = {{-dx, dy}, {0, dy}, {dx, dy}, {-dx, -dy}, {0, -dy}, {dx, -dy}};
  for (short i = 0; i < 6; i++) posipuserab[i] = posipuseraf[i] = deux[i];
}

// An unknown cell or digit gives 0, 0, which is also a possible real position, so the result alone
// does not tell failure.
void clagrikybe::givepossofuser(short n, short v, short *x, short *y) const {
  const structcase *c = lacase(n);
  if (!c || v < 1 || v > 6) {
    *x = *y = 0;
    return;
  }
  const structposi &o = triaplat(n) ? posipuserab[v - 1] : posipuseraf[v - 1];
  *x = garde16(int64_t{c->centrex} + o.dx);
  *y = garde16(int64_t{c->centrey} + o.dy);
}

char *clagrikybe::possiliste(short n) const {
  flagfield f(6);
  unsigned char octet = static_cast<unsigned char>(getvaluposs(n) & 63);
  return f.xliste(&octet);
}

// Collects the empty cells with the fewest candidates and returns one of them at random, or 0 when
// no cell is empty. Counts of 3, 2, 2 and 4 restart the list at the second cell and leave the
// second and third. A cell with no candidate left wins over the others.
short clagrikybe::casepeupossibles() {
  fautunetabnuka();
  short minimum = 10, k = 0;
  for (short n = 1; n <= nbcases && n <= rangscases(); n++) {
    // The starting minimum of 10 exceeds the six candidates a cell can have, so the first empty
    // cell always replaces it.
    if (tabcases[n].valeur > 0) continue;
    short c = nombrevadansmasque(tabcases[n].possibles);
    if (c < minimum) {
      minimum = c;
      k = 0;
    }
    if (c == minimum && k < static_cast<short>(tabnuka.size())) tabnuka[k++] = n;
  }
  if (k == 0) return 0;
  // The view lies over tabnuka itself, so shuffling it changes which cell stands first.
  vuenuka.setontab(k, tabnuka.data());
  vuenuka.melanger();
  return tabnuka[0];
}
