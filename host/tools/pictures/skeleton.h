// The figure's skeleton: a pose description (where the pelvis is, how the body is tilted,
// where hands and feet go) and the joint positions it resolves to.
//
// World coordinates are metres: x is the direction the figure faces when upright, y is up,
// z points to the figure's right (toward the viewer of a side view). The floor is y = 0.
#pragma once

#include <array>

#include "math3d.h"

namespace pictures {

enum class Side { Right = 0, Left = 1 };
inline double sign(Side s) { return s == Side::Right ? 1.0 : -1.0; }

// The frame a limb target or pole is given in.
enum class Space { World, Pelvis, Chest };

// How one arm or leg is placed: by joint angles relative to its parent (chest or pelvis),
// or by the position of its wrist or ankle (two-bone inverse kinematics).
struct Limb {
  bool ik = false;
  // Angles in degrees. elev: away from hanging straight down (90 = horizontal, 180 = overhead);
  // plane: direction it is raised toward (0 forward, 90 outward, 180 backward); bend: elbow or
  // knee flexion; twist: rotation about the upper segment (moves the bend direction).
  double elev = 0, plane = 0, bend = 0, twist = 0;
  // Inverse kinematics: the wrist or ankle position, and where the elbow or knee points.
  // For targets in the Pelvis or Chest space, z is mirrored for the left side.
  Space space = Space::World;
  Vec3 target;
  Vec3 pole{1, 0, 0};
};

enum class FootMode { Flat, Shin };

struct Pose {
  Vec3 pelvis{0, 0.985, 0};  // world position of the pelvis centre
  double tilt = 90;          // angle of the body's long axis in the x-y plane (90 upright, 0 head toward +x)
  double turn = 0;           // rotation about the long axis (positive turns the face toward the left side)
  double bend = 0;           // spine flexion (positive curls forward)
  double sideBend = 0;       // positive bends toward the right
  double twist = 0;          // positive turns the chest toward the left
  double neck = 0;           // positive nods forward
  double shrug = 0;          // shoulder elevation in metres
  double reach = 0;          // shoulder protraction in metres
  std::array<Limb, 2> arms;  // indexed by Side
  std::array<Limb, 2> legs;
  std::array<FootMode, 2> footMode{FootMode::Flat, FootMode::Flat};
  std::array<double, 2> foot{0, 0};  // Flat: toes down from horizontal; Shin: plantar flexion from 90 degrees
  std::array<Vec3, 2> grip{Vec3{0, 0, 1}, Vec3{0, 0, 1}};  // handle direction in chest space (z outward)
  bool mirrorGrip = true;

  Limb& arm(Side s) { return arms[static_cast<int>(s)]; }
  Limb& leg(Side s) { return legs[static_cast<int>(s)]; }
};

// Body measurements (metres).
struct Body {
  static constexpr double pelvisToWaist = 0.14, waistToNeck = 0.40, neckLength = 0.07, headRadius = 0.105;
  static constexpr double shoulderHalf = 0.18, shoulderDrop = 0.05, hipHalf = 0.09, hipDrop = 0.06;
  static constexpr double upperArm = 0.29, forearm = 0.26, hand = 0.085;
  static constexpr double thigh = 0.43, shin = 0.42, ankleHeight = 0.075, footFront = 0.175, footBack = 0.05;
  static constexpr double standingPelvis = ankleHeight + shin + thigh + hipDrop;
};

struct ArmJoints {
  Vec3 shoulder, elbow, wrist, hand;  // hand: the centre of the closed hand
  Vec3 upperFront, foreFront;         // unit vectors: the flexor side of each segment
  Vec3 outward;                       // the side's outward direction of the chest
  Vec3 grip;                          // unit handle direction through the hand
};

struct LegJoints {
  Vec3 hip, knee, ankle, heel, toe;
  Vec3 thighFront, shinFront, outward;
};

struct Skeleton {
  Frame pelvis, abdomen, chest, head;
  Vec3 waist, neck, headCentre;
  std::array<ArmJoints, 2> arms;
  std::array<LegJoints, 2> legs;
  const ArmJoints& arm(Side s) const { return arms[static_cast<int>(s)]; }
  const LegJoints& leg(Side s) const { return legs[static_cast<int>(s)]; }
  Vec3 handsMid() const { return lerp(arms[0].hand, arms[1].hand, 0.5); }
  Vec3 feetMid() const { return lerp(legs[0].ankle, legs[1].ankle, 0.5); }
  double lowest() const;  // lowest y of the body's surface (approximate)
};

Skeleton resolve(const Pose& pose);

}  // namespace pictures
