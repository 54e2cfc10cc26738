#include "app/Numbers.h"

#include <cmath>
#include <cstdlib>

bool ParseDecimal(const std::string& text, double& out) {
    // strtod also takes hex ("0x10" is 16), "inf" and "nan": only digits, a point, a sign and an exponent.
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string::npos) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(out);
}
