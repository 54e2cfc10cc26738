#pragma once
// The global click gate: while false, no TalUIButton of the game reacts to a tap.

class SettingTalUIButton {
public:
    static thread_local bool isClickAvaiable; // true at start-up
};
