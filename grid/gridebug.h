// Debugging hooks of the grid engine: a developer calls them to look at
// texts, lists and grid models while working on them. Tracing is off: they
// print, write and keep nothing. The model's own hooks are members of
// clagrikybe.
#ifndef GRIDEBUG_H
#define GRIDEBUG_H

class lichaky;

inline void yakadire(const char *) {}
inline void yakadire(const char *, const char *) {}
inline void yakadire(const char *, const char *, const char *) {}
inline void direlikyppel(const char *, const lichaky *) {}

#endif
