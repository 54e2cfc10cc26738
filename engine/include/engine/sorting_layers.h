#pragma once
// The project's sorting layers, drawn in list order (first = bottom).
#include <string>
#include <vector>

namespace eng {

class SortingLayers {
public:
    // Sets the ordered list at start-up; "Default" is appended when the list lacks it.
    static void Set(std::vector<std::string> names);
    static const std::vector<std::string>& names();
    // Index of a layer; an unknown name logs once and counts as "Default".
    static int IndexOf(const std::string& name);
};

} // namespace eng
