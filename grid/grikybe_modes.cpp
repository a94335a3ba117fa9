// Preparation of the grid model for display and for the other modes of work,
// each an ordered run of the ensuring operations of its derived data.
#include "grikybe.h"

// The order matters: applying the level empties every cell that is not a
// given, and the pending entries of the last state text read put the
// player's digits back afterwards.
void clagrikybe::debutmodaffichagrille() {
  fautbasexhaustive();
  fautunelikypoint();
  fautunetabledeshexas();
  fautunetabledescases();
  fautcoordentableaux();
  if (avalfixes) fautappliquerniveau();
  injecterpossuval();
  fautdeslistesegtour();
}

void clagrikybe::modifdelalikykbe() {
  vidertoutsauflikykbe();
  fautbasexhaustive();
  fautunelikypoint();
}

void clagrikybe::debutmodecalnumeros() {
  fautunetabledeshexas();
  fautunetabledescases();
  videtablepossibles();
  fautunetabledeuxoppo();
  fautunetabletroisoppo();
  fautunetablevoisiquinze();
  fautunetablintersec();
  fautunetabloppodemi();
  fautvalfixentables();
  fautunetabnuka();
  fautunetablecasesdeshexas();
  fautcoordentableaux();
}

void clagrikybe::finmoderempli() {
  killtabledeuxoppo();
  killtabloppodemi();
  killtablintersec();
  killtablevoisiquinze();
}
