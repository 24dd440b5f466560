// Helpers the movement patterns share: base poses, limb placement and loads held in the hands.
#pragma once

#include "plan.h"
#include "props.h"

namespace pictures::kit {

constexpr Side R = Side::Right, L = Side::Left;
constexpr Vec3 kForward{1, 0, 0}, kBack{-1, 0, 0}, kUp{0, 1, 0}, kDown{0, -1, 0}, kOut{0, 0, 1};
constexpr double kAnkle = Body::ankleHeight;

// Upright, feet `stance` from the midline, arms hanging.
Pose stand(double stance = 0.11);

// Limb placement (z is outward, mirrored for the left side).
void foot(Pose& p, Side s, const Vec3& ankle, const Vec3& pole = kForward, Space space = Space::World);
void feet(Pose& p, const Vec3& ankle, const Vec3& pole = kForward, Space space = Space::World);
void hand(Pose& p, Side s, const Vec3& target, const Vec3& pole, Space space = Space::World);
void hands(Pose& p, const Vec3& target, const Vec3& pole, Space space = Space::World);
void arm(Pose& p, Side s, double elev, double plane, double bend, double twist = 0);
void arms(Pose& p, double elev, double plane, double bend, double twist = 0);
void leg(Pose& p, Side s, double elev, double plane, double bend, double twist = 0);
void legs(Pose& p, double elev, double plane, double bend, double twist = 0);
void grip(Pose& p, const Vec3& chest_dir);  // handle direction through both hands (z outward)
// Arms hanging straight down under the shoulders (world vertical), `out` metres outward and
// `fwd` forward of them, `lift` above full reach.
void hang_arms(Pose& p, double out = 0.04, double fwd = 0.0, double lift = 0.0);
// Hands at an offset (world, z outward) from the shoulders.
void reach_from_shoulders(Pose& p, const Vec3& offset, const Vec3& pole);

// Lying on the back along x, head toward -x, hips at `x`, back surface at height `top`.
Pose supine(double x, double top);
// Face down along x, head toward +x.
Pose prone(double x, double top);
// Seated upright on a seat of height `top` with the hips at x = 0.
Pose seated(double top, double lean = 0);
// Kneeling on both knees, hips above them.
Pose kneeling();
// Hands and knees.
Pose quadruped();
// Straight-arm plank (hands under shoulders), or on the forearms.
Pose plank(bool forearms = false);

// Where a lying body's chest is (for placing bars above it).
Vec3 chest_point(const Skeleton& k);

// Loads in the hands, drawn from the current skeleton.
enum class Held { Auto, Barbell, Ez, Dumbbells, OneDumbbell, Kettlebells, OneKettlebell, Plate, Ball, TrapBar, None };
Held held_of(const PlannedExercise& e);
void hold(Plan& plan, const PlannedExercise& e, Held held = Held::Auto, double plate_r = 0.2);
// The incline bench under a figure sitting back against it.
void incline_bench_seat(Plan& plan);
// The incline bench under a figure lying face down on it, chest on the pad.
void incline_bench_chest_support(Plan& plan);
// A kettlebell in a hand hanging (down = gravity) or resting behind the wrist (rack).
void kettlebell_in(Scene& s, const ArmJoints& a, bool rack);

bool any_of(const PlannedExercise& e, std::initializer_list<const char*> words);

}  // namespace pictures::kit
