#pragma once
// A designer's page of the UI toolkit: a panel opening and closing with presets, pressing buttons and
// toasts, and the sample popup. The scene "UIGallery".
void BuildUIGalleryScene();
