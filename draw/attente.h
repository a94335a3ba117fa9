// The system's wait cursor during a long operation, with a nesting count for
// operations that call one another.
#ifndef ATTENTE_H
#define ATTENTE_H

#include <windows.h>

extern HCURSOR cursourisave;  // the cursor the wait cursor replaced
extern short cursouriforme;   // cursor changes in progress

void cursouriwait();
void cursourirest();
// Counts one more change in progress; the cursor given is not shown.
void cursouriset(HICON cursor);
// One change less; the last one puts the saved cursor back.
void cursourifin();

#endif
