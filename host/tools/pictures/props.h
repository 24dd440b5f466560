// Equipment drawn into a scene from plain geometry (positions in world metres).
#pragma once

#include <vector>

#include "scene.h"

namespace pictures::props {

// Building blocks.
void pad(Scene& s, const Vec3& a, const Vec3& b, double width, double thick, const Vec3& up, Rgb colour = {},
         double bias = 0);
void post(Scene& s, const Vec3& a, const Vec3& b, double r = 0.025, double bias = 0);
void block(Scene& s, const Vec3& bottom, double dx, double dy, double dz, Rgb colour, double bias = 0);
void feet_bar(Scene& s, const Vec3& at, double half, double bias = 0);  // a floor foot across z

// Free weights.
enum class Bar { Olympic, Ez, Short };
void barbell(Scene& s, const Vec3& left, const Vec3& right, double plate_r = 0.225, Bar kind = Bar::Olympic);
void trap_bar(Scene& s, const Vec3& left_hand, const Vec3& right_hand, double plate_r = 0.225);
void dumbbell(Scene& s, const Vec3& centre, const Vec3& axis, double size = 1.0);
void kettlebell(Scene& s, const Vec3& handle, const Vec3& down, const Vec3& across, double size = 1.0);
void plate(Scene& s, const Vec3& centre, const Vec3& normal, double r = 0.225, double bias = 0);
void ball(Scene& s, const Vec3& centre, double r, Rgb colour, double bias = 0);
void landmine(Scene& s, const Vec3& pivot, const Vec3& hands, double plate_r = 0.2);

// Supports.
void flat_bench(Scene& s, double x0, double x1, double top, double bias = -0.05);
void angled_bench(Scene& s, const Vec3& seat_back, double seat_len, const Vec3& back_top, double top, bool decline,
                  double bias = -0.05);
void plyo_box(Scene& s, const Vec3& bottom_centre, double dx, double dy, double dz, double bias = -0.03);
void pull_up_bar(Scene& s, const Vec3& centre, double half = 0.7, bool uprights = true);
void parallel_bars(Scene& s, const Vec3& right_hand, const Vec3& left_hand);
void rack_pins(Scene& s, double x, double y, double half = 0.6);
void smith_frame(Scene& s, double x, double half = 0.72);
void wall(Scene& s, double x, double height = 2.0);

// Lines: cables, bands, ropes and straps.
void cable_tower(Scene& s, const Vec3& pulley, const std::vector<Vec3>& ends, bool rope_handle = false);
void band(Scene& s, const std::vector<Vec3>& points);
void loop_band(Scene& s, const Vec3& a, const Vec3& b);
void rope(Scene& s, const std::vector<Vec3>& points, double width = 0.035);
void straps(Scene& s, const Vec3& anchor, const std::vector<Vec3>& ends, bool rings);

// Equipment shown on its own rather than as an exercise holds it.
void loose_band(Scene& s);  // a resistance band with handles, lying loose
void plate_pair(Scene& s);  // two weight plates standing

}  // namespace pictures::props
