#pragma once
// The advert bench: the scene "Ads".
void BuildAdsScene();
