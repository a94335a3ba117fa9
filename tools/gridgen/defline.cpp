/*
 * Turns the plain catalogue text into grids, and their lines into items that name hexagons and
 * cells. Control runs in three stages: readplain groups the lines under their grid, splititems
 * cuts a line at its commas and attaches the running annotation, and readitem parses a single
 * item. writeitem goes the other way, and its letters must stay in step with those readdata
 * accepts. Reading is lenient: an item that makes no sense yields default or odd fields for the
 * caller to judge.
 */
#include "defline.h"

#include <fstream>

namespace gridgen {

namespace {

std::string upper(std::string s) {
  for (char &c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

void skipblanks(const std::string &s, size_t *i) {
  while (*i < s.size() && s[*i] == ' ') ++*i;
}

std::string trim(const std::string &s) {
  size_t b = 0;
  size_t e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return s.substr(b, e - b);
}

// The index may equal the length, which simply gives false for a non-empty prefix, but must not
// exceed it, or compare throws.
bool startswith(const std::string &s, size_t i, const char *t) {
  return s.compare(i, std::char_traits<char>::length(t), t) == 0;
}

// Leading decimal digits of the first comma field, with the "-" rule of the game.
int readint(const std::string &text) {
  std::string field = trim(text.substr(0, text.find(',')));
  // The sign is stripped and the rest read again, so "- 5" gives -5; a field without leading
  // digits gives 0.
  if (!field.empty() && field[0] == '-') return -readint(field.substr(1));
  int v = 0;
  for (char c : field) {
    if (c < '0' || c > '9') break;
    v = v * 10 + (c - '0');
  }
  return v;
}

bool ispathchar(char c) { return (c >= 'A' && c <= 'F') || (c >= '0' && c <= '9'); }

void readdata(const std::string &s, size_t i, DefItem *d) {
  char v = i < s.size() ? s[i] : 0;
  // Two letter ranges carry the same values: 'J' to 'O' and 'P' to 'U' both mean 1 to 6. Any other
  // character leaves the value at 0.
  if (v >= 'J' && v <= 'O') d->value = v - 'I';
  if (v >= 'P' && v <= 'U') d->value = v - 'O';
  if (i < s.size()) ++i;
  // Past the end of the text a 0 is used in place of the character, which makes the code -74,
  // outside the accepted states.
  d->code = (i < s.size() ? s[i] : 0) - 'J';
  if (i < s.size()) ++i;
  skipblanks(s, &i);
  if (i < s.size() && s[i] == '%') {
    ++i;
    skipblanks(s, &i);
    d->percent = readint(s.substr(i));
  }
}

}  // namespace

DefItem readitem(const std::string &item) {
  DefItem d;
  std::string s = upper(item);
  size_t i = 0;
  skipblanks(s, &i);
  if (i < s.size() && s[i] == 'X') {
    d.hexagon = true;
    ++i;
    skipblanks(s, &i);
  } else {
    i = 0;
  }
  size_t start = i;
  while (i < s.size() && ispathchar(s[i])) ++i;
  d.p = topoint(normalise(readsteps(s.substr(start, i - start))));
  skipblanks(s, &i);
  if (startswith(s, i, "W") || startswith(s, i, "V")) {
    d.cell = true;
    d.up = s[i] == 'W';
    ++i;
    skipblanks(s, &i);
    readdata(s, i, &d);
  } else if (startswith(s, i, ":AB") || startswith(s, i, ":AF")) {
    d.cell = true;
    d.up = s[i + 2] == 'B';
  }
  return d;
}

// An annotation stays in force until the next one: "%120,AWPJ,%0,CVQJ" gives "AWPJ%120" and
// "CVQJ". It is appended at the end because readitem looks for the percentage after the state
// character.
std::vector<std::string> splititems(const std::string &line) {
  std::vector<std::string> items;
  std::string annotation;
  std::string rest = line;
  while (!rest.empty()) {
    size_t comma = rest.find(',');
    std::string field = trim(rest.substr(0, comma));
    rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
    size_t lead = 0;
    while (lead < rest.size() && rest[lead] == ' ') ++lead;
    rest.erase(0, lead);
    if (!field.empty() && field[0] == '%') {
      annotation = upper(field) == "%0" ? std::string() : field;
    } else if (field.empty() || field[0] != '#') {
      items.push_back(field + annotation);
    }
  }
  return items;
}

std::string writeitem(const Cell &c, int value, bool hexagon) {
  std::string out = hexagon ? "X" : "";
  out += compacttext(c.p);
  out += c.up ? 'W' : 'V';
  // The value must be 1 to 6, giving 'P' to 'U'; a 0 would write 'O', which readdata takes as 6.
  out += static_cast<char>('O' + value);
  out += 'J';
  return out;
}

bool readplain(const std::string &path, std::vector<PlainGrid> *out, std::string *error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot open " + path;
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // The file is opened in binary mode, so the carriage return of a Windows line end has to be
    // dropped here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '=') {
      PlainGrid g;
      size_t blank = line.find(' ');
      // The name starts after the '=', hence the length blank - 1: in "=ABC 3" the blank is at 4
      // and the name has 3 characters. Without a blank the level is 0.
      g.name = line.substr(1, blank == std::string::npos ? std::string::npos : blank - 1);
      g.level = blank == std::string::npos ? 0 : readint(line.substr(blank + 1));
      // Grids are appended without clearing the list first, and those definition lines that follow
      // go to the last one.
      out->push_back(g);
    } else if (out->empty()) {
      *error = "line " + std::to_string(number) + ": definition line before any grid";
      return false;
    } else {
      out->back().lines.push_back(line);
    }
  }
  return true;
}

}  // namespace gridgen
