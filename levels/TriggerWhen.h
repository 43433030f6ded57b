#pragma once

#include <cstdint>

namespace zorvik {

// Which contact a trigger volume's notification is bound to. Custom ones are fired only by code.
enum class TriggerWhen : int32_t { Never = 0, Custom = 1, OnEnter = 2, OnExit = 3 };

}  // namespace zorvik
