/*
 * Defines the click gate, one per thread and open at first.
 */
#include "ui/SettingTalUIButton.h"

thread_local bool SettingTalUIButton::isClickAvaiable = true;
