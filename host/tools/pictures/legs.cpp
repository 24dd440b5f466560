// Squats, lunges, step-ups, leg machines and calf raises.
#include "figure.h"
#include "kit.h"
#include "movements.h"

namespace pictures {
using namespace kit;

namespace {

// Where a bar or weight rides during a squat.
enum class Rack { Back, Front, Goblet, Sides, Overhead, Zercher, Landmine, Hips, Free, Straps };

// The order of the tests decides when several match. A barbell front squat is Front because that
// word is checked before the equipment, while a raised-heel squat with a barbell skips Goblet and
// ends as Back.
Rack rack_of(const PlannedExercise& e) {
  if (e.has("zercher")) return Rack::Zercher;
  if (e.has("overhead")) return Rack::Overhead;
  if (e.uses("landmine")) return Rack::Landmine;
  if (e.uses("suspension_trainer")) return Rack::Straps;
  if (any_of(e, {"goblet", "sumo"}) || (e.has("heel") && !e.uses("barbell"))) return Rack::Goblet;
  if (e.has("front")) return Rack::Front;
  if (e.uses("barbell") || e.uses("smith_machine")) return e.has("hack") ? Rack::Hips : Rack::Back;
  if (e.uses("dumbbell") || e.uses("kettlebell")) return Rack::Sides;
  return Rack::Free;
}

// Chest-space targets ride with the trunk, but Overhead, Sides, Hips and Straps go through
// reach_from_shoulders, which resolves the pose at once. Call this after pelvis and tilt are set,
// and separately for start and peak.
void place_load(Pose& p, Rack rack) {
  switch (rack) {
    case Rack::Back:
      hands(p, {-0.08, 0.36, 0.3}, {-0.4, -1, 0.4}, Space::Chest);
      break;
    case Rack::Front:
      hands(p, {0.19, 0.38, 0.2}, {1, -0.1, 0.3}, Space::Chest);
      grip(p, {0, 0, 1});
      break;
    case Rack::Goblet:
      hands(p, {0.22, 0.26, 0.05}, {0, -1, 0.2}, Space::Chest);
      grip(p, {0, 1, 0});
      break;
    case Rack::Zercher:
      // The bar rests in the crook of the elbows, so the arms are set by angles and the hands have
      // no target to hold.
      for (Side s : {R, L}) arm(p, s, 40, 10, 120, -20);
      break;
    case Rack::Landmine:
      hands(p, {0.24, 0.3, 0.04}, {0, -1, 0.3}, Space::Chest);
      break;
    case Rack::Overhead:
      // The offset is in world axes, so the hands stay over the shoulders however far the trunk
      // leans.
      reach_from_shoulders(p, {-0.03, 0.56, 0.3}, {-0.2, 0, 1});
      break;
    case Rack::Sides:
      hang_arms(p, 0.05);
      grip(p, {1, 0, 0});
      break;
    case Rack::Hips:
      hang_arms(p, 0.06, -0.08);
      break;
    case Rack::Straps:
      reach_from_shoulders(p, {0.45, 0.05, 0.0}, {0, -1, 0.2});
      break;
    case Rack::Free:
      hands(p, {0.4, 0.3, 0.12}, {0, -1, 0.2}, Space::Chest);
      break;
  }
}

// Handles the placements whose load isn't simply drawn in the hands, each returning early. What is
// left, such as a barbell on the back or dumbbells at the sides, falls through to hold, which
// picks the prop from the equipment.
void draw_rack_load(Plan& plan, const PlannedExercise& e, Rack rack) {
  if (rack == Rack::Zercher) {
    plan.prop("barbell", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::barbell(s, k.arm(L).elbow + k.arm(L).upperFront * 0.03, k.arm(R).elbow + k.arm(R).upperFront * 0.03, 0.2);
    });
    return;
  }
  if (rack == Rack::Landmine) {
    plan.prop("landmine", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      // The floor end is fixed 1.45 ahead of the first hands, while the other end follows the
      // current ones, so the bar swings about its pivot.
      props::landmine(s, {first.handsMid().x + 1.45, 0.02, 0}, k.handsMid());
    });
    return;
  }
  if (rack == Rack::Straps) {
    plan.prop("suspension_trainer", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      props::straps(s, {first.handsMid().x + 0.9, 2.3, 0}, {k.arm(R).hand, k.arm(L).hand}, false);
    });
    return;
  }
  // Exercises that list both a dumbbell and a kettlebell skip this and get the kettlebell below.
  if (rack == Rack::Goblet && e.uses("dumbbell") && !e.uses("kettlebell")) {
    plan.prop("dumbbell", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::dumbbell(s, k.handsMid() + k.chest.up * 0.02, k.chest.up, 1.15);
    });
    return;
  }
  if ((rack == Rack::Goblet || rack == Rack::Front) && e.uses("kettlebell")) {
    // Two bells are racked one per hand; a single one sits at the midpoint between the hands and
    // points down the trunk.
    const bool two = e.has("double");
    plan.prop("kettlebell", [two](Scene& s, const Skeleton& k, const Skeleton&) {
      if (two) {
        for (Side side : {R, L}) kettlebell_in(s, k.arm(side), true);
      } else {
        props::kettlebell(s, k.handsMid() + k.chest.up * 0.03, k.chest.up * -1.0, k.chest.right, 1.1);
      }
    });
    return;
  }
  if (rack == Rack::Front && e.uses("dumbbell")) {
    plan.prop("dumbbell", [](Scene& s, const Skeleton& k, const Skeleton&) {
      for (Side side : {R, L}) props::dumbbell(s, k.arm(side).hand, k.chest.right);
    });
    return;
  }
  if (e.uses("smith_machine")) {
    plan.prop("smith_machine", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      // The frame takes its x from `first` and stays put, while the bar follows the current hands.
      props::smith_frame(s, first.handsMid().x);
      props::barbell(s, k.arm(L).hand, k.arm(R).hand, 0.2);
    });
    return;
  }
  hold(plan, e);
}

}  // namespace

// Builds the standing pose, copies it and lowers the copy, so whatever isn't changed for the
// bottom (feet, foot angles) stays planted. Arms come last because some load placements depend on
// the final trunk. jump_squat reuses the resulting plan.
Plan squat(const PlannedExercise& e) {
  Plan plan;
  plan.family = "squat";
  plan.camera = {22, 8};
  const bool sumo = e.has("sumo");
  const bool wide = sumo || e.has("wide");
  const double stance = wide ? 0.3 : 0.14;
  Rack rack = rack_of(e);
  // rack_of answers Goblet for sumo, but a dumbbell hangs between the legs here; Sides together
  // with `sumo` selects that arm placement and prop further down.
  if (sumo && e.uses("dumbbell")) rack = Rack::Sides;
  // Raised heels lift the ankles, the standing hips and the narrow-stance bottom by the same 0.04.
  const double heel = e.has("heel") ? 0.04 : 0;

  Pose top = stand(stance);
  feet(top, {0, kAnkle + heel, stance}, {1, 0, wide ? 0.8 : 0.25});
  top.pelvis = {-0.02, Body::standingPelvis + heel - 0.01, 0};
  top.foot = {heel > 0 ? 12.0 : 0.0, heel > 0 ? 12.0 : 0.0};
  Pose bottom = top;
  // Degrees of forward lean from upright. A bar on the back needs the most, loads in front or
  // overhead the least. For a plain back squat 36 gives a tilt of 54 and a neck of -21.6, which
  // partly undoes the lean for the head.
  const double lean = rack == Rack::Back ? (e.has("low") ? 45 : 36)
                      : rack == Rack::Front || rack == Rack::Goblet || rack == Rack::Overhead || rack == Rack::Zercher
                          ? 18
                          : 30;
  bottom.pelvis = {wide ? -0.22 : -0.3, wide ? 0.5 : 0.5 + heel, 0};
  bottom.tilt = 90 - lean;
  bottom.neck = -lean * 0.6;
  // Stops the descent 6 cm higher, for example at 0.56 in place of 0.5 with flat heels.
  if (e.has("box") || e.has("pin")) bottom.pelvis.y += 0.06;
  if (rack == Rack::Sides && sumo) {
    // Held between the legs with both hands.
    for (Pose* p : {&top, &bottom}) {
      // The negative z brings the hands 0.15 inward of the shoulders, so they meet near the
      // midline. The pelvis must already be set, as this resolves the pose.
      reach_from_shoulders(*p, {0.02, -0.6, -0.15}, {-1, 0, 0.4});
      grip(*p, {0, 1, 0});
    }
  } else {
    place_load(top, rack);
    place_load(bottom, rack);
  }
  plan.start = top;
  plan.peak = bottom;
  if (rack == Rack::Sides && sumo) {
    const bool kb = e.uses("kettlebell") && !e.uses("dumbbell");
    plan.prop(kb ? "kettlebell" : "dumbbell", [kb](Scene& s, const Skeleton& k, const Skeleton&) {
      if (kb)
        props::kettlebell(s, k.handsMid(), kDown, {0, 0, 1}, 1.2);
      else
        props::dumbbell(s, k.handsMid() + Vec3{0, -0.08, 0}, {0, 1, 0}, 1.2);
    });
  } else {
    draw_rack_load(plan, e, rack);
  }
  if (e.has("box")) {
    plan.prop("plyo_box", [](Scene& s, const Skeleton&, const Skeleton&) {
      props::plyo_box(s, {-0.42, 0, 0}, 0.45, 0.42, 0.45);
    });
  }
  if (e.has("pin")) {
    plan.prop("", [](Scene& s, const Skeleton&, const Skeleton& first) {
      props::rack_pins(s, first.handsMid().x, 0.98, 0.6);
    });
    // Replaces the bottom height set earlier, so a pin squat ends at 0.62 whatever the stance or
    // heel. Hands placed in chest space move up with the trunk.
    plan.peak.pelvis.y = 0.62;
  }
  if (heel > 0) {
    // One plate goes under each foot, set slightly behind the ankle line at the same stance the
    // feet use.
    plan.prop("plates", [stance](Scene& s, const Skeleton&, const Skeleton&) {
      for (double z : {stance, -stance}) props::plate(s, {-0.05, 0.02, z}, kUp, 0.12);
    });
  }
  return plan;
}

// Takes camera, props and the bottom pose from squat and replaces the standing pose with a jump.
// The bottom becomes the start, so it has to be copied out of `peak` before `air` is stored there.
Plan jump_squat(const PlannedExercise& e) {
  Plan plan = squat(e);
  plan.family = "jump squat";
  Pose air = stand(0.14);
  // Hips rise 0.3 and ankles 0.26, so the legs stretch slightly as the body leaves the floor.
  air.pelvis.y += 0.3;
  feet(air, {0, kAnkle + 0.26, 0.14});
  air.foot = {40, 40};
  arms(air, 30, 180, 10);
  // Start in the squat, peak in the air.
  plan.start = plan.peak;
  // Setting angles here discards the hand targets that squat chose for its load.
  arms(plan.start, 40, 160, 20);
  plan.peak = air;
  return plan;
}

// The right foot keeps the target given by stand, so lowering the pelvis is what bends that knee.
// The left leg is either held out in front by angles or, for the skater form, aimed at a point
// behind the body.
Plan pistol_squat(const PlannedExercise& e) {
  Plan plan;
  plan.family = "single-leg squat";
  plan.camera = {25, 8};
  const bool skater = e.has("skater");
  Pose top = stand(0.1);
  top.pelvis.y -= 0.01;
  if (skater)
    foot(top, L, {-0.3, 0.35, 0.1}, {1, 0, 0});
  else
    leg(top, L, 25, 0, 10);
  arms(top, 80, 0, 5);
  Pose bottom = top;
  bottom.pelvis = {-0.3, skater ? 0.55 : 0.42, 0};
  bottom.tilt = skater ? 50 : 62;
  if (skater)
    foot(bottom, L, {-0.5, 0.12, 0.1}, {0, -1, 0});
  else
    leg(bottom, L, 85, 5, 0);
  // Index 1 is the left leg. Its foot follows the shin here because it trails behind and isn't
  // flat on the floor.
  if (skater) bottom.footMode[1] = FootMode::Shin;
  arms(bottom, 85, 0, 0);
  plan.start = top;
  plan.peak = bottom;
  hold(plan, e);
  return plan;
}

Plan sissy_squat(const PlannedExercise&) {
  Plan plan;
  plan.family = "sissy squat";
  plan.camera = {20, 8};
  Pose top = stand(0.12);
  arms(top, 30, 0, 60);
  // Starts again from stand instead of copying `top`, as hips, trunk and feet all change.
  Pose bottom = stand(0.12);
  bottom.pelvis = {0.12, 0.6, 0};
  // The trunk leans 38 degrees back from upright while the hips move forward, and the lifted
  // ankles and 40-degree feet put the weight on the toes.
  bottom.tilt = 128;
  bottom.neck = 25;
  bottom.foot = {40, 40};
  feet(bottom, {0.05, kAnkle + 0.1, 0.12}, {1, 0.2, 0});
  arms(bottom, 70, 0, 40);
  plan.start = top;
  plan.peak = bottom;
  return plan;
}

// The movement runs sideways along z, so the camera is turned to 80 where the forward squats use
// 20 to 30.
Plan cossack_squat(const PlannedExercise& e) {
  Plan plan;
  plan.family = "cossack squat";
  plan.camera = {80, 8};
  Pose top = stand(0.45);
  feet(top, {0, kAnkle, 0.45}, {1, 0, 0.6});
  top.pelvis.y = 0.86;
  hands(top, {0.25, 0.25, 0.05}, {0, -1, 0.2}, Space::Chest);
  Pose bottom = top;
  // Pelvis coordinates are plain world values, so -0.25 moves the hips to the left; foot and hand
  // targets instead take z as outward on either side.
  bottom.pelvis = {-0.05, 0.42, -0.25};
  bottom.tilt = 72;
  foot(bottom, R, {0, kAnkle, 0.45}, {1, 0, 0.5});
  foot(bottom, L, {0.0, kAnkle + 0.05, 0.5}, {0, 1, 0});
  bottom.footMode[1] = FootMode::Shin;
  bottom.foot[1] = -70;
  plan.start = top;
  plan.peak = bottom;
  if (e.uses("kettlebell") || e.uses("dumbbell")) {
    plan.prop("kettlebell", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::kettlebell(s, k.handsMid(), kDown, {0, 0, 1}, 1.1);
    });
  }
  return plan;
}

// A hold has no second position, so `peak` repeats `start`. The feet stand 0.45 ahead of the hips
// at a height of 0.5, which bends the knees to about a right angle against the wall.
Plan wall_sit(const PlannedExercise&) {
  Plan plan;
  plan.family = "wall sit";
  plan.single = true;
  plan.camera = {25, 8};
  Pose p = stand(0.14);
  p.pelvis = {-0.02, 0.5, 0};
  feet(p, {0.45, kAnkle, 0.14});
  arms(p, 10, 80, 15);
  plan.start = p;
  plan.peak = p;
  plan.prop("", [](Scene& s, const Skeleton&, const Skeleton&) { props::wall(s, -0.26, 1.9); });
  return plan;
}

Plan deep_squat_hold(const PlannedExercise&) {
  Plan plan;
  plan.family = "deep squat hold";
  plan.single = true;
  plan.camera = {30, 8};
  Pose p = stand(0.2);
  feet(p, {0, kAnkle, 0.2}, {1, 0, 0.6});
  // The lowest hips in these squats, 0.3 above the floor, with the hands close together in front
  // of the chest.
  p.pelvis = {-0.22, 0.3, 0};
  p.tilt = 70;
  hands(p, {0.38, 0.12, 0.03}, {0, -1, 0.5}, Space::Chest);
  plan.start = p;
  plan.peak = p;
  return plan;
}

namespace {

// A split stance: front foot at `front`, rear ankle at `rear`; `depth` 0 straight, 1 bottom.
Pose split(double front, double rear, double rear_y, double depth, double front_y = kAnkle) {
  Pose p = stand(0.11);
  const double bottom_y = 0.5 + (front_y - kAnkle);
  const double top_y = Body::standingPelvis - 0.06 + (front_y - kAnkle) * 0.5;
  // The hips sit midway between the feet and slide down with `depth`: split(0.35, -0.55, 0.12,
  // 1.0) puts them at x = -0.1, y = 0.5. A front foot raised by 0.08 lifts the bottom by 0.08 but
  // the top by 0.04, since the rear foot stays low.
  p.pelvis = {(front + rear) / 2 - 0.02 + depth * 0.02, top_y + (bottom_y - top_y) * depth, 0};
  foot(p, R, {front, front_y, 0.12});
  // The downward pole sends the rear knee toward the floor; a forward one would lift it.
  foot(p, L, {rear, rear_y, 0.1}, {0.4, -1, 0});
  p.footMode[1] = FootMode::Shin;
  p.foot[1] = 10;
  return p;
}

}  // namespace

// Chooses start and peak by variant, then the arms, then the props. Bulgarian is tested before
// split because such a name can hold both words; walking comes next, and the rest start from
// standing and step back or forward.
Plan lunge(const PlannedExercise& e) {
  Plan plan;
  plan.family = "lunge";
  plan.camera = {25, 8};
  const bool walking = e.has("walking");
  // Deficit and curtsy lunges step back too, so they share the reverse poses.
  const bool reverse = e.has("reverse") || e.has("deficit") || e.has("curtsy");
  const bool split_squat = e.has("split");
  const bool bulgarian = e.has("bulgarian");
  const bool front_elevated = e.has("elevated") || e.has("deficit");
  const double front_y = front_elevated ? kAnkle + 0.08 : kAnkle;
  Pose top, bottom;
  if (bulgarian) {
    top = split(0.2, -0.55, 0.5, 0.0);
    bottom = split(0.2, -0.55, 0.5, 0.9);
    // Overrides the hips computed by split, as the rear foot on a bench pulls them back toward it.
    bottom.pelvis = {-0.22, 0.55, 0};
  } else if (split_squat) {
    top = split(0.35, -0.55, 0.12, 0.0, front_y);
    bottom = split(0.35, -0.55, 0.12, 1.0, front_y);
  } else if (walking) {
    // Both walking pictures show the bottom of a lunge. The front foot at 0.35 becomes the rear
    // foot of the next step, whose front foot lands at 1.25, so the hips travel from x = -0.1 to
    // 0.8.
    top = split(0.35, -0.55, 0.12, 1.0);
    bottom = split(1.25, 0.35, kAnkle, 1.0);
    // The other leg leads in the peak picture.
    std::swap(bottom.legs[0], bottom.legs[1]);
    bottom.legs[0].target.z = 0.12;
    bottom.legs[1].target.z = 0.1;
    std::swap(bottom.footMode[0], bottom.footMode[1]);
    std::swap(bottom.foot[0], bottom.foot[1]);
    // The left leg now leads. The right foot keeps its x of 0.35 but its ankle rises to 0.12 as it
    // rolls onto the toes, and its pole turns down for a trailing knee.
    bottom.leg(L).target = {1.25, kAnkle, 0.1};
    bottom.leg(L).pole = kForward;
    bottom.leg(R).target = {0.35, 0.12, 0.12};
    bottom.leg(R).pole = {0.4, -1, 0};
  } else {
    top = stand(0.11);
    if (reverse) {
      bottom = split(0, -0.85, 0.12, 1.0, front_y);
      // On a raised platform the standing pose must go up with its feet; ankles and hips gain the
      // same 0.08, which leaves the leg shape as it was. Without a platform the difference is
      // zero.
      feet(top, {0, front_y, 0.11});
      top.pelvis.y += front_y - kAnkle;
    } else {
      // The stepping foot goes 0.75 ahead while the rear ankle stays near its standing place,
      // moved back 0.1 with the heel up.
      bottom = split(0.75, -0.1, 0.12, 1.0);
    }
  }
  if (e.has("curtsy")) {
    plan.camera = {60, 8};
    // A negative outward z takes the left foot across the midline to behind the right leg.
    bottom.leg(L).target = {-0.45, 0.12, -0.3};
  }
  Rack rack = rack_of(e);
  if (rack == Rack::Free && !e.uses("suspension_trainer")) {
    // Hands on the hips.
    for (Pose* p : {&top, &bottom}) hands(*p, {0.02, 0.06, 0.2}, {-1, 0, 0.6}, Space::Pelvis);
  } else {
    // The trunk is final by now, which the shoulder-based placements need.
    place_load(top, rack);
    place_load(bottom, rack);
  }
  if (walking) {
    plan.start = top;
    plan.peak = bottom;
  } else {
    plan.start = top;
    plan.peak = bottom;
  }
  draw_rack_load(plan, e, rack);
  if (bulgarian) {
    plan.prop("flat_bench",
              [](Scene& s, const Skeleton&, const Skeleton&) { props::flat_bench(s, -0.95, -0.45, 0.45); });
  }
  if (front_elevated) {
    const bool plates = e.uses("plates");
    plan.prop(plates ? "plates" : "plyo_box", [plates](Scene& s, const Skeleton&, const Skeleton& first) {
      // The right foot is the front one in split, and using the first skeleton keeps the platform
      // still as the figure lowers.
      const Vec3 f = first.leg(R).ankle;
      if (plates)
        props::plate(s, {f.x + 0.05, 0.025, f.z}, kUp, 0.225);
      else
        props::plyo_box(s, {f.x + 0.05, 0, f.z}, 0.4, 0.05, 0.35);
    });
  }
  return plan;
}

Plan lateral_lunge(const PlannedExercise& e) {
  Plan plan;
  plan.family = "lateral lunge";
  plan.camera = {75, 8};
  Pose top = stand(0.12);
  hands(top, {0.22, 0.26, 0.05}, {0, -1, 0.2}, Space::Chest);
  Pose bottom = stand(0.12);
  // The left foot stays where stand put it while the right steps out to 0.75, so the hips move 0.3
  // to the right to sit between them.
  bottom.pelvis = {-0.12, 0.58, 0.3};
  bottom.tilt = 65;
  foot(bottom, R, {0, kAnkle, 0.75}, {1, 0, 0.5});
  foot(bottom, L, {0, kAnkle, 0.12}, {1, 0, -0.3});
  hands(bottom, {0.26, 0.24, 0.05}, {0, -1, 0.2}, Space::Chest);
  if (e.uses("dumbbell")) {
    // Turns the handles to match the dumbbell drawn along the chest's up direction below.
    for (Pose* p : {&top, &bottom}) grip(*p, {0, 1, 0});
  }
  plan.start = top;
  plan.peak = bottom;
  if (e.uses("dumbbell")) {
    plan.prop("dumbbell",
              [](Scene& s, const Skeleton& k, const Skeleton&) { props::dumbbell(s, k.handsMid(), k.chest.up, 1.1); });
  }
  return plan;
}

Plan step_up(const PlannedExercise& e) {
  Plan plan;
  plan.family = "step-up";
  const bool lateral = e.has("lateral");
  plan.camera = lateral ? Camera{75, 8} : Camera{25, 8};
  // One height serves the foot targets and the box prop, so the sole and the box top stay together
  // if it changes.
  const double box_h = 0.45;
  Pose start = stand(0.11);
  Pose peak = stand(0.11);
  if (lateral) {
    start.pelvis = {0, Body::standingPelvis - 0.05, -0.05};
    foot(start, R, {0, box_h + kAnkle, 0.4}, {1, 0.3, 0});
    foot(start, L, {0, kAnkle, 0.1});
    // Together with the 0.05 above this leaves the hips 0.13 under standing height, enough to bend
    // the standing leg.
    start.pelvis.y -= 0.08;
    peak.pelvis = {0, box_h + Body::standingPelvis - 0.02, 0.3};
    foot(peak, R, {0, box_h + kAnkle, 0.4 - 0.3}, {1, 0, 0});
    foot(peak, L, {0.02, box_h + kAnkle + 0.06, 0.1 + 0.3}, {1, 0, 0});
  } else {
    start.pelvis = {-0.08, Body::standingPelvis - 0.08, 0};
    foot(start, R, {0.38, box_h + kAnkle, 0.11});
    foot(start, L, {-0.1, kAnkle, 0.11});
    // The hips move from x = -0.08 to 0.34, almost over the right foot, whose target at 0.38 is
    // the same in both poses.
    peak.pelvis = {0.34, box_h + Body::standingPelvis - 0.01, 0};
    foot(peak, R, {0.38, box_h + kAnkle, 0.11});
    // Replaces the left foot target from stand with a knee driven up in front.
    leg(peak, L, 80, 0, 95);
  }
  Rack rack = rack_of(e);
  if (rack == Rack::Free) {
    // With no load to hold, the arms swing: both in front at the start, then right back and left
    // forward at the top.
    arms(start, 20, 0, 80);
    arm(peak, R, 35, 180, 60);
    arm(peak, L, 45, 0, 80);
  } else {
    place_load(start, rack);
    place_load(peak, rack);
  }
  plan.start = start;
  plan.peak = peak;
  draw_rack_load(plan, e, rack);
  plan.prop("plyo_box", [lateral, box_h](Scene& s, const Skeleton&, const Skeleton&) {
    if (lateral)
      props::plyo_box(s, {0, 0, 0.35}, 0.5, box_h, 0.5);
    else
      props::plyo_box(s, {0.45, 0, 0}, 0.5, box_h, 0.6);
  });
  return plan;
}

}  // namespace pictures

namespace pictures {
using namespace kit;

namespace {

// Reclined on a sled seat, the back along `tilt`, feet on a platform along the push direction.
Pose sled_seat(double tilt, double reach, double stance) {
  Pose p;
  p.tilt = tilt;
  p.pelvis = {0, 0.55, 0};
  p.neck = 20;
  // The feet lie on a line rising 40 degrees from the hips. A reach of 0.92 puts them near (0.70,
  // 1.14) with almost straight legs, 0.5 near (0.38, 0.87) with bent knees.
  const Vec3 push{std::cos(rad(40)), std::sin(rad(40)), 0};
  feet(p, p.pelvis + push * reach + Vec3{0, 0, stance}, {0, 1, 0.3});
  p.footMode = {FootMode::Shin, FootMode::Shin};
  p.foot = {-5, -5};
  hands(p, {0.05, 0.05, 0.28}, {-1, 0, 0.5}, Space::Pelvis);
  return p;
}

}  // namespace

// Starts with the legs extended and peaks with them drawn in. The two poses differ just in the
// reach passed to sled_seat, so hips and back stay on the seat.
Plan leg_press(const PlannedExercise& e) {
  Plan plan;
  plan.family = "leg press";
  plan.camera = {20, 8};
  const bool single = e.has("single");
  const bool calf = e.has("calf");
  const double stance = e.has("wide") ? 0.28 : e.has("narrow") ? 0.06 : 0.14;
  Pose out = sled_seat(145, 0.92, stance);
  Pose in = sled_seat(145, 0.5, stance);
  if (calf) {
    in = out;
    // For calf work both poses keep the extended legs, and the movement is the ankles going from
    // -25 to 25.
    out.foot = {-25, -25};
    in.foot = {25, 25};
  }
  if (single) {
    // The idle leg is folded up the same way in both poses, so it doesn't appear to move.
    leg(in, L, 90, 10, 90);
    leg(out, L, 90, 10, 90);
  }
  plan.start = out;
  plan.peak = in;
  plan.prop("leg_press", [](Scene& s, const Skeleton& k, const Skeleton& first) {
    // Must stay at the 40 degrees used in sled_seat, or the platform and rails no longer line up
    // with the feet.
    const Vec3 push{std::cos(rad(40)), std::sin(rad(40)), 0};
    const Vec3 hip = first.pelvis.origin;
    props::pad(s, {hip.x - 0.12, hip.y - 0.12, 0}, {hip.x + 0.22, hip.y - 0.12, 0}, 0.45, 0.08, kUp);
    props::pad(s, {hip.x - 0.15, hip.y - 0.08, 0}, first.chest.at({-0.13, 0.5, 0}), 0.45, 0.08, {0.6, 1, 0});
    const Vec3 toe = lerp(k.leg(R).toe, k.leg(L).toe, 0.5);
    const Vec3 heel = lerp(k.leg(R).heel, k.leg(L).heel, 0.5);
    // The platform follows the current feet: the middle of both soles, pushed 4 cm outward so that
    // it lies under them and not through them.
    const Vec3 plate_c = lerp(toe, heel, 0.5) + push * 0.04;
    // `push` turned by 90 degrees, about (-0.64, 0.77), which is the direction the platform's face
    // runs in.
    const Vec3 along = normalized(Vec3{-push.y, push.x, 0});
    s.box(plate_c + push * 0.03, along * 0.28, push * 0.025, {0, 0, 0.4}, palette::frame, 0.02);
    for (double z : {0.42, -0.42}) {
      props::post(s, {hip.x + 0.1, 0.2, z}, Vec3{hip.x + 0.1, 0.2, z} + push * 1.9, 0.03, -0.2);
      props::plate(s, plate_c + push * 0.12 + Vec3{0, 0, z * 1.25}, {0, 0, 1}, 0.2);
    }
    props::post(s, {hip.x, 0.02, 0}, {hip.x, hip.y - 0.15, 0}, 0.04);
    s.box({hip.x + 0.7, 0.03, 0}, {1.0, 0, 0}, {0, 0.03, 0}, {0, 0, 0.45}, palette::frame.shade(0.85), -0.6);
  });
  return plan;
}

// The reverse form faces the pad, so tilt, pad side and rail angle are mirrored together; changing
// one of them alone pulls the figure off the machine.
Plan hack_squat(const PlannedExercise& e) {
  Plan plan;
  plan.family = "hack squat";
  plan.camera = {20, 8};
  const bool reverse = e.has("reverse");
  const bool calf = e.has("calf");
  const Vec3 slide{-std::cos(rad(60)), -std::sin(rad(60)), 0};
  Pose top = stand(0.14);
  top.tilt = reverse ? 70 : 105;
  feet(top, {reverse ? 0.0 : 0.1, kAnkle + 0.1, 0.14}, {1, 0, 0.25});
  top.pelvis = {reverse ? -0.05 : -0.08, Body::standingPelvis + 0.07, 0};
  top.foot = {-15, -15};
  hands(top, {-0.04, 0.38, 0.22}, {-0.3, -1, 0.3}, Space::Chest);
  Pose bottom = top;
  // From the top position the hips sink 0.42 and move back about 0.3, while the feet keep the
  // targets copied from `top`.
  bottom.pelvis = bottom.pelvis + slide * -0.0 + Vec3{reverse ? -0.3 : -0.32, -0.42, 0};
  bottom.tilt = reverse ? 45 : 112;
  if (calf) {
    // Throws away the squat depth: the calf version keeps the upright pose and moves the ankles
    // from -30 to 15, with the hips rising 9 cm to match.
    bottom = top;
    top.foot = {-30, -30};
    bottom.foot = {15, 15};
    bottom.pelvis.y += 0.09;
    bottom.pelvis.x += reverse ? 0 : -0.05;
  }
  plan.start = top;
  plan.peak = bottom;
  plan.prop("hack_squat", [reverse](Scene& s, const Skeleton& k, const Skeleton& first) {
    const Vec3 rail{std::cos(rad(reverse ? 60 : 120)), std::sin(rad(reverse ? 60 : 120)), 0};
    // The pad lies 0.14 behind the chest, or in front of it when reversed, and is taken from the
    // current skeleton so that it slides with the body.
    const Vec3 back = k.chest.at({reverse ? 0.14 : -0.14, 0.2, 0});
    // Points away from the figure in both cases: about (-0.87, -0.5) with the back on the pad and
    // (0.87, -0.5) when reversed.
    const Vec3 n = reverse ? Vec3{-rail.y, rail.x, 0} * -1.0 : Vec3{rail.y, -rail.x, 0} * -1.0;
    props::pad(s, back - rail * 0.35, back + rail * 0.3, 0.4, 0.08, n);
    const Vec3 foot = first.feetMid();
    s.box({foot.x + 0.05, 0.1, 0}, {0.3, 0, 0}, {0, 0.02, 0}, {0, 0, 0.4}, palette::frame, -0.2);
    const Vec3 base{foot.x + (reverse ? 0.25 : -0.25), 0.05, 0};
    for (double z : {0.3, -0.3}) props::post(s, base + Vec3{0, 0, z}, base + rail * 2.2 + Vec3{0, 0, z}, 0.03, -0.3);
    s.box({foot.x, 0.03, 0}, {0.8, 0, 0}, {0, 0.03, 0}, {0, 0, 0.45}, palette::frame.shade(0.85), -0.6);
  });
  return plan;
}

Plan leg_extension(const PlannedExercise& e) {
  Plan plan;
  plan.family = "leg extension";
  plan.camera = {20, 8};
  const bool single = e.has("single");
  // Without the machine in the equipment list, the exercise is drawn with a band.
  const bool band = !e.uses("leg_extension");
  Pose bent = kit::seated(0.52, -10);
  // Angles replace the foot targets that seated sets, so the thighs stay put and the shins swing
  // as the knee bend goes from 95 to 5.
  legs(bent, 85, 0, 95);
  bent.footMode = {FootMode::Shin, FootMode::Shin};
  hands(bent, {0.08, -0.02, 0.3}, {-1, 0, 0.5}, Space::Pelvis);
  Pose straight = bent;
  for (Side s : {R, L}) {
    // The left leg stays bent, so the roll, band and lever below are tied to the right leg.
    if (single && s == L) continue;
    leg(straight, s, 88, 0, 5);
  }
  plan.start = bent;
  plan.peak = straight;
  plan.prop(band ? "resistance_band" : "leg_extension", [band](Scene& s, const Skeleton& k, const Skeleton& first) {
    const LegJoints& l = k.leg(R);
    // The roll sits 6 cm in front of the shin and 4 cm up from the ankle toward the knee, and
    // moves with the leg.
    const Vec3 roll = l.ankle + l.shinFront * 0.06 - normalized(l.ankle - l.knee) * 0.04;
    if (band) {
      props::band(s, {roll, {first.pelvis.origin.x - 0.2, 0.1, 0.1}});
      return;
    }
    props::pad(s, {-0.2, 0.52, 0}, {0.42, 0.52, 0}, 0.42, 0.08, kUp);
    props::pad(s, {-0.22, 0.58, 0}, first.chest.at({-0.14, 0.4, 0}), 0.42, 0.08, {1, 0, 0});
    s.cylinder({roll.x, roll.y, 0.22}, {roll.x, roll.y, -0.22}, 0.045, palette::pad, 0.1);
    const Vec3 knee = first.leg(R).knee;
    // The lever runs from the knee of the first skeleton, which acts as a fixed pivot, to the
    // moving roll.
    props::post(s, {knee.x, knee.y, 0.3}, {roll.x, roll.y, 0.3}, 0.02);
    props::post(s, {0.1, 0.02, 0}, {0.1, 0.46, 0}, 0.04);
    s.box({0.2, 0.03, 0}, {0.5, 0, 0}, {0, 0.03, 0}, {0, 0, 0.35}, palette::frame.shade(0.85), -0.6);
  });
  return plan;
}

// Picks a low and a high ankle position by variant, then the arms, then the prop. Tibialis raises
// return early, and press or hack forms hand over to leg_press or hack_squat. The local `seated`
// hides the kit function of that name, hence the kit:: prefix below.
Plan calf_raise(const PlannedExercise& e) {
  Plan plan;
  plan.family = "calf raise";
  plan.camera = {22, 8};
  const bool seated = e.has("seated");
  const bool donkey = e.has("donkey");
  const bool tibialis = e.has("tibialis");
  const bool single = e.has("single");
  const Held held = held_of(e);
  const bool machine = e.uses("standing_calf_raise_machine");
  const bool smith = e.uses("smith_machine");
  // A 6 cm step leaves room for the heels to drop below the toes.
  const double step = e.uses("plates") || machine || e.uses("donkey_calf_raise_machine") || smith ? 0.06 : 0.0;
  auto standing = [&](double heel) {
    Pose p = stand(0.12);
    // Ankle height gained by turning the foot about its toes: 30 degrees gives 0.45 of the
    // forefoot length, and -15 gives about -0.23, so the ankles sink. Hips get the same lift,
    // which keeps the knees unchanged.
    const double lift = Body::footFront * std::sin(rad(heel)) * 0.9;
    feet(p, {0, kAnkle + step + lift, 0.12}, kForward);
    p.foot = {heel, heel};
    p.pelvis.y += step + lift;
    return p;
  };
  Pose low, high;
  if (tibialis) {
    low = stand(0.12);
    // Leans back on the wall with the feet 0.45 ahead; the movement is the toes lifting while the
    // heels stay down.
    low.tilt = 100;
    feet(low, {0.45, kAnkle, 0.12}, kForward);
    low.pelvis = {0.05, Body::standingPelvis - 0.08, 0};
    high = low;
    high.footMode = {FootMode::Shin, FootMode::Shin};
    high.foot = {-25, -25};
    plan.start = low;
    plan.peak = high;
    plan.prop("", [](Scene& s, const Skeleton&, const Skeleton&) { props::wall(s, -0.22, 2.0); });
    return plan;
  }
  if (seated) {
    low = kit::seated(0.45, 0);
    feet(low, {0.48, kAnkle + 0.06, 0.12}, {1, 0.3, 0});
    low.foot = {-18, -18};
    hands(low, {0.45, 0.12, 0.16}, {0, -1, 0.3}, Space::Pelvis);
    high = low;
    high.foot = {28, 28};
    // The ankles go up by 0.08 along with the 28-degree foot, so the toes stay near the step; the
    // thighs follow through the knees.
    feet(high, {0.48, kAnkle + 0.06 + 0.08, 0.12}, {1, 0.3, 0});
  } else if (donkey) {
    low = standing(-15);
    low.tilt = 8;
    low.pelvis.x = -0.3;
    // A world target shared by both poses keeps the hands on the support while the hips rise.
    hands(low, {0.55, 1.0, 0.2}, {0, -1, 0.3});
    high = standing(30);
    high.tilt = 8;
    high.pelvis.x = -0.3;
    hands(high, {0.55, 1.0, 0.2}, {0, -1, 0.3});
  } else {
    // On flat ground the heels can't go below the floor, so the low pose starts at 0.
    low = standing(step > 0 ? -15 : 0);
    high = standing(32);
    if (single) {
      leg(low, L, 10, 0, 80);
      leg(high, L, 10, 0, 80);
    }
  }
  if (!seated && !donkey) {
    for (Pose* p : {&low, &high}) {
      if (held == Held::Barbell || smith)
        hands(*p, {-0.08, 0.36, 0.3}, {-0.4, -1, 0.4}, Space::Chest);
      else if (machine)
        hands(*p, {0.05, 0.5, 0.25}, {0, -1, 0.3}, Space::Chest);
      else if (held == Held::Dumbbells || held == Held::OneDumbbell)
        hang_arms(*p, 0.05);
      else if (single)
        hands(*p, {0.5, 1.3, 0.1}, {0, -1, 0.3});
    }
    if (single) {
      // Single-leg work replaces the arms chosen in the loop: the right hangs with the weight and
      // the left reaches out to a support. The hanging call sets both arms, so it must come before
      // the left hand is placed.
      hang_arms(low, 0.05);
      hang_arms(high, 0.05);
      hand(low, L, {0.5, 1.3, 0.1}, {0, -1, 0.3});
      hand(high, L, {0.5, 1.3, 0.1}, {0, -1, 0.3});
    }
  }
  // Drops the poses built so far. Those functions test for calf themselves and then move the
  // ankles alone.
  if (e.has("press") || e.has("hack")) {
    Plan machine_plan = e.has("hack") ? hack_squat(e) : leg_press(e);
    machine_plan.family = "calf raise";
    return machine_plan;
  }
  grip(low, {1, 0, 0});
  grip(high, {1, 0, 0});
  plan.start = low;
  plan.peak = high;
  // The standing machine draws its own toe block, so it gets no plate here.
  if (step > 0 && !machine) {
    plan.prop(e.uses("plates") ? "plates" : "", [](Scene& s, const Skeleton&, const Skeleton& first) {
      props::plate(s, {first.leg(R).toe.x - 0.04, 0.025, 0.0}, kUp, 0.225, -0.2);
    });
  }
  if (seated && e.uses("seated_calf_raise_machine")) {
    plan.prop("seated_calf_raise_machine", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      props::pad(s, {-0.2, 0.45, 0}, {0.25, 0.45, 0}, 0.4, 0.08, kUp);
      // The pad follows the current knees as they rise, while the toe block uses the first
      // skeleton and stays on the floor.
      const Vec3 knee = lerp(k.leg(R).knee, k.leg(L).knee, 0.5);
      props::pad(s, {knee.x - 0.18, knee.y + 0.1, 0}, {knee.x + 0.02, knee.y + 0.1, 0}, 0.42, 0.06, kUp, palette::pad,
                 0.1);
      props::post(s, {knee.x + 0.05, knee.y + 0.12, 0.25}, {knee.x + 0.2, 0.1, 0.25}, 0.025);
      const Vec3 toe = first.leg(R).toe;
      s.box({toe.x - 0.02, 0.03, 0}, {0.08, 0, 0}, {0, 0.03, 0}, {0, 0, 0.3}, palette::frame, -0.1);
      props::post(s, {0, 0.02, 0}, {0, 0.4, 0}, 0.04);
      s.box({0.25, 0.02, 0}, {0.5, 0, 0}, {0, 0.02, 0}, {0, 0, 0.35}, palette::frame.shade(0.85), -0.6);
    });
  } else if (seated) {
    plan.prop("flat_bench", [](Scene& s, const Skeleton&, const Skeleton&) { props::flat_bench(s, -0.45, 0.3, 0.45); });
    plan.prop("dumbbell", [](Scene& s, const Skeleton& k, const Skeleton&) {
      // The dumbbells rest on the thighs just behind the knees, not in the hands, and rise with
      // them.
      for (Side side : {R, L}) props::dumbbell(s, k.leg(side).knee + Vec3{-0.02, 0.09, 0}, {0, 0, 1});
    });
    plan.prop("plates", [](Scene& s, const Skeleton&, const Skeleton& first) {
      props::plate(s, {first.leg(R).toe.x - 0.04, 0.025, 0.0}, kUp, 0.225, -0.2);
    });
  } else if (machine) {
    plan.prop("standing_calf_raise_machine", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      for (Side side : {R, L}) {
        // Pads sit on top of the shoulders and move with them; the upright at x = -0.35 is fixed.
        const Vec3 sh = k.arm(side).shoulder + Vec3{-0.02, 0.07, 0};
        props::pad(s, sh - Vec3{0.1, 0, 0}, sh + Vec3{0.1, 0, 0}, 0.12, 0.06, kUp, palette::pad, 0.05);
      }
      const Vec3 toe = first.leg(R).toe;
      s.box({toe.x - 0.02, 0.03, 0}, {0.1, 0, 0}, {0, 0.03, 0}, {0, 0, 0.3}, palette::frame, -0.1);
      s.box({-0.35, 1.1, 0}, {0.07, 0, 0}, {0, 1.1, 0}, {0, 0, 0.14}, palette::frame.mix({1, 1, 1}, 0.3), -0.6);
      props::post(s, {-0.35, k.arm(R).shoulder.y + 0.1, 0}, {k.chest.origin.x, k.arm(R).shoulder.y + 0.1, 0}, 0.03);
      s.box({0, 0.02, 0}, {0.5, 0, 0}, {0, 0.02, 0}, {0, 0, 0.4}, palette::frame.shade(0.85), -0.6);
    });
  } else if (donkey) {
    plan.prop("donkey_calf_raise_machine", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      // With the trunk at 8 degrees, the direction behind the pelvis points almost straight up, so
      // -0.14 puts the pad on top of the hips.
      const Vec3 hip = k.pelvis.at({-0.14, 0.05, 0});
      props::pad(s, hip - Vec3{0, 0, 0} + Vec3{-0.1, 0.0, 0}, hip + Vec3{0.15, 0.0, 0}, 0.4, 0.06, kUp, palette::pad,
                 0.1);
      const Vec3 h = first.handsMid();
      props::pad(s, {h.x - 0.15, h.y - 0.05, 0}, {h.x + 0.15, h.y - 0.05, 0}, 0.5, 0.05, kUp, palette::frame);
      props::post(s, {h.x + 0.1, 0.02, 0}, {h.x + 0.1, h.y - 0.08, 0}, 0.04);
      const Vec3 toe = first.leg(R).toe;
      s.box({toe.x - 0.02, 0.03, 0}, {0.1, 0, 0}, {0, 0.03, 0}, {0, 0, 0.3}, palette::frame, -0.1);
      s.box({h.x - 0.3, 0.02, 0}, {0.6, 0, 0}, {0, 0.02, 0}, {0, 0, 0.4}, palette::frame.shade(0.85), -0.6);
    });
  } else if (smith) {
    plan.prop("smith_machine", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      props::smith_frame(s, first.handsMid().x);
      props::barbell(s, k.arm(L).hand, k.arm(R).hand, 0.2);
    });
  } else {
    // One dumbbell is drawn in the right hand, which matches the single-leg arms above where the
    // left holds the support.
    hold(plan, e, single ? Held::OneDumbbell : Held::Auto, 0.2);
  }
  return plan;
}

}  // namespace pictures
