#pragma once
// 2D box triggers and colliders: overlap begin/end reports and pointer hit tests.
namespace eng {

class Physics2D {
public:
    // Finds overlaps that began or ended since the last step and reports them.
    void Step();
};

} // namespace eng
