#pragma once
// The stand-in bail-out pilot ("Models\BailOutModel"): one picture for each
// stage of his way down (the keys of BailOutPicture): seated in the
// aircraft, in the ejection seat as it leaves and as it falls, falling with
// his arms spread after a jump, under the opening chute and under the open
// one. The model's origin is the pilot's middle, where the camera looks; the
// chute stands above his head, close enough to show in the same picture.

#include "tools/writers/model_writer.h"

namespace writers {

ObjectModelFile BuildBailOutModel();

}  // namespace writers
