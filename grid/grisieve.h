// Helpers of grid solving and generation: the candidate masks of a group of
// up to six cells with a subset sieve, and two marking structures that hold
// each cell number at most once: a stack (last in, first out) and a ring
// (first in, first out). Digit masks hold bit v - 1 for digit v.
//
// The stack and the ring take cell numbers 1 to their capacity; any other
// number is ignored. A ring sized n holds at most n - 1 entries; a further
// entry is refused, so that a full ring never reads as empty.
#ifndef GRISIEVE_H
#define GRISIEVE_H

#include <cstdint>
#include <vector>

class kycavaleurs {
 public:
  kycavaleurs() { clear(); }
  ~kycavaleurs() { clear(); }

  void clear();
  void setcanombre(short n) { canombre = n; }
  void setnucase(short p, short cell);
  void setcombicase(short positions) { combicase = positions; }
  void setcombival(short digits) { combival = digits; }
  void setvapossenca(short p, short m);
  short givevapossenca(short p) const;

  short givecaposspourva(short v) const;
  short statuval(short v) const;
  short nbvapossentout() const;
  short nbvaposseloncombica() const;
  short quicaposseloncombiva() const;
  bool criblequatre(short digits);

  uint8_t vapossenca[6];
  short nucase[6];
  short canombre;
  short combicase;
  short combival;

 private:
  short enusage() const;  // positions in use, within 0..6
};

class marquacasesdernentre {
 public:
  marquacasesdernentre() { clear(); }
  ~marquacasesdernentre() { scratch(); }
  marquacasesdernentre(const marquacasesdernentre &) = delete;
  marquacasesdernentre &operator=(const marquacasesdernentre &) = delete;

  void clear();
  void scratch() { clear(); }
  void diminit(short n);
  void inscrire(short k);
  void supprimer(short k);
  short prelever();
  void melanger();
  bool present(short k) const;

  std::vector<short> cases;
  std::vector<uint8_t> presence;
  short capacite = 0;
  short nombre = 0;
  bool alloue = false;
};

class marquacasesprementre {
 public:
  marquacasesprementre() { clear(); }
  ~marquacasesprementre() { scratch(); }
  marquacasesprementre(const marquacasesprementre &) = delete;
  marquacasesprementre &operator=(const marquacasesprementre &) = delete;

  void clear();
  void scratch() { clear(); }
  void diminit(short n);
  void inscrire(short k);
  void supprimer(short) {}
  short prelever();
  short effectif() const;
  void melanger();
  bool present(short k) const;

  std::vector<short> cases;
  std::vector<uint8_t> presence;
  short capacite = 0;
  short premier = 0;
  short suivant = 0;
  bool alloue = false;
};

#endif
