#include "sim/plane/plane_object.h"

int32_t CPlaneObject::DefaultAmmo(int32_t typeCode) {
  switch (typeCode) {
    case 0: return 1602;
    case 1: case 9: return 1600;
    case 2: return 760;
    case 3: case 10: case 12: return 1800;
    case 4: case 16: case 19: case 22: return 800;
    case 5: case 7: case 25: return 600;
    case 6: return 200;
    case 8: return 2400;
    case 11: case 27: return 3300;
    case 18: return 2800;
    case 20: return 500;
    case 24: return 900;
    default: return 0;
  }
}
