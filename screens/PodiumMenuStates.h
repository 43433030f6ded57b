#pragma once

namespace zorvik {

enum class PodiumMenuStates { Victory = 0, Fail = 1 };

}  // namespace zorvik
