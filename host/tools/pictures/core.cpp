// Crunches, sit-ups, leg raises, planks, rollouts and rotations.
#include "figure.h"
#include "kit.h"
#include "movements.h"

namespace pictures {
using namespace kit;

namespace {

// On the back, knees bent and feet on the floor.
Pose hook_lying() {
  Pose p = supine(0, 0);
  // Replaces the pelvis that supine set, so a caller that wants another height has to assign it
  // after this call.
  p.pelvis = {0, 0.11, 0};
  p.neck = 10;
  feet(p, {0.45, kAnkle, 0.14}, {0, 1, 0});
  return p;
}

// The target is in chest space, so the same numbers keep the hands at the head however far the
// trunk bends or twists.
void hands_behind_head(Pose& p) { hands(p, {-0.02, 0.56, 0.12}, {0.3, 0.4, 1}, Space::Chest); }

// Takes every point from `first` and ignores the other skeleton, so the bench stays put while the
// figure moves. It only reads the right leg, so it suits poses whose legs match, and it expects
// the trunk tilt of 200 that crunch and sit_up use.
void decline_bench_prop(Plan& plan) {
  plan.prop("decline_bench", [](Scene& s, const Skeleton&, const Skeleton& first) {
    const Vec3 hip = first.pelvis.origin;
    // Points toward the head, 20 degrees below horizontal. (-cos 20, -sin 20) is the direction at
    // 200 degrees, the same number as the decline tilt; change both together or the back leaves
    // the pad.
    const Vec3 dir{-std::cos(rad(20)), -std::sin(rad(20)), 0};
    // With the hip at (0, 0.72) the pad runs from (0.2, 0.62) down to about (-0.85, 0.31).
    props::pad(s, {hip.x + 0.2, hip.y - 0.1, 0}, Vec3{hip.x, hip.y - 0.1, 0} + dir * 0.9, 0.3, 0.07, kUp);
    const Vec3 knee = first.leg(R).knee;
    props::post(s, {hip.x + 0.2, hip.y - 0.15, 0}, {knee.x + 0.15, knee.y - 0.15, 0}, 0.025);
    // This roller sits under the knees and the next one above the ankles; both span z from 0.2 to
    // -0.2 to cover the two legs.
    s.cylinder({knee.x + 0.14, knee.y - 0.08, 0.2}, {knee.x + 0.14, knee.y - 0.08, -0.2}, 0.045, palette::pad);
    const Vec3 ankle = first.leg(R).ankle;
    s.cylinder({ankle.x + 0.02, ankle.y + 0.06, 0.2}, {ankle.x + 0.02, ankle.y + 0.06, -0.2}, 0.04, palette::pad);
    props::post(s, {knee.x + 0.15, knee.y - 0.15, 0}, {ankle.x + 0.02, ankle.y + 0.03, 0}, 0.025);
    props::post(s, {hip.x, 0.02, 0}, {hip.x, hip.y - 0.15, 0}, 0.03);
    props::feet_bar(s, {hip.x, 0, 0}, 0.22);
    // The head-end post stands at 0.8 along the slope, just inside the pad's end at 0.9.
    const Vec3 head = Vec3{hip.x, hip.y - 0.1, 0} + dir * 0.8;
    props::post(s, {head.x, 0.02, 0}, {head.x, head.y - 0.05, 0}, 0.03);
    props::feet_bar(s, {head.x, 0, 0}, 0.22);
  });
}

}  // namespace

// Builds the plan in two stages: equipment first picks a base pose and copies it to both ends,
// then one of three movements (reverse, toe, or the ordinary curl) changes the ends. The props
// come last and follow the same flags.
Plan crunch(const PlannedExercise& e) {
  Plan plan;
  plan.family = "crunch";
  plan.camera = {20, 10};
  const bool reverse = e.has("reverse");
  const bool ball = e.uses("stability_ball");
  const bool decline = e.has("decline");
  const bool weighted = e.has("weighted") || e.uses("plates");
  const bool toe = e.has("toe");
  const bool oblique = e.has("oblique");
  Pose down = hook_lying(), up = hook_lying();
  if (ball) {
    down = supine(0, 0);
    down.tilt = 172;
    down.pelvis = {0.2, 0.52, 0};
    // The ball start is arched backwards. The ordinary curl then sets the peak's bend to 38, so
    // the trunk travels 38 + 15 = 53 degrees.
    down.bend = -15;
    feet(down, {0.65, kAnkle, 0.22}, {1, 1, 0});
    up = down;
  }
  if (decline) {
    down = supine(0, 0.6);
    down.tilt = 200;
    down.pelvis = {0, 0.72, 0};
    feet(down, {0.45, 0.68, 0.1}, {0.4, 1, 0});
    down.footMode = {FootMode::Shin, FootMode::Shin};
    down.foot = {0, 0};
    // The peak has to be copied again after the base changes, or it would still be lying on the
    // floor.
    up = down;
  }
  // Here the hips move instead of the ribs: the pelvis rises by 0.1 and tilts while the legs fold
  // from 90 to 130. Both arms calls are needed because the copy is made before the arms are set.
  if (reverse) {
    legs(down, 90, 0, 95);
    down.footMode = {FootMode::Shin, FootMode::Shin};
    up = down;
    up.tilt = 160;
    up.pelvis.y += 0.1;
    legs(up, 130, 0, 110);
    arms(down, 10, 90, 0);
    arms(up, 10, 90, 0);
  } else if (toe) {
    legs(down, 90, 0, 0);
    down.footMode = {FootMode::Shin, FootMode::Shin};
    // Copied after the legs are set, so they hold still while the trunk and arms do the moving.
    up = down;
    arms(down, 120, 0, 0);
    up.bend = 35;
    arms(up, 100, 0, 0);
  } else {
    up.bend = 38;
    up.neck = 20;
    // Both ends use one chest-space target, so the weight rides up with the trunk instead of
    // staying where it started.
    if (weighted) {
      hands(down, {0.14, 0.3, 0.1}, {0, -1, 0.5}, Space::Chest);
      hands(up, {0.14, 0.3, 0.1}, {0, -1, 0.5}, Space::Chest);
    } else {
      hands_behind_head(down);
      hands_behind_head(up);
    }
    // Runs after the plain curl and lowers its bend from 38 to 30 to make room for the twist.
    // Reverse and toe crunches never get here.
    if (oblique) {
      up.twist = 30;
      up.bend = 30;
    }
  }
  plan.start = down;
  plan.peak = up;
  if (ball) {
    plan.prop("stability_ball", [](Scene& s, const Skeleton&, const Skeleton& first) {
      // Only x comes from the back. The centre height equals the radius, 0.32, so the ball rests
      // on the floor at y = 0.
      const Vec3 back = first.abdomen.at({-0.1, 0.1, 0});
      props::ball(s, {back.x, 0.32, 0}, 0.32, hex(0x4f9bd9), -0.3);
    });
  }
  if (decline) decline_bench_prop(plan);
  if (weighted) {
    // Plates win over the dumbbell when the exercise lists them. The flag is captured by value
    // because the callback is drawn after this function has returned.
    const bool plate = e.uses("plates");
    plan.prop(plate ? "plates" : "dumbbell", [plate](Scene& s, const Skeleton& k, const Skeleton&) {
      if (plate)
        props::plate(s, k.handsMid() + k.chest.fwd * 0.02, k.chest.fwd, 0.17, 0.05);
      else
        props::dumbbell(s, k.handsMid(), k.chest.right);
    });
  }
  return plan;
}

// The first matching variant returns: reverse, oblique, machine, and otherwise the standing or
// kneeling crunch. An exercise with several of these words therefore gets the earliest one.
Plan cable_crunch(const PlannedExercise& e) {
  Plan plan;
  plan.family = "cable crunch";
  plan.camera = {20, 8};
  const bool machine = e.uses("ab_crunch_machine");
  const bool standing = e.has("standing");
  const bool oblique = e.has("oblique");
  const bool reverse = e.has("reverse");
  if (reverse) {
    Pose down = hook_lying();
    legs(down, 90, 0, 90);
    down.footMode = {FootMode::Shin, FootMode::Shin};
    Pose up = down;
    up.tilt = 160;
    up.pelvis.y += 0.08;
    legs(up, 130, 0, 110);
    arms(down, 10, 90, 0);
    arms(up, 10, 90, 0);
    plan.start = down;
    plan.peak = up;
    plan.prop("cable", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      // The tower is placed from `first` so it stands still, while the cable's end follows the
      // midpoint of the current ankles.
      props::cable_tower(s, {first.feetMid().x + 0.6, 0.15, 0}, {lerp(k.leg(R).ankle, k.leg(L).ankle, 0.5)});
    });
    return plan;
  }
  if (oblique) {
    // The bend is sideways, along z, so this variant swings the camera from 20 to 75 to show it.
    plan.camera = {75, 8};
    Pose a = stand(0.16), b = stand(0.16);
    // The right hand is tied to the chest and the left to the pelvis. When the trunk bends, the
    // cable hand travels with it and the other stays on the hip.
    hand(a, R, {0.02, 0.58, 0.14}, {0, 0, 1}, Space::Chest);
    hand(b, R, {0.02, 0.58, 0.14}, {0, 0, 1}, Space::Chest);
    hand(a, L, {0.02, 0.06, 0.2}, {-1, 0, 0.6}, Space::Pelvis);
    hand(b, L, {0.02, 0.06, 0.2}, {-1, 0, 0.6}, Space::Pelvis);
    // From 10 to -28 the trunk travels 38 degrees, passing through upright.
    a.sideBend = 10;
    b.sideBend = -28;
    plan.start = a;
    plan.peak = b;
    plan.prop("cable", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::cable_tower(s, {0, 2.2, 0.8}, {k.arm(R).hand});
    });
    return plan;
  }
  if (machine) {
    Pose a = kit::seated(0.5, -5), b = kit::seated(0.5, -5);
    b.bend = 45;
    hands(a, {0.05, 0.48, 0.12}, {0, -1, 0.6}, Space::Chest);
    hands(b, {0.05, 0.48, 0.12}, {0, -1, 0.6}, Space::Chest);
    plan.start = a;
    plan.peak = b;
    plan.prop("ab_crunch_machine", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      props::pad(s, {-0.2, 0.5, 0}, {0.3, 0.5, 0}, 0.42, 0.08, kUp);
      for (Side side : {R, L}) {
        // The shoulder pads use the current skeleton and follow the curl. Their posts end at a
        // fixed x and height, so each looks like a lever turning about the machine's frame.
        const Vec3 sh = k.arm(side).shoulder + k.chest.fwd * 0.09;
        props::pad(s, sh - k.chest.up * 0.08, sh + k.chest.up * 0.06, 0.12, 0.05, k.chest.fwd * -1.0, palette::pad,
                   0.05);
        props::post(s, sh + k.chest.up * 0.06, Vec3{-0.3, 1.35, sh.z}, 0.022);
      }
      s.box({-0.38, 0.75, 0}, {0.07, 0, 0}, {0, 0.75, 0}, {0, 0, 0.14}, palette::frame.mix({1, 1, 1}, 0.3), -0.6);
      // The backrest uses `first`, so it stays upright when the trunk curls away from it.
      props::pad(s, {-0.24, 0.56, 0}, first.chest.at({-0.14, 0.3, 0}), 0.4, 0.07, {1, 0, 0});
      s.box({0, 0.03, 0}, {0.45, 0, 0}, {0, 0.03, 0}, {0, 0, 0.4}, palette::frame.shade(0.85), -0.6);
      (void)first;
    });
    return plan;
  }
  Pose a = standing ? stand(0.15) : kit::kneeling();
  if (standing) a.tilt = 95;
  a.neck = 10;
  // Copied once the neck and the standing tilt are set, so both ends share them.
  Pose b = a;
  // Leaning and curling add up: standing goes from tilt 95 to 55, and the 40-degree bend comes on
  // top.
  b.tilt = standing ? 55 : 45;
  b.bend = 40;
  // Only the kneeling figure resets its hips here; the standing one keeps the pelvis from stand.
  if (!standing) b.pelvis = {-0.05, 0.5, 0};
  hands(a, {0.12, 0.55, 0.08}, {0.2, -1, 0.4}, Space::Chest);
  hands(b, {0.12, 0.55, 0.08}, {0.2, -1, 0.4}, Space::Chest);
  plan.start = a;
  plan.peak = b;
  plan.prop("cable", [standing](Scene& s, const Skeleton& k, const Skeleton& first) {
    // The body faces +x, so the tower is half a metre behind a standing figure and half a metre in
    // front of a kneeling one.
    props::cable_tower(s, {first.pelvis.origin.x + (standing ? -0.5 : 0.5), 2.1, 0}, {k.handsMid()}, true);
  });
  return plan;
}

// V-ups and the glute-ham bench build their own poses and return early, in that order. Floor and
// decline sit-ups share the rest, where the equipment only decides the arms and the props.
Plan sit_up(const PlannedExercise& e) {
  Plan plan;
  plan.family = "sit-up";
  plan.camera = {20, 10};
  const bool decline = e.has("decline");
  const bool ghd = e.has("ghd") || e.uses("glute_ham_developer");
  const bool v_up = e.has("v") || e.has("jackknife");
  const bool ball = e.uses("medicine_ball");
  const bool plate = e.uses("plates");
  if (v_up) {
    Pose flat = supine(0, 0);
    flat.pelvis = {0, 0.11, 0};
    arms(flat, 170, 0, 0);
    // The copy keeps the straight body; the peak then folds trunk and legs toward each other while
    // the arms come from 170 to 95.
    Pose v = flat;
    v.pelvis = {0, 0.1, 0};
    v.tilt = 135;
    v.bend = 20;
    legs(v, 100, 0, e.has("jackknife") ? 0 : 0);
    arms(v, 95, 0, 0);
    plan.start = flat;
    plan.peak = v;
    return plan;
  }
  // The peak is a copy that keeps the pelvis and the foot targets, so the trunk swings from 195 to
  // 100 about fixed hips. That is also why the bench can be built from `first` alone.
  if (ghd) {
    Pose back;
    back.tilt = 195;
    back.pelvis = {0, 1.05, 0};
    feet(back, {0.72, 0.85, 0.1}, {0.2, 1, 0});
    back.footMode = {FootMode::Shin, FootMode::Shin};
    back.foot = {0, 0};
    arms(back, 150, 0, 20);
    Pose up = back;
    up.tilt = 100;
    up.bend = 15;
    arms(up, 100, 0, 10);
    plan.start = back;
    plan.peak = up;
    plan.prop("glute_ham_developer", [](Scene& s, const Skeleton&, const Skeleton& first) {
      const Vec3 hip = first.pelvis.origin;
      // The roller's centre is 0.14 below the hip and its radius 0.12, so its top lies 0.02 under
      // the hip point.
      s.cylinder({hip.x + 0.08, hip.y - 0.14, 0.2}, {hip.x + 0.08, hip.y - 0.14, -0.2}, 0.12, palette::pad, -0.1);
      const Vec3 ankle = first.leg(R).ankle;
      s.cylinder({ankle.x + 0.03, ankle.y + 0.07, 0.18}, {ankle.x + 0.03, ankle.y + 0.07, -0.18}, 0.04, palette::pad);
      props::pad(s, {ankle.x - 0.05, ankle.y - 0.12, 0}, {ankle.x + 0.12, ankle.y - 0.02, 0}, 0.36, 0.03, {-1, 1, 0},
                 palette::frame);
      props::post(s, {hip.x + 0.08, 0.02, 0}, {hip.x + 0.08, hip.y - 0.25, 0}, 0.04);
      props::post(s, {ankle.x, 0.02, 0}, {ankle.x, ankle.y - 0.14, 0}, 0.04);
      s.box({(hip.x + ankle.x) / 2, 0.03, 0}, {0.55, 0, 0}, {0, 0.03, 0}, {0, 0, 0.25}, palette::frame.shade(0.85),
            -0.3);
    });
    return plan;
  }
  Pose down = decline ? supine(0, 0.6) : hook_lying();
  if (decline) {
    // The same decline numbers as in crunch, because decline_bench_prop serves both and its slope
    // fits this tilt.
    down.tilt = 200;
    down.pelvis = {0, 0.72, 0};
    feet(down, {0.45, 0.68, 0.1}, {0.4, 1, 0});
    down.footMode = {FootMode::Shin, FootMode::Shin};
    down.foot = {0, 0};
  }
  Pose up = down;
  // The decline sit-up stops further back, at 120, yet still covers 200 - 120 = 80 degrees.
  up.tilt = decline ? 120 : 105;
  up.bend = 20;
  // The arms reach overhead and swing forward with a ball; otherwise they stay fixed to the chest.
  // A ball takes precedence over a plate.
  if (ball) {
    arms(down, 165, 0, 10);
    arms(up, 60, 0, 10);
  } else if (plate) {
    hands(down, {0.14, 0.3, 0.1}, {0, -1, 0.5}, Space::Chest);
    hands(up, {0.14, 0.3, 0.1}, {0, -1, 0.5}, Space::Chest);
  } else {
    hands(down, {0.1, 0.38, 0.15}, {0, -1, 0.5}, Space::Chest);
    hands(up, {0.1, 0.38, 0.15}, {0, -1, 0.5}, Space::Chest);
  }
  plan.start = down;
  plan.peak = up;
  if (decline) decline_bench_prop(plan);
  if (ball) {
    plan.prop("medicine_ball", [](Scene& s, const Skeleton& k, const Skeleton&) {
      // Pushes the ball 0.08 past the hands along the right forearm, so it sits beyond the wrists
      // instead of being centred on them.
      props::ball(s, k.handsMid() + normalized(k.arm(R).hand - k.arm(R).elbow) * 0.08, 0.12, palette::ball, 0.05);
    });
  }
  if (plate) {
    plan.prop("plates", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::plate(s, k.handsMid() + k.chest.fwd * 0.02, k.chest.fwd, 0.17, 0.05);
    });
  }
  return plan;
}

// Hanging and captain's chair raises share one branch with an upright body; the rest lie on the
// floor or a bench. "toes" counts as hanging even without that word.
Plan leg_raise(const PlannedExercise& e) {
  Plan plan;
  plan.family = "leg raise";
  plan.camera = {20, 8};
  const bool hanging = e.has("hanging") || e.has("toes");
  const bool captain = e.has("captains");
  const bool knee = e.has("knee");
  const bool bench = e.has("bench");
  const bool oblique = e.has("oblique");
  const bool toes = e.has("toes");
  const bool weighted = e.uses("dumbbell");
  if (hanging || captain) {
    plan.camera = {hanging ? 45.0 : 25.0, 6};
    Pose low;
    // Bar height less two body lengths: 2.25 - 0.62 - 0.55 = 1.08. The hand target and the drawn
    // bar repeat the 2.25, so a new bar height must go into all three places.
    low.pelvis = {-0.02, 2.25 - 0.62 - 0.55, 0};
    low.tilt = 92;
    legs(low, 5, 0, 5);
    low.footMode = {FootMode::Shin, FootMode::Shin};
    low.foot = {40, 40};
    // Overrides the hanging height and puts the hands in front of the body at 1.32 instead of on
    // the bar.
    if (captain) {
      low.pelvis = {0, 1.05, 0};
      hands(low, {0.3, 1.32, 0.24}, {-1, -0.3, 0.3});
    } else {
      hands(low, {0.0, 2.25, 0.26}, {-0.3, -1, 0.8});
    }
    // Taken after the hands are placed, so the grip stays fixed while the legs rise.
    Pose high = low;
    // Bent knees are tested first, so "knee" beats "toes" here, though the lean below still
    // applies to toes.
    if (knee)
      legs(high, 105, 0, 110);
    else if (toes)
      legs(high, 150, 0, 5);
    else
      legs(high, 95, 0, 5);
    // Getting the feet up to the bar needs more than the legs: the trunk leans back to 110 and the
    // hips move 0.1 backwards.
    if (toes) {
      high.tilt = 110;
      high.pelvis.x -= 0.1;
    }
    // Replaces whichever leg position was chosen above, as well as the camera.
    if (oblique) {
      high.twist = 25;
      legs(high, 100, 35, 105);
      plan.camera = {60, 8};
    }
    plan.start = low;
    plan.peak = high;
    if (captain) {
      plan.prop("dip_station", [](Scene& s, const Skeleton&, const Skeleton& first) {
        for (Side side : {R, L}) {
          const Vec3 el = first.arm(side).elbow;
          // The forearm pads lie 0.05 below the elbows of `first`, so moving the hand target moves
          // the station too.
          props::pad(s, {el.x - 0.1, el.y - 0.05, el.z}, {el.x + 0.3, el.y - 0.05, el.z}, 0.1, 0.05, kUp);
          props::post(s, {el.x - 0.1, 0.02, el.z}, {el.x - 0.1, el.y - 0.08, el.z}, 0.03);
        }
        props::pad(s, {-0.2, 0.9, 0}, {-0.2, 1.6, 0}, 0.4, 0.06, {1, 0, 0});
      });
    } else {
      plan.prop("pull_up_bar", [](Scene& s, const Skeleton&, const Skeleton& first) {
        props::pull_up_bar(s, {first.handsMid().x, 2.25, 0}, 0.7, true);
      });
    }
    if (weighted) {
      plan.prop("dumbbell", [](Scene& s, const Skeleton& k, const Skeleton&) {
        // Held between the ankles and shifted 0.03 to the back of the shins; it uses the current
        // legs, so it rises with them.
        props::dumbbell(
            s, lerp(k.leg(R).ankle, k.leg(L).ankle, 0.5) + lerp(k.leg(R).shinFront, k.leg(L).shinFront, 0.5) * -0.03,
            {0, 0, 1});
      });
    }
    return plan;
  }
  // The bench height of 0.45 is repeated in the flat_bench call below; the two must agree for the
  // body to lie on it.
  Pose flat = supine(0, bench ? 0.45 : 0);
  if (!bench) flat.pelvis = {0, 0.11, 0};
  flat.neck = 10;
  arms(flat, 15, 60, 0);
  // Replaces the arms set one line above: on a bench the hands go up beside the head instead of
  // along the body.
  if (bench) hands(flat, {-0.05, 0.7, 0.15}, {0, 0, 1}, Space::Chest);
  Pose up = flat;
  legs(up, 88, 0, 5);
  // The peak already exists as a copy, so changing `flat` here affects only the start.
  if (bench) {
    legs(flat, 10, 0, 5);
    legs(up, 80, 0, 60);
  }
  plan.start = flat;
  plan.peak = up;
  if (bench) {
    plan.prop("flat_bench", [](Scene& s, const Skeleton&, const Skeleton& first) {
      const double x = first.pelvis.origin.x;
      // The bench ends 0.1 past the pelvis, which leaves the legs free beyond its edge.
      props::flat_bench(s, x - 0.85, x + 0.1, 0.45);
    });
  }
  return plan;
}

// Starts at the top and lowers: the tilt goes from -105 to -160, a drop of 55 degrees. The
// negative angles put the shoulders below the hips.
Plan dragon_flag(const PlannedExercise&) {
  Plan plan;
  plan.family = "dragon flag";
  plan.camera = {20, 8};
  Pose up;
  up.tilt = -105;
  up.pelvis = {-0.2, 1.25, 0};
  up.neck = 20;
  legs(up, 0, 0, 0);
  up.footMode = {FootMode::Shin, FootMode::Shin};
  up.foot = {50, 50};
  hands(up, {-0.05, 0.7, 0.15}, {0, 0, 1}, Space::Chest);
  Pose down = up;
  down.tilt = -160;
  // The pelvis is moved along with the tilt. Changing the tilt alone would swing the shoulders off
  // the bench, as the trunk turns about the hips.
  down.pelvis = {0.2, 0.72, 0};
  plan.start = up;
  plan.peak = down;
  // The bench uses fixed numbers rather than the skeleton, so it has to be adjusted by hand if the
  // pelvis positions change.
  plan.prop("flat_bench", [](Scene& s, const Skeleton&, const Skeleton&) { props::flat_bench(s, -0.9, 0.25, 0.45); });
  return plan;
}

// Chooses one still pose by keyword and uses it for both start and peak. The first match in the
// chain wins, so a new keyword that can occur together with an older one needs care about its
// place.
Plan floor_core(const PlannedExercise& e) {
  Plan plan;
  plan.family = "floor core";
  plan.single = e.pictures == "main";
  plan.camera = {22, 10};
  const auto has = [&](const char* w) { return e.has(w); };
  Pose p = supine(0, 0);
  p.pelvis = {0, 0.11, 0};
  p.neck = 15;
  if (has("flutter") || has("scissor")) {
    p.bend = 12;
    leg(p, R, 30, 0, 0);
    // The left leg is held lower than the right; a scissor also moves it 30 degrees sideways,
    // while a flutter keeps it in line.
    leg(p, L, 12, has("scissor") ? 30 : 0, 0);
    arms(p, 15, 60, 0);
  } else if (has("dead")) {
    arm(p, R, 95, 0, 0);
    arm(p, L, 170, 0, 0);
    leg(p, R, 90, 0, 90);
    leg(p, L, 20, 0, 0);
    p.footMode = {FootMode::Shin, FootMode::Shin};
  } else if (has("hollow")) {
    p.bend = 22;
    p.tilt = 176;
    legs(p, 22, 0, 0);
    arms(p, 165, 0, 0);
    // Overrides the 176 just set, tipping the same hollow shape 8 degrees further.
    if (has("rock")) p.tilt = 168;
  } else if (has("bicycle")) {
    p.bend = 30;
    p.twist = 28;
    hands_behind_head(p);
    leg(p, L, 95, 0, 110);
    leg(p, R, 25, 0, 5);
    p.footMode = {FootMode::Shin, FootMode::Shin};
  } else if (has("heel")) {
    // Starts again from hook_lying, so the neck angle of 15 set above gives way to that pose's 10.
    p = hook_lying();
    p.bend = 25;
    p.sideBend = 20;
    arms(p, 12, 0, 0);
    plan.camera = {70, 18};
  } else if (has("windshield")) {
    p.neck = 10;
    arms(p, 88, 90, 0);
    legs(p, 85, 30, 5);
    p.pelvis.z = 0;
    // The trunk twists against the legs, which swing 30 degrees to one side.
    p.twist = -20;
    plan.camera = {50, 20};
  } else if (has("russian")) {
    p = kit::seated(0.0, 0);
    p.pelvis = {0, 0.1, 0};
    p.tilt = 130;
    p.twist = 40;
    legs(p, 90, 0, 90);
    p.footMode = {FootMode::Shin, FootMode::Shin};
    hands(p, {0.35, 0.25, -0.2}, {0, -1, 0.3}, Space::Chest);
    plan.camera = {55, 12};
  }
  plan.start = p;
  plan.peak = p;
  // Only the twist variant shows equipment; the other floor poses ignore whatever the exercise
  // lists.
  if (has("russian") && !e.equipment.empty()) {
    hold(plan, e);
  }
  return plan;
}

// Gives one still pose for start and peak, with a single exception: the side plank dip, which
// returns early with two. Each keyword starts from a base pose and moves a few limbs off it.
Plan plank_hold(const PlannedExercise& e) {
  Plan plan;
  plan.family = "plank";
  plan.single = e.pictures == "main";
  plan.camera = {20, 8};
  const auto has = [&](const char* w) { return e.has(w); };
  Pose p = plank(true);
  if (has("side")) {
    // A side plank is a lying body turned by -90. The left hand supports it below the chest and
    // the right rests on the hip, each in the space of the part it belongs to.
    p = supine(0, 0);
    p.turn = -90;
    p.tilt = 166;
    p.pelvis = {0, 0.38, 0};
    hand(p, L, {-0.02, 0.28, -0.28}, {0, -1, 0}, Space::Chest);
    legs(p, 3, 0, 0);
    // Must follow the legs call, which sets both; only the right leg is lifted 10 degrees
    // sideways.
    leg(p, R, 3, 10, 0);
    hand(p, R, {0.05, 0.12, 0.12}, {-1, 0, 0}, Space::Pelvis);
    plan.camera = {80, 8};
    if (has("dip")) {
      // The start is the sagging copy, hips at 0.2 instead of 0.38, and the peak is the normal
      // hold.
      Pose low = p;
      low.pelvis.y = 0.2;
      low.tilt = 174;
      plan.start = low;
      plan.peak = p;
      return plan;
    }
  } else if (has("tap")) {
    p = plank(false);
    hand(p, L, {0.1, 0.4, 0.05}, {0, -1, 0.4}, Space::Chest);
    plan.camera = {40, 12};
  } else if (has("spiderman")) {
    p = plank(false);
    foot(p, L, {-0.3, 0.25, 0.45}, {0, 0, 1});
    plan.camera = {40, 14};
  } else if (has("mountain")) {
    p = plank(false);
    p.pelvis.y += 0.03;
    foot(p, L, {-0.15, 0.15, 0.1}, {1, -0.5, 0});
  } else if (has("stir")) {
    p = plank(true);
    // The trunk is tipped up and the hips raised to bring the forearms over a ball that is 0.66
    // high.
    p.tilt = 22;
    p.pelvis.y += 0.18;
    hands(p, {0.48, 0.25, 0.05}, {0, -1, 0.3}, Space::Chest);
    plan.prop("stability_ball", [](Scene& s, const Skeleton& k, const Skeleton&) {
      const Vec3 el = lerp(k.arm(R).elbow, k.arm(L).elbow, 0.5);
      // Follows the elbows along x only; centre height and radius are both 0.33, so the ball
      // touches the floor.
      props::ball(s, {el.x + 0.08, 0.33, 0}, 0.33, hex(0x4f9bd9), -0.3);
    });
  } else if (has("l")) {
    p = kit::seated(0.0, 0);
    p.pelvis = {0, 0.45, 0};
    legs(p, 88, 0, 0);
    p.footMode = {FootMode::Shin, FootMode::Shin};
    p.foot = {30, 30};
    hands(p, {0.0, 0.38, 0.25}, {-1, 0, 0.3});
    plan.prop("dip_station", [](Scene& s, const Skeleton&, const Skeleton& first) {
      // The bars are laid through the hands, so the hand target alone decides where they stand.
      props::parallel_bars(s, first.arm(R).hand, first.arm(L).hand);
    });
  } else if (has("bird")) {
    p = quadruped();
    // Lifts the right arm and the opposite leg; the other two limbs keep their support from
    // quadruped.
    arm(p, R, 170, 0, 0);
    leg(p, L, 8, 180, 0);
    plan.camera = {35, 12};
  }
  plan.start = p;
  plan.peak = p;
  return plan;
}

// The strap version is done on the feet and returns early. Ball, barbell and wheel share a
// kneeling pair of poses that differ only in hand height, hand spacing and prop.
Plan rollout(const PlannedExercise& e) {
  Plan plan;
  plan.family = "rollout";
  plan.camera = {20, 8};
  const bool ball = e.uses("stability_ball");
  const bool straps = e.uses("suspension_trainer");
  const bool barbell = e.uses("barbell");
  if (straps) {
    Pose a = stand(0.12);
    a.tilt = 75;
    a.pelvis.x = -0.05;
    feet(a, {0.0, kAnkle, 0.12}, kForward);
    a.foot = {20, 20};
    reach_from_shoulders(a, {0.45, -0.25, 0.0}, {0, -1, 0.2});
    Pose b = a;
    b.tilt = 35;
    b.pelvis = {0.25, 0.78, 0};
    reach_from_shoulders(b, {0.5, 0.3, 0.0}, {0, -1, 0.2});
    plan.start = a;
    plan.peak = b;
    plan.prop("suspension_trainer", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      // The anchor is set from the first hand position, so it stays overhead while the straps'
      // lower ends follow the hands.
      props::straps(s, {first.handsMid().x + 0.35, 2.4, 0}, {k.arm(R).hand, k.arm(L).hand}, false);
    });
    return plan;
  }
  Pose in = kit::kneeling();
  in.tilt = 40;
  in.pelvis = {-0.1, 0.55, 0};
  // Hand height for the implement. Both poses use it, so the hands roll level from x = 0.32 to
  // 1.0, a reach of 0.68. The wheel's 0.1 is also its drawn radius, which puts its axle at the
  // hands.
  const double wheel_y = ball ? 0.45 : barbell ? 0.24 : 0.1;
  hands(in, {0.32, wheel_y, ball ? 0.1 : 0.14}, {-1, 0, 0.2});
  Pose out = in;
  out.tilt = 12;
  out.pelvis = {0.05, 0.38, 0};
  hands(out, {1.0, wheel_y, ball ? 0.1 : 0.14}, {0, -1, 0.2});
  plan.start = in;
  plan.peak = out;
  if (ball) {
    plan.prop("stability_ball", [](Scene& s, const Skeleton& k, const Skeleton&) {
      const Vec3 h = k.handsMid();
      props::ball(s, {h.x + 0.05, 0.33, 0}, 0.33, hex(0x4f9bd9), -0.1);
    });
  } else if (barbell) {
    hold(plan, e, Held::Barbell, 0.225);
  } else {
    plan.prop("ab_wheel", [](Scene& s, const Skeleton& k, const Skeleton&) {
      const Vec3 h = k.handsMid();
      s.disc({h.x, 0.1, 0}, {0, 0, 1}, 0.1, 0.07, palette::rubber);
      s.cylinder({h.x, 0.1, -0.18}, {h.x, 0.1, 0.18}, 0.015, palette::steel, 0.01);
    });
  }
  return plan;
}

Plan ball_tuck(const PlannedExercise& e) {
  Plan plan;
  plan.family = "ball tuck";
  plan.camera = {20, 8};
  const bool pike = e.has("pike");
  // If both are listed the ball wins, so the straps need the ball to be absent.
  const bool straps = e.uses("suspension_trainer") && !e.uses("stability_ball");
  Pose a = plank(false);
  a.tilt = 2;
  a.pelvis = {-0.15, 0.58, 0};
  feet(a, {-0.95, straps ? 0.45 : 0.62, 0.08}, {0, -1, 0});
  Pose b = a;
  if (pike) {
    b.tilt = -45;
    b.pelvis = {0.15, 1.0, 0};
    // The copy brought the old foot targets along, so they have to be set again: from -0.95 to
    // -0.35 the feet travel 0.6.
    feet(b, {-0.35, straps ? 0.45 : 0.62, 0.08}, {0, -1, 0});
  } else {
    b.pelvis = {0.05, 0.68, 0};
    b.tilt = -10;
    feet(b, {-0.4, straps ? 0.45 : 0.55, 0.08}, {0, -1, 0});
  }
  plan.start = a;
  plan.peak = b;
  if (straps) {
    plan.prop("suspension_trainer", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      props::straps(s, {first.feetMid().x + 0.1, 2.3, 0}, {k.leg(R).ankle, k.leg(L).ankle}, false);
    });
  } else {
    plan.prop("stability_ball", [](Scene& s, const Skeleton& k, const Skeleton&) {
      const Vec3 shin = lerp(k.leg(R).ankle, k.leg(L).ankle, 0.5);
      // Takes x from the current ankles and keeps its height, so the ball rolls along the floor
      // under the shins.
      props::ball(s, {shin.x + 0.04, 0.32, 0}, 0.32, hex(0x4f9bd9), -0.2);
    });
  }
  return plan;
}

// Tries the variants in order: pallof, landmine without press, landmine press, then chops and
// throws. The first two are single still pictures, with the same pose as start and peak.
Plan rotation(const PlannedExercise& e) {
  Plan plan;
  plan.family = "rotation";
  plan.camera = {70, 10};
  const bool pallof = e.has("pallof");
  const bool low_to_high = e.has("low");
  const bool landmine = e.uses("landmine");
  const bool throw_ = e.has("throw");
  const bool band = e.uses("resistance_band") && !e.uses("cable");
  const bool press = e.has("press");
  Pose a = stand(0.2), b = stand(0.2);
  if (pallof) {
    plan.single = true;
    hands(a, {0.6, 0.25, 0.02}, {-1, -0.3, 0.3}, Space::Chest);
    plan.camera = {60, 10};
    plan.start = a;
    plan.peak = a;
    plan.prop(band ? "resistance_band" : "cable", [band](Scene& s, const Skeleton& k, const Skeleton&) {
      const Vec3 h = k.handsMid();
      if (band) {
        // The anchor has the same x and height as the hands, so the band pulls straight sideways;
        // the post stands 0.05 behind it.
        props::band(s, {h, {h.x, h.y, -1.0}});
        props::post(s, {h.x, 0.02, -1.05}, {h.x, 1.6, -1.05}, 0.04, -0.2);
      } else {
        props::cable_tower(s, {h.x, h.y, -1.0}, {h});
      }
    });
    return plan;
  }
  if (landmine && !press) {
    plan.single = true;
    plan.camera = {80, 8};
    reach_from_shoulders(a, {0.35, 0.3, -0.2}, {0, -1, 0});
    a.twist = -30;
    hands(a, {0.5, 0.55, -0.35}, {0, -1, 0.2}, Space::Chest);
    plan.start = a;
    plan.peak = a;
    plan.prop("landmine", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::landmine(s, {1.4, 0.02, 0}, k.handsMid());
    });
    return plan;
  }
  if (landmine && press) {
    plan.camera = {40, 8};
    a.twist = 35;
    b.twist = -20;
    hands(a, {0.2, 0.35, -0.15}, {0, -1, 0.3}, Space::Chest);
    // Both hands start together, but at the peak only the right one extends. The bar is therefore
    // drawn to the right hand, not to the midpoint.
    hand(b, R, {0.55, 0.75, -0.1}, {0, -1, 0.3}, Space::Chest);
    hand(b, L, {0.3, 0.35, 0.0}, {0, -1, 0.3}, Space::Chest);
    plan.start = a;
    plan.peak = b;
    plan.prop("landmine", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::landmine(s, {-1.2, 0.02, 0}, k.arm(R).hand);
    });
    return plan;
  }
  // Woodchops and throws: from one side to the other across the body.
  const double hi = 0.85, lo = -0.15;
  a.twist = throw_ ? 55 : -40;
  b.twist = throw_ ? -35 : 40;
  hands(a, {0.35, low_to_high ? lo : hi, low_to_high ? 0.35 : -0.45}, {0, -1, 0.3}, Space::Chest);
  hands(b, {0.45, low_to_high ? hi : lo, low_to_high ? -0.45 : 0.35}, {0, -1, 0.3}, Space::Chest);
  // A throw replaces the chop targets just set, so low and high make no difference to it.
  if (throw_) {
    hands(a, {0.3, 0.2, 0.3}, {0, -1, 0.3}, Space::Chest);
    hands(b, {0.6, 0.3, -0.25}, {0, -1, 0.3}, Space::Chest);
  }
  // Both ends sink by the same 0.04, which keeps the hips level through the swing.
  a.pelvis.y -= 0.04;
  b.pelvis.y -= 0.04;
  plan.start = a;
  plan.peak = b;
  if (throw_) {
    plan.prop("medicine_ball", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::ball(s, k.handsMid() + k.chest.fwd * 0.08, 0.12, palette::ball, 0.05);
    });
    plan.prop("", [](Scene& s, const Skeleton&, const Skeleton&) {
      // A fixed slab behind the throw; it uses neither skeleton.
      s.box({0, 1.0, -1.1}, {0.6, 0, 0}, {0, 1.0, 0}, {0, 0, 0.05}, hex(0xeef0f3), -1.0);
    });
  } else if (band) {
    plan.prop("resistance_band", [low_to_high](Scene& s, const Skeleton& k, const Skeleton&) {
      // The band is anchored at the end where the movement begins: near the floor for low to high,
      // at 2.0 otherwise.
      const Vec3 anchor{0.3, low_to_high ? 0.1 : 2.0, -1.0};
      props::band(s, {k.handsMid(), anchor});
      props::post(s, {0.3, 0.02, -1.05}, {0.3, 2.1, -1.05}, 0.04, -0.2);
    });
  } else {
    plan.prop("cable", [low_to_high](Scene& s, const Skeleton& k, const Skeleton&) {
      // The tower also changes sides, so it stands on the side where the hands start: z 0.9 for a
      // start at 0.35, -0.9 for a start at -0.45.
      props::cable_tower(s, {0.2, low_to_high ? 0.15 : 2.1, low_to_high ? 0.9 : -0.9}, {k.handsMid()});
    });
  }
  return plan;
}

Plan side_bend(const PlannedExercise& e) {
  Plan plan;
  plan.family = "side bend";
  plan.camera = {80, 8};
  const bool windmill = e.has("windmill");
  Pose a = stand(0.15), b = stand(0.15);
  if (windmill) {
    plan.camera = {70, 8};
    reach_from_shoulders(a, {0, 0.58, 0.05}, {0, 0, 1});
    arm(a, L, 10, 90, 5);
    // Copied with the right arm raised and the left one low; the lines after it fold only the
    // peak.
    b = a;
    b.pelvis = {-0.08, 0.9, 0.12};
    b.sideBend = -55;
    b.tilt = 75;
    b.twist = 20;
    arm(b, R, 175, 90, 0);
    hand(b, L, {0.1, 0.15, -0.2}, {-1, 0, 0});
    // Keeps the rest of what hand set for this arm and moves only the target.
    b.arm(L).target = {0.1, 0.12, -0.05};
    plan.start = a;
    plan.peak = b;
    plan.prop("kettlebell", [](Scene& s, const Skeleton& k, const Skeleton&) {
      // The bell's direction runs from the hand back toward the elbow, so it lies along the raised
      // forearm.
      props::kettlebell(s, k.arm(R).hand, normalized(k.arm(R).elbow - k.arm(R).hand), k.chest.fwd, 1.0);
    });
    return plan;
  }
  hang_arms(a, 0.05);
  hand(a, L, {-0.02, 0.58, 0.14}, {0, 0, 1}, Space::Chest);
  b = a;
  b.sideBend = 28;
  // The arms are hung again after every change of sideBend, and the left hand is put back at the
  // head after that. Keep this order: bend, hang, then place the left hand.
  hang_arms(b, 0.05);
  hand(b, L, {-0.02, 0.58, 0.14}, {0, 0, 1}, Space::Chest);
  // Set after b was copied, so the start leans 10 degrees the other way and the trunk travels 38
  // in all.
  a.sideBend = -10;
  hang_arms(a, 0.05);
  hand(a, L, {-0.02, 0.58, 0.14}, {0, 0, 1}, Space::Chest);
  grip(a, {1, 0, 0});
  grip(b, {1, 0, 0});
  plan.start = a;
  plan.peak = b;
  if (e.uses("cable")) {
    plan.prop("cable", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::cable_tower(s, {0, 0.12, 0.75}, {k.arm(R).hand});
    });
  } else {
    hold(plan, e, Held::OneDumbbell);
  }
  return plan;
}

}  // namespace pictures
