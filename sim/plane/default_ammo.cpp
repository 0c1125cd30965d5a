/*
 * Reads an aircraft type's default ammunition from its entry in the type table.
 */
#include "core/aircraft_type_table.h"
#include "sim/plane/plane_object.h"

int32_t CPlaneObject::DefaultAmmo(AircraftTypeCode typeCode) { return AircraftTypeEntry(typeCode).Ammo; }
