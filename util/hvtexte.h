// The text core of the utility library in one include.
#ifndef HVTEXTE_H
#define HVTEXTE_H

#include "gstring.h"
#include "hvcompare.h"
#include "hvheap.h"
#include "hvnombre.h"
#include "hvvirgule.h"

#endif
