// Path texts made shorter and longer run by run, exactly as written: no
// normal form and no reordering, so that any text holding runs of direction
// letters (a cell name with its suffix included) can be packed. A count is one
// digit after its letter; runs longer than 9 are written in pieces of 9.
#include <cstring>
#include <string>

#include "grikybe.h"

namespace {

const char lettreschemin[] = "ABCDEF";

// The text with every run of marker written as pieces of letter and a count.
std::string compacte(const char *text, char marker, char letter, char single) {
  std::string out;
  const char *p = text ? text : "";
  while (*p) {
    if (*p != marker) {
      out += *p++;
      continue;
    }
    size_t n = 0;
    while (*p == marker) p++, n++;
    for (; n > 8; n -= 9) out.append({letter, '9'});
    if (n >= 2) {
      out.append({letter, static_cast<char>('0' + n)});
    } else if (n == 1) {
      if (single > 0) {
        out += single;
      } else {
        out.append({letter, '1'});
      }
    }
  }
  return out;
}

// The text with every marker followed by a digit 1 to 9 written as that many
// fill characters.
std::string decompacte(const char *text, char marker, char fill) {
  std::string out;
  const char *p = text ? text : "";
  while (*p) {
    if (*p == marker && p[1] >= '1' && p[1] <= '9') {
      out.append(static_cast<size_t>(p[1] - '0'), fill);
      p += 2;
    } else {
      out += *p++;
    }
  }
  return out;
}

// The six letters compacted into the caller's buffer. A run never gets
// longer written as pieces, so the result fits where the text stood.
void compactelettres(char *text) {
  for (const char *l = lettreschemin; *l; l++) {
    std::string s = compacte(text, *l, *l, *l);
    std::memcpy(text, s.c_str(), s.size() + 1);
  }
}

}  // namespace

void clagrikybe::compaczotex(gstring *text, char marker, char letter, char single) {
  if (!text || marker == 0) return;
  text->set(compacte(text->adr(), marker, letter, single).c_str());
}

void clagrikybe::compactechemexa(char *text) {
  if (text) compactelettres(text);
}

void clagrikybe::compactricase(char *text) {
  if (!text) return;
  gstring t;
  t.set(text);
  formecourte(&t);
  compactelettres(t.adr());
  std::memcpy(text, t.adr(), std::strlen(t.adr()) + 1);
}

void clagrikybe::decompaczotex(gstring *text, char marker, char fill) {
  if (!text || marker == 0) return;
  text->set(decompacte(text->adr(), marker, fill).c_str());
}

void clagrikybe::decompactechemexa(gstring *text) {
  for (const char *l = lettreschemin; *l; l++) decompaczotex(text, *l, *l);
}

void clagrikybe::decompactricase(gstring *text, short mode) {
  decompactechemexa(text);
  if (mode == 2 && text) formelongue(text);
}
