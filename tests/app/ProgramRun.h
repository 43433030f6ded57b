#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

namespace app_test {

// Runs the zorvik program with `args` (each quoted for the shell), `environment` first given to env
// ("NAME=VALUE", or "-u" and a name to take one away); its exit status, and what it wrote to stderr
// in `said`.
inline int RunProgram(const std::vector<std::string>& args, std::string& said, const std::vector<std::string>& environment = {}) {
    std::string command = "env";
    for (const std::string& word : environment) command += " '" + word + "'";
    command += std::string(" '") + ZORVIK_PROGRAM + "'";
    for (const std::string& arg : args) command += " '" + arg + "'";
    command += " 2>&1 >/dev/null";
    said.clear();
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) said += buffer;
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace app_test
