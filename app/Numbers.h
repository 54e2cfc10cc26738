#pragma once
// Numbers typed on the command line or in a script: plain decimals only, never hex, inf or nan.
#include <string>

// Reads a finite decimal number ("1.5", "2e3", "-4"); false for anything else, "0x10", "inf" and "nan" too.
bool ParseDecimal(const std::string& text, double& out);
