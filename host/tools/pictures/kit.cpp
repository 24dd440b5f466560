/*
 * Builds the base poses and held loads that movement functions combine into a Plan. A pose
 * function sets pelvis and tilt, then places limbs by a target to solve for (foot, hand) or by
 * joint angles (arm, leg); the later call on a limb wins. reach_from_shoulders and hang_arms
 * resolve the pose as it stands and store world targets, so pelvis and tilt must be final before
 * they run. hold and the bench functions add draw callbacks that place props from a skeleton's
 * joints.
 */
#include "kit.h"

#include <cmath>

#include "figure.h"

namespace pictures::kit {

Pose stand(double stance) {
  Pose p;
  feet(p, {0, kAnkle, stance});
  arms(p, 6, 90, 10);
  return p;
}

void foot(Pose& p, Side s, const Vec3& ankle, const Vec3& pole, Space space) {
  Limb& l = p.leg(s);
  l.ik = true;
  l.space = space;
  l.target = ankle;
  l.pole = pole;
}

void feet(Pose& p, const Vec3& ankle, const Vec3& pole, Space space) {
  foot(p, R, ankle, pole, space);
  foot(p, L, ankle, pole, space);
}

void hand(Pose& p, Side s, const Vec3& target, const Vec3& pole, Space space) {
  Limb& l = p.arm(s);
  l.ik = true;
  l.space = space;
  l.target = target;
  l.pole = pole;
}

void hands(Pose& p, const Vec3& target, const Vec3& pole, Space space) {
  hand(p, R, target, pole, space);
  hand(p, L, target, pole, space);
}

void arm(Pose& p, Side s, double elev, double plane, double bend, double twist) {
  Limb& l = p.arm(s);
  // A fresh Limb drops the target, pole and space stored by an earlier hand call, so the angles
  // below are what shapes the arm.
  l = Limb{};
  l.elev = elev;
  l.plane = plane;
  l.bend = bend;
  l.twist = twist;
}

void arms(Pose& p, double elev, double plane, double bend, double twist) {
  arm(p, R, elev, plane, bend, twist);
  arm(p, L, elev, plane, bend, twist);
}

void leg(Pose& p, Side s, double elev, double plane, double bend, double twist) {
  Limb& l = p.leg(s);
  // Needed when a pose starts from stand, which gives both legs foot targets: pistol_squat, for
  // one, turns the left one into a raised leg this way.
  l = Limb{};
  l.elev = elev;
  l.plane = plane;
  l.bend = bend;
  l.twist = twist;
}

void legs(Pose& p, double elev, double plane, double bend, double twist) {
  leg(p, R, elev, plane, bend, twist);
  leg(p, L, elev, plane, bend, twist);
}

void grip(Pose& p, const Vec3& chest_dir) { p.grip = {chest_dir, chest_dir}; }

void reach_from_shoulders(Pose& p, const Vec3& offset, const Vec3& pole) {
  // Reads the shoulders from the pose as it is now; moving the pelvis afterwards leaves the hands
  // at the old spot.
  const Skeleton k = resolve(p);
  for (Side s : {R, L}) {
    const Vec3 sh = k.arm(s).shoulder;
    // Limb targets take z as outward distance, so the signed shoulder z is made positive first: a
    // left shoulder at -0.2 with an offset of 0.04 gives 0.24.
    hand(p, s, {sh.x + offset.x, sh.y + offset.y, sh.z * sign(s) + offset.z}, pole);
  }
}

void hang_arms(Pose& p, double out, double fwd, double lift) {
  // Reach is upper arm, forearm and 0.55 of the hand, which puts the target in the palm; 0.015
  // less keeps it just short of that length.
  reach_from_shoulders(p, {fwd, -(Body::upperArm + Body::forearm + Body::hand * 0.55) + 0.015 + lift, out},
                       {-1, 0, 0.3});
}

Pose supine(double x, double top) {
  Pose p;
  p.pelvis = {x, top + 0.105, 0};
  // Tilt is the trunk's angle from +x: 0 points the head to +x, 90 is upright, 180 points it to
  // -x.
  p.tilt = 180;
  legs(p, 2, 90, 0);
  p.footMode = {FootMode::Shin, FootMode::Shin};
  p.foot = {20, 20};
  arms(p, 8, 90, 5);
  return p;
}

Pose prone(double x, double top) {
  Pose p;
  p.pelvis = {x, top + 0.105, 0};
  p.tilt = 0;
  p.neck = -12;
  legs(p, 2, 90, 0);
  p.footMode = {FootMode::Shin, FootMode::Shin};
  p.foot = {60, 60};
  arms(p, 8, 90, 5);
  return p;
}

Pose seated(double top, double lean) {
  Pose p;
  p.pelvis = {0, top + 0.1, 0};
  // A positive lean tips forward; seated(0.52, -10) gives tilt 100, a slight recline, with the
  // pelvis at 0.62.
  p.tilt = 90 - lean;
  feet(p, {0.45, kAnkle, 0.15}, {1, 0.3, 0.1});
  arms(p, 10, 90, 30);
  return p;
}

Pose kneeling() {
  Pose p;
  p.pelvis = {0, 0.55, 0};
  feet(p, {-0.4, 0.09, 0.12}, {1, -0.2, 0});
  p.footMode = {FootMode::Shin, FootMode::Shin};
  p.foot = {75, 75};
  arms(p, 6, 90, 10);
  return p;
}

Pose quadruped() {
  Pose p;
  p.pelvis = {0, 0.6, 0};
  p.tilt = 4;
  p.neck = -30;
  feet(p, {-0.42, 0.08, 0.12}, {0, -1, 0});
  p.footMode = {FootMode::Shin, FootMode::Shin};
  p.foot = {70, 70};
  hands(p, {0.6, 0.04, 0.17}, {-1, 0, 0});
  return p;
}

Pose plank(bool forearms) {
  Pose p;
  const double tilt = forearms ? 10 : 21;
  const Vec3 dir{std::cos(rad(tilt)), std::sin(rad(tilt)), 0};
  const Vec3 ankle{-0.95, 0.1, 0};
  p.tilt = tilt;
  // Measuring the pelvis from the ankle by the full leg length along `dir` keeps the legs straight
  // and in line with the trunk.
  p.pelvis = ankle + dir * (Body::shin + Body::thigh + Body::hipDrop);
  p.neck = -15;
  feet(p, {ankle.x, ankle.y, 0.1}, {0, -1, 0});
  p.footMode = {FootMode::Shin, FootMode::Shin};
  p.foot = {-5, -5};
  const Vec3 shoulder = p.pelvis + dir * (Body::pelvisToWaist + Body::waistToNeck - Body::shoulderDrop);
  if (forearms)
    hands(p, {shoulder.x + 0.27, 0.05, 0.12}, {0, -1, 0.3});
  else
    hands(p, {shoulder.x + 0.02, 0.04, 0.19}, {-1, 0, 0.2});
  return p;
}

Vec3 chest_point(const Skeleton& k) { return k.chest.at({0.1, 0.3, 0}); }

bool any_of(const PlannedExercise& e, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (e.has(w)) return true;
  return false;
}

Held held_of(const PlannedExercise& e) {
  for (const auto& item : e.equipment) {
    if (item == "barbell") return Held::Barbell;
    if (item == "ez_bar") return Held::Ez;
    if (item == "trap_bar") return Held::TrapBar;
    if (item == "dumbbell") return e.has("single") || e.has("suitcase") ? Held::OneDumbbell : Held::Dumbbells;
    if (item == "kettlebell") return e.has("single") ? Held::OneKettlebell : Held::Kettlebells;
    if (item == "medicine_ball" || item == "slam_ball") return Held::Ball;
  }
  // Plates are a last resort, since they may just be loaded on a bar: {plates, barbell} gives
  // Barbell, plates alone Plate. Among the other items the first listed match wins.
  for (const auto& item : e.equipment)
    if (item == "plates") return Held::Plate;
  return Held::None;
}

void kettlebell_in(Scene& s, const ArmJoints& a, bool rack) {
  // `fore` points from elbow to wrist, so a racked bell lies behind the forearm and a little back
  // toward the elbow.
  const Vec3 fore = normalized(a.wrist - a.hand * 0 - a.elbow);
  if (rack)
    props::kettlebell(s, a.hand, normalized(-a.foreFront * 0.8 - fore * 0.3), a.grip, 0.9);
  else
    props::kettlebell(s, a.hand, kDown, a.grip, 0.9);
}

// A `held` other than Auto skips the lookup. The lambdas copy their values, so they don't depend
// on this call's locals. `plate_r` reaches the barbell and trap bar; the Ez bar has its own 0.14.
void hold(Plan& plan, const PlannedExercise& e, Held held, double plate_r) {
  if (held == Held::Auto) held = held_of(e);
  switch (held) {
    case Held::Barbell:
      plan.prop("barbell", [plate_r](Scene& s, const Skeleton& k, const Skeleton&) {
        props::barbell(s, k.arm(L).hand, k.arm(R).hand, plate_r);
      });
      break;
    case Held::Ez:
      plan.prop("ez_bar", [](Scene& s, const Skeleton& k, const Skeleton&) {
        props::barbell(s, k.arm(L).hand, k.arm(R).hand, 0.14, props::Bar::Ez);
      });
      break;
    case Held::TrapBar:
      plan.prop("trap_bar", [plate_r](Scene& s, const Skeleton& k, const Skeleton&) {
        props::trap_bar(s, k.arm(L).hand, k.arm(R).hand, plate_r);
      });
      break;
    case Held::Dumbbells:
    case Held::OneDumbbell: {
      const bool one = held == Held::OneDumbbell;
      plan.prop("dumbbell", [one](Scene& s, const Skeleton& k, const Skeleton&) {
        for (Side side : {R, L}) {
          if (one && side == L) continue;
          props::dumbbell(s, k.arm(side).hand, k.arm(side).grip);
        }
      });
      break;
    }
    case Held::Kettlebells:
    case Held::OneKettlebell: {
      const bool one = held == Held::OneKettlebell;
      plan.prop("kettlebell", [one](Scene& s, const Skeleton& k, const Skeleton&) {
        for (Side side : {R, L}) {
          if (one && side == L) continue;
          kettlebell_in(s, k.arm(side), false);
        }
      });
      break;
    }
    case Held::Plate:
      plan.prop("plates",
                [](Scene& s, const Skeleton& k, const Skeleton&) { props::plate(s, k.handsMid(), k.chest.fwd, 0.2); });
      break;
    case Held::Ball: {
      const bool slam = e.uses("slam_ball") && !e.uses("medicine_ball");
      plan.prop(slam ? "slam_ball" : "medicine_ball", [slam](Scene& s, const Skeleton& k, const Skeleton&) {
        props::ball(s, k.handsMid() + k.chest.fwd * 0.06, 0.12, slam ? hex(0x2f3640) : palette::ball, 0.01);
      });
      break;
    }
    case Held::Auto:
    case Held::None:
      break;
  }
}

void incline_bench_seat(Plan& plan) {
  // Placed from `first`, not from the skeleton being drawn, so the bench doesn't follow the
  // current pose.
  plan.prop("incline_bench", [](Scene& s, const Skeleton&, const Skeleton& first) {
    const Vec3 hip = first.pelvis.origin;
    props::angled_bench(s, {hip.x - 0.05, 0, 0}, 0.38, first.chest.at({-0.12, 0.45, 0}), 0.45, false);
  });
}

void incline_bench_chest_support(Plan& plan) {
  plan.prop("incline_bench", [](Scene& s, const Skeleton&, const Skeleton& first) {
    const Vec3 hip = first.pelvis.origin;
    props::pad(s, {hip.x - 0.1, hip.y - 0.08, 0}, first.chest.at({0.14, 0.42, 0}), 0.3, 0.07, {-1, 1, 0});
    props::post(s, {hip.x - 0.1, 0.02, 0}, {hip.x - 0.05, hip.y - 0.2, 0}, 0.03);
    props::feet_bar(s, {hip.x - 0.1, 0, 0}, 0.22);
  });
}

}  // namespace pictures::kit
