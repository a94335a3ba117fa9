/*
 * Supplies empty bodies for the trace hooks, so a call to one leaves its arguments and the
 * program's state untouched. Hooks that return a text hand back their first argument, which lets
 * them stand inside an expression, and the margin reads as 0. Apart from these, direcran prints
 * directly, and traitefntex tests the prefix, then has litfntex gather the items in a local string
 * that it copies to out whether or not the scan succeeded.
 */
#include "hvtrace.h"

#include "gstring.h"
#include "hvcompare.h"

#include <cstdio>
#include <cstring>
#include <string>

void dhire(int32_t, const char *) {}
void dhire(int32_t, const char *, const char *) {}
void dhire(int32_t, const char *, const char *, const char *, const char *, const char *) {}
void dhire(const char *, const char *) {}
void dhire(const char *, const char *, const char *, const char *, const char *) {}
void dhire(const char *) {}

void bloquedire() {}
void bloquedire(const char *) {}
void laissedire() {}
void bloquedhire() {}
void laissedhire() {}

void dhiresetmarge(int16_t) {}
int16_t dhiregetmarge() { return 0; }

void cestadire(int16_t, int16_t, const char *, const char *, const char *, const char *) {}

void tratables(int32_t, const char *, const char *) {}
void tratables(const char *, const char *, const char *) {}
void traceshortab(const char *, const int16_t *, int16_t, int16_t, const char *) {}

const char *diredate(const char *t, int16_t, int16_t, int16_t) { return t; }
void diretrait(int16_t, char) {}
void direliste(const char *, const char *) {}
const char *dirint(const char *a, int32_t, const char *) { return a; }

void remplitracesraz() {}
void remplitracesdire() {}

traclasse::traclasse(int16_t, int16_t) {}
traclasse::~traclasse() {}
void traclasse::setfichier(const char *) {}
void traclasse::limite(int16_t) {}
void traclasse::bloquecrire() {}
void traclasse::laissecrire() {}
void traclasse::tradhire(const char *) {}
void traclasse::tradhire(int32_t, const char *) {}
void traclasse::tradhire(const char *, const char *) {}
void traclasse::direlicha(const char *, const lichaky *) {}
void traclasse::zoninfo(const char *) {}
void traclasse::ecrilithrace() {}

int32_t direcran(int32_t n, const char *t) {
  // A null t still produces the line end.
  if (t) std::fputs(t, stdout);
  std::fputc('\n', stdout);
  return n;
}

namespace {

// Reads the items after "FNTEX(" at p into s; true when ")" ends them.
bool litfntex(const char *p, std::string &s) {
  for (;;) {
    // For example, FNTEX("a",xvg,"b") gives a,b and true: the commas between items are skipped,
    // and only xvg adds one. A text that ends before the ")" matches no item and gives false.
    if (*p == ')') return true;
    if (std::strncmp(p, "xvg", 3) == 0) {
      s += ',';
      p += 3;
    } else if (*p == '"') {
      // The next double quote closes the text; there is no escape for a quote inside it.
      const char *fin = std::strchr(p + 1, '"');
      if (!fin) return false;
      s.append(p + 1, static_cast<size_t>(fin - p - 1));
      p = fin + 1;
    } else if (std::strncmp(p, "vi(", 3) == 0) {
      const char *fin = std::strchr(p + 3, ')');
      if (!fin) return false;
      p = fin + 1;
    } else {
      return false;
    }
    if (*p == ',') ++p;
  }
}

}  // namespace

bool traitefntex(gstring *out, const char *text) {
  if (!text) text = "";
  if (!debuli(text, "FNTEX(")) {
    out->set(text);
    return true;
  }
  // Skips the leading spaces that the prefix test let through, so that p + 6 below lands just
  // after the "(".
  const char *p = text;
  while (*p == ' ') ++p;
  std::string s;
  bool fin = litfntex(p + 6, s);
  out->set(s.c_str());
  return fin;
}
