#include "ui/SettingTalUIButton.h"

bool SettingTalUIButton::isClickAvaiable = true;
