#pragma once
// "Demo": the engine end to end — two overlapping sprites on two sorting layers, a UI panel with a
// label and a button that punches and clicks when tapped, and a scrolling list.
void BuildDemoScene();
