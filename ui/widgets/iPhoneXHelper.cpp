/*
 * Answers from a shared flag, filled by comparing the device model with a list separated by bars.
 * The first query subscribes to remote settings and, if no update has run yet, does the comparison
 * itself; later updates repeat it with a longer list.
 */
#include "ui/widgets/iPhoneXHelper.h"

#include <string_view>

#include "core/save/RemoteSettingsHelper.h"
#include "engine/core/Statics.h"
#include "engine/io/Device.h"

namespace zorvik {

namespace {
constexpr const char* kBuiltInNotchPhones = "iPhone10,3|iPhone10,6|iPhone11,8|iPhone11,2|iPhone11,4|iPhone11,6";
}

std::string iPhoneXHelper::notchPhones = kBuiltInNotchPhones;
bool iPhoneXHelper::isNotchPhone = false;
bool iPhoneXHelper::isNotchPhoneSet = false;
bool iPhoneXHelper::setUp = false;

namespace {
const engine::Statics::Registration reset{"iPhoneXHelper", [] {
    iPhoneXHelper::notchPhones = kBuiltInNotchPhones;
    iPhoneXHelper::isNotchPhone = false;
    iPhoneXHelper::isNotchPhoneSet = false;
    iPhoneXHelper::setUp = false;
}};
}  // namespace

void iPhoneXHelper::SetUp() {
    // Both the queries and the handler come through here, so this guard keeps the handler from
    // being subscribed twice.
    if (setUp) return;
    setUp = true;
    RemoteSettingsHelper::Updated.Add(&iPhoneXHelper::OnRemoteSettingsUpdated);
}

void iPhoneXHelper::OnRemoteSettingsUpdated() {
    SetUp();
    // Earlier lists stay: a model once listed keeps counting.
    notchPhones += "|" + RemoteSettingsHelper::GetString("NotchPhones", "");
    const std::string& model = engine::Device::Model();
    // Taken after the append, which may reallocate the string and leave an earlier view dangling.
    std::string_view rest = notchPhones;
    while (true) {
        const size_t bar = rest.find('|');
        // Compares whole entries, and a mismatch leaves an earlier true in place.
        if (rest.substr(0, bar) == model) isNotchPhone = true;
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 1);
    }
    isNotchPhoneSet = true;
}

bool iPhoneXHelper::iPhoneXModeEnabled(float /*aspect*/) { return iPhoneXModeEnabled(); }

bool iPhoneXHelper::iPhoneXModeEnabled() {
    SetUp();
    if (!isNotchPhoneSet) OnRemoteSettingsUpdated();
    return isNotchPhone;
}

}  // namespace zorvik
