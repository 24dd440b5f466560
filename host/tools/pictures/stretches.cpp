// Stretches and mobility drills: one picture each, the position held.
#include "figure.h"
#include "kit.h"
#include "movements.h"

namespace pictures {
using namespace kit;

namespace {

// Places the pelvis between the ankles, 0.02 forward of their midpoint, so the defaults give x =
// (0.45 - 0.75) / 2 + 0.02 = -0.13. Its height of 0.52 is well below Body::standingPelvis (0.985),
// which leaves both knees room to bend. Callers that change pelvis.y or the tilt do so after this
// call.
Pose lunge_low(double front = 0.45, double rear = -0.75) {
  Pose p = stand(0.12);
  p.pelvis = {(front + rear) / 2 + 0.02, 0.52, 0};
  foot(p, R, {front, kAnkle, 0.14});
  // The pole points almost straight down, which sends the rear knee toward the floor rather than
  // forward.
  foot(p, L, {rear, 0.1, 0.1}, {0.2, -1, 0});
  // Index 1 is Side::Left, the rear leg. In Shin mode the foot angle follows the shin instead of
  // the floor, and 70 degrees of plantar flexion points the toes well back.
  p.footMode[1] = FootMode::Shin;
  p.foot[1] = 70;
  return p;
}

// Sitting on the floor with both legs out in front: the pelvis centre is only 0.1 above the floor
// and the ankles are 0.92 ahead. Shin mode with -5 keeps the feet almost square to the shins, toes
// drawn back slightly. Callers override single limbs afterwards.
Pose sit_long() {
  Pose p = kit::seated(0.0, 0);
  p.pelvis = {0, 0.1, 0};
  feet(p, {0.92, 0.06, 0.14}, {0, 1, 0});
  p.footMode = {FootMode::Shin, FootMode::Shin};
  p.foot = {-5, -5};
  arms(p, 20, 60, 10);
  return p;
}

}  // namespace

// Chooses one held pose from words in the exercise. The chain stops at the first match, so
// specific pairs have to stay above looser tests: "overhead" with "triceps" is tried long before
// "overhead" alone, and "seated" with "twist" before "seated" with "hamstring". A new branch
// placed too low can be shadowed by an earlier one. When nothing matches, the plain standing pose
// and the default camera remain.
Plan stretch(const PlannedExercise& e) {
  Plan plan;
  plan.family = "stretch";
  plan.single = true;
  plan.camera = {25, 10};
  const auto has = [&](const char* w) { return e.has(w); };
  // Branches either adjust this standing pose or replace it completely; after a replacement,
  // anything set on p earlier is lost.
  Pose p = stand(0.12);
  std::string key;
  if (has("wrist")) {
    plan.camera = {40, 8};
    arm(p, R, 88, 0, 0);
    hand(p, L, {0.58, 0.32, -0.1}, {0, -1, 0.3}, Space::Chest);
    // Index 0 is the right hand, the one being stretched. Its handle direction in chest space
    // flips between up and down, so the flexor and extensor versions show opposite sides of the
    // hand.
    p.grip = {Vec3{0, has("flexor") ? 1.0 : -1.0, 0}, Vec3{0, 0, 1}};
  } else if (has("prayer")) {
    plan.camera = {70, 8};
    hands(p, {-0.15, 0.22, 0.02}, {0, -1, 1}, Space::Chest);
  } else if (has("overhead") && has("triceps")) {
    plan.camera = {60, 8};
    // An elevation of 170 puts the upper arm almost overhead, and 150 degrees of elbow flexion
    // folds the forearm back down behind the head.
    arm(p, R, 170, 10, 150);
    hand(p, L, {-0.02, 0.72, 0.02}, {0, 0, 1}, Space::Chest);
  } else if (has("biceps")) {
    // Plane 170 raises the straight arm backward. At 60 degrees the wrist ends about (0.29 + 0.26)
    // * sin 60 = 0.48 from the shoulder horizontally, nearly all of it behind; the matching wall
    // is added at the end of the function.
    arm(p, R, 60, 170, 0);
  } else if (has("childs") || has("puppy")) {
    p = kneeling();
    // A tilt of 0 is horizontal with the head toward +x, so negative values put the head lower
    // than the hips. Puppy keeps the hips high at 0.55, while the other pose sinks them back to
    // 0.3.
    p.tilt = has("puppy") ? -10 : -20;
    p.pelvis = has("puppy") ? Vec3{0, 0.55, 0} : Vec3{-0.28, 0.3, 0};
    p.neck = -10;
    feet(p, {-0.42, 0.09, 0.12}, {1, -0.2, 0});
    arms(p, 170, 0, 0);
    hands(p, {0.55, 0.04, 0.2}, {0, 1, 0.3});
    hand(p, R, {has("puppy") ? 0.75 : 0.45, 0.04, 0.2}, {0, 1, 0.3});
    hand(p, L, {has("puppy") ? 0.75 : 0.45, 0.04, 0.2}, {0, 1, 0.3});
  } else if (has("cat")) {
    p = quadruped();
    p.bend = 25;
    p.neck = 10;
  } else if (has("thread")) {
    p = quadruped();
    p.twist = -40;
    // World z grows toward the figure's right, so -0.25 carries the right hand past the midline to
    // the left side.
    hand(p, R, {0.35, 0.05, -0.25}, {0, 1, 0});
    plan.camera = {45, 14};
  } else if (has("knees") && has("chest")) {
    p = supine(0, 0);
    p.pelvis = {0, 0.11, 0};
    legs(p, 130, 0, 120);
    p.footMode = {FootMode::Shin, FootMode::Shin};
    hands(p, {0.3, 0.25, 0.12}, {0, 0, 1}, Space::Pelvis);
    p.arm(R).target = p.leg(R).target;
  } else if (has("supine") && has("twist")) {
    p = supine(0, 0);
    p.pelvis = {0, 0.11, 0};
    arms(p, 90, 90, 0);
    // Plane 90 is outward, so -60 takes the raised thigh inward across the body. The same sign
    // convention serves the other crossed-leg poses below.
    leg(p, L, 90, -60, 90);
    p.twist = 0;
    plan.camera = {50, 25};
  } else if (has("seated") && has("twist")) {
    p = sit_long();
    leg(p, L, 95, -20, 110);
    p.twist = -45;
    hand(p, R, {-0.3, 0.04, -0.15}, {1, 0, 0});
    plan.camera = {55, 12};
  } else if (has("lat") && has("kneeling")) {
    p = kneeling();
    p.tilt = 15;
    p.pelvis = {-0.1, 0.48, 0};
    reach_from_shoulders(p, {0.55, 0.1, 0.0}, {0, -1, 0.3});
    key = e.uses("flat_bench") ? "flat_bench" : "";
    plan.prop(key, [](Scene& s, const Skeleton& k, const Skeleton&) {
      // A pose stores no elbow position when the wrist is the target, so the bench is fitted to
      // the resolved elbows: its surface is set 0.06 below their midpoint and it runs from 0.15
      // behind them to 0.8 ahead.
      const Vec3 el = lerp(k.arm(R).elbow, k.arm(L).elbow, 0.5);
      props::flat_bench(s, el.x - 0.15, el.x + 0.8, el.y - 0.06);
    });
  } else if (has("side") && has("bend")) {
    plan.camera = {80, 8};
    // Negative side bend leans left, away from the raised right arm, so the right flank is the
    // side that opens.
    p.sideBend = -28;
    arm(p, R, 170, 80, 15);
    hand(p, L, {0.02, 0.06, 0.2}, {-1, 0, 0.6}, Space::Pelvis);
  } else if (has("open") && has("book")) {
    p = supine(0, 0);
    p.turn = -90;
    // Rolled a quarter turn, the hips lie one above the other, each 0.09 from the pelvis centre.
    // The centre therefore sits at 0.17 here instead of the 0.11 used when lying flat.
    p.pelvis = {0, 0.17, 0};
    legs(p, 90, 0, 90);
    arm(p, L, 90, 0, 0);
    arm(p, R, 90, 180, 0);
    p.twist = 50;
    plan.camera = {60, 30};
  } else if (has("neck") || has("levator") || has("chin")) {
    plan.camera = has("chin") ? Camera{20, 8} : Camera{70, 8};
    if (has("chin")) {
      p.neck = 10;
    } else if (has("flexion")) {
      p.neck = 40;
      hands(p, {0.05, 0.62, 0.1}, {0, -0.2, 1}, Space::Chest);
      // Replaces the camera chosen at the top of this branch, because nodding forward shows better
      // nearer to side on.
      plan.camera = {30, 8};
    } else {
      p.neck = has("levator") ? 35 : 0;
      hand(p, L, {0.0, 0.7, -0.05}, {0, 0, 1}, Space::Chest);
    }
  } else if (has("upper") && has("back")) {
    hands(p, {0.55, 0.3, 0.02}, {-1, -0.5, 0.3}, Space::Chest);
    p.bend = 25;
    p.reach = 0.06;
  } else if (has("sphinx") || has("cobra") || has("upward")) {
    p = prone(0, 0);
    p.pelvis = {0, 0.11, 0};
    // Negative flexion arches the spine. With the figure face down and the pelvis kept low, this
    // is what lifts the chest; the deeper -55 goes with hands placed closer to the hips, at 0.48
    // rather than 0.6.
    p.bend = has("sphinx") ? -30 : -55;
    p.neck = -20;
    if (has("sphinx"))
      hands(p, {0.6, 0.04, 0.15}, {0, -1, 0.2});
    else
      hands(p, {0.48, 0.04, 0.2}, {-1, 0, 0.2});
    if (has("upward")) p.pelvis.y = 0.3;
    legs(p, 2, 90, 0);
    p.footMode = {FootMode::Shin, FootMode::Shin};
    // Measured from a right angle to the shin, 80 leaves the foot nearly in line with it, toes
    // pointed.
    p.foot = {80, 80};
  } else if (has("scorpion")) {
    p = prone(0, 0);
    p.pelvis = {0, 0.11, 0};
    arms(p, 90, 90, 0);
    leg(p, R, 60, -100, 90);
    p.twist = 20;
    plan.camera = {35, 30};
  } else if (has("doorway")) {
    plan.camera = {50, 8};
    arm(p, R, 90, 95, 90, 90);
    arm(p, L, 90, 95, 90, 90);
    foot(p, R, {0.2, kAnkle, 0.12});
    plan.prop("", [](Scene& s, const Skeleton& k, const Skeleton&) {
      for (Side side : {R, L}) {
        // Each post follows the resolved elbow on its side, 0.06 behind it and 0.08 further
        // outward, which is +z on the right and -z on the left. Changing the arm angles moves the
        // posts too.
        const Vec3 el = k.arm(side).elbow;
        s.box({el.x - 0.06, 1.05, el.z + (side == R ? 0.08 : -0.08)}, {0.06, 0, 0}, {0, 1.05, 0}, {0, 0, 0.05},
              hex(0xd8dce2), -0.5);
      }
    });
  } else if (has("behind") && has("chest")) {
    plan.camera = {40, 8};
    hands(p, {-0.3, -0.15, 0.05}, {1, 0, 0.3}, Space::Chest);
    p.reach = -0.05;
  } else if (has("arm") && has("swings")) {
    plan.camera = {70, 8};
    arms(p, 85, 130, 5);
  } else if (has("arm") && has("circles")) {
    plan.camera = {75, 8};
    arms(p, 90, 90, 0);
  } else if (has("shoulder") && has("rolls")) {
    plan.camera = {40, 8};
    p.shrug = 0.06;
    p.reach = -0.04;
  } else if (has("dislocate")) {
    plan.camera = {70, 8};
    reach_from_shoulders(p, {-0.15, 0.5, 0.45}, {0, 0, 1});
    plan.prop("resistance_band", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::band(s, {k.arm(L).hand, k.arm(R).hand});
    });
  } else if (has("cross") && has("body")) {
    plan.camera = {65, 8};
    arm(p, R, 90, -30, 5);
    hand(p, L, {0.3, 0.22, -0.05}, {0, -1, 0.3}, Space::Chest);
  } else if (has("sleeper")) {
    p = supine(0, 0);
    p.turn = -90;
    p.pelvis = {0, 0.17, 0};
    legs(p, 40, 0, 70);
    arm(p, L, 90, 0, 90, -60);
    hand(p, R, {0.2, 0.25, -0.15}, {0, 1, 0}, Space::Chest);
    plan.camera = {70, 20};
  } else if (has("ball") && has("chest")) {
    p = supine(0, 0);
    p.tilt = 200;
    p.pelvis = {0.3, 0.55, 0};
    feet(p, {0.75, kAnkle, 0.22}, {1, 1, 0});
    arms(p, 90, 90, 10);
    plan.prop("stability_ball", [](Scene& s, const Skeleton&, const Skeleton& first) {
      // Negative x in the chest frame is behind the back. Only the x of this point is used: the
      // ball's centre height is fixed at its radius, 0.33, so it rests on the floor whatever the
      // body's height.
      const Vec3 back = first.chest.at({-0.1, 0.2, 0});
      props::ball(s, {back.x, 0.33, 0}, 0.33, hex(0x4f9bd9), -0.3);
    });
    p.pelvis.y = 0.6;
  } else if (has("ball") && has("back")) {
    p = supine(0, 0);
    p.tilt = 195;
    p.pelvis = {0.2, 0.62, 0};
    p.bend = -25;
    feet(p, {0.65, kAnkle, 0.22}, {1, 1, 0});
    arms(p, 160, 10, 10);
    plan.prop("stability_ball", [](Scene& s, const Skeleton&, const Skeleton& first) {
      // Uses the abdomen frame rather than the chest, since here the ball supports the lower back
      // and the spine arches over it.
      const Vec3 back = first.abdomen.at({-0.12, 0.1, 0});
      props::ball(s, {back.x, 0.33, 0}, 0.33, hex(0x4f9bd9), -0.3);
    });
  } else if (has("oblique")) {
    p = supine(0, 0);
    p.turn = -90;
    p.pelvis = {0, 0.17, 0};
    p.sideBend = -15;
    arm(p, R, 170, 90, 0);
    legs(p, 10, 0, 10);
    plan.camera = {80, 10};
  } else if (has("trunk") && has("rotation")) {
    plan.camera = {70, 8};
    p.twist = 45;
    arms(p, 88, 45, 10);
  } else if (has("full") || has("overhead")) {
    plan.camera = {60, 8};
    reach_from_shoulders(p, {0.0, 0.6, 0.02}, {0, 0, 1});
    p.foot = {20, 20};
    // The pelvis rises by the same 0.03 as the ankles in the next call, so the legs are not bent
    // or overstretched. With the toes angled down 20 degrees, the heels lift off the floor.
    p.pelvis.y += 0.03;
    feet(p, {0, kAnkle + 0.03, 0.12}, kForward);
    if (has("full")) p.sideBend = 10;
  } else if (has("worlds") || has("spiderman") || has("lizard") || has("low")) {
    p = lunge_low(0.5, -0.75);
    if (has("worlds")) {
      hand(p, L, {0.45, 0.04, -0.05}, {-1, 0, 0});
      arm(p, R, 170, 90, 0);
      p.twist = 45;
      p.tilt = 40;
      plan.camera = {45, 12};
    } else if (has("spiderman") || has("lizard")) {
      p.tilt = 25;
      foot(p, R, {0.5, kAnkle, 0.3}, {1, 0, 0.5});
      hands(p, {0.55, 0.04, 0.12}, {-1, 0, 0.2});
      // Lizard starts from the same lunge, then drops the hips from 0.52 to 0.42 and replaces the
      // hand targets set just above.
      if (has("lizard")) {
        p.pelvis.y = 0.42;
        hands(p, {0.45, 0.04, 0.05}, {0, -1, 0.3});
      }
    } else {
      arms(p, 170, 0, 0);
      p.pelvis.x -= 0.05;
    }
  } else if (has("inchworm")) {
    p = stand(0.12);
    p.tilt = -8;
    p.neck = -20;
    p.pelvis = {-0.05, 0.8, 0};
    feet(p, {-0.62, kAnkle, 0.12}, kForward);
    p.foot = {35, 35};
    hands(p, {0.95, 0.04, 0.18}, {-1, 0, 0.2});
  } else if (has("downward")) {
    p = stand(0.14);
    // The hips are the top of the inverted V. With a straight spine the neck lies 0.54 along the
    // axis, about 0.41 ahead of the pelvis and 0.35 below it, near y = 0.60, which leaves the arms
    // to reach on down to the hands.
    p.tilt = -40;
    p.pelvis = {0, 0.95, 0};
    feet(p, {-0.5, kAnkle, 0.15}, kForward);
    hands(p, {0.62, 0.04, 0.2}, {0, 1, 0.2});
  } else if (has("sun")) {
    plan.camera = {30, 8};
    reach_from_shoulders(p, {-0.1, 0.55, 0.02}, {0, 0, 1});
    p.bend = -18;
  } else if (has("standing") && has("hamstring")) {
    foot(p, R, {0.45, kAnkle + 0.02, 0.12});
    p.footMode[0] = FootMode::Shin;
    p.foot[0] = -20;
    p.tilt = 45;
    p.pelvis = {-0.1, Body::standingPelvis - 0.06, 0};
    hands(p, {0.3, 0.45, 0.1}, {-1, 0, 0.2});
  } else if (has("seated") && (has("hamstring") || has("forward") || has("fold"))) {
    p = sit_long();
    p.tilt = 40;
    p.bend = 25;
    p.neck = 10;
    // Only the left foot is drawn in, beside the right thigh; the right leg stays extended as
    // sit_long left it.
    if (has("hamstring")) foot(p, L, {0.3, 0.07, -0.05}, {0.3, 1, 1});
    hands(p, {0.8, 0.15, 0.1}, {0, -1, 0.2});
  } else if (has("lying") && has("hamstring")) {
    p = supine(0, 0);
    p.pelvis = {0, 0.11, 0};
    leg(p, R, 85, 0, 0);
    p.footMode = {FootMode::Shin, FootMode::Shin};
    hands(p, {0.35, 0.25, 0.1}, {0, 0, 1}, Space::Chest);
    plan.prop("resistance_band", [](Scene& s, const Skeleton& k, const Skeleton&) {
      // The order of the points matters: the band runs from one hand around the right toes to the
      // other hand.
      props::band(s, {k.arm(R).hand, k.leg(R).toe, k.arm(L).hand});
    });
  } else if (has("wide") && has("fold")) {
    plan.camera = {70, 8};
    p = stand(0.42);
    p.tilt = -70;
    p.pelvis = {-0.05, 0.88, 0};
    hands(p, {0.1, 0.04, 0.18}, {0, 1, 0.2});
  } else if (has("pigeon")) {
    p = stand(0.12);
    p.tilt = 75;
    p.pelvis = {0, 0.3, 0};
    // The ankle target lies left of the midline while the pole points mostly outward to the right,
    // so the front shin folds across under the body.
    foot(p, R, {0.22, 0.07, -0.22}, {0.6, 0.2, 1});
    p.footMode[0] = FootMode::Shin;
    foot(p, L, {-0.85, 0.06, 0.12}, {0, -1, 0});
    p.footMode[1] = FootMode::Shin;
    p.foot[1] = 70;
    hands(p, {0.45, 0.04, 0.22}, {-1, 0, 0.2});
    plan.camera = {35, 14};
  } else if (has("figure") || (has("seated") && has("glute"))) {
    if (has("seated")) {
      p = kit::seated(0.45, 20);
      leg(p, R, 95, -70, 100);
      key = "flat_bench";
      // The height 0.45 has to match the one given to kit::seated above, or the figure would float
      // over the bench or sink into it.
      plan.prop(key, [](Scene& s, const Skeleton&, const Skeleton&) { props::flat_bench(s, -0.45, 0.3, 0.45); });
    } else {
      p = supine(0, 0);
      p.pelvis = {0, 0.11, 0};
      feet(p, {0.3, 0.35, 0.12}, {0, 1, 0});
      leg(p, R, 90, -60, 110);
      hands(p, {0.3, 0.3, 0.05}, {0, 0, 1}, Space::Pelvis);
    }
    plan.camera = {45, 15};
  } else if (has("butterfly") || has("frog")) {
    plan.camera = {70, 12};
    if (has("frog")) {
      p = quadruped();
      p.pelvis = {-0.05, 0.3, 0};
      p.tilt = 8;
      feet(p, {-0.35, 0.06, 0.5}, {0, -1, 1});
      p.footMode = {FootMode::Shin, FootMode::Shin};
      p.foot = {80, 80};
      hands(p, {0.62, 0.04, 0.15}, {-1, 0, 0.2});
    } else {
      p = kit::seated(0.0, 0);
      p.pelvis = {0, 0.1, 0};
      // The ankles nearly meet at the midline, and poles aimed mainly along z let the knees fall
      // outward.
      feet(p, {0.3, 0.08, 0.05}, {0.2, 0.3, 1});
      p.footMode = {FootMode::Shin, FootMode::Shin};
      hands(p, {0.32, 0.1, 0.06}, {0, -1, 0.3});
    }
  } else if (has("side") && has("lunge")) {
    plan.camera = {80, 8};
    p.pelvis = {-0.1, 0.55, 0.3};
    p.tilt = 75;
    foot(p, R, {0, kAnkle, 0.75}, {1, 0, 0.5});
    foot(p, L, {0, kAnkle, 0.3}, {1, 0, -0.3});
    p.leg(L).target.z = 0.45;
    hands(p, {0.25, 0.2, 0.05}, {0, -1, 0.3}, Space::Chest);
  } else if (has("ninety")) {
    p = kit::seated(0.0, 0);
    p.pelvis = {0, 0.1, 0};
    // Both thighs are raised to 90 with the knees at right angles; plane -5 points the right one
    // forward and 175 points the left one backward.
    leg(p, R, 90, -5, 90);
    leg(p, L, 90, 175, 90);
    hands(p, {0.4, 0.04, 0.2}, {-1, 0, 0.2});
    plan.camera = {50, 25};
  } else if (has("happy")) {
    p = supine(0, 0);
    p.pelvis = {0, 0.11, 0};
    legs(p, 130, 40, 90);
    p.footMode = {FootMode::Shin, FootMode::Shin};
    p.foot = {-80, -80};
    hands(p, {0.3, 0.55, 0.25}, {0, 0, 1}, Space::Pelvis);
    plan.camera = {40, 20};
  } else if (has("it")) {
    plan.camera = {75, 8};
    foot(p, R, {0.02, kAnkle, -0.12});
    p.sideBend = -20;
    arm(p, R, 160, 70, 0);
  } else if (has("leg") && has("swings")) {
    if (has("lateral")) {
      plan.camera = {80, 8};
      leg(p, R, 40, 90, 0);
      hand(p, L, {0.0, 1.3, 0.6}, {0, -1, 0.2});
    } else {
      leg(p, R, 60, 0, 0);
      hand(p, L, {0.1, 1.3, 0.55}, {0, -1, 0.2});
    }
  } else if (has("hip") && has("circles")) {
    plan.camera = {50, 8};
    leg(p, R, 80, 60, 90);
    hands(p, {0.02, 0.06, 0.2}, {-1, 0, 0.6}, Space::Pelvis);
  } else if (has("knee") && has("hug")) {
    leg(p, R, 120, 0, 130);
    hands(p, {0.3, -0.1, 0.1}, {0, -1, 0.5}, Space::Pelvis);
    p.foot[1] = 20;
  } else if (has("adductor")) {
    p = quadruped();
    p.pelvis = {-0.15, 0.55, 0};
    foot(p, R, {-0.1, kAnkle, 0.78}, {0, 1, 0});
    p.footMode[0] = FootMode::Flat;
    plan.camera = {62, 14};
  } else if (has("frankenstein")) {
    leg(p, R, 85, 0, 0);
    arm(p, L, 90, 0, 0);
    arm(p, R, 10, 90, 10);
  } else if (has("standing") && has("quad")) {
    leg(p, R, 15, 180, 150);
    hand(p, R, {-0.05, -0.42, 0.12}, {1, 0, 0.3}, Space::Pelvis);
    p.arm(R).space = Space::Pelvis;
    arm(p, L, 80, 10, 0);
  } else if (has("side") && has("quad")) {
    p = supine(0, 0);
    p.turn = -90;
    p.pelvis = {0, 0.17, 0};
    leg(p, R, 10, 180, 150);
    arm(p, L, 170, 90, 40);
    plan.camera = {80, 10};
  } else if (has("kneeling") && has("hip")) {
    p = lunge_low(0.45, -0.6);
    p.pelvis.y = 0.56;
    // Five degrees past upright leans the trunk back slightly, adding to the extension of the rear
    // hip.
    p.tilt = 95;
    hands(p, {0.02, 0.06, 0.2}, {-1, 0, 0.6}, Space::Pelvis);
  } else if (has("couch")) {
    p = lunge_low(0.45, -0.5);
    // Raises the rear ankle to 0.5, just in front of the wall at x = -0.62, while the downward
    // pole keeps the knee low, so the shin stands up along the wall.
    foot(p, L, {-0.55, 0.5, 0.1}, {0, -1, 0});
    p.pelvis.y = 0.58;
    p.tilt = 90;
    plan.prop("", [](Scene& s, const Skeleton&, const Skeleton&) { props::wall(s, -0.62, 1.4); });
  } else if (has("calf") || has("ankle")) {
    if (has("wall") || has("knee")) {
      foot(p, R, {0.25, kAnkle, 0.12});
      foot(p, L, {-0.4, kAnkle, 0.12});
      p.tilt = 75;
      p.pelvis.x = -0.05;
      hands(p, {0.55, 1.3, 0.2}, {0, -1, 0.2});
      // The knee version reuses the wall and hand placement but overrides the pelvis, front foot
      // and tilt, giving a deeper front knee bend and a more upright trunk.
      if (has("knee")) {
        p.pelvis = {0.02, 0.75, 0};
        foot(p, R, {0.3, kAnkle, 0.12}, {1, 0, 0});
        p.tilt = 85;
      }
      plan.prop("", [](Scene& s, const Skeleton&, const Skeleton&) { props::wall(s, 0.6, 2.0); });
    } else if (has("bent")) {
      p.pelvis = {-0.1, 0.75, 0};
      foot(p, R, {0.2, kAnkle, 0.12});
      foot(p, L, {-0.25, kAnkle, 0.12});
      hands(p, {0.02, 0.06, 0.2}, {-1, 0, 0.6}, Space::Pelvis);
    } else if (has("step")) {
      feet(p, {0, kAnkle + 0.2, 0.12}, kForward);
      // In Flat mode a negative angle tips the toes up, so the heels hang lower than the forefoot.
      // The ankles are raised by 0.2 to match the box, and the pelvis by slightly less, 0.18.
      p.foot = {-25, -25};
      p.pelvis.y += 0.18;
      plan.prop("plyo_box", [](Scene& s, const Skeleton&, const Skeleton&) {
        props::plyo_box(s, {0.05, 0, 0}, 0.3, 0.2, 0.6);
      });
    } else {
      p = kit::seated(0.45, 0);
      leg(p, R, 80, 20, 10);
      p.footMode[0] = FootMode::Shin;
      p.foot[0] = 20;
      plan.prop("", [](Scene& s, const Skeleton&, const Skeleton&) { props::flat_bench(s, -0.45, 0.3, 0.45); });
    }
  } else if (has("shin")) {
    p = kneeling();
    p.pelvis = {-0.28, 0.3, 0};
    p.tilt = 110;
    feet(p, {-0.42, 0.06, 0.12}, {1, -0.2, 0});
    hands(p, {-0.5, 0.04, 0.2}, {1, 0, 0});
  }
  // A stretch is held, so both ends of the plan get the same pose. The copies are taken after
  // every branch has finished; prop callbacks receive resolved skeletons as arguments and hold no
  // copy of p, so adjustments made after a prop was added still reach them.
  plan.start = p;
  plan.peak = p;
  // This check stands outside the chain and runs whichever branch was taken. The wall at x = -0.45
  // is close to where the backward-raised wrist ends.
  if (has("biceps")) {
    plan.prop("", [](Scene& s, const Skeleton&, const Skeleton&) { props::wall(s, -0.45, 2.0); });
  }
  return plan;
}

}  // namespace pictures
