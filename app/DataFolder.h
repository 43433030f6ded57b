#pragma once

#include <string>

namespace zorvik {

// Makes the folder (and its parents) when missing and checks that this process can write in it;
// with `lock`, also takes the folder's lock, held until the process ends, so that two programs
// never share one data folder. False with `error` saying what is wrong.
bool PrepareFolder(const std::string& path, bool lock, std::string& error);

}  // namespace zorvik
