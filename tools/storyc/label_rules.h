#pragma once
// The rules that one label script must keep on its own: descriptor and pictures,
// limits, plates, captions, line form and voice.
#include "cast_sheet.h"
#include "label_record.h"

namespace storyc {

// `cast` may be null; the rules that need plates' character numbers are then left out.
void checkLabel(const LabelRecord& label, const CastSheet* cast, Faults& faults);

}  // namespace storyc
