/*
 * Sizes the target on each enable, then on each change while enabled.
 */
#include "services/modules/SizeModule.h"

namespace minnow {

void SizeModule::OnEnable() {
    UpdateSize();
    size.onChange.WhileEnabled(this, &SizeModule::UpdateSize);
}

}  // namespace minnow
