// Settings of the start-up window that window-free code reads and writes too
// (the catalogue sets the edition number at every lookup), so they are built
// on every system, apart from the window itself.
short demarrafenlarge = 400;
short demarrafenhaut = 150;
short demonumero = 0;
const char *fendemadresse = "www.kybe.example";
