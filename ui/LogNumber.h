#pragma once
// Numbers in log lines: shortest form that reads back the same ("0", "1080", "0.5625").
#include <cstdio>
#include <string>

inline std::string LogNumber(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}
