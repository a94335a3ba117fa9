// The build stamp and the current date and time as fixed-width digit texts,
// with a few date formatters and an expander of numbered and yearly names.
#ifndef HVDATE_H
#define HVDATE_H

#include <cstdint>

class gstring;
class lichaky;

extern char compidate[10];  // build date, yyyymmdd
extern char compiheure[8];  // build time, hhmmss
extern char sysjour[9];     // current local date, yyyymmdd
extern char sysheure[7];    // current local time, hhmmss
extern char sysheurmi[5];   // current local time, hhmm
extern const char deblidafi[8];

// From the compiler's build date text ("Nov 17 2021", a one-digit day padded
// with a blank) and build time text ("08:15:42"): date receives yyyymmdd
// (month 00 when the month is unknown) and time hhmmss. date needs 10 bytes,
// time 8; a field out of its width is clamped, never overflows.
void litcompidate(const char *datetexte, const char *heuretexte, char *date, char *heure);

// Fills compidate and compiheure from this build, once per run.
void needcompidate();
// Reads the current local time into sysjour, sysheure and sysheurmi.
void recupheure();
// out = "A,DATE=" sysjour "-" sysheure, after recupheure.
void givelidapourfi(gstring &out);
// From yyyymmdd: dd-MMM-yyyy (French month abbreviation) when form is 3,
// dd-mm-yyyy otherwise. Positions the date does not give keep the template.
void newdataffi(gstring &out, int16_t form, const char *date);
// The current date and time as 05-MAR-2021 - 09h07.
void consodate(gstring &out);
// Splits a time value (mode 0 universal, 1 local time) into year, month 1-12,
// day, hours, minutes, seconds, weekday 0-6 from Sunday and day of the year
// from 1. Null pointers are skipped; a time that cannot be split, or another
// mode, gives zeros.
void long2date(int16_t mode, int64_t temps, int *annee, int *mois, int *jour, int *heure,
               int *minute, int *seconde, int *joursemaine, int *jourannee);
// out = yyyymmdd-hhmmss of the time value.
void datefromlong(gstring &out, int16_t mode, int64_t temps);
// Empties the list, then for each n from first to last appends the template
// with every marker replaced by n (with leading zeros to width when above 0).
// True when anything was appended. At most 32767 items.
bool expansenum(lichaky &liste, const char *modele, const char *marque, int32_t premier,
                int32_t dernier, int16_t largeur);
// Yearly names: the template's "<annee>" replaced by each year between the
// bounds given as deb= (or from=) and fin= (or until=); a bound not given is
// the current year. Nothing when no bound is given.
bool expansannee(lichaky &liste, const char *modele, const char *bornes);

#endif
