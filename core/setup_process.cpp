/*
 * Defines the flight flag, which starts out clear.
 */
#include "core/setup_process.h"

int32_t bFlightExists = 0;
