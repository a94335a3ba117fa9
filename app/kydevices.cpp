/*
 * Both resolutions stay zero until screeninfo first runs.
 */
#include "kydevices.h"

short screenxdpi = 0, screenydpi = 0;
