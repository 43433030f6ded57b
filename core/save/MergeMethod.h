#pragma once

namespace zorvik {

// How a saved stat's local change is carried into a cloud copy.
enum class MergeMethod { AddChange = 0, Min = 1, Max = 2, Newest = 3, Oldest = 4 };

}  // namespace zorvik
