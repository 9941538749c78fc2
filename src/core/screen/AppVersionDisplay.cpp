/*
 * Sets the neighbouring label's text once, at creation, from the prefix, the application's version
 * and the suffix.
 */
#include "core/screen/AppVersionDisplay.h"

#include "engine/host/Application.h"
#include "engine/ui/Text.h"

namespace minnow {

void AppVersionDisplay::Describe(Fields<AppVersionDisplay>& fields) {
    fields.Requires<Text>();
    fields.Data("_prefix", &AppVersionDisplay::_prefix);
    fields.Data("_suffix", &AppVersionDisplay::_suffix);
}

void AppVersionDisplay::OnCreate() {
    // With the default prefix and suffix, version 1.2 reads v1.2.
    GetComponent<Text>()->setText(_prefix + std::string(Application::version()) + _suffix);
}

}  // namespace minnow
