// An elapsed-time clock on the system millisecond tick that can be started,
// suspended and resumed. It accumulates whole seconds (and, apart, tenths of a
// second); each interval is truncated when it is folded in. Elapsed
// milliseconds are the difference of two tick counts modulo 2^32, so the wrap
// of the tick does no harm.
#ifndef DURELAPSED_H
#define DURELAPSED_H

#include <cstdint>

class gstring;

// The tick source of every clock: the system tick by default. Tests hand in
// their own; null restores the system tick.
typedef uint32_t (*sourcetick)();
void setsourcetick(sourcetick source);

class durelapsed {
 public:
  durelapsed();
  ~durelapsed();

  // Stopped, zero, hours mode, seconds shown.
  void clear();
  // Starts a new interval (a running clock first folds its interval in).
  void demarrer();
  // Folds the running interval in and stops; nothing when stopped.
  void suspendre();
  void ajoutsec(int32_t n);
  int32_t getsec() const;
  int32_t getdix() const;
  void retiredix(int32_t n);
  // False when fewer than n tenths have elapsed; otherwise true, and a
  // running clock restarts its tenths from now.
  bool yatildixsup(int32_t n);

  // Splits getsec() into days, hours, minutes and seconds.
  void durecoulesec();
  // The duration as 9s, 1mn 05s or 1h 02mn (with 1j first in the days mode).
  void affiduresec(gstring &out);

  void enheures() { modeheures = true; }
  void enjours() { modeheures = false; }
  void endixiemes() { enjours(); }
  void sansec() { sanssec = true; }

  bool enmarche() const { return marche; }
  int16_t getjours() const { return jours; }
  int16_t getheures() const { return heures; }
  int16_t getminutes() const { return minutes; }
  int16_t getsecs() const { return secs; }

 private:
  uint32_t debut;
  int32_t secondes;
  int32_t dixiemes;
  int16_t heures;
  int16_t minutes;
  int16_t secs;
  int16_t jours;
  bool marche;
  bool modeheures;
  bool sanssec;

  uint32_t ecoule() const;
};

#endif
