// Curls, triceps extensions and forearm work.
#include "figure.h"
#include "kit.h"
#include "movements.h"

namespace pictures {
using namespace kit;

namespace {

// Adds a flat bench at a fixed place; the skeletons are ignored, so it does not shift between
// pictures. Its height of 0.45 matches the value the seated poses are built with.
void seat_prop(Plan& plan, const std::string& key, double x0 = -0.45, double x1 = 0.3) {
  plan.prop(key, [x0, x1](Scene& s, const Skeleton&, const Skeleton&) { props::flat_bench(s, x0, x1, 0.45); });
}

// Draws the arm pad, its post and the seat, plus the lever for a machine. Fixed parts are placed
// from the first skeleton and moving ones from k, so the pad stays still while the handle follows
// the hands.
void preacher_pad(Plan& plan, const std::string& key, bool machine) {
  plan.prop(key, [machine](Scene& s, const Skeleton& k, const Skeleton& first) {
    const ArmJoints& a = first.arm(R);
    const Vec3 n = normalized(a.upperFront * -1.0);
    // The pad starts a quarter of the way down the upper arm and ends 0.06 beyond the elbow, both
    // pushed out by 0.06 along n. For an upper arm 0.3 long it spans 0.075 to 0.36.
    const Vec3 top = a.shoulder + (a.elbow - a.shoulder) * 0.25 + n * 0.06;
    const Vec3 low = a.elbow + n * 0.06 + normalized(a.elbow - a.shoulder) * 0.06;
    // The z of both ends is set to 0, which centres the pad although its line is taken from the
    // right arm.
    props::pad(s, {top.x, top.y, 0}, {low.x, low.y, 0}, 0.5, 0.06, n * -1.0);
    props::post(s, {low.x + 0.05, 0.02, 0}, {low.x + 0.05, low.y - 0.05, 0}, 0.04);
    props::pad(s, {-0.2, 0.5, 0}, {0.15, 0.5, 0}, 0.35, 0.07, kUp);
    props::post(s, {-0.05, 0.02, 0}, {-0.05, 0.46, 0}, 0.035);
    s.box({0.15, 0.03, 0}, {0.45, 0, 0}, {0, 0.03, 0}, {0, 0, 0.3}, palette::frame.shade(0.85), -0.6);
    if (machine) {
      // Each lever runs from the fixed elbow to the current hand, so it swings as the hand moves,
      // and a bar joins the two hands.
      for (Side side : {R, L}) {
        const Vec3 h = k.arm(side).hand;
        props::post(s, first.arm(side).elbow + n * 0.08, h, 0.022, 0.02);
      }
      s.cylinder(k.arm(L).hand, k.arm(R).hand, 0.018, palette::iron, 0.02);
    }
  });
}

}  // namespace

// Works in three stages: flags read from the exercise, a base pose copied into a low and a top
// pose, and then the props. Within the first two stages later blocks overwrite earlier ones, so
// their order decides which variant wins when several words apply.
Plan curl(const PlannedExercise& e) {
  Plan plan;
  plan.family = "curl";
  plan.camera = {24, 8};
  const Held held = held_of(e);
  const bool hammer = e.has("hammer") || e.has("rope");
  const bool reverse = e.has("reverse") || e.has("zottman");
  // Concentration curls count as seated too, so the code below must exclude them wherever the
  // plain seated case differs.
  const bool seated = e.has("seated") || e.has("concentration");
  const bool incline = e.has("incline") && !e.has("spider");
  const bool spider = e.has("spider");
  const bool concentration = e.has("concentration");
  const bool preacher = e.has("preacher");
  // True for the curl machine itself, or for a preacher curl marked as machine. The pose branches
  // below separate the two again.
  const bool machine = e.uses("bicep_curl_machine") || (preacher && e.has("machine"));
  const bool cable = e.uses("cable");
  const bool bayesian = e.has("bayesian");
  const bool high = e.has("high");
  const bool drag = e.has("drag");
  const bool lying = e.has("lying");
  const bool cross = e.has("cross");
  const bool waiter = e.has("waiter");
  const bool suspension = e.uses("suspension_trainer");
  const bool band = e.uses("resistance_band") && !cable;
  // Concentration and bayesian curls are one-armed even when the exercise does not say so.
  const bool single = e.has("single") || concentration || bayesian;
  const bool wide = e.has("wide");
  const bool close = e.has("close");
  const bool two_hands = held == Held::Barbell || held == Held::Ez || (cable && !single && !high) || waiter;
  // Sideways hand offset used by the poses below. The first match wins, so "wide" beats "close",
  // and both beat the defaults: an ordinary barbell curl gets 0.19 and separate weights get 0.22.
  const double half = wide ? 0.3 : close ? 0.1 : waiter ? 0.03 : two_hands ? 0.19 : 0.22;
  Pose base = stand(0.13);
  if (seated) base = kit::seated(0.45, 0);
  // The seated block has already run for this variant; the seat is built afresh here and then
  // leaned forward with the right foot set out.
  if (concentration) {
    base = kit::seated(0.45, 0);
    base.tilt = 55;
    feet(base, {0.45, kAnkle, 0.3}, {1, 0, 0.6});
  }
  // Built from the lying pose and then tipped up, so the torso, pelvis, feet and neck are all set
  // again afterwards.
  if (incline) {
    base = supine(0, 0.45);
    base.tilt = 130;
    base.pelvis = {0.05, 0.56, 0};
    feet(base, {0.6, kAnkle, 0.2}, {1, 0.5, 0});
    base.footMode = {FootMode::Flat, FootMode::Flat};
    base.neck = 15;
  }
  if (spider) {
    base = prone(0, 0);
    base.tilt = 40;
    base.pelvis = {0, 0.85, 0};
    feet(base, {-0.45, kAnkle, 0.15}, kForward);
    base.footMode = {FootMode::Flat, FootMode::Flat};
  }
  if (preacher || machine) base = kit::seated(0.5, -2);
  if (lying) {
    base = supine(0, 0.45);
    base.pelvis.x = 0.3;
  }
  if (suspension) {
    base = stand(0.13);
    base.tilt = 118;
    base.pelvis = {-0.25, 0.9, 0};
    feet(base, {0.28, kAnkle, 0.12}, kForward);
  }
  if (bayesian) {
    foot(base, R, {-0.22, kAnkle, 0.14});
    foot(base, L, {0.25, kAnkle, 0.14});
  }
  // Both poses start as copies, so legs and torso stay the same and only what is set below differs
  // between the pictures.
  Pose low = base, top = base;
  // This branch must precede the general one: it takes the curl machine without a preacher pad,
  // leaving the next branch for preacher curls with or without a machine.
  if (machine && !preacher) {
    hands(low, {0.55, 0.22, half}, {-0.3, -1, 0}, Space::Chest);
    hands(top, {0.2, 0.55, half}, {-0.2, -1, 0}, Space::Chest);
    plan.camera = {35, 10};
  } else if (preacher || machine) {
    hands(low, {0.52, 0.0, half}, {-1, -0.6, 0}, Space::Chest);
    hands(top, {0.2, 0.45, half}, {-0.2, -1, 0}, Space::Chest);
  } else if (concentration) {
    hand(low, R, {0.45, 0.07, 0.05}, {0, 0, 1}, Space::Pelvis);
    hand(top, R, {0.45, 0.4, 0.03}, {0, -1, 0.5}, Space::Pelvis);
    low.arm(R).space = top.arm(R).space = Space::Pelvis;
    hand(low, L, {0.3, 0.05, 0.18}, {0, -1, 0.3}, Space::Pelvis);
    hand(top, L, {0.3, 0.05, 0.18}, {0, -1, 0.3}, Space::Pelvis);
  } else if (high) {
    arms(low, 90, 90, 5, 90);
    arms(top, 90, 90, 120, 90);
  } else if (drag) {
    // The hands rise from -0.12 to 0.25 in chest space while x barely changes, which keeps the
    // load close to the body.
    hands(low, {0.1, -0.12, half}, {-1, 0, 0.2}, Space::Chest);
    hands(top, {0.12, 0.25, half}, {-1, 0, 0.2}, Space::Chest);
  } else if (lying || suspension) {
    const double lift = suspension ? 80 : 80;
    arms(low, lift, 0, 5);
    arms(top, lift, 0, 130);
  } else {
    const double elev = spider ? 0 : incline ? 0 : bayesian ? 0 : 4;
    const double plane = incline ? 180 : bayesian ? 180 : 20;
    if (spider) {
      // The sideways value is the offset less 0.18: 0.04 for separate weights and 0.01 for a
      // two-handed bar.
      reach_from_shoulders(low, {0.02, -0.58, half - 0.18}, {-1, 0, 0});
      reach_from_shoulders(top, {0.2, -0.28, half - 0.18}, {-0.2, -1, 0});
    } else if (incline || bayesian) {
      arms(low, 22, 180, 5);
      arms(top, 22, 180, 120);
    } else {
      for (Side s : {R, L}) {
        arm(low, s, elev, plane, 6, 0);
        arm(top, s, 10, plane, 135, 0);
      }
      // Hand positions are used here in place of the arm angles set in the loop. Giving both poses
      // the same offset keeps the grip width on the bar constant.
      if (two_hands) {
        hands(low, {0.1, -0.1, half}, {-1, 0, 0.1}, Space::Chest);
        hands(top, {0.26, 0.3, half}, {-1, -0.4, 0.1}, Space::Chest);
      }
      // Follows the general case so that it can replace the top pose alone. The right hand goes to
      // z -0.08, past the midline, while the left arm stays nearly as it hangs in the low pose.
      if (cross) {
        hand(top, R, {0.3, 0.25, -0.08}, {-1, -0.4, 0.5}, Space::Chest);
        arm(top, L, 6, 20, 8);
      }
    }
  }
  // Lowers the top position, for instance from a height of 0.3 to 0.05 with a bar, so the drawn
  // movement covers only part of the range.
  if (e.has("21s")) hands(top, {0.42, 0.05, half}, {-1, -0.2, 0.1}, Space::Chest);
  // The left arm gets the same values in both poses, so only the right one appears to work.
  if (single) {
    arm(low, L, 8, 90, 10);
    arm(top, L, 8, 90, 10);
    if (bayesian) {
      arm(low, R, 25, 180, 5);
      arm(top, R, 25, 180, 120);
    }
  }
  // Hammer and rope grips use {1, 0, 0} and the rest {0, 0, 1}. The reverse and zottman overrides
  // below yield {0, 0, 1} as well, so they change the top pose only when combined with a hammer or
  // rope grip.
  const Vec3 g = hammer ? Vec3{1, 0, 0} : Vec3{0, 0, 1};
  grip(low, g);
  grip(top, reverse && !e.has("zottman") ? Vec3{0, 0, 1} : g);
  if (e.has("zottman")) grip(top, {0, 0, 1});
  plan.start = low;
  plan.peak = top;
  if (preacher || machine) {
    // The key follows the equipment the exercise lists, so a preacher curl on a flat bench
    // registers its pad as "flat_bench". The shape drawn depends only on the machine flag.
    const std::string key = machine ? (e.uses("bicep_curl_machine") ? "bicep_curl_machine" : "preacher_curl_machine")
                            : e.uses("flat_bench") ? "flat_bench"
                                                   : "preacher_curl_machine";
    preacher_pad(plan, key, machine);
  }
  // One branch of this chain draws the load. Machines take none of the load props because their
  // handle is already drawn with the pad.
  if (cable && !machine) {
    plan.prop("cable", [single, high, bayesian, lying, hammer](Scene& s, const Skeleton& k, const Skeleton& first) {
      // High curls pull from both sides, so each hand gets its own tower at the same height and
      // the single-pulley code is skipped.
      if (high) {
        props::cable_tower(s, {0, 1.5, 1.2}, {k.arm(R).hand});
        props::cable_tower(s, {0, 1.5, -1.2}, {k.arm(L).hand});
        return;
      }
      // Unless bayesian, where it is fixed at -0.8, the pulley is placed from the first skeleton.
      // Either way it stays put and only the cable's free end follows the hands.
      const double x = bayesian ? -0.8 : lying ? first.feetMid().x + 0.4 : first.handsMid().x + 0.45;
      const Vec3 pulley{x, lying ? 0.55 : 0.12, 0};
      if (single)
        props::cable_tower(s, pulley, {k.arm(R).hand});
      else {
        props::cable_tower(s, pulley, {k.handsMid()}, hammer);
        // A straight handle joins the hands except with the hammer grip, where the flag passed to
        // the tower takes its place.
        if (!hammer) s.cylinder(k.arm(L).hand, k.arm(R).hand, 0.015, palette::steel);
      }
    });
  } else if (band) {
    plan.prop("resistance_band", [](Scene& s, const Skeleton& k, const Skeleton&) {
      for (Side side : {R, L})
        props::band(s, {{k.leg(side).ankle.x + 0.05, 0.02, k.leg(side).ankle.z}, k.arm(side).hand});
    });
  } else if (suspension) {
    plan.prop("suspension_trainer", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      // The anchor takes its x from the first skeleton, so the straps keep a fixed upper end while
      // the hands move.
      props::straps(s, {first.handsMid().x + 0.7, 2.4, 0}, {k.arm(R).hand, k.arm(L).hand}, false);
    });
  } else if (waiter) {
    plan.prop("dumbbell", [](Scene& s, const Skeleton& k, const Skeleton&) {
      // One dumbbell hangs between both hands, 0.08 above their midpoint along the chest's up
      // direction, so it tilts with the torso.
      props::dumbbell(s, k.handsMid() + k.chest.up * 0.08, k.chest.up, 1.1);
    });
  } else if (held == Held::Kettlebells) {
    plan.prop("kettlebell", [](Scene& s, const Skeleton& k, const Skeleton&) {
      for (Side side : {R, L}) kettlebell_in(s, k.arm(side), false);
    });
  } else if (!machine) {
    // One-armed variants force a single dumbbell; otherwise the choice is left to hold.
    hold(plan, e, single ? Held::OneDumbbell : Held::Auto, 0.15);
  }
  if (seated && !concentration) seat_prop(plan, "flat_bench");
  // Concentration curls also count as seated, so the line above leaves them out and this one draws
  // their slightly shifted bench instead of a second one.
  if (concentration) seat_prop(plan, "flat_bench", -0.5, 0.25);
  if (incline) {
    incline_bench_seat(plan);
  }
  if (spider) {
    incline_bench_chest_support(plan);
  }
  if (lying) seat_prop(plan, "flat_bench", -0.6, 0.5);
  return plan;
}

// Tries the variants in a fixed order: bodyweight, lying, kickback, overhead and machine. Each
// builds its poses and props and returns, so the first match wins: "lying" with "overhead" is
// drawn lying. What falls through is a pushdown or a cross-body extension.
Plan triceps_extension(const PlannedExercise& e) {
  Plan plan;
  plan.family = "triceps extension";
  plan.camera = {22, 8};
  const Held held = held_of(e);
  const bool overhead = e.has("overhead");
  const bool kickback = e.has("kickback");
  // Several named variants are lying ones even when the exercise does not use that word.
  const bool lying = e.has("skull") || e.has("lying") || e.has("rolling") || e.has("tate") || e.has("jm");
  const bool machine = e.uses("tricep_extension_machine");
  const bool cross = e.has("cross");
  // Cross-body extensions are one-armed, so each test of single below covers them too.
  const bool single = e.has("single") || cross;
  const bool cable = e.uses("cable");
  const bool band = e.uses("resistance_band") && !cable;
  const bool seated = e.has("seated");
  const bool incline = e.has("incline");
  const bool decline = e.has("decline");
  const bool bodyweight = e.has("bodyweight") || e.uses("suspension_trainer");
  const bool tate = e.has("tate");
  const bool jm = e.has("jm");
  const bool rope = e.has("rope");
  Pose base = seated || machine ? kit::seated(0.45, 0) : stand(0.13);
  Pose a = base, b = base;
  if (bodyweight) {
    Pose p;
    p.tilt = 35;
    const Vec3 dir{std::cos(rad(35)), std::sin(rad(35)), 0};
    const Vec3 ankle{-0.95, 0.1, 0};
    // The pelvis is placed from the ankle along the same 35 degree direction as the torso's tilt,
    // so legs and trunk form one straight line.
    p.pelvis = ankle + dir * (Body::shin + Body::thigh + Body::hipDrop);
    feet(p, {ankle.x, ankle.y, 0.1}, {0, -1, 0});
    p.footMode = {FootMode::Shin, FootMode::Shin};
    p.foot = {-5, -5};
    p.neck = -10;
    a = p;
    b = p;
    // Moves the body back along that line by 0.12 and down by another 0.1. With cos 35 about 0.82
    // and sin 35 about 0.57, the pelvis ends about 0.10 back and 0.17 lower.
    b.pelvis = b.pelvis - dir * 0.12 - Vec3{0, 0.1, 0};
    b.tilt = 28;
    // The pose is resolved before the hands have targets, because the bar's place is derived from
    // where the shoulder ends up. Both poses then hold that same point, and the body moves around
    // it.
    const Skeleton ka = resolve(a);
    const Vec3 bar = ka.arm(R).shoulder + Vec3{0.55, 0.02, 0};
    hands(a, {bar.x, bar.y, 0.12}, {0, -1, 0.3});
    hands(b, {bar.x, bar.y, 0.12}, {-0.6, -1, 0.3});
    // The order is swapped here: b, the lowered body, is the start, and a, the straight one, is
    // the peak.
    plan.start = b;
    plan.peak = a;
    const bool straps = e.uses("suspension_trainer");
    plan.prop(straps ? "suspension_trainer" : "smith_machine",
              [straps](Scene& s, const Skeleton& k, const Skeleton& first) {
                if (straps) {
                  props::straps(s, {first.handsMid().x + 0.6, 2.4, 0}, {k.arm(R).hand, k.arm(L).hand}, false);
                } else {
                  props::smith_frame(s, first.handsMid().x);
                  props::barbell(s, first.arm(L).hand, first.arm(R).hand, 0.0);
                }
              });
    return plan;
  }
  if (lying) {
    a = supine(0, incline || decline ? 0.45 : 0.45);
    a.neck = 8;
    if (incline) {
      a.tilt = 142;
      a.pelvis = {0.05, 0.56, 0};
    }
    if (decline) {
      a.tilt = 198;
      a.pelvis = {-0.05, 0.62, 0};
      feet(a, {0.5, 0.42, 0.12}, {0.4, 1, 0.1});
      a.footMode = {FootMode::Shin, FootMode::Shin};
    } else {
      // Taken from the pelvis, so it must follow the incline adjustment: with x at 0.05 the feet
      // go to 0.67.
      feet(a, {a.pelvis.x + 0.62, kAnkle, 0.28}, {1, 0.6, 0.3});
    }
    // Copied once the torso and legs are final, so the two poses differ only in the arms.
    b = a;
    const double half = held == Held::Dumbbells || tate ? 0.2 : jm ? 0.13 : 0.12;
    // The hands come in from 0.2 to 0.1 sideways while their first chest coordinate drops from
    // 0.62 to 0.2.
    if (tate) {
      hands(a, {0.62, 0.3, half}, {0, 0, 1}, Space::Chest);
      hands(b, {0.2, 0.3, 0.1}, {-0.2, 0, 1}, Space::Chest);
      grip(a, {0, 1, 0});
      grip(b, {0, 1, 0});
    } else if (jm) {
      hands(a, {0.62, 0.3, half}, {-1, -0.2, 0.3}, Space::Chest);
      hands(b, {0.2, 0.42, half}, {0.4, -1, 0.2}, Space::Chest);
    } else {
      hands(a, {0.62, 0.33, half}, {-0.5, 0, 0.3}, Space::Chest);
      hands(b, {0.3, 0.66, half}, {1, 0.2, 0.2}, Space::Chest);
      // Replaces the end position set just above, taking the hands from 0.3 to 0.12 along the
      // first chest axis for the rolling variant.
      if (e.has("rolling")) hands(b, {0.12, 0.6, half}, {1, 0.3, 0.2}, Space::Chest);
      if (held == Held::Dumbbells) {
        grip(a, {0, 1, 0});
        grip(b, {0, 1, 0});
      }
    }
    plan.start = a;
    plan.peak = b;
    if (cable) {
      plan.prop("cable", [](Scene& s, const Skeleton& k, const Skeleton& first) {
        props::cable_tower(s, {first.chest.at({0, 0.9, 0}).x - 0.5, 0.2, 0}, {k.handsMid()}, false);
        s.cylinder(k.arm(L).hand, k.arm(R).hand, 0.015, palette::steel);
      });
    } else {
      hold(plan, e, Held::Auto, 0.14);
    }
    const std::string bench = incline ? "incline_bench" : decline ? "decline_bench" : "flat_bench";
    plan.prop(bench, [incline, decline](Scene& s, const Skeleton&, const Skeleton& first) {
      // The bench is placed from the first skeleton's hips. A flat one reaches 0.85 to one side
      // and 0.3 to the other, so it moves along if the pelvis in the pose is changed.
      const Vec3 hip = first.pelvis.origin;
      if (incline) {
        props::angled_bench(s, {hip.x - 0.05, 0, 0}, 0.38, first.chest.at({-0.12, 0.45, 0}), 0.45, false);
      } else if (decline) {
        const Vec3 head = first.chest.at({-0.12, 0.45, 0});
        props::pad(s, {hip.x + 0.25, hip.y - 0.06, 0}, head, 0.3, 0.07, kUp);
        props::post(s, {hip.x, 0.02, 0}, {hip.x, hip.y - 0.15, 0}, 0.03);
        props::post(s, {head.x + 0.2, 0.02, 0}, {head.x + 0.2, head.y - 0.08, 0}, 0.03);
        const Vec3 knee = first.leg(R).knee;
        s.cylinder({knee.x + 0.12, knee.y - 0.1, 0.2}, {knee.x + 0.12, knee.y - 0.1, -0.2}, 0.045, palette::pad);
      } else {
        props::flat_bench(s, hip.x - 0.85, hip.x + 0.3, 0.45);
      }
    });
    return plan;
  }
  if (kickback) {
    const bool bench = e.uses("flat_bench");
    a.pelvis = {-0.25, 0.86, 0};
    a.tilt = 15;
    a.neck = -25;
    feet(a, {0.02, kAnkle, 0.15}, kForward);
    if (bench) {
      // Starts again from the kneeling pose, dropping the standing values set above. The left
      // hand's support is set here, before the copy into b, so both poses share it.
      a = quadruped();
      a.pelvis = {-0.2, 0.92, 0};
      a.tilt = 8;
      foot(a, R, {-0.3, kAnkle, 0.22}, kForward);
      a.footMode[0] = FootMode::Flat;
      foot(a, L, {-0.55, 0.5, 0.08}, {0, -1, 0});
      hand(a, L, {0.45, 0.5, 0.12}, {-1, 0, 0.2});
    }
    b = a;
    // On a bench or with a cable one arm works even if the exercise does not say single. The left
    // arm is then skipped in the loop and, without a bench, rested in front at the same point in
    // both poses.
    const bool one = bench || single || cable;
    for (Side s : {R, L}) {
      if (one && s == L) continue;
      arm(a, s, 75, 180, 95, 0);
      arm(b, s, 80, 180, 5, 0);
    }
    if (!bench && one) {
      hand(a, L, {0.45, 0.7, 0.15}, {-1, 0, 0.3});
      hand(b, L, {0.45, 0.7, 0.15}, {-1, 0, 0.3});
    }
    grip(a, {1, 0, 0});
    grip(b, {1, 0, 0});
    plan.start = a;
    plan.peak = b;
    if (cable) {
      plan.prop("cable", [](Scene& s, const Skeleton& k, const Skeleton& first) {
        props::cable_tower(s, {first.handsMid().x + 0.6, 0.2, 0.2}, {k.arm(R).hand});
      });
    } else if (band) {
      plan.prop("resistance_band", [](Scene& s, const Skeleton& k, const Skeleton& first) {
        props::band(s, {k.arm(R).hand, {first.handsMid().x + 0.5, 0.05, 0.2}});
      });
    } else {
      hold(plan, e, Held::OneDumbbell);
    }
    if (bench)
      plan.prop("flat_bench", [](Scene& s, const Skeleton&, const Skeleton& first) {
        // Sized from the supporting left side: the bench begins 0.2 behind the knee and ends 0.15
        // beyond the hand.
        props::flat_bench(s, first.leg(L).knee.x - 0.2, first.arm(L).hand.x + 0.15, 0.45);
      });
    return plan;
  }
  if (overhead) {
    // A cable held in both hands gets a forward lean and a split stance. Since b was copied
    // earlier, it has to be copied again after these changes.
    if (cable && !single) {
      a.tilt = 72;
      foot(a, R, {0.3, kAnkle, 0.14});
      foot(a, L, {-0.2, kAnkle, 0.14});
      b = a;
    }
    const double half = single ? 0.0 : held == Held::Dumbbells && !cable ? 0.02 : 0.08;
    for (Side s : {R, L}) {
      if (single && s == L) continue;
      // The upper arm changes only from 165 to 172 while the bend goes from 140 to 5, so nearly
      // all the movement is at the elbow.
      arm(a, s, 165, 5, 140, 0);
      arm(b, s, 172, 5, 5, 0);
    }
    if (single) {
      hand(a, L, {0.02, 0.06, 0.2}, {-1, 0, 0.6}, Space::Pelvis);
      hand(b, L, {0.02, 0.06, 0.2}, {-1, 0, 0.6}, Space::Pelvis);
    }
    (void)half;
    grip(a, {1, 0, 0});
    grip(b, {1, 0, 0});
    plan.start = a;
    plan.peak = b;
    if (cable) {
      // The one-armed cable comes from a low pulley behind the hips, the two-handed one from a
      // pulley at 1.3 with a rope.
      plan.prop("cable", [single](Scene& s, const Skeleton& k, const Skeleton& first) {
        if (single)
          props::cable_tower(s, {first.pelvis.origin.x - 0.6, 0.15, 0.1}, {k.arm(R).hand});
        else
          props::cable_tower(s, {first.pelvis.origin.x - 0.8, 1.3, 0}, {k.handsMid()}, true);
      });
    } else if (held == Held::Ez) {
      hold(plan, e, Held::Ez);
    } else if (held == Held::Kettlebells || held == Held::OneKettlebell) {
      plan.prop("kettlebell", [](Scene& s, const Skeleton& k, const Skeleton&) {
        props::kettlebell(s, k.arm(R).hand, kDown, k.chest.right, 1.0);
      });
    } else {
      const bool one = single;
      plan.prop("dumbbell", [one](Scene& s, const Skeleton& k, const Skeleton&) {
        // A single weight lies along the right hand's grip at normal size. A shared one stands
        // upright between the hands and is drawn 1.2 times as large.
        const Vec3 h = one ? k.arm(R).hand : k.handsMid();
        props::dumbbell(s, h + Vec3{0, one ? 0.0 : 0.0, 0}, one ? k.arm(R).grip : kUp, one ? 1.0 : 1.2);
      });
    }
    if (seated) seat_prop(plan, "flat_bench");
    return plan;
  }
  // Only the bend differs between the poses, 110 against 15, so the elbows stay on the pad.
  if (machine) {
    arms(a, 40, 0, 110);
    arms(b, 40, 0, 15);
    plan.start = a;
    plan.peak = b;
    plan.prop("tricep_extension_machine", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      props::pad(s, {-0.22, 0.45, 0}, {0.3, 0.45, 0}, 0.42, 0.08, kUp);
      const ArmJoints& arm_r = first.arm(R);
      const Vec3 under = arm_r.upperFront * -1.0;
      (void)under;
      const Vec3 e0 = first.arm(R).elbow;
      // The pad hangs from the first skeleton's elbow and so stays fixed, while the levers below
      // join that elbow to the current hand.
      props::pad(s, {e0.x - 0.25, e0.y - 0.15, 0}, {e0.x + 0.02, e0.y - 0.06, 0}, 0.5, 0.06, {0.3, 1, 0});
      props::post(s, {e0.x, 0.02, 0}, {e0.x - 0.05, e0.y - 0.15, 0}, 0.04);
      for (Side side : {R, L}) {
        const Vec3 h = k.arm(side).hand;
        props::post(s, first.arm(side).elbow, h, 0.02, 0.02);
      }
      s.cylinder(k.arm(L).hand, k.arm(R).hand, 0.018, palette::iron, 0.02);
      s.box({0.1, 0.03, 0}, {0.45, 0, 0}, {0, 0.03, 0}, {0, 0, 0.35}, palette::frame.shade(0.85), -0.6);
      props::post(s, {-0.05, 0.02, 0}, {-0.05, 0.42, 0}, 0.035);
    });
    return plan;
  }
  // Pushdowns and cross-body extensions at a high pulley.
  a.tilt = 84;
  b.tilt = 84;
  const double turn_in = e.has("v") ? -12 : 0;
  for (Side s : {R, L}) {
    if (single && s == L) continue;
    arm(a, s, 8, 5, cross ? 120 : 95, cross ? 60 : turn_in);
    arm(b, s, 10, 5, 5, 0);
  }
  if (cross) {
    // Replaces the right arm's values from the loop for the cross-body path, and the camera swings
    // round to 60 so that the sideways movement can be seen.
    arm(a, R, 80, 60, 120, 90);
    arm(b, R, 80, 100, 5, 90);
    plan.camera = {60, 10};
  }
  if (single) {
    hand(a, L, {0.02, 0.06, 0.2}, {-1, 0, 0.6}, Space::Pelvis);
    hand(b, L, {0.02, 0.06, 0.2}, {-1, 0, 0.6}, Space::Pelvis);
  }
  plan.start = a;
  plan.peak = b;
  if (band) {
    plan.prop("resistance_band", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      // Anchored 0.8 above the hands of the first skeleton, so the band's upper end stays put and
      // the band lengthens as the hands go down.
      const Vec3 anchor = first.handsMid() + Vec3{0.25, 0.8, 0};
      props::band(s, {k.arm(R).hand, anchor, k.arm(L).hand});
      s.box(anchor + Vec3{0.05, 0, 0}, {0.05, 0, 0}, {0, 0.04, 0}, {0, 0, 0.3}, palette::frame);
    });
  } else {
    const bool v_bar = e.has("v");
    const bool reverse = e.has("reverse");
    plan.prop("cable", [single, rope, v_bar, reverse, cross](Scene& s, const Skeleton& k, const Skeleton& first) {
      // The pulley is fixed at 2.1, just ahead of the starting hands; for the cross-body variant
      // it moves to z -0.6, away from the working right arm.
      const Vec3 top{first.handsMid().x + 0.25, 2.1, cross ? -0.6 : 0};
      if (single || cross) {
        props::cable_tower(s, top, {k.arm(R).hand});
      } else {
        props::cable_tower(s, top, {k.handsMid()}, rope);
        if (v_bar) {
          // The peak of the V lies 0.08 above the midpoint of the hands, and the bar's ends lie
          // 0.03 below each hand. With a rope nothing is added, since the tower call draws it.
          const Vec3 m = k.handsMid() + Vec3{0, 0.08, 0};
          s.line({k.arm(L).hand - Vec3{0, 0.03, 0}, m, k.arm(R).hand - Vec3{0, 0.03, 0}}, 0.02, palette::steel);
        } else if (!rope) {
          (void)reverse;
          s.cylinder(k.arm(L).hand, k.arm(R).hand, 0.015, palette::steel);
        }
      }
    });
  }
  return plan;
}

// Both poses begin the same, and the movement is added at the very end by shifting the peak's hand
// targets.
Plan wrist_curl(const PlannedExercise& e) {
  Plan plan;
  plan.family = "wrist curl";
  plan.camera = {26, 10};
  const bool behind = e.has("behind");
  const bool finger = e.has("finger");
  const bool reverse = e.has("reverse");
  const bool cable = e.uses("cable");
  const Held held = held_of(e);
  Pose a = behind || finger ? stand(0.14) : kit::seated(0.45, -25);
  if (!behind && !finger) feet(a, {0.45, kAnkle, 0.2}, {1, 0, 0.3});
  // Copied after the feet are placed, so the seated variant keeps the same leg position in both
  // pictures.
  Pose b = a;
  if (behind) {
    hang_arms(a, 0.08, -0.14);
    hang_arms(b, 0.08, -0.14);
  } else if (finger) {
    hang_arms(a, 0.08, 0.05);
    hang_arms(b, 0.08, 0.05);
    b.shrug = 0.0;
  } else {
    // Forearms along the thighs, hands past the knees.
    hands(a, {0.56, -0.05, 0.12}, {-0.3, -1, 0}, Space::Pelvis);
    hands(b, {0.56, -0.05, 0.12}, {-0.3, -1, 0}, Space::Pelvis);
  }
  // Turns the final shift upside down for reverse curls.
  const double wrist = reverse ? -1 : 1;
  a.grip = {Vec3{0, 0, 1}, Vec3{0, 0, 1}};
  b.grip = a.grip;
  plan.start = a;
  plan.peak = b;
  // The hands tilt: drawn by moving the load about the wrist.
  plan.prop(held == Held::Barbell                                  ? "barbell"
            : held == Held::Dumbbells || held == Held::OneDumbbell ? "dumbbell"
                                                                   : "cable",
            [held, wrist, cable, finger](Scene& s, const Skeleton& k, const Skeleton& first) {
              const bool peak = length(k.arm(R).hand - first.arm(R).hand) < 1e-9 ? false : true;
              (void)peak;
              Vec3 l = k.arm(L).hand, r = k.arm(R).hand;
              // A cable is handled first and returns, whatever the exercise is otherwise held
              // with.
              if (cable) {
                props::cable_tower(s, {r.x + 0.5, 0.12, 0}, {lerp(l, r, 0.5)});
                s.cylinder(l, r, 0.015, palette::steel);
                return;
              }
              if (held == Held::Barbell)
                props::barbell(s, l, r, finger ? 0.15 : 0.15, props::Bar::Olympic);
              else
                props::dumbbell(s, r, {0, 0, 1});
              (void)wrist;
            });
  // The other two variants stand, so they get no bench.
  if (!behind && !finger) {
    plan.prop("flat_bench", [](Scene& s, const Skeleton&, const Skeleton&) { props::flat_bench(s, -0.45, 0.3, 0.45); });
  }
  // Wrist flexion shows as the hands' tilt: the peak picture lifts the hands a little.
  for (Side s : {R, L}) {
    // Works on plan.peak because b has already been copied into it. A normal curl moves the hands
    // from (0.56, -0.05) to (0.54, 0.02), a reverse one goes down to -0.12, and the finger variant
    // only rises by 0.06.
    plan.peak.arm(s).target.y += finger ? 0.06 : 0.07 * wrist;
    plan.peak.arm(s).target.x -= finger ? 0 : 0.02;
  }
  return plan;
}

Plan wrist_roller(const PlannedExercise&) {
  Plan plan;
  plan.family = "wrist roller";
  // There is nothing to animate, so start and peak are the same pose and the plan is marked
  // single.
  plan.single = true;
  plan.camera = {24, 8};
  Pose p = stand(0.14);
  hands(p, {0.58, 0.3, 0.14}, {-1, -0.3, 0.4}, Space::Chest);
  plan.start = p;
  plan.peak = p;
  plan.prop("wrist_roller", [](Scene& s, const Skeleton& k, const Skeleton&) {
    const Vec3 l = k.arm(L).hand, r = k.arm(R).hand;
    // The roller sticks out 0.08 past each hand along z.
    s.cylinder(l - Vec3{0, 0, 0.08}, r + Vec3{0, 0, 0.08}, 0.02, palette::wood);
    const Vec3 m = lerp(l, r, 0.5);
    // The cord drops straight from the middle of the roller to a height of 0.35; the plate below
    // is centred at 0.26, under the same midpoint.
    s.line({m, {m.x, 0.35, m.z}}, 0.006, hex(0xd9d2c0));
  });
  plan.prop("plates", [](Scene& s, const Skeleton& k, const Skeleton&) {
    const Vec3 m = k.handsMid();
    props::plate(s, {m.x, 0.26, m.z}, {0, 0, 1}, 0.1);
  });
  return plan;
}

// Draws one still picture as well: the right hand holds the weight past the knee while the left
// rests on the thigh, and the bench matches the seat height of 0.45.
Plan forearm_rotation(const PlannedExercise&) {
  Plan plan;
  plan.family = "forearm rotation";
  plan.single = true;
  plan.camera = {28, 8};
  Pose p = kit::seated(0.45, -20);
  hand(p, R, {0.55, 0.05, 0.14}, {-0.3, -1, 0}, Space::Pelvis);
  hand(p, L, {0.3, 0.05, 0.18}, {0, -1, 0.3}, Space::Pelvis);
  p.grip = {Vec3{0, 1, 0}, Vec3{0, 0, 1}};
  plan.start = p;
  plan.peak = p;
  plan.prop("dumbbell", [](Scene& s, const Skeleton& k, const Skeleton&) {
    const ArmJoints& a = k.arm(R);
    // The weight is raised 0.06 above the hand and tipped slightly sideways from vertical, so it
    // reads as being turned.
    props::dumbbell(s, a.hand + Vec3{0, 0.06, 0}, {0, 1, 0.3}, 0.9);
  });
  plan.prop("flat_bench", [](Scene& s, const Skeleton&, const Skeleton&) { props::flat_bench(s, -0.45, 0.3, 0.45); });
  return plan;
}

}  // namespace pictures
