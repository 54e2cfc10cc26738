#pragma once
// One level of the level list: its number and the stars earned (0 to 3).
struct InfoLevel {
    int level = 1;
    int star = 0;
};

// One row of the level grid's data.
struct MyGridItemModel {
    InfoLevel infoLevel;
};
