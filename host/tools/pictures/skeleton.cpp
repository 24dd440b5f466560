/*
 * Turns a Pose of angles and targets into joint positions and facing directions. resolve() builds
 * the trunk from the pelvis upward, then places each arm from the chest and each leg from the
 * pelvis, so those frames must be complete first. A limb is set either by joint angles or by a
 * target solved with two-bone inverse kinematics. Both routes end in the same facing calculations,
 * and left-side input is mirrored in z so one set of numbers serves both sides.
 */
#include "skeleton.h"

#include <algorithm>

namespace pictures {
namespace {

// Applies to directions as well as points, since only the sign of z depends on the side.
Vec3 mirrored(Vec3 v, Side s) {
  v.z *= sign(s);
  return v;
}

// The result refers into `k` for the body spaces, so it must not outlive the skeleton. The world
// frame is static for the same reason.
const Frame& space_frame(const Skeleton& k, Space space) {
  static const Frame world;
  switch (space) {
    case Space::Pelvis:
      return k.pelvis;
    case Space::Chest:
      return k.chest;
    case Space::World:
      break;
  }
  return world;
}

// `point` selects whether the frame's origin counts: hand targets need it, poles are pure
// directions.
Vec3 to_world(const Skeleton& k, Space space, const Vec3& local, bool point) {
  const Frame& f = space_frame(k, space);
  return point ? f.at(local) : f.dir(local);
}

// The direction of an upper limb raised by `elev` toward `plane` (degrees) in `parent`, and the
// parent's forward direction carried along by the same rotation.
void raise(const Frame& parent, Side s, double elev, double plane, Vec3& dir, Vec3& front) {
  // Plane 0 is forward and 90 is out to the limb's own side. With elev 90 the limb lies along this
  // vector; with 0 it hangs straight down.
  const Vec3 horizontal{std::cos(rad(plane)), 0, sign(s) * std::sin(rad(plane))};
  const Vec3 axis = normalized(Vec3{-horizontal.z, 0, horizontal.x});
  const Vec3 local_dir = rotate(Vec3{0, -1, 0}, axis, rad(elev));
  const Vec3 local_front = rotate(Vec3{1, 0, 0}, axis, rad(elev));
  dir = parent.dir(local_dir);
  front = parent.dir(local_front);
}

// Two-bone inverse kinematics: the middle joint for a chain root -> target.
Vec3 solve_middle(const Vec3& root, Vec3& target, double a, double b, const Vec3& pole) {
  Vec3 to = target - root;
  // Keeps the triangle solvable: the limb can neither straighten fully nor fold completely.
  // `target` is then moved to the reachable distance, and callers use it as the real wrist or
  // ankle.
  double d = std::clamp(length(to), std::abs(a - b) + 1e-4, a + b - 1e-4);
  Vec3 dir = normalized(to);
  target = root + dir * d;
  // Law of cosines. With both bones 0.3 and d 0.3 the cosine is 0.5, so the joint lies 0.15 along
  // the line and about 0.26 toward the pole.
  double cos_root = std::clamp((a * a + d * d - b * b) / (2 * a * d), -1.0, 1.0);
  Vec3 n = pole - dir * dot(pole, dir);
  // A pole parallel to the limb gives no bending side, so an arbitrary perpendicular is used.
  n = length(n) < 1e-6 ? perpendicular(dir) : normalized(n);
  return root + dir * (a * cos_root) + n * (a * std::sqrt(1 - cos_root * cos_root));
}

// The component of `v` across the unit `axis`, or `fallback` when v runs along it.
Vec3 across(const Vec3& v, const Vec3& axis, const Vec3& fallback) {
  Vec3 p = v - axis * dot(v, axis);
  if (length(p) > 0.02 * length(v) && length(p) > 1e-6) return normalized(p);
  Vec3 f = fallback - axis * dot(fallback, axis);
  return length(f) > 1e-6 ? normalized(f) : perpendicular(axis);
}

ArmJoints place_arm(const Pose& pose, const Skeleton& k, Side s) {
  const Limb& limb = pose.arms[static_cast<int>(s)];
  ArmJoints a;
  a.outward = k.chest.right * sign(s);
  a.shoulder =
      k.chest.at({pose.reach, Body::waistToNeck - Body::shoulderDrop + pose.shrug, sign(s) * Body::shoulderHalf});
  Vec3 upper_dir, front;
  if (limb.ik) {
    // The target is where the hand closes: solve for the wrist, then move the target back
    // by the hand's offset and solve again.
    const Vec3 goal = to_world(k, limb.space, mirrored(limb.target, s), true);
    const Vec3 pole = to_world(k, limb.space, mirrored(limb.pole, s), false);
    Vec3 target = goal;
    a.elbow = solve_middle(a.shoulder, target, Body::upperArm, Body::forearm, pole);
    // The first solve supplies the forearm direction needed to step back from hand to wrist. The
    // second solve shifts that direction a little, so the hand lands close to the goal rather than
    // exactly on it.
    target = goal - normalized(target - a.elbow) * (Body::hand * 0.55);
    a.elbow = solve_middle(a.shoulder, target, Body::upperArm, Body::forearm, pole);
    a.wrist = target;
    upper_dir = normalized(a.elbow - a.shoulder);
    // The elbow points along the pole, so the forearm folds toward the opposite side.
    front = -pole;
  } else {
    raise(k.chest, s, limb.elev, limb.plane, upper_dir, front);
    front = rotate(front, upper_dir, rad(limb.twist) * sign(s));
    a.elbow = a.shoulder + upper_dir * Body::upperArm;
    // Bend 0 continues the upper arm; 90 points the forearm along `front`, which the twist has
    // already turned.
    Vec3 fore = upper_dir * std::cos(rad(limb.bend)) + front * std::sin(rad(limb.bend));
    a.wrist = a.elbow + fore * Body::forearm;
  }
  Vec3 fore_dir = normalized(a.wrist - a.elbow);
  // A straight arm shows no fold, and `front` then decides the facing.
  a.upperFront = across(a.wrist - a.elbow, upper_dir, front);
  a.foreFront = across(a.shoulder - a.elbow, fore_dir, a.upperFront);
  a.hand = a.wrist + fore_dir * (Body::hand * 0.55);
  Vec3 grip = k.chest.dir(mirrored(pose.grip[static_cast<int>(s)], s));
  a.grip = across(grip, fore_dir, a.outward);
  return a;
}

LegJoints place_leg(const Pose& pose, const Skeleton& k, Side s) {
  const Limb& limb = pose.legs[static_cast<int>(s)];
  const int i = static_cast<int>(s);
  LegJoints l;
  l.outward = k.pelvis.right * sign(s);
  l.hip = k.pelvis.at({0, -Body::hipDrop, sign(s) * Body::hipHalf});
  Vec3 thigh_dir, front;
  if (limb.ik) {
    Vec3 target = to_world(k, limb.space, mirrored(limb.target, s), true);
    Vec3 pole = to_world(k, limb.space, mirrored(limb.pole, s), false);
    l.knee = solve_middle(l.hip, target, Body::thigh, Body::shin, pole);
    l.ankle = target;
    thigh_dir = normalized(l.knee - l.hip);
    front = pole;
  } else {
    raise(k.pelvis, s, limb.elev, limb.plane, thigh_dir, front);
    front = rotate(front, thigh_dir, rad(limb.twist) * sign(s));
    l.knee = l.hip + thigh_dir * Body::thigh;
    // Knees fold backward, hence the minus where the elbow has a plus. The facing lines below
    // negate for the same reason.
    Vec3 shin = thigh_dir * std::cos(rad(limb.bend)) - front * std::sin(rad(limb.bend));
    l.ankle = l.knee + shin * Body::shin;
  }
  Vec3 shin_dir = normalized(l.ankle - l.knee);
  l.thighFront = -across(l.ankle - l.knee, thigh_dir, -front);
  l.shinFront = -across(l.hip - l.knee, shin_dir, -l.thighFront);
  Vec3 foot_dir, sole;
  if (pose.footMode[i] == FootMode::Flat) {
    Vec3 fwd{l.shinFront.x, 0, l.shinFront.z};
    // A shin facing mostly up or down has little horizontal direction left, so the pelvis supplies
    // one: its forward axis, then the way from head to feet when lying, and finally world x.
    if (length(fwd) < 0.3) fwd = Vec3{k.pelvis.fwd.x, 0, k.pelvis.fwd.z};
    if (length(fwd) < 0.3) fwd = Vec3{k.pelvis.up.x, 0, k.pelvis.up.z} * -1.0;
    fwd = length(fwd) < 1e-6 ? Vec3{1, 0, 0} : normalized(fwd);
    foot_dir = normalized(fwd * std::cos(rad(pose.foot[i])) - Vec3{0, 1, 0} * std::sin(rad(pose.foot[i])));
    sole = across({0, -1, 0}, foot_dir, {0, -1, 0});
  } else {
    // 0 sets the foot at a right angle to the shin, and positive angles point the toes along it.
    foot_dir = normalized(l.shinFront * std::cos(rad(pose.foot[i])) + shin_dir * std::sin(rad(pose.foot[i])));
    sole = across(shin_dir, foot_dir, shin_dir);
  }
  l.heel = l.ankle + sole * 0.045 - foot_dir * Body::footBack;
  l.toe = l.ankle + sole * 0.053 + foot_dir * Body::footFront;
  return l;
}

}  // namespace

// Treats the listed joints as balls with rough body radii and returns the lowest surface height,
// which can be negative.
double Skeleton::lowest() const {
  double y = headCentre.y - Body::headRadius;
  auto take = [&](const Vec3& p, double r) { y = std::min(y, p.y - r); };
  for (const auto& l : legs) {
    take(l.heel, 0.03);
    take(l.toe, 0.022);
    take(l.knee, 0.05);
    take(l.hip, 0.08);
  }
  for (const auto& a : arms) {
    take(a.hand, 0.035);
    take(a.elbow, 0.04);
    take(a.shoulder, 0.06);
  }
  take(waist, 0.10);
  take(neck, 0.08);
  take(pelvis.origin, 0.10);
  return y;
}

Skeleton resolve(const Pose& pose) {
  Skeleton k;
  const double t = rad(pose.tilt);
  // Tilt 90 is upright, 0 lies face down and 180 lies on the back. The turn is applied after the
  // tilt.
  k.pelvis = frame_from(pose.pelvis, {std::cos(t), std::sin(t), 0}, {std::sin(t), -std::cos(t), 0}).yawed(pose.turn);
  // The spine curve is shared: a bend of 50 gives 20 here and 30 more at the chest, which starts
  // from this frame.
  k.abdomen = k.pelvis.pitched(pose.bend * 0.4).rolled(pose.sideBend * 0.4).yawed(pose.twist * 0.35);
  k.waist = k.pelvis.origin + k.abdomen.up * Body::pelvisToWaist;
  k.abdomen.origin = k.pelvis.origin;
  k.chest = k.abdomen.pitched(pose.bend * 0.6).rolled(pose.sideBend * 0.6).yawed(pose.twist * 0.65);
  k.chest.origin = k.waist;
  k.neck = k.chest.at({0, Body::waistToNeck, 0});
  k.head = k.chest.pitched(pose.neck);
  k.head.origin = k.neck;
  k.headCentre = k.neck + k.head.up * (Body::neckLength + Body::headRadius * 0.85) + k.head.fwd * 0.015;
  for (Side s : {Side::Right, Side::Left}) {
    k.arms[static_cast<int>(s)] = place_arm(pose, k, s);
    k.legs[static_cast<int>(s)] = place_leg(pose, k, s);
  }
  return k;
}

}  // namespace pictures
