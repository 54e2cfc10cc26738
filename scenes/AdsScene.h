#pragma once
// The advert bench: registered as the scene "Ads".
void RegisterAdsScene();
