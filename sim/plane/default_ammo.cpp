#include "core/aircraft_type_table.h"
#include "sim/plane/plane_object.h"

int32_t CPlaneObject::DefaultAmmo(int32_t typeCode) { return AircraftTypeEntry(typeCode).Ammo; }
