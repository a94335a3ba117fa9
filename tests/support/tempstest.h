// Test helper: the processor time this process has used, so that a test bounds
// the work a call does rather than the wall-clock time, which depends on what
// else the machine runs. A bound set for the native build is widened by
// margetemps where the same work costs more: several times in the sanitizer
// build, and in the Windows build, whose tests run under Wine (its C runtime
// reads files and allocates a few times slower than the native one).
#ifndef TEMPSTEST_H
#define TEMPSTEST_H

#ifdef _WIN32
#include <windows.h>
#else
#include <ctime>
#endif

#if defined(KYBE_SANITIZE) || defined(__SANITIZE_ADDRESS__)
#define KYBE_TEMPS_SANITIZE 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KYBE_TEMPS_SANITIZE 1
#endif
#endif

#if defined(KYBE_TEMPS_SANITIZE)
constexpr double margetemps = 10;
#elif defined(_WIN32)
constexpr double margetemps = 4;
#else
constexpr double margetemps = 1;
#endif

// Seconds of processor time (user and system) used by the process so far.
inline double tempsprocesseur() {
#ifdef _WIN32
  FILETIME creation, fin, noyau, usager;
  if (!GetProcessTimes(GetCurrentProcess(), &creation, &fin, &noyau, &usager)) return 0;
  auto secondes = [](const FILETIME &t) {
    return double((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime) /
           1e7;
  };
  return secondes(noyau) + secondes(usager);
#else
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
#endif
}

// Processor seconds taken by f().
template <class F>
double tempsde(F f) {
  double debut = tempsprocesseur();
  f();
  return tempsprocesseur() - debut;
}

#endif
