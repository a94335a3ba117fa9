// Rolling backup copies of one file: generation 1 is the newest copy and
// generation n the oldest; each run moves every generation one step older
// and copies the file into generation 1. The copies are named by a path
// pattern in which the first '#' stands for the generation number.
//
// clapoubelle keeps the pattern in its gnomdefinor pieces. It can begin
// generation 1 with a dating line ("//:SAUVEG-(name)-le-yyyymmdd-hhmmss") and
// keep one extra copy per ten-day period ("d" yymmd0 in place of '#') or per
// month ("d" yymm), replaced by each run within its period.
//
// A source that cannot be read makes no backup at all: the generations are
// kept as they are rather than pushed out one run at a time.
#ifndef HVPOUBELLE_H
#define HVPOUBELLE_H

#include <cstdint>

#include "gnomdefinor.h"
#include "gstring.h"

class clapoubelle : public gnomdefinor {
 public:
  gstring source;       // the file backed up
  int16_t generations;  // copies kept, 5 by default
  int16_t periode;      // extra copy: 0 none, 1 per ten days, 2 per month
  bool fait;            // a backup was made since the source or the pattern was set
  bool datee;           // generation 1 begins with a dating line

  clapoubelle();
  explicit clapoubelle(int16_t n);
  ~clapoubelle();

  void clear();  // pattern, source, period and flags; the generations stay
  void setfin(const char *path);
  void setfout(const char *pattern);
  // The pattern is the path with its name N turned into "PB-" N "-x#".
  void setfoutfromthis(const char *path);
  void setniv(int16_t n);
  void poubdater() { datee = true; }
  void setsupplem(int16_t k) { periode = k; }
  void go();
  bool uniquego();  // go() when no backup was made yet; true when it ran

 private:
  void copieperiode(const char *pattern);
};

// The plain rotation of n generations of source on the pattern; nothing when
// the pattern holds no '#'. At most 99,999 generations.
void poubelle(const char *source, int32_t n, const char *pattern);

#endif
