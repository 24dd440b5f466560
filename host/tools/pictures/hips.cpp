// Hip hinges, bridges, leg curls and the hip's side-to-side work.
#include "figure.h"
#include "kit.h"
#include "movements.h"

namespace pictures {
using namespace kit;

namespace {

// Standing hinged at the hips: `lean` degrees from upright, knees bent by `knee` (0..1).
Pose hinge(double lean, double knee, double stance = 0.12) {
  // Builds on the standing pose and then overwrites the pelvis, trunk, neck and feet, so a
  // caller's own changes to those must come after this call. deadlift does that with its pelvis
  // and feet.
  Pose p = stand(stance);
  // The hips travel back with the lean and a little more with the knee bend, as a counterweight to
  // the trunk. For lean 52 and knee 1.05 that is 0.06 + 0.195 + 0.084, about 0.34 behind the
  // origin. Nothing clamps `knee`, and deadlift passes values slightly above 1.
  const double back = 0.06 + 0.33 * std::sin(rad(lean)) * 0.75 + 0.08 * knee;
  p.pelvis = {-back, Body::standingPelvis - 0.02 - 0.22 * knee - 0.05 * std::sin(rad(lean)), 0};
  // Tilt is measured up from horizontal: 90 is upright and 0 lies flat, so a 66 degree lean leaves
  // a tilt of 24.
  p.tilt = 90 - lean;
  // The neck gives back a little under half of the lean, so the head doesn't hang in line with a
  // steeply tipped trunk.
  p.neck = -lean * 0.45;
  // The ankles are pinned near the origin while the pelvis has moved back and down, so the legs
  // have to bend to join the two.
  feet(p, {0.02, kAnkle, stance}, {1, 0, 0.2});
  return p;
}

// `half` is each hand's distance from the midline, half the grip width. `pole` steers the elbows,
// by default backwards and slightly out.
void bar_hands(Pose& p, double x, double y, double half, const Vec3& pole = {-1, 0, 0.3}) {
  hands(p, {x, y, half}, pole);
}

}  // namespace

// Goes from the loaded bottom position to standing. Both poses share the same stance and ankle
// height, so the feet stay put while the hips and hands rise.
Plan deadlift(const PlannedExercise& e) {
  Plan plan;
  plan.family = "deadlift";
  plan.camera = {14, 8};
  const bool sumo = e.has("sumo");
  const bool trap = e.uses("trap_bar");
  const bool snatch = e.has("snatch");
  const bool rack = e.has("rack");
  const bool deficit = e.has("deficit");
  const Held held = held_of(e);
  const bool dumbbells = held == Held::Dumbbells || held == Held::OneDumbbell;
  const bool kettle = held == Held::Kettlebells;
  const bool band = e.uses("resistance_band");
  const double stance = sumo ? 0.36 : 0.13;
  const double lift = deficit ? 0.05 : 0;
  // Height of the hands at the bottom. The tests run in sequence and a later one overrides an
  // earlier one, so a rack pull starts at 0.5 whatever is held. The default 0.225 is also the
  // figure passed to hold() below, so change the two together.
  double bar_y = 0.225;
  if (dumbbells) bar_y = 0.09;
  if (kettle) bar_y = 0.27;
  if (band) bar_y = 0.12;
  if (rack) bar_y = 0.5;
  // The first match wins, so the order matters: a sumo pull with kettlebells takes 0.16, not 0.06.
  // Sumo hands at 0.16 fall inside feet set at 0.36, while the ordinary 0.23 grip clears feet set
  // at 0.13.
  const double half = snatch ? 0.45 : sumo ? 0.16 : trap || dumbbells ? 0.27 : kettle ? 0.06 : 0.23;
  const double lean = sumo ? 38 : trap ? 40 : rack ? 42 : 52;
  Pose start = hinge(lean, rack ? 0.4 : sumo ? 1.3 : 1.05, stance);
  start.pelvis.y += lift;
  // Sumo sets the pelvis outright instead of using the one hinge() worked out, since with wide
  // feet the hips sit closer over the ankles.
  if (sumo) start.pelvis = {-0.2, 0.62, 0};
  // hinge() has already put the feet on the floor with a small turnout, so they are placed again
  // for the raised ankles and the sumo angle. A direction of {1, 0, 1} turns the toes out 45
  // degrees, and 0.25 about 14.
  feet(start, {0.02, kAnkle + lift, stance}, {1, 0, sumo ? 1.0 : 0.25});
  // A trap bar or dumbbells travel beside the legs, so the hands line up close to the ankles. A
  // straight bar has to stay in front of the shins.
  bar_hands(start, trap || dumbbells ? -0.02 : 0.06, bar_y + lift, half);
  Pose top = stand(stance);
  // Straight legs set wide apart reach less high, so the sumo lockout has its hips 0.05 lower.
  top.pelvis.y += lift - (sumo ? 0.05 : 0);
  feet(top, {0.02, kAnkle + lift, stance}, {1, 0, sumo ? 1.0 : 0.25});
  // Turns the half grip width into a sideways offset for hanging arms: 0.23 gives 0.06 outwards,
  // while the kettlebell's 0.06 gives -0.11 and draws the hands in.
  hang_arms(top, half - 0.17, 0.02);
  if (dumbbells || kettle) {
    // Handles run front to back in both poses, so they don't twist in the hands on the way up.
    grip(start, {1, 0, 0});
    grip(top, {1, 0, 0});
  }
  plan.start = start;
  plan.peak = top;
  if (band) {
    // In these callbacks `k` is the skeleton being drawn and `first` a reference that doesn't
    // follow the movement. Whatever moves with the body reads `k`; whatever stands on the floor
    // should read `first`.
    plan.prop("resistance_band", [](Scene& s, const Skeleton& k, const Skeleton&) {
      for (Side side : {R, L}) {
        const Vec3 f = k.leg(side).ankle;
        props::band(s, {{f.x + 0.05, 0.02, f.z}, k.arm(side).hand});
      }
    });
  } else if (kettle) {
    plan.prop("kettlebell", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::kettlebell(s, k.handsMid(), kDown, {0, 0, 1}, 1.2);
    });
  } else {
    hold(plan, e, Held::Auto, 0.225);
  }
  if (rack) {
    // The pins take their position from `first`, so they stay behind when the bar leaves them.
    // `bar_y` is captured by value because the callback is run after this function has returned
    // its plan.
    plan.prop("", [bar_y](Scene& s, const Skeleton&, const Skeleton& first) {
      props::rack_pins(s, first.handsMid().x, bar_y, 0.62);
    });
  }
  if (deficit) {
    plan.prop("plates", [stance](Scene& s, const Skeleton&, const Skeleton&) {
      // One plate goes under each foot. Its centre height of 0.025 is half of the 0.05 added to
      // the ankles, so a new `lift` needs a new height here too.
      for (double z : {stance, -stance}) props::plate(s, {0.04, 0.025, z}, kUp, 0.225, -0.05);
    });
  }
  return plan;
}

// Runs the other way round from deadlift: it starts standing and its peak is the bottom of the
// hinge.
Plan romanian_deadlift(const PlannedExercise& e) {
  Plan plan;
  plan.family = "romanian deadlift";
  plan.camera = {14, 8};
  const bool stiff = e.has("stiff");
  const bool single = e.has("single");
  const bool staggered = e.has("staggered");
  const Held held = held_of(e);
  const bool cable = e.uses("cable");
  const bool landmine = e.uses("landmine");
  const bool smith = e.uses("smith_machine");
  Pose top = stand(0.12);
  // Single-leg is tested first for the lean and so overrides stiff there, but the knee bend
  // depends on stiff alone.
  Pose bottom = hinge(single ? 80 : stiff ? 72 : 66, stiff ? 0.15 : 0.4);
  if (staggered) {
    // The left foot goes behind in both poses, with the ankle slightly raised and the foot pitched
    // by 35, so it rests on its toes. Index 1 is the left side. Setting only one pose would make
    // the foot slide during the movement.
    foot(top, L, {-0.28, kAnkle + 0.03, 0.12}, {1, 0, 0});
    foot(bottom, L, {-0.28, kAnkle + 0.03, 0.12}, {1, 0, 0});
    top.foot[1] = bottom.foot[1] = 35;
  }
  if (single) {
    // leg() takes a hip angle, the direction of the swing (0 forwards, 90 out to the side, 180
    // back) and a knee bend. Here the free left leg starts just behind the body with a soft knee.
    leg(top, L, 12, 180, 20);
    bottom.pelvis = {-0.16, 0.9, 0};
    // The trunk is almost level, and since leg angles are taken from the pelvis, the small 5
    // degree angle below leaves the free leg trailing nearly in line with it.
    bottom.tilt = 8;
    foot(bottom, R, {0.02, kAnkle, 0.1}, {1, 0, 0});
    leg(bottom, L, 5, 0, 0);
    // The left foot is off the floor here, so its angle is taken from the shin.
    bottom.footMode[1] = FootMode::Shin;
    bottom.foot[1] = 10;
  }
  const double half = held == Held::Barbell || smith ? 0.23 : landmine ? 0.03 : cable ? 0.05 : 0.2;
  // These loads have one shared handle, so both hands are brought in towards the midline below the
  // shoulders. The props further down are drawn at the midpoint of the hands and rely on this.
  if (cable || landmine || held == Held::Kettlebells) {
    for (Pose* p : {&top, &bottom}) reach_from_shoulders(*p, {0.05, -0.6, -0.15}, {-1, 0, 0.4});
  } else {
    hang_arms(top, half - 0.17, 0.04);
    hang_arms(bottom, half - 0.17, 0.03);
  }
  if (held == Held::Dumbbells || held == Held::OneDumbbell) {
    grip(top, {0.3, 0, 1});
    grip(bottom, {0.3, 0, 1});
  }
  plan.start = top;
  plan.peak = bottom;
  // The order decides what is drawn if several tests hold: cable, then landmine, then kettlebells,
  // then Smith machine. The first three are the cases whose hands were brought together above.
  if (cable) {
    plan.prop("cable", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::cable_tower(s, {1.0, 0.15, 0}, {k.handsMid()}, true);
    });
  } else if (landmine) {
    plan.prop("landmine", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::landmine(s, {-1.3, 0.02, 0}, k.handsMid());
    });
  } else if (held == Held::Kettlebells) {
    plan.prop("kettlebell", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::kettlebell(s, k.handsMid(), kDown, {0, 0, 1}, 1.2);
    });
  } else if (smith) {
    plan.prop("smith_machine", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      // The frame is placed once from `first` while the bar follows the current hands, so the bar
      // travels and the uprights don't.
      props::smith_frame(s, first.handsMid().x);
      props::barbell(s, k.arm(L).hand, k.arm(R).hand, 0.2);
    });
  } else {
    hold(plan, e, single ? Held::OneDumbbell : Held::Auto, 0.225);
  }
  return plan;
}

Plan good_morning(const PlannedExercise& e) {
  Plan plan;
  plan.family = "good morning";
  plan.camera = {14, 8};
  const bool seated = e.has("seated");
  // The `kit::` prefix is needed because the local flag `seated` hides the function of the same
  // name.
  Pose top = seated ? kit::seated(0.45) : stand(0.14);
  Pose bottom = seated ? kit::seated(0.45, 62) : hinge(78, 0.3, 0.14);
  // Both poses get identical feet, well forward and wide, so only the trunk moves and it has room
  // to come down between the legs.
  if (seated) {
    feet(top, {0.5, kAnkle, 0.3}, {1, 0, 0.5});
    feet(bottom, {0.5, kAnkle, 0.3}, {1, 0, 0.5});
  }
  const bool band = e.uses("resistance_band");
  // The hands are set in chest coordinates, slightly behind the chest and out to the sides. They
  // therefore keep their place on the upper back as the trunk tips, and the bar drawn between them
  // goes along.
  for (Pose* p : {&top, &bottom}) hands(*p, {-0.08, 0.36, 0.3}, {-0.4, -1, 0.4}, Space::Chest);
  plan.start = top;
  plan.peak = bottom;
  if (band) {
    plan.prop("resistance_band", [](Scene& s, const Skeleton& k, const Skeleton&) {
      for (Side side : {R, L}) {
        const Vec3 f = k.leg(side).ankle;
        props::band(s, {{f.x, 0.02, f.z}, k.arm(side).hand});
      }
    });
  } else if (e.uses("smith_machine")) {
    plan.prop("smith_machine", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      props::smith_frame(s, first.handsMid().x);
      props::barbell(s, k.arm(L).hand, k.arm(R).hand, 0.2);
    });
  } else {
    hold(plan, e);
  }
  if (seated) {
    // The bench height of 0.45 matches the seat height given to both seated poses.
    plan.prop("flat_bench", [](Scene& s, const Skeleton&, const Skeleton&) { props::flat_bench(s, -0.5, 0.25, 0.45); });
  }
  return plan;
}

// Starts folded with the hands reaching back between the legs and ends upright with them in front
// of the hips. The cable stands behind the body, so standing up draws it forwards.
Plan pull_through(const PlannedExercise& e) {
  Plan plan;
  plan.family = "pull-through";
  plan.camera = {14, 8};
  Pose bottom = hinge(70, 0.45, 0.2);
  reach_from_shoulders(bottom, {-0.25, -0.55, -0.14}, {-1, 0, 0.4});
  Pose top = stand(0.2);
  reach_from_shoulders(top, {0.06, -0.56, -0.14}, {-1, 0, 0.4});
  plan.start = bottom;
  plan.peak = top;
  if (e.uses("cable")) {
    plan.prop("cable", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::cable_tower(s, {-1.2, 0.12, 0}, {k.handsMid()}, true);
    });
  } else {
    hold(plan, e);
  }
  return plan;
}

Plan kettlebell_swing(const PlannedExercise& e) {
  Plan plan;
  plan.family = "kettlebell swing";
  plan.camera = {16, 8};
  const bool single = e.has("single");
  const bool american = e.has("american");
  Pose bottom = hinge(62, 0.55, 0.2);
  reach_from_shoulders(bottom, {-0.3, -0.5, -0.15}, {-1, 0, 0.4});
  Pose top = stand(0.2);
  // The American version finishes with the hands 0.6 above the shoulders. The other one stops at
  // about shoulder height with the arms straight ahead, which is why its elbow hint points down
  // instead of back.
  if (american)
    reach_from_shoulders(top, {0.08, 0.6, -0.15}, {-1, 0, 0.4});
  else
    reach_from_shoulders(top, {0.58, -0.02, -0.15}, {0, -1, 0.4});
  // Must come after reach_from_shoulders(), because it replaces the left arm and edits the right
  // hand's target. The inward offset meant for two hands on one handle is zeroed for the hand that
  // works alone.
  if (single) {
    arm(bottom, L, 20, 150, 20);
    arm(top, L, 30, 150, 20);
    bottom.arm(R).target.z = 0.0;
    top.arm(R).target.z = 0.0;
  }
  plan.start = bottom;
  plan.peak = top;
  plan.prop("kettlebell", [single](Scene& s, const Skeleton& k, const Skeleton&) {
    const Vec3 h = single ? k.arm(R).hand : k.handsMid();
    // The bell hangs along the line from elbow to hand, not straight down, so it trails behind at
    // the bottom and points away from the body at the top.
    const Vec3 fore = normalized(k.arm(R).hand - k.arm(R).elbow);
    props::kettlebell(s, h, fore, k.chest.right, 1.15);
  });
  return plan;
}

// Three set-ups share this function: a reverse version in which the legs move, one over a ball,
// and the angled bench. The first two return early, so `weighted` affects the bench version only.
Plan back_extension(const PlannedExercise& e) {
  Plan plan;
  plan.family = "back extension";
  plan.camera = {18, 8};
  const bool ball = e.uses("stability_ball");
  const bool weighted = e.uses("plates");
  const bool reverse = e.has("reverse");
  if (reverse) {
    // Torso on the pad, legs swing up behind.
    Pose p = prone(0.0, 1.0);
    p.pelvis = {-0.1, 1.1, 0};
    p.neck = -5;
    Pose start = p;
    // At 85 degrees of hip flexion the legs hang down from a level trunk; the peak's 10 degrees
    // brings them almost into line with it.
    legs(start, 85, 0, 5);
    start.footMode = {FootMode::Shin, FootMode::Shin};
    hands(start, {0.5, 0.85, 0.2}, {0, -1, 0.3});
    Pose peak = start;
    legs(peak, 10, 0, 0);
    plan.start = start;
    plan.peak = peak;
    // The apparatus is labelled with the first listed piece of equipment. The test for an empty
    // list must stay, because calling front() on an empty container is undefined.
    plan.prop(e.equipment.empty() ? "" : e.equipment.front(), [](Scene& s, const Skeleton&, const Skeleton&) {
      props::pad(s, {-0.05, 1.0, 0}, {0.75, 1.0, 0}, 0.36, 0.09, kUp);
      props::post(s, {0.3, 0.02, 0}, {0.3, 0.95, 0}, 0.04);
      props::post(s, {0.65, 0.85, 0.18}, {0.65, 0.95, 0.18}, 0.02);
      props::feet_bar(s, {0.3, 0, 0}, 0.35);
    });
    return plan;
  }
  if (ball) {
    Pose down = prone(0, 0.5);
    // The pelvis height is shared by both poses, so the trunk pivots over the ball: from 35
    // degrees below level and rounded to 12 above and slightly arched.
    down.pelvis = {0, 0.62, 0};
    down.tilt = -35;
    down.bend = 30;
    feet(down, {-0.9, 0.1, 0.16}, {0, -1, 0});
    down.foot = {-5, -5};
    hands(down, {0.1, 0.1, 0.15}, {0, 0, 1}, Space::Chest);
    Pose up = down;
    up.tilt = 12;
    up.bend = -5;
    up.neck = -10;
    plan.start = down;
    plan.peak = up;
    plan.prop("stability_ball", [](Scene& s, const Skeleton&, const Skeleton& first) {
      // The ball's centre height equals its radius, 0.33, so it just touches the floor. It is
      // placed from `first` and stays still under the hips.
      props::ball(s, {first.pelvis.origin.x + 0.08, 0.33, 0}, 0.33, hex(0x4f9bd9), -0.3);
    });
    return plan;
  }
  // A 45-degree bench: hips over the pad, heels under the roller.
  Pose line;
  line.tilt = 45;
  line.pelvis = {0, 0.95, 0};
  line.neck = -10;
  feet(line, {-0.62, 0.33, 0.12}, {0, -1, 0});
  line.footMode = {FootMode::Shin, FootMode::Shin};
  line.foot = {0, 0};
  Pose down = line;
  // Folds the body by turning the pelvis from 45 to 10 and bending the spine by 78. The pelvis
  // position and feet are copied unchanged, so the hips stay on the pad.
  down.bend = 78;
  down.tilt = 10;
  down.neck = 10;
  for (Pose* p : {&line, &down}) {
    // With a plate the hands stay apart on their own sides of the chest. Without one the negative
    // sideways value takes each hand past the midline, so the arms cross.
    if (weighted)
      hands(*p, {0.16, 0.3, 0.05}, {0, -1, 0.3}, Space::Chest);
    else
      hands(*p, {0.12, 0.33, -0.05}, {0, -1, 0.3}, Space::Chest);
  }
  plan.start = down;
  plan.peak = line;
  plan.prop("back_extension_machine", [](Scene& s, const Skeleton&, const Skeleton& first) {
    const Vec3 hip = first.pelvis.origin;
    // `along` follows the line of the straight body and `under` is perpendicular to it, pointing
    // forwards and down. The hip pad is shifted 0.13 along `under`, and its face is turned back
    // towards the body.
    const Vec3 along{std::cos(rad(45)), std::sin(rad(45)), 0};
    const Vec3 under{std::cos(rad(-45)), std::sin(rad(-45)), 0};
    props::pad(s, hip - along * 0.22 + under * 0.13, hip + along * 0.05 + under * 0.13, 0.34, 0.1, under * -1.0);
    const Vec3 heel = first.leg(R).ankle;
    props::post(s, {heel.x - 0.06, heel.y - 0.03, 0.16}, {heel.x - 0.06, heel.y - 0.03, -0.16}, 0.04);
    props::pad(s, {heel.x - 0.02, heel.y - 0.11, 0}, {heel.x + 0.2, heel.y - 0.11 + 0.1, 0}, 0.36, 0.03, {-1, 1, 0},
               palette::frame);
    props::post(s, {hip.x - 0.05, 0.02, 0}, hip + under * 0.2 - along * 0.1, 0.035);
    props::post(s, {heel.x, 0.02, 0}, {heel.x, heel.y - 0.12, 0}, 0.035);
    // box() takes a centre and half-sizes, so 0.03 for both puts the base on the floor with its
    // top at 0.06. It is centred between hips and heels to carry both posts.
    s.box({(hip.x + heel.x) / 2, 0.03, 0}, {0.55, 0, 0}, {0, 0.03, 0}, {0, 0, 0.2}, palette::frame.shade(0.85), -0.3);
  });
  if (weighted) {
    plan.prop("plates", [](Scene& s, const Skeleton& k, const Skeleton&) {
      // The plate sits slightly behind the hands, towards the chest, and faces the way the chest
      // does.
      props::plate(s, k.handsMid() - k.chest.fwd * 0.02, k.chest.fwd, 0.16);
    });
  }
  return plan;
}

Plan superman(const PlannedExercise&) {
  Plan plan;
  plan.family = "superman";
  // A held position: `single` is set and both ends of the plan get the same pose. The other static
  // plans in this file do the same.
  plan.single = true;
  plan.camera = {20, 10};
  Pose p = prone(0, 0);
  p.tilt = -8;
  p.pelvis = {0, 0.12, 0};
  // A negative bend arches the back. Together with the legs raised 15 degrees behind, it leaves
  // the body resting on the hips and belly.
  p.bend = -18;
  p.neck = -15;
  arms(p, 150, 0, 0);
  legs(p, 15, 180, 0);
  plan.start = p;
  plan.peak = p;
  return plan;
}

Plan hip_thrust(const PlannedExercise& e) {
  Plan plan;
  plan.family = "hip thrust";
  plan.camera = {18, 8};
  const bool bench = e.uses("flat_bench") || e.has("thrust") || e.has("kas");
  const bool machine = e.uses("hip_thrust_machine");
  const bool single = e.has("single");
  const bool frog = e.has("frog");
  const bool b_stance = e.has("b");
  const bool march = e.has("march");
  const double shoulder_y = bench || machine ? 0.45 : 0.09;
  auto pose = [&](double lift) {
    Pose p;
    p.tilt = 180 - lift;
    const Vec3 shoulder{-0.55, shoulder_y + 0.06, 0};
    const Vec3 dir{std::cos(rad(p.tilt)), std::sin(rad(p.tilt)), 0};
    // The shoulders are the fixed point and the pelvis is found by stepping back down the trunk
    // from them. On a bench, 0 puts the hips level with the shoulders, and 50 puts them about 0.77
    // of that trunk length lower. Moving the pelvis directly would make the shoulders slide.
    p.pelvis = shoulder - dir * (Body::pelvisToWaist + Body::waistToNeck - Body::shoulderDrop);
    p.neck = 25 + lift * 0.3;
    const double foot_x = 0.38;
    if (frog) {
      feet(p, {foot_x - 0.12, kAnkle, 0.08}, {0.2, 0.5, 1});
      p.footMode = {FootMode::Shin, FootMode::Shin};
      p.foot = {-10, -10};
    } else {
      feet(p, {foot_x, kAnkle, 0.14}, {0.3, 1, 0.1});
    }
    // The left foot moves 0.25 further out, leaving the right one close in to do most of the work.
    if (b_stance) foot(p, L, {foot_x + 0.25, kAnkle, 0.12}, {0.3, 1, 0});
    // Comes after the feet are placed so that it replaces the left foot's target with a raised
    // leg.
    if (single) leg(p, L, 95 - lift * 0.3, 0, 10);
    return p;
  };
  Pose down = pose(bench || machine ? 50 : 8);
  Pose up = pose(bench || machine ? 0 : 30);
  // The kas version replaces only the bottom pose. The hips drop by 18 degrees of trunk angle
  // instead of 50, which keeps the movement near the top.
  if (e.has("kas")) down = pose(18);
  const Held held = held_of(e);
  const bool loaded = held != Held::None || e.uses("smith_machine") || machine || e.uses("loop_band");
  for (Pose* p : {&down, &up}) {
    // The hands go to the hips only for a load that lies there. A loop band or the machine counts
    // as loaded but needs no holding, so those cases fall through to the resting arms. Pelvis
    // coordinates keep the hands with the bar as the hips rise.
    if (loaded && !e.uses("loop_band") && !machine)
      hands(*p, {0.02, -0.02, 0.26}, {0, 1, 0.5}, Space::Pelvis);
    else if (bench || machine)
      arms(*p, 80, 90, 70, 0);
    else
      arms(*p, 20, 80, 0);
  }
  if (march) {
    leg(up, L, 90, 0, 90);
    plan.single = true;
  }
  // The march is a held pose with the hips up and the left knee raised, so the raised pose is used
  // for both ends.
  plan.start = march ? up : down;
  plan.peak = up;
  if (held == Held::Barbell || e.uses("smith_machine")) {
    const bool smith = e.uses("smith_machine");
    plan.prop(smith ? "smith_machine" : "barbell", [smith](Scene& s, const Skeleton& k, const Skeleton& first) {
      // The bar's centre is set in pelvis coordinates, just in front of the hips, and so rises
      // with them.
      const Vec3 at = k.pelvis.at({0.14, -0.02, 0});
      if (smith) props::smith_frame(s, first.pelvis.origin.x);
      props::barbell(s, at - Vec3{0, 0, 0.3}, at + Vec3{0, 0, 0.3}, 0.2);
    });
  } else if (held == Held::Dumbbells || held == Held::OneDumbbell) {
    plan.prop("dumbbell", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::dumbbell(s, k.pelvis.at({0.17, -0.02, 0}), {0, 0, 1}, 1.2);
    });
  }
  if (e.uses("loop_band")) {
    plan.prop("loop_band", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::loop_band(s, k.leg(R).knee + k.leg(R).thighFront * 0.02 + Vec3{0, 0, 0.05},
                       k.leg(L).knee + k.leg(L).thighFront * 0.02 - Vec3{0, 0, 0.05});
    });
  }
  if (machine) {
    plan.prop("hip_thrust_machine", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      // The back pad is placed from `first` and stays still, while the lap pad below is placed
      // from `k` and moves with the hips.
      const Vec3 sh = first.chest.at({-0.12, 0.33, 0});
      props::pad(s, {sh.x - 0.12, 0.42, 0}, {sh.x + 0.12, 0.42, 0}, 0.5, 0.08, kUp);
      s.box({0.05, 0.04, 0}, {0.75, 0, 0}, {0, 0.04, 0}, {0, 0, 0.35}, palette::frame, -0.3);
      const Vec3 hip = k.pelvis.at({0.16, -0.04, 0});
      props::pad(s, hip - Vec3{0.1, 0, 0}, hip + Vec3{0.1, 0, 0}, 0.5, 0.06, kUp, palette::pad, 0.05);
      for (double z : {0.3, -0.3}) {
        props::post(s, {hip.x - 0.3, 0.08, z}, {hip.x, hip.y + 0.03, z}, 0.03);
        props::post(s, {sh.x, 0.08, z}, {sh.x, 0.38, z}, 0.03);
      }
    });
  } else if (bench) {
    plan.prop("flat_bench", [](Scene& s, const Skeleton&, const Skeleton&) {
      // Centre and half-height are both 0.22, so the bench runs from the floor to 0.44, just under
      // the 0.45 used for the shoulders. A different shoulder height needs a different box.
      s.box({-0.72, 0.22, 0}, {0.15, 0, 0}, {0, 0.22, 0}, {0, 0, 0.6}, palette::pad, -0.5);
    });
  }
  return plan;
}

// In the seated, standing and face-down versions the peak is a copy of the start with only the
// knee bend changed noticeably. That is why pads can be placed from `first` while the roller has
// to follow `k`.
Plan leg_curl(const PlannedExercise& e) {
  Plan plan;
  plan.family = "leg curl";
  plan.camera = {20, 8};
  const bool seated = e.has("seated");
  const bool standing = e.has("standing");
  const bool dumbbell = e.uses("dumbbell");
  if (seated) {
    Pose start = kit::seated(0.5, -8);
    legs(start, 80, 0, 5);
    arms(start, 20, 20, 40);
    Pose peak = start;
    legs(peak, 80, 0, 110);
    plan.start = start;
    plan.peak = peak;
    plan.prop("leg_curl", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      props::pad(s, {-0.25, 0.5, 0}, {0.3, 0.5, 0}, 0.4, 0.08, kUp);
      props::pad(s, {-0.25, 0.55, 0}, {-0.33, 1.15, 0}, 0.4, 0.08, {1, 0, 0});
      const Vec3 knee = first.leg(R).knee;
      props::pad(s, {knee.x - 0.2, knee.y + 0.11, 0}, {knee.x - 0.04, knee.y + 0.11, 0}, 0.42, 0.06, kUp, palette::pad,
                 0.1);
      const Vec3 ankle = k.leg(R).ankle - k.leg(R).shinFront * 0.0 - normalized(k.leg(R).ankle - k.leg(R).knee) * 0.05;
      // Puts the roller on the calf side, 0.07 behind the shin and a little above the ankle, so
      // that it swings with the lower leg.
      const Vec3 roll = ankle - k.leg(R).shinFront * -0.0 + (k.leg(R).shinFront * -1.0) * 0.07;
      s.cylinder(Vec3{roll.x, roll.y, 0.22}, Vec3{roll.x, roll.y, -0.22}, 0.05, palette::pad, 0.1);
      // This is the lever arm. One end stays at the starting knee, the other follows the roller,
      // so it turns about the knee joint.
      props::post(s, {knee.x, knee.y, 0.3}, roll + Vec3{0, 0, 0.3}, 0.025);
      props::post(s, {0, 0.02, 0}, {0, 0.45, 0}, 0.04);
      s.box({0.2, 0.03, 0}, {0.6, 0, 0}, {0, 0.03, 0}, {0, 0, 0.3}, palette::frame.shade(0.85), -0.3);
    });
    return plan;
  }
  if (standing) {
    Pose start = stand(0.12);
    start.tilt = 80;
    hands(start, {0.5, 1.25, 0.2}, {0, -1, 0.3});
    Pose peak = start;
    // Only the right leg curls; the left keeps the standing position it was copied with.
    leg(peak, R, 10, 0, 115);
    plan.start = start;
    plan.peak = peak;
    plan.prop("leg_curl", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      const Vec3 hip = first.pelvis.origin;
      props::pad(s, {hip.x + 0.25, 0.55, 0.12}, {hip.x + 0.25, 0.8, 0.12}, 0.16, 0.08, {-1, 0, 0});
      props::pad(s, {hip.x + 0.3, 1.15, 0}, {hip.x + 0.55, 1.18, 0}, 0.5, 0.05, kUp, palette::frame);
      props::post(s, {hip.x + 0.4, 0.02, 0}, {hip.x + 0.4, 1.15, 0}, 0.04);
      const LegJoints& l = k.leg(R);
      const Vec3 roll = l.ankle - l.shinFront * 0.07 - normalized(l.ankle - l.knee) * 0.04;
      s.cylinder({roll.x, roll.y, 0.05}, {roll.x, roll.y, 0.22}, 0.045, palette::pad, 0.1);
      props::post(s, {l.knee.x + 0.05, l.knee.y, 0.2}, {roll.x, roll.y, 0.2}, 0.02);
    });
    return plan;
  }
  // Face down: on a machine pad, a bench with a dumbbell between the feet.
  Pose start = prone(0, 0.62);
  start.pelvis.x = -0.15;
  start.tilt = dumbbell ? 0 : -6;
  start.neck = -10;
  hands(start, {0.55, 0.55, 0.2}, {0, -1, 0.3});
  start.footMode = {FootMode::Shin, FootMode::Shin};
  start.foot = {20, 20};
  Pose peak = start;
  legs(peak, 0, 0, 105);
  plan.start = start;
  plan.peak = peak;
  if (dumbbell) {
    plan.prop("dumbbell", [](Scene& s, const Skeleton& k, const Skeleton&) {
      // The dumbbell lies across the midpoint between the ankles, on the calf side of the shins,
      // and rises with them.
      props::dumbbell(s, lerp(k.leg(R).ankle, k.leg(L).ankle, 0.5) - k.leg(R).shinFront * 0.07, k.leg(R).outward, 1.1);
    });
    plan.prop("flat_bench", [](Scene& s, const Skeleton&, const Skeleton&) { props::flat_bench(s, -0.55, 0.6, 0.62); });
  } else {
    plan.prop("leg_curl", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      const Vec3 hip = first.pelvis.origin;
      props::pad(s, {hip.x - 0.35, 0.58, 0}, {hip.x + 0.75, 0.7, 0}, 0.36, 0.08, kUp);
      const LegJoints& l = k.leg(R);
      const Vec3 roll = l.ankle + l.shinFront * -0.07 - normalized(l.ankle - l.knee) * 0.03;
      s.cylinder({roll.x, roll.y, 0.2}, {roll.x, roll.y, -0.2}, 0.045, palette::pad, 0.1);
      props::post(s, {l.knee.x, l.knee.y - 0.05, 0.25}, {roll.x, roll.y, 0.25}, 0.02);
      props::post(s, {hip.x - 0.3, 0.02, 0}, {hip.x - 0.3, 0.55, 0}, 0.04);
      props::post(s, {hip.x + 0.6, 0.02, 0}, {hip.x + 0.6, 0.62, 0}, 0.04);
      s.box({hip.x + 0.15, 0.03, 0}, {0.6, 0, 0}, {0, 0.03, 0}, {0, 0, 0.25}, palette::frame.shade(0.85), -0.3);
      props::post(s, {hip.x + 0.72, 0.65, 0.22}, {hip.x + 0.72, 0.85, 0.22}, 0.02);
    });
  }
  return plan;
}

Plan ball_leg_curl(const PlannedExercise& e) {
  Plan plan;
  plan.family = "ball leg curl";
  plan.camera = {18, 8};
  const bool straps = e.uses("suspension_trainer");
  Pose start = supine(-0.25, 0.0);
  start.tilt = 165;
  start.pelvis = {-0.1, 0.42, 0};
  start.neck = 30;
  // The heel height depends on the support: 0.38 in straps, 0.5 on the ball. The peak uses the
  // same heights, so the heels travel level from 0.75 in to 0.45 while the hips rise by 0.1.
  feet(start, {0.75, straps ? 0.38 : 0.5, 0.1}, {0, 1, 0});
  start.footMode = {FootMode::Shin, FootMode::Shin};
  start.foot = {-10, -10};
  arms(start, 25, 80, 0);
  Pose peak = start;
  peak.tilt = 145;
  peak.pelvis = {0.0, 0.52, 0};
  feet(peak, {0.45, straps ? 0.38 : 0.5, 0.1}, {0, 1, 0});
  plan.start = start;
  plan.peak = peak;
  if (straps) {
    plan.prop("suspension_trainer", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      // The overhead anchor is placed from `first`, so it stays fixed while the strap ends follow
      // the heels.
      props::straps(s, {first.legs[0].ankle.x - 0.1, 2.3, 0}, {k.leg(R).heel, k.leg(L).heel}, false);
    });
  } else {
    plan.prop("stability_ball", [](Scene& s, const Skeleton& k, const Skeleton&) {
      const Vec3 heel = lerp(k.leg(R).heel, k.leg(L).heel, 0.5);
      // The ball is placed from the current heels and so rolls in with them. Its centre height
      // equals its radius, which keeps it on the floor.
      props::ball(s, {heel.x + 0.12, 0.3, 0}, 0.3, hex(0x4f9bd9), -0.05);
    });
  }
  return plan;
}

Plan nordic_curl(const PlannedExercise& e) {
  Plan plan;
  plan.family = "nordic curl";
  plan.camera = {18, 8};
  const bool reverse = e.has("reverse");
  // The glute-ham bench can also be used for a nordic curl, so the equipment alone selects the
  // raise only if the movement isn't marked nordic. The "ham" tag selects it regardless.
  const bool ghd = e.has("ham") || (e.uses("glute_ham_developer") && !e.has("nordic"));
  if (ghd) {
    // Glute-ham raise: from hinged forward over the pad to upright on the knees.
    Pose down;
    down.tilt = 5;
    down.pelvis = {0.05, 1.05, 0};
    down.bend = 20;
    feet(down, {-0.75, 0.95, 0.1}, {0, -1, 0});
    down.footMode = {FootMode::Shin, FootMode::Shin};
    down.foot = {80, 80};
    hands(down, {0.15, 0.3, -0.05}, {0, -1, 0.3}, Space::Chest);
    Pose up = down;
    // The feet keep the target copied from the bottom pose, so the body swings up around the held
    // ankles from nearly level to upright.
    up.tilt = 90;
    up.bend = 0;
    up.pelvis = {-0.3, 1.45, 0};
    plan.start = down;
    plan.peak = up;
    plan.prop("glute_ham_developer", [](Scene& s, const Skeleton&, const Skeleton& first) {
      const Vec3 knee = first.leg(R).knee;
      const Vec3 ankle = first.leg(R).ankle;
      s.sphere({knee.x + 0.12, knee.y - 0.12, 0}, 0.0, palette::pad);
      s.cylinder({knee.x + 0.08, knee.y - 0.12, 0.2}, {knee.x + 0.08, knee.y - 0.12, -0.2}, 0.12, palette::pad, -0.1);
      props::pad(s, {ankle.x - 0.1, ankle.y - 0.12, 0}, {ankle.x + 0.05, ankle.y - 0.12, 0}, 0.36, 0.03, kUp,
                 palette::frame);
      s.cylinder({ankle.x - 0.03, ankle.y + 0.06, 0.18}, {ankle.x - 0.03, ankle.y + 0.06, -0.18}, 0.04, palette::pad);
      props::post(s, {knee.x, 0.02, 0}, {knee.x + 0.05, knee.y - 0.2, 0}, 0.04);
      props::post(s, {ankle.x, 0.02, 0}, {ankle.x, ankle.y - 0.14, 0}, 0.04);
      s.box({(knee.x + ankle.x) / 2, 0.03, 0}, {0.55, 0, 0}, {0, 0.03, 0}, {0, 0, 0.25}, palette::frame.shade(0.85),
            -0.3);
    });
    return plan;
  }
  Pose up = kneeling();
  up.pelvis.y = 0.57;
  arms(up, 10, 20, 80);
  Pose down = up;
  // Past 90 the trunk leans backwards, so the reverse version goes to 125 and the ordinary one
  // falls forwards to 42. Both start upright on the knees.
  if (reverse) {
    down.pelvis = {-0.1, 0.5, 0};
    down.tilt = 125;
    down.neck = 20;
    arms(down, 40, 0, 10);
    arms(up, 40, 0, 10);
  } else {
    down.tilt = 42;
    down.pelvis = {0.25, 0.36, 0};
    hands(down, {0.45, 0.12, 0.2}, {-1, 0, 0.2}, Space::Chest);
  }
  plan.start = up;
  plan.peak = down;
  if (!reverse) {
    plan.prop(e.uses("glute_ham_developer") && e.equipment.empty() ? "" : "",
              [](Scene& s, const Skeleton&, const Skeleton& first) {
                const Vec3 a = first.leg(R).ankle;
                // The bar sits just above the starting ankles to hold them down. The reverse
                // version leans the other way and doesn't get one.
                s.cylinder({a.x, a.y + 0.07, 0.22}, {a.x, a.y + 0.07, -0.22}, 0.045, palette::pad);
              });
  }
  return plan;
}

Plan hip_abduction(const PlannedExercise& e) {
  Plan plan;
  plan.family = "hip abduction";
  plan.camera = {80, 8};
  const bool adduction = e.has("adduction");
  if (e.uses("hip_abduction_machine") || e.uses("hip_adduction_machine")) {
    Pose in = kit::seated(0.5, -10);
    feet(in, {0.4, 0.3, 0.1}, {1, 0.3, 0});
    hands(in, {0.12, 0.5, 0.3}, {-1, 0, 0.3});
    Pose out = in;
    feet(out, {0.3, 0.3, 0.42}, {1, 0.3, 0.2});
    // Both machines share the same two poses. Adduction simply swaps them, starting open and
    // finishing closed.
    plan.start = adduction ? out : in;
    plan.peak = adduction ? in : out;
    const std::string key = adduction ? "hip_adduction_machine" : "hip_abduction_machine";
    plan.prop(key, [adduction](Scene& s, const Skeleton& k, const Skeleton&) {
      props::pad(s, {-0.2, 0.5, 0}, {0.3, 0.5, 0}, 0.42, 0.08, kUp);
      props::pad(s, {-0.2, 0.55, 0}, {-0.3, 1.2, 0}, 0.42, 0.08, {1, 0, 0});
      for (Side side : {R, L}) {
        const LegJoints& l = k.leg(side);
        // The pad goes on the side the leg pushes against: outside the thigh for abduction, inside
        // for adduction. It sits 15% of the way from knee to hip, and the sign of its facing flips
        // too so that it meets the leg.
        const Vec3 pad_at = l.knee + l.outward * (adduction ? -0.08 : 0.08) - (l.knee - l.hip) * 0.15;
        props::pad(s, pad_at - Vec3{0.15, 0, 0}, pad_at + Vec3{0.1, 0, 0}, 0.05, 0.16,
                   l.outward * (adduction ? 1.0 : -1.0));
        props::post(s, {0.25, 0.25, pad_at.z}, pad_at - Vec3{0.1, 0.1, 0}, 0.02);
      }
      props::post(s, {0, 0.02, 0}, {0, 0.45, 0}, 0.04);
      s.box({0.15, 0.03, 0}, {0.5, 0, 0}, {0, 0.03, 0}, {0, 0, 0.35}, palette::frame.shade(0.85), -0.3);
    });
    return plan;
  }
  // Standing by a low cable, the far leg sweeping out or across.
  Pose in = stand(0.1);
  hands(in, {0.0, 1.25, -0.5}, {0, -1, -0.3});
  // hands() has set both hands, so the right one is moved to the hip afterwards; the other order
  // would lose it.
  hand(in, R, {0.02, 0.05, 0.2}, {-1, 0, 0.5}, Space::Pelvis);
  Pose out = in;
  if (adduction) {
    // Adduction starts with the right foot lifted out to the side and finishes past the midline,
    // slightly forward to clear the standing foot. Abduction leaves the start as it is and moves
    // only the peak.
    foot(in, R, {0, kAnkle + 0.2, 0.55}, {1, 0, 0});
    foot(out, R, {0.05, kAnkle + 0.04, -0.12}, {1, 0, 0});
  } else {
    foot(out, R, {0, kAnkle + 0.25, 0.6}, {1, 0, 0});
  }
  plan.start = in;
  plan.peak = out;
  plan.prop("cable", [adduction](Scene& s, const Skeleton& k, const Skeleton&) {
    // The tower stands on the side the leg moves away from: to the right for adduction, to the
    // left for abduction.
    props::cable_tower(s, {0, 0.15, adduction ? 1.1 : -1.1}, {k.leg(R).ankle});
  });
  return plan;
}

Plan side_lying_leg(const PlannedExercise& e) {
  Plan plan;
  plan.family = "side-lying leg raise";
  plan.camera = {72, 10};
  const bool adduction = e.has("adduction");
  const bool clam = e.has("clamshell");
  Pose p = supine(0, 0);
  // Turning the face-up pose by -90 rolls it onto its left side, which makes the right leg the
  // upper one.
  p.turn = -90;
  p.tilt = 180;
  p.pelvis = {0.1, 0.17, 0};
  p.sideBend = 0;
  arm(p, L, 170, 90, 40);
  hand(p, R, {0.05, 0.15, 0.12}, {-1, 0, 0}, Space::Pelvis);
  Pose start = p, peak = p;
  if (clam) {
    for (Pose* q : {&start, &peak}) legs(*q, 50, 0, 90);
    // Only the direction of the right thigh changes, by 40 degrees outwards. Hip and knee angles
    // match the left leg, so the feet stay together while the knees open.
    leg(peak, R, 50, 40, 90);
    plan.single = true;
    plan.start = peak;
    plan.peak = peak;
    // Drawn for the clamshell whether or not a band is listed, unlike the leg raise below.
    plan.prop("loop_band", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::loop_band(s, lerp(k.leg(R).hip, k.leg(R).knee, 0.75), lerp(k.leg(L).hip, k.leg(L).knee, 0.75));
    });
    return plan;
  }
  if (adduction) {
    leg(start, R, 30, 10, 90);
    leg(peak, R, 30, 10, 90);
    leg(peak, L, 25, 90, 0);
    leg(start, L, 0, 0, 0);
  } else {
    leg(peak, R, 40, 90, 0);
  }
  plan.start = start;
  plan.peak = peak;
  if (e.uses("loop_band")) {
    plan.prop("loop_band", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::loop_band(s, k.leg(R).ankle, k.leg(L).ankle);
    });
  }
  return plan;
}

Plan glute_kickback(const PlannedExercise& e) {
  Plan plan;
  plan.family = "glute kickback";
  plan.camera = {20, 8};
  const bool cable = e.uses("cable");
  const bool donkey = e.has("donkey");
  // Hip flexion is the opposite movement: the right knee comes up in front, so the band or cable
  // is anchored behind the body.
  if (e.has("flexion")) {
    Pose start = stand(0.1);
    hand(start, L, {0.0, 1.2, 0.5}, {0, -1, 0.3});
    leg(start, R, 15, 180, 10);
    Pose peak = start;
    leg(peak, R, 90, 0, 90);
    plan.start = start;
    plan.peak = peak;
    const bool band = !cable;
    plan.prop(band ? "loop_band" : "cable", [band](Scene& s, const Skeleton& k, const Skeleton&) {
      if (band)
        props::band(s, {k.leg(R).ankle, {-0.7, 0.1, 0.1}});
      else
        props::cable_tower(s, {-0.8, 0.12, 0.1}, {k.leg(R).ankle});
    });
    return plan;
  }
  // The cable version faces the tower and leans towards it, so the leg pulls against the cable as
  // it goes back.
  if (cable) {
    Pose start = stand(0.1);
    start.tilt = 70;
    hands(start, {0.55, 1.05, 0.2}, {0, -1, 0.3});
    leg(start, R, 10, 0, 20);
    Pose peak = start;
    leg(peak, R, 40, 180, 5);
    plan.start = start;
    plan.peak = peak;
    plan.prop("cable", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::cable_tower(s, {0.75, 0.12, 0.1}, {k.leg(R).ankle});
    });
    return plan;
  }
  Pose start = quadruped();
  // On all fours the trunk is level, so 85 degrees of hip flexion points the thigh down, and the
  // deeper knee bend tucks the foot under.
  leg(start, R, 85, 0, 110);
  Pose peak = start;
  // The donkey kick keeps the knee at 90 and lifts the thigh almost level with the trunk, sole
  // upwards. The other version straightens the whole leg out behind.
  if (donkey)
    leg(peak, R, 10, 0, 90);
  else
    leg(peak, R, 5, 180, 0);
  plan.start = start;
  plan.peak = peak;
  if (e.uses("loop_band")) {
    plan.prop("loop_band", [](Scene& s, const Skeleton& k, const Skeleton&) {
      // Runs from the left hand to the right heel, so straightening the leg stretches it.
      props::band(s, {k.arm(L).hand, k.leg(R).heel});
    });
  }
  return plan;
}

Plan fire_hydrant(const PlannedExercise& e) {
  Plan plan;
  plan.family = "fire hydrant";
  plan.single = true;
  plan.camera = {-150, 12};
  Pose p = quadruped();
  // The 60 degree direction opens the bent right leg mostly sideways, while the other limbs keep
  // the all-fours pose.
  leg(p, R, 80, 60, 95);
  plan.start = p;
  plan.peak = p;
  if (e.uses("loop_band")) {
    plan.prop("loop_band", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::loop_band(s, lerp(k.leg(R).hip, k.leg(R).knee, 0.8), lerp(k.leg(L).hip, k.leg(L).knee, 0.8));
    });
  }
  return plan;
}

Plan band_walk(const PlannedExercise& e) {
  Plan plan;
  plan.family = "band walk";
  plan.single = true;
  const bool monster = e.has("monster");
  // The literals are written as doubles because braces reject a narrowing conversion from an int
  // chosen at run time.
  plan.camera = {monster ? 40.0 : 80.0, 8};
  Pose p = hinge(20, 0.8, 0.26);
  // hinge() would put the hips about 0.21 back for this lean and knee bend; -0.1 keeps them closer
  // over the feet.
  p.pelvis.x = -0.1;
  // The monster walk steps diagonally, right foot ahead and left foot behind. The sideways walk
  // keeps both feet level at the stance hinge() gave them.
  if (monster) {
    foot(p, R, {0.3, kAnkle, 0.26}, {1, 0, 0.4});
    foot(p, L, {-0.1, kAnkle, 0.26}, {1, 0, 0.4});
  }
  hands(p, {0.02, 0.06, 0.2}, {-1, 0, 0.6}, Space::Pelvis);
  plan.start = p;
  plan.peak = p;
  plan.prop("loop_band", [](Scene& s, const Skeleton& k, const Skeleton&) {
    props::loop_band(s, lerp(k.leg(R).knee, k.leg(R).ankle, 0.15), lerp(k.leg(L).knee, k.leg(L).ankle, 0.15));
  });
  return plan;
}

Plan copenhagen_plank(const PlannedExercise&) {
  Plan plan;
  plan.family = "copenhagen plank";
  plan.single = true;
  plan.camera = {80, 8};
  Pose p;
  p.tilt = 90;
  p.turn = 0;
  p.pelvis = {0, 0.48, 0};
  Pose q = p;
  // Side plank on the left forearm, the top leg's inner side on a bench.
  q.tilt = 90;
  q.pelvis = {0, 0.47, 0.0};
  Pose side;
  side.pelvis = {0, 0.45, 0};
  side.tilt = 90;
  side = supine(0, 0);
  side.turn = -90;
  // Turned onto the left side, with the trunk 12 degrees off level so that the shoulders are
  // higher than the hips, propped on the forearm.
  side.tilt = 168;
  side.pelvis = {0, 0.44, 0};
  hand(side, L, {-0.1, 0.32, -0.2}, {0, -1, 0}, Space::Chest);
  hand(side, R, {0.05, 0.12, 0.12}, {-1, 0, 0}, Space::Pelvis);
  leg(side, R, 4, 0, 0);
  leg(side, L, 8, 90, 60);
  plan.start = side;
  plan.peak = side;
  plan.prop("flat_bench", [](Scene& s, const Skeleton& k, const Skeleton&) {
    // The bench is fitted to the right knee, with its top 0.08 below, so it still supports the
    // upper leg if the pose is adjusted.
    const Vec3 knee = k.leg(R).knee;
    props::flat_bench(s, knee.x - 0.15, knee.x + 0.55, knee.y - 0.08);
  });
  return plan;
}

}  // namespace pictures
