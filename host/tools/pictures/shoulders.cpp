// Overhead presses, raises, flies for the rear shoulder, upright rows and rotator work.
#include "figure.h"
#include "kit.h"
#include "movements.h"

namespace pictures {
using namespace kit;

namespace {

// Tags and equipment that imply a seat, so an exercise tagged only "arnold" or "neutral" sits as
// well. overhead_press lets "standing" override the answer.
bool seated_press(const PlannedExercise& e) {
  return e.has("seated") || e.uses("incline_bench") || e.uses("flat_bench") || e.has("arnold") ||
         e.uses("shoulder_press_machine") || e.has("neutral");
}

// Measures the hip end and the back rest from `first`, not from the skeleton being drawn, so the
// bench keeps its place while the body moves.
void draw_upright_seat(Plan& plan, const std::string& key) {
  plan.prop(key, [](Scene& s, const Skeleton&, const Skeleton& first) {
    const Vec3 hip = first.pelvis.origin;
    props::angled_bench(s, {hip.x - 0.12, 0, 0}, 0.42, first.chest.at({-0.13, 0.5, 0}), 0.45, false);
  });
}

}  // namespace

// Finishes one body pose, copies it into `low` and `high`, then moves the hands from beside the
// shoulders to overhead. Later steps overwrite earlier ones, so their order matters. The equipment
// chain near the end takes the first match, with the machine ahead of band, cable, kettlebell and
// Smith machine.
Plan overhead_press(const PlannedExercise& e) {
  Plan plan;
  plan.family = "overhead press";
  plan.camera = {16, 8};
  const Held held = held_of(e);
  // "standing" beats every implied seat: with "arnold" and "standing" together seated_press
  // returns true, yet this is false.
  const bool seated = seated_press(e) && !e.has("standing");
  const bool z = e.has("z");
  const bool single = e.has("single");
  const bool arnold = e.has("arnold");
  const bool machine = e.uses("shoulder_press_machine");
  const bool behind = e.has("behind");
  const bool push = e.has("push");
  const bool band = e.uses("resistance_band") && !e.uses("cable");
  const bool cable = e.uses("cable");
  const bool kettle = held == Held::Kettlebells || held == Held::OneKettlebell;
  const bool bottoms_up = e.has("bottoms");
  // Counting the machine here gives it the 0.27 half width and the explicit grip directions that
  // dumbbells get.
  const bool dumbbells = held == Held::Dumbbells || held == Held::OneDumbbell || machine;
  Pose base = stand(0.14);
  // The local flag hides the helper of the same name, hence the kit:: prefix.
  if (seated) base = kit::seated(0.45, -8);
  // Sitting on the floor replaces the bench pose completely, so this must follow the `seated`
  // choice. The feet are set relative to the shins because the legs lie almost level; -10 draws
  // the toes 10 degrees back from a right angle to the shin.
  if (z) {
    base = kit::seated(0.0, 0);
    base.pelvis = {0, 0.1, 0};
    legs(base, 82, 12, 0);
    base.footMode = {FootMode::Shin, FootMode::Shin};
    base.foot = {-10, -10};
  }
  // Both poses are copies, so a change made to `base` after this line would reach neither.
  Pose low = base, high = base;
  const double half = dumbbells || kettle ? 0.27 : 0.25;
  if (arnold) {
    plan.camera = {45, 8};
    hands(low, {0.2, 0.4, 0.1}, {0.3, -1, 0.1}, Space::Chest);
    // Points the handles fore and aft in the starting pose only. The shared grip step further down
    // skips arnold, which keeps this setting from being overwritten.
    grip(low, {1, 0, 0});
  } else if (behind) {
    // Negative x starts the hands behind the chest's axis, where the ordinary press starts them
    // 0.12 in front of it.
    hands(low, {-0.12, 0.45, 0.3}, {-0.2, -1, 0.5}, Space::Chest);
  } else {
    hands(low, {0.12, 0.45, half}, {0.2, -1, 0.6}, Space::Chest);
  }
  reach_from_shoulders(high, {0.0, 0.6, 0.05}, {0, 0, 1});
  // The leg drive shows as a dip in `low` alone: the pelvis drops 0.12 and moves back while the
  // feet are placed on the floor again, so the knees have to bend. `high` keeps the straight
  // stance.
  if (push) {
    low.pelvis = {-0.08, Body::standingPelvis - 0.12, 0};
    feet(low, {0, kAnkle, 0.14}, kForward);
  }
  // Runs after both hands were placed, and moves the left one to the hip in both poses so that it
  // stays still while the right arm presses.
  if (single) {
    hand(low, L, {0.02, 0.06, 0.2}, {-1, 0, 0.6}, Space::Pelvis);
    hand(high, L, {0.02, 0.06, 0.2}, {-1, 0, 0.6}, Space::Pelvis);
  }
  if (dumbbells && !arnold) {
    // A neutral grip runs along the chest's forward axis, the ordinary one along its side axis.
    // Setting the same value in both poses stops the handles from turning during the lift.
    grip(low, e.has("neutral") ? Vec3{1, 0, 0} : Vec3{0, 0, 1});
    grip(high, e.has("neutral") ? Vec3{1, 0, 0} : Vec3{0, 0, 1});
  }
  plan.start = low;
  plan.peak = high;
  // The machine draws its own seat and the floor version has none, so both are left out here.
  if (seated && !machine && !z) draw_upright_seat(plan, e.uses("incline_bench") ? "incline_bench" : "flat_bench");
  if (machine) {
    plan.prop("shoulder_press_machine", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      props::pad(s, {-0.22, 0.45, 0}, {0.3, 0.45, 0}, 0.42, 0.08, kUp);
      props::pad(s, {-0.2, 0.52, 0}, first.chest.at({-0.14, 0.6, 0}), 0.4, 0.08, {1, 0, 0});
      s.box({-0.45, 1.0, 0}, {0.07, 0, 0}, {0, 1.0, 0}, {0, 0, 0.14}, palette::frame.mix({1, 1, 1}, 0.3), -0.6);
      // Each lever starts on the column at the current height and side offset of its hand. It
      // therefore stays level and travels up with the press, while the seat and back pad stay
      // fixed.
      for (Side side : {R, L}) {
        const Vec3 h = k.arm(side).hand;
        props::post(s, {-0.45, h.y, h.z}, h, 0.025, 0.02);
        s.cylinder(h - Vec3{0.09, 0, 0}, h + Vec3{0.09, 0, 0}, 0.022, palette::iron, 0.02);
      }
      props::post(s, {-0.25, 0.02, 0}, {-0.25, 0.42, 0}, 0.04);
      s.box({-0.1, 0.03, 0}, {0.5, 0, 0}, {0, 0.03, 0}, {0, 0, 0.55}, palette::frame.shade(0.85), -0.6);
    });
  } else if (band) {
    plan.prop("resistance_band", [](Scene& s, const Skeleton& k, const Skeleton&) {
      // One band a side, from just above the floor under the ankle to the hand, so it stretches as
      // the hand rises.
      for (Side side : {R, L}) props::band(s, {{k.leg(side).ankle.x, 0.02, k.leg(side).ankle.z}, k.arm(side).hand});
    });
  } else if (cable) {
    plan.prop("cable", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::cable_tower(s, {-0.15, 0.12, 0.8}, {k.arm(R).hand});
      props::cable_tower(s, {-0.15, 0.12, -0.8}, {k.arm(L).hand});
    });
  } else if (kettle) {
    plan.prop("kettlebell", [single, bottoms_up](Scene& s, const Skeleton& k, const Skeleton&) {
      for (Side side : {R, L}) {
        // The left hand rests on the hip in a single-arm press, so it gets no bell.
        if (single && side == L) continue;
        const ArmJoints& a = k.arm(side);
        if (bottoms_up)
          props::kettlebell(s, a.hand, normalized(a.hand - a.elbow) * -1.0 + Vec3{0, 0, 0} * 0, a.grip, 0.9);
        else
          kettlebell_in(s, a, true);
      }
    });
  } else if (e.uses("smith_machine")) {
    plan.prop("smith_machine", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      // The frame takes its x from `first` and stays put, while the bar follows the hands of the
      // skeleton being drawn.
      props::smith_frame(s, first.handsMid().x);
      props::barbell(s, k.arm(L).hand, k.arm(R).hand, 0.2);
    });
    draw_upright_seat(plan, "flat_bench");
  } else {
    hold(plan, e, single ? Held::OneDumbbell : Held::Auto, 0.2);
  }
  return plan;
}

// The right arm presses up and forward while the left hand stays on the hip. The stance is either
// staggered or half kneeling, and both poses share it.
Plan landmine_press(const PlannedExercise& e) {
  Plan plan;
  plan.family = "landmine press";
  plan.camera = {22, 8};
  const bool kneeling = e.has("kneeling");
  Pose base = stand(0.14);
  foot(base, R, {0.2, kAnkle, 0.14});
  foot(base, L, {-0.25, kAnkle, 0.14});
  // Kneeling replaces the whole pose, including the staggered feet set just above, so both feet
  // are placed anew: the left flat in front, the right trailing behind with its ankle at 0.09.
  if (kneeling) {
    base = kit::kneeling();
    foot(base, L, {0.3, kAnkle, 0.14}, kForward);
    base.footMode[1] = FootMode::Flat;
    foot(base, R, {-0.42, 0.09, 0.12}, {1, -0.2, 0});
  }
  // Set after the kneeling branch, which would otherwise discard it. Upright is 90, so 84 leans
  // the trunk 6 degrees forward in either stance.
  base.tilt = 84;
  Pose low = base, high = base;
  hands(low, {0.14, 0.44, 0.1}, {0, -1, 0.3}, Space::Chest);
  hands(high, {0.55, 0.72, 0.02}, {0, -1, 0.3}, Space::Chest);
  // Must come after hands(), which also placed the left hand on the bar's path.
  hand(low, L, {0.02, 0.06, 0.2}, {-1, 0, 0.6}, Space::Pelvis);
  hand(high, L, {0.02, 0.06, 0.2}, {-1, 0, 0.6}, Space::Pelvis);
  plan.start = low;
  plan.peak = high;
  // The pivot is a fixed point near the floor; only the end held by the right hand moves between
  // the poses.
  plan.prop("landmine", [](Scene& s, const Skeleton& k, const Skeleton&) {
    props::landmine(s, {-1.2, 0.02, 0}, k.arm(R).hand);
  });
  return plan;
}

// Raises the arms from near the sides to about shoulder height. Equipment flags are made exclusive
// in the order machine, cable, band, and anything else falls through to hold().
Plan lateral_raise(const PlannedExercise& e) {
  Plan plan;
  plan.family = "lateral raise";
  plan.camera = {72, 8};
  const bool seated = e.has("seated");
  const bool lean = e.has("lean");
  const bool single = e.has("single");
  const bool machine = e.uses("lateral_raise_machine") || e.uses("plate_loaded_lateral_raise_machine");
  const bool cable = e.uses("cable") && !machine;
  const bool band = e.uses("resistance_band") && !cable && !machine;
  const bool side_lying = e.has("lying");
  Pose base = seated || machine ? kit::seated(0.48, 0) : stand(0.13);
  // Starts from lying on the back and turns a quarter about the body's long axis. A tilt of 180
  // would be flat, so 160 lifts the head end by 20 degrees to match the sloped bench drawn later.
  if (side_lying) {
    base = supine(0, 0.45);
    base.turn = -90;
    base.tilt = 160;
    base.pelvis = {0.1, 0.6, 0};
    legs(base, 10, 0, 20);
    plan.camera = {80, 10};
  }
  Pose low = base, high = base;
  // Only the right arm moves here, from 8 to 85 degrees. The left gets identical angles in both
  // poses, so it stays still.
  if (side_lying) {
    arm(low, R, 8, 20, 5);
    arm(high, R, 85, 90, 5);
    arm(low, L, 150, 0, 90);
    arm(high, L, 150, 0, 90);
  } else {
    arms(low, 12, 70, 12);
    // At 88 degrees the upper arm is 2 degrees short of level, and the 14-degree bend keeps the
    // elbow soft.
    arms(high, 88, 88, 14);
    grip(low, {1, 0, 0});
    grip(high, {1, 0, 0});
  }
  // Parks the idle left hand on the hip. The lean branch below replaces this with a handhold, so
  // it has to run later.
  if (lean || single || cable) {
    hand(low, L, {0.02, 0.06, 0.2}, {-1, 0, 0.6}, Space::Pelvis);
    hand(high, L, {0.02, 0.06, 0.2}, {-1, 0, 0.6}, Space::Pelvis);
    if (cable) {
      arm(low, R, 18, 110, 10, 0);
      low.arm(R).plane = 60;
      low.arm(R).elev = 25;
    }
  }
  // Bend and pelvis shift are the same in both poses, so the body hangs still at an angle and the
  // right arm does all the moving.
  if (lean) {
    low.sideBend = -14;
    high.sideBend = -14;
    low.pelvis.z = 0.1;
    high.pelvis.z = 0.1;
    // A fixed point 1.0 above the floor and out to the left, given without a body space so the
    // hand does not travel with the trunk.
    hand(low, L, {0.05, 1.0, 0.55}, {0, -1, 0.3});
    hand(high, L, {0.05, 1.0, 0.55}, {0, -1, 0.3});
  }
  plan.start = low;
  plan.peak = high;
  if (machine) {
    const std::string key =
        e.uses("plate_loaded_lateral_raise_machine") ? "plate_loaded_lateral_raise_machine" : "lateral_raise_machine";
    const bool plates = e.uses("plates");
    // `plates` is captured by value because the callback draws from skeletons that are not
    // available while the plan is being built.
    plan.prop(key, [plates](Scene& s, const Skeleton& k, const Skeleton& first) {
      props::pad(s, {-0.22, 0.48, 0}, {0.3, 0.48, 0}, 0.42, 0.08, kUp);
      props::pad(s, {0.25, 0.6, 0}, {0.25, 1.25, 0}, 0.3, 0.08, {-1, 0, 0});
      for (Side side : {R, L}) {
        const ArmJoints& a = k.arm(side);
        // The pad sits three quarters of the way from shoulder to elbow and slightly outside the
        // arm, so it swings with the upper arm.
        const Vec3 pad = lerp(a.shoulder, a.elbow, 0.75) + a.outward * 0.03;
        props::pad(s, pad - normalized(a.elbow - a.shoulder) * 0.08, pad + normalized(a.elbow - a.shoulder) * 0.08, 0.1,
                   0.05, a.outward * -1.0, palette::pad, 0.05);
        // The pivot comes from `first` and the pad from the current arm, so the lever turns about
        // a fixed point instead of drifting with the shoulder.
        const Vec3 pivot = first.arm(side).shoulder + Vec3{0.2, 0, 0};
        props::post(s, pivot, pad, 0.02);
        if (plates) props::plate(s, pad + normalized(a.elbow - a.shoulder) * 0.15 + Vec3{0.05, 0, 0}, {1, 0, 0}, 0.15);
      }
      s.box({0.42, 0.8, 0}, {0.06, 0, 0}, {0, 0.8, 0}, {0, 0, 0.14}, palette::frame.mix({1, 1, 1}, 0.3), -0.6);
      s.box({0.1, 0.03, 0}, {0.45, 0, 0}, {0, 0.03, 0}, {0, 0, 0.45}, palette::frame.shade(0.85), -0.6);
    });
  } else if (cable) {
    plan.prop("cable", [](Scene& s, const Skeleton& k, const Skeleton&) {
      // The tower stands on the left while the right hand holds the cable, so the cable crosses in
      // front of or behind the body.
      props::cable_tower(s, {0, 0.15, -0.7}, {k.arm(R).hand});
    });
  } else if (band) {
    plan.prop("resistance_band", [](Scene& s, const Skeleton& k, const Skeleton&) {
      for (Side side : {R, L}) props::band(s, {{k.leg(side).ankle.x, 0.02, k.leg(side).ankle.z}, k.arm(side).hand});
    });
  } else {
    hold(plan, e, lean || single || side_lying ? Held::OneDumbbell : Held::Auto);
  }
  if (seated) {
    plan.prop("flat_bench", [](Scene& s, const Skeleton&, const Skeleton&) { props::flat_bench(s, -0.45, 0.3, 0.45); });
  }
  if (side_lying) {
    plan.prop(e.uses("incline_bench") ? "incline_bench" : "flat_bench",
              [](Scene& s, const Skeleton&, const Skeleton& first) {
                const Vec3 hip = first.pelvis.origin;
                props::angled_bench(s, {hip.x + 0.1, 0, 0}, 0.35, first.chest.at({-0.1, 0.45, 0}) + Vec3{0, -0.1, 0},
                                    0.45, false);
              });
  }
  return plan;
}

// Three movements share this builder: a straight raise, a raise along a slanted plane, and a sweep
// from the side to the front at constant height. An implement shared by both hands uses hand
// targets; the others use joint angles.
Plan front_raise(const PlannedExercise& e) {
  Plan plan;
  plan.family = "front raise";
  plan.camera = {22, 8};
  const bool scaption = e.has("scaption");
  const bool to_front = e.has("lateral");
  const bool y_raise = e.has("y");
  const bool cable = e.uses("cable");
  const bool incline = e.uses("incline_bench");
  const Held held = held_of(e);
  Pose low = stand(0.13), high = stand(0.13);
  // Replaces both standing poses with a chest-down one at 45 degrees. `high` is copied last, so it
  // receives the feet and neck settings too.
  if (incline) {
    low = prone(0, 0);
    low.tilt = 45;
    low.pelvis = {0, 0.85, 0};
    feet(low, {-0.45, kAnkle, 0.15}, {1, 0, 0});
    low.footMode = {FootMode::Flat, FootMode::Flat};
    low.neck = -10;
    high = low;
  }
  const bool two_hands = held == Held::Barbell || held == Held::Plate || held == Held::Ez;
  // 0 raises straight ahead and 90 would raise sideways. Scaption takes precedence over the y
  // raise if both tags are present.
  const double plane = scaption ? 35 : y_raise ? 40 : 0;
  if (two_hands) {
    hands(low, {0.15, -0.1, held == Held::Plate ? 0.08 : 0.24}, {-1, 0, 0.4}, Space::Chest);
    hands(high, {0.58, 0.35, held == Held::Plate ? 0.08 : 0.24}, {-1, 0.3, 0.4}, Space::Chest);
  } else {
    arms(low, incline ? 8 : 10, plane, 8);
    arms(high, y_raise ? 140 : 90, plane, 6);
    // Overwrites the raise just set. Elevation stays at 88 while the plane goes from 88 to 5, so
    // the arms sweep level from the sides to the front.
    if (to_front) {
      arms(low, 88, 88, 10);
      arms(high, 88, 5, 10);
      plan.camera = {50, 10};
    }
    grip(low, scaption || y_raise ? Vec3{1, 0, 0} : Vec3{0, 0, 1});
    grip(high, scaption || y_raise ? Vec3{0, 1, 0} : Vec3{0, 0, 1});
  }
  if (scaption || y_raise) plan.camera = {50, 10};
  plan.start = low;
  plan.peak = high;
  if (cable) {
    plan.prop("cable", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::cable_tower(s, {-0.6, 0.12, 0}, {k.handsMid()});
    });
  } else if (e.uses("resistance_band") && !e.uses("dumbbell")) {
    plan.prop("resistance_band", [](Scene& s, const Skeleton& k, const Skeleton&) {
      for (Side side : {R, L}) props::band(s, {{k.leg(side).ankle.x, 0.02, k.leg(side).ankle.z}, k.arm(side).hand});
    });
  } else if (held == Held::Plate) {
    plan.prop("plates", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::plate(s, k.handsMid(), k.chest.fwd * 0.2 + normalized(k.arm(R).hand - k.arm(R).elbow), 0.2);
    });
  } else {
    hold(plan, e, Held::Auto, 0.15);
  }
  if (incline) {
    incline_bench_chest_support(plan);
  }
  return plan;
}

// Opens the arms from in front of the chest out to the sides. The base is chest-down on an
// incline, upright for cables, or bent over with the trunk 12 degrees above level.
Plan reverse_fly(const PlannedExercise& e) {
  Plan plan;
  plan.family = "reverse fly";
  plan.camera = {60, 12};
  const bool incline = e.uses("incline_bench");
  const bool cable = e.uses("cable");
  const bool single = e.has("single");
  Pose base;
  if (incline) {
    base = prone(0, 0);
    base.tilt = 40;
    base.pelvis = {0, 0.82, 0};
    feet(base, {-0.45, kAnkle, 0.15}, kForward);
    base.footMode = {FootMode::Flat, FootMode::Flat};
  } else if (cable) {
    base = stand(0.14);
  } else {
    base = stand(0.14);
    base.pelvis = {-0.25, 0.85, 0};
    base.tilt = 12;
    base.neck = -30;
    feet(base, {0.02, kAnkle, 0.14}, kForward);
  }
  Pose in = base, out = base;
  if (cable) {
    // The negative z is mirrored for the left arm, so each hand starts 0.2 past the midline on the
    // opposite side and ends 0.7 out on its own.
    hands(in, {0.55, 0.35, -0.2}, {0, -1, 0.3}, Space::Chest);
    hands(out, {0.1, 0.35, 0.7}, {0, -1, 0.3}, Space::Chest);
    if (single) {
      hand(in, L, {0.02, 0.06, 0.2}, {-1, 0, 0.6}, Space::Pelvis);
      hand(out, L, {0.02, 0.06, 0.2}, {-1, 0, 0.6}, Space::Pelvis);
    }
  } else {
    // Angles are measured from the chest's own downward axis. With the trunk nearly level, 80
    // degrees forward lets the arms hang toward the floor, and changing the plane from 10 to 95
    // opens them sideways.
    arms(in, 80, 10, 15);
    arms(out, 88, 95, 12);
  }
  grip(in, {1, 0, 0});
  grip(out, {1, 0, 0});
  plan.start = in;
  plan.peak = out;
  if (cable) {
    plan.prop("cable", [single](Scene& s, const Skeleton& k, const Skeleton& first) {
      const Vec3 sh = first.arm(R).shoulder;
      // The right hand pulls from the left tower and the left hand from the right one, which
      // matches the crossed starting hands. Height and distance come from `first`, so the towers
      // stay fixed.
      props::cable_tower(s, {sh.x + 0.7, sh.y, -0.6}, {k.arm(R).hand});
      if (!single) props::cable_tower(s, {sh.x + 0.7, sh.y, 0.6}, {k.arm(L).hand});
    });
  } else if (e.uses("resistance_band")) {
    plan.prop("resistance_band", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::band(s, {k.arm(R).hand, k.arm(L).hand});
    });
  } else {
    hold(plan, e);
  }
  if (incline) {
    incline_bench_chest_support(plan);
  }
  return plan;
}

// Either pulls from an anchor ahead toward the face, or, with "apart", stretches a band between
// the hands with no anchor at all.
Plan face_pull(const PlannedExercise& e) {
  Plan plan;
  plan.family = "face pull";
  plan.camera = {30, 8};
  const bool apart = e.has("apart");
  const bool band = e.uses("resistance_band") && !e.uses("cable");
  Pose out = stand(0.14), in = stand(0.14);
  if (apart) {
    plan.camera = {65, 8};
    hands(out, {0.62, 0.36, 0.12}, {0, -1, 0.3}, Space::Chest);
    hands(in, {0.25, 0.36, 0.72}, {0, -1, 0.3}, Space::Chest);
  } else {
    hands(out, {0.62, 0.5, 0.08}, {0, -1, 0.6}, Space::Chest);
    // The pole changes from mostly down to mostly outward, which makes the elbows flare as the
    // hands come back.
    hands(in, {0.12, 0.58, 0.24}, {-0.3, 0.1, 1}, Space::Chest);
  }
  plan.start = out;
  plan.peak = in;
  if (apart) {
    plan.prop("resistance_band", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::band(s, {k.arm(R).hand, k.arm(L).hand});
    });
  } else if (band) {
    plan.prop("resistance_band", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      // Taken from the first pose's hands, so the anchor holds still and the band lengthens as the
      // hands move away from it.
      const Vec3 anchor = first.handsMid() + Vec3{0.7, 0, 0};
      props::band(s, {k.arm(R).hand, anchor, k.arm(L).hand});
      props::post(s, anchor + Vec3{0.05, -1.6, 0}, anchor + Vec3{0.05, 0.4, 0}, 0.04, -0.1);
    });
  } else {
    plan.prop("cable", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      props::cable_tower(s, first.handsMid() + Vec3{0.75, 0.05, 0}, {k.handsMid()}, true);
    });
  }
  return plan;
}

// Draws the hands up close to the trunk, with the elbows leading out and slightly up at the top.
Plan upright_row(const PlannedExercise& e) {
  Plan plan;
  plan.family = "upright row";
  plan.camera = {62, 8};
  const bool high_pull = e.has("high");
  const Held held = held_of(e);
  const bool smith = e.uses("smith_machine");
  const bool cable = e.uses("cable");
  const bool kettle = held == Held::Kettlebells;
  // Both hands share one kettlebell handle, so they sit only 0.03 either side of the middle.
  const double half = held == Held::Dumbbells ? 0.14 : kettle ? 0.03 : 0.14;
  Pose low = stand(0.15), high = stand(0.15);
  // The hinge goes into `low` alone, so the trunk rises from 60 degrees to the upright stance as
  // the arms pull.
  if (high_pull && !kettle) {
    low.pelvis = {-0.15, 0.82, 0};
    low.tilt = 60;
    feet(low, {0.0, kAnkle, 0.15}, kForward);
  }
  hands(low, {0.1, -0.1, half}, {-1, 0, 0.5}, Space::Chest);
  hands(high, {0.14, 0.4, half}, {-0.3, 0.2, 1}, Space::Chest);
  if (kettle) grip(low, {1, 0, 0});
  plan.start = low;
  plan.peak = high;
  if (smith) {
    plan.prop("smith_machine", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      props::smith_frame(s, first.handsMid().x);
      props::barbell(s, k.arm(L).hand, k.arm(R).hand, 0.2);
    });
  } else if (cable) {
    plan.prop("cable", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      props::cable_tower(s, {first.handsMid().x + 0.45, 0.12, 0}, {k.handsMid()});
      s.cylinder(k.arm(L).hand, k.arm(R).hand, 0.015, palette::steel);
    });
  } else if (kettle) {
    plan.prop("kettlebell", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::kettlebell(s, k.handsMid(), kDown, k.chest.right, 1.15);
    });
  } else {
    hold(plan, e, Held::Auto, 0.2);
  }
  return plan;
}

// The upper arm keeps its angles and only the twist changes, which swings the bent forearm. The
// cuban and lying variants return early with their own equipment; the standing one uses a band or
// cable.
Plan external_rotation(const PlannedExercise& e) {
  Plan plan;
  plan.family = "external rotation";
  plan.camera = {70, 12};
  const bool lying = e.has("lying");
  const bool cuban = e.has("cuban");
  if (cuban) {
    Pose a = stand(0.14), b = stand(0.14);
    arms(a, 85, 90, 90, 90);
    arms(b, 85, 90, 90, -5);
    grip(a, {1, 0, 0});
    grip(b, {1, 0, 0});
    plan.start = a;
    plan.peak = b;
    hold(plan, e);
    return plan;
  }
  // Like the side-lying raise but flat, with the pelvis just above the floor. The legs and left
  // arm are set on `p` before it is copied, so only the right arm differs.
  if (lying) {
    Pose p = supine(0, 0);
    p.turn = -90;
    p.tilt = 180;
    p.pelvis = {0.1, 0.17, 0};
    legs(p, 30, 0, 60);
    arm(p, L, 170, 90, 40);
    Pose a = p, b = p;
    arm(a, R, 5, 0, 90, -80);
    arm(b, R, 5, 0, 90, 25);
    plan.start = a;
    plan.peak = b;
    plan.prop("dumbbell", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::dumbbell(s, k.arm(R).hand, k.arm(R).grip, 0.8);
    });
    return plan;
  }
  Pose a = stand(0.14), b = stand(0.14);
  // The elbow is bent 90 degrees, so the twist alone steers the forearm: -70 points it across the
  // belly, 40 points it outward.
  arm(a, R, 8, 0, 90, -70);
  arm(b, R, 8, 0, 90, 40);
  arm(a, L, 8, 90, 10);
  arm(b, L, 8, 90, 10);
  plan.start = a;
  plan.peak = b;
  const bool band = e.uses("resistance_band") && !e.uses("cable");
  plan.prop(band ? "resistance_band" : "cable", [band](Scene& s, const Skeleton& k, const Skeleton& first) {
    // Level with the starting elbow and on the left side, so the pull runs across the body and
    // resists the outward turn.
    const Vec3 anchor{first.arm(R).elbow.x + 0.25, first.arm(R).elbow.y, -0.7};
    if (band) {
      props::band(s, {k.arm(R).hand, anchor});
      props::post(s, anchor - Vec3{0, 1.0, 0}, anchor + Vec3{0, 0.5, 0}, 0.04, -0.2);
    } else {
      props::cable_tower(s, anchor, {k.arm(R).hand});
    }
  });
  return plan;
}

// Slides the arms up a wall behind the back: the upper arms rise from 90 to 160 degrees while the
// elbows open from 90 to 20.
Plan wall_slide(const PlannedExercise&) {
  Plan plan;
  plan.family = "wall slide";
  plan.camera = {72, 8};
  Pose a = stand(0.14), b = stand(0.14);
  arms(a, 90, 100, 90, 85);
  arms(b, 160, 100, 20, 85);
  plan.start = a;
  plan.peak = b;
  plan.prop("", [](Scene& s, const Skeleton&, const Skeleton&) { props::wall(s, -0.3, 2.2); });
  return plan;
}

Plan kettlebell_halo(const PlannedExercise& e) {
  Plan plan;
  plan.family = "kettlebell halo";
  // The builder shows one still position, so start and peak receive the same pose.
  plan.single = true;
  plan.camera = {50, 8};
  Pose p = stand(0.14);
  hands(p, {-0.02, 0.62, 0.16}, {0, -1, 0.8}, Space::Chest);
  // Moves the left hand off its mirrored place so the two hands hold the bell unevenly.
  hand(p, L, {0.05, 0.6, 0.06}, {0.5, -1, 0.5}, Space::Chest);
  plan.start = p;
  plan.peak = p;
  plan.prop(e.uses("kettlebell") ? "kettlebell" : "", [](Scene& s, const Skeleton& k, const Skeleton&) {
    props::kettlebell(s, k.handsMid(), k.chest.up, k.chest.fwd, 1.0);
  });
  return plan;
}

// Rows with the elbow flared outward. The cable version stands and uses both arms; the dumbbell
// version bends over and works the right arm only.
Plan rear_delt_row(const PlannedExercise& e) {
  Plan plan;
  plan.family = "rear delt row";
  plan.camera = {55, 10};
  const bool cable = e.uses("cable");
  Pose base = cable ? stand(0.14) : stand(0.14);
  if (!cable) {
    base.pelvis = {-0.25, 0.85, 0};
    base.tilt = 12;
    base.neck = -30;
    feet(base, {0.02, kAnkle, 0.14}, kForward);
    // Braces the left hand just above the bench, whose height is 0.45. Being part of `base`, it is
    // the same in both poses.
    hand(base, L, {0.5, 0.5, 0.2}, {0, -1, 0.3});
  }
  Pose low = base, high = base;
  hand(low, R, {0.55, 0.25, 0.2}, {0, 0, 1}, Space::Chest);
  hand(high, R, {0.02, 0.3, 0.42}, {-0.3, 0, 1}, Space::Chest);
  if (cable) {
    hand(low, L, {0.55, 0.3, 0.1}, {0, 0, 1}, Space::Chest);
    hand(high, L, {0.02, 0.35, 0.42}, {-0.3, 0, 1}, Space::Chest);
  }
  plan.start = low;
  plan.peak = high;
  if (cable) {
    plan.prop("cable", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      props::cable_tower(s, first.handsMid() + Vec3{0.7, 0.05, 0}, {k.handsMid()}, true);
    });
  } else {
    hold(plan, e, Held::OneDumbbell);
    plan.prop("flat_bench", [](Scene& s, const Skeleton&, const Skeleton&) { props::flat_bench(s, 0.2, 1.0, 0.45); });
  }
  return plan;
}

}  // namespace pictures
