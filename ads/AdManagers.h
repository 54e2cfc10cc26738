#pragma once
// Creates the long-lived advert and analytics managers (with the consent panel) once per run; they
// survive scene loads. Later calls do nothing. With AdsSettings mode "off" only the analytics hooks
// are made: no advert manager, so every availability check is false.
void EnsureAdManagers();
