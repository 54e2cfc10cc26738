#pragma once
// A designer's page of the UI toolkit: a panel opening and closing with presets, pressing buttons and
// toasts. Registered as the scene "UIGallery".

// Registers the scene "UIGallery" with the scene manager.
void RegisterUIGalleryScene();
