/*
 * Copies a dial's rectangle and pivot by value and gives the batch a pointer to each list's own
 * record.
 */
#include "cockpit/instruments/dial_device.h"

#include "render/model/execute_batch.h"

void CDialDevice::SetupDial(const int32_t* rect, const int32_t* centre) {
  for (int side = 0; side < 4; ++side) rcDial[side] = rect[side];
  ptCentre = {centre[0], centre[1]};
}

void CDialDevice::AddLists(CExecuteBatch* batch) {
  for (int32_t i = 0; i < nPolygons; ++i) batch->Add(&pPolygons[i].Batch);
}
