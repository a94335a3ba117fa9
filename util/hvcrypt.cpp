/*
 * Turns scrambled texts back into readable ones by fixed substitutions and permutations.
 * decrypkybe copies its input into the shared kybecrypzone, then substitutes characters, reverses
 * each half and interleaves the two parts, all in that buffer. The substitution table is built
 * from the two alphabets on first use and kept for later calls. The decoders at the end work apart
 * from this path, on the caller's own buffer or into a gstring.
 */
#include "hvcrypt.h"

#include "clatraducara.h"
#include "gstring.h"

#include <algorithm>
#include <cstring>
#include <string>

char kybecrypzone[152];

const int16_t kycryptaversion = 3;

const char minusavant[20] = ".,;:!?'-()\xE9\xE8\xEA\xE0\xE2\xE7\xF9\xF4\xEE";
const char xdiv[10] = "#%&*+/=<>";

namespace {

// One byte of the buffer is kept for the terminator, which leaves 151 characters.
const size_t zonemax = sizeof kybecrypzone - 1;

// The second alphabet takes the characters of the first in the order
// 11, 48, 85, ... (step 37, prime to 90).
const size_t pasalphabet = 37;
const size_t departalphabet = 11;

}  // namespace

void kybevigenerinit(gstring &first, gstring &second) {
  gstring lettres;
  first.setsuite('A', 'Z');
  lettres.setsuite('a', 'z');
  first.cat(lettres.adr());
  lettres.setsuite('0', '9');
  first.cat(lettres.adr(), minusavant, xdiv);
  // The pointer is taken after the last cat, because every change of a gstring replaces its
  // buffer.
  const char *a = first.adr();
  size_t n = std::strlen(a);
  std::string b(n, ' ');
  // The first alphabet has 26 + 26 + 10 + 19 + 9 = 90 characters. A step sharing no factor with 90
  // visits each index once, so the second is a true permutation; adding or removing a sign changes
  // n and can break this.
  for (size_t i = 0; i < n; ++i) b[i] = a[(pasalphabet * i + departalphabet) % n];
  second.set(b.c_str());
}

char *kybevigeneroff(char *text) {
  static clatraducara trakyvigoff;
  static bool pret = false;
  if (!pret) {
    gstring first, second;
    kybevigenerinit(first, second);
    trakyvigoff.settable(second.adr(), first.adr());
    pret = true;
  }
  trakyvigoff.translat(text);
  return text;
}

char *inversemoities(char *text) {
  size_t n = std::strlen(text);
  if (n < 3) return text;
  // With an odd length the middle character belongs to the second half: "abcde" gives m = 2 and
  // becomes "baedc".
  size_t m = n / 2;
  std::reverse(text, text + m);
  std::reverse(text + m, text + n);
  return text;
}

char *pairimpairoff(char *text) {
  size_t n = std::strlen(text);
  if (n < 2) return text;
  // The copy is needed because the loops overwrite characters they have yet to read. "abcde" puts
  // a and b at positions 1 and 3, then c, d and e at 0, 2 and 4: "cadbe".
  std::string avant(text, n);
  size_t k = 0;
  for (size_t p = 1; p < n; p += 2) text[p] = avant[k++];
  for (size_t p = 0; p < n; p += 2) text[p] = avant[k++];
  return text;
}

char *decrypkybe(const char *text) {
  size_t n = text ? std::strlen(text) : 0;
  if (n > zonemax) n = zonemax;
  if (n) std::memcpy(kybecrypzone, text, n);
  kybecrypzone[n] = 0;
  kybevigeneroff(kybecrypzone);
  // The halves must be reversed before the interleaving, as the two steps do not commute: "abcde"
  // gives "ebdac" in this order and "acebd" in the other.
  inversemoities(kybecrypzone);
  return pairimpairoff(kybecrypzone);
}

// kybecrypzone is not touched, so this result outlives later calls of decrypkybe.
const char *noncrypte(const char *text) { return text; }

// The three further decoders. A byte that turns into 0 ends the text there.
namespace {

const unsigned char baissenom = 5;
const unsigned char decalnom = 3;
const size_t permugrille[7] = {4, 0, 5, 2, 6, 1, 3};
const size_t permutexte[7] = {2, 5, 0, 6, 3, 1, 4};
const unsigned char baissetexte[7] = {1, 3, 2, 4, 1, 3, 2};
const char guillemetstocke = '~';

char octetmoins(char c, unsigned d) {
  return static_cast<char>(static_cast<unsigned char>(static_cast<unsigned char>(c) - d));
}

// Rearranges the block of seven at p: position i receives the character that
// stood at perm[i].
void permute7(char *p, const size_t *perm) {
  char bloc[7];
  std::memcpy(bloc, p, 7);
  for (size_t i = 0; i < 7; ++i) p[i] = bloc[perm[i]];
}

}  // namespace

const char *kygridecryptenom(gstring &out, const char *text) {
  std::string s(text ? text : "");
  for (size_t i = 0; i < s.size(); ++i) {
    char c = octetmoins(s[i], baissenom);
    // Subtracting 256 - 3 modulo 256 adds 3. Even positions thus lose 2 in all and odd ones 8,
    // counted before the reversal below.
    s[i] = i % 2 == 0 ? octetmoins(c, 256u - decalnom) : octetmoins(c, decalnom);
  }
  std::reverse(s.begin(), s.end());
  out.set(s.c_str());
  return out.adr();
}

char *kygridecodage(char *text) {
  size_t n = std::strlen(text);
  // A tail of fewer than seven characters stays as it is.
  for (size_t p = 0; p + 7 <= n; p += 7) permute7(text + p, permugrille);
  return text;
}

char *kytexdecodage(char *text) {
  size_t n = std::strlen(text);
  // This precedes the subtraction, so in a full block the restored quote is lowered as well: at
  // position 0 of a block, 34 becomes 33.
  std::replace(text, text + n, guillemetstocke, '"');
  size_t p = 0;
  for (; p + 7 <= n; p += 7) {
    for (size_t i = 0; i < 7; ++i) text[p + i] = octetmoins(text[p + i], baissetexte[i]);
    permute7(text + p, permutexte);
  }
  // The tail of fewer than seven characters is only reversed, not lowered.
  std::reverse(text + p, text + n);
  return text;
}
