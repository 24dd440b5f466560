// Picks the movement pattern of an exercise from its structure and the words of its slug.
#include <cmath>
#include <stdexcept>

#include "kit.h"
#include "movements.h"

namespace pictures {
using kit::any_of;

namespace {
// Inside choose the local bool stretch hides the function of the same name; this wrapper keeps it
// callable there.
Plan stretch_plan(const PlannedExercise& e) { return pictures::stretch(e); }
}  // namespace

namespace {
// Declared ahead because plan_exercise calls it before its definition, which must sit in the same
// unnamed namespace.
Plan choose(const PlannedExercise& e);
}  // namespace

// Lets the chosen pattern build the plan, then replaces its camera for one pose. The exception
// choose throws when nothing fits passes through to the caller.
Plan plan_exercise(const PlannedExercise& e) {
  // The turn must be less than 1 away from -90: -90 gives 0 and passes, -91 gives 1 and does not.
  // The tilt must also exceed 150.
  Plan plan = choose(e);
  // A figure lying on its side is seen from the front of the body, along its length.
  if (std::abs(plan.start.turn + 90) < 1 && plan.start.tilt > 150) plan.camera = {12, 14};
  return plan;
}

namespace {

// The first matching rule wins, so narrow rules have to stay above the broad ones they overlap.
// Words match whole, as split at "-": "deadlift" does not satisfy has("dead"), and "push-up" is
// tested as "push" plus "up".
Plan choose(const PlannedExercise& e) {
  const auto has = [&](const char* w) { return e.has(w); };
  const bool stretch = e.category == "stretching";
  if (e.category == "cardio") return cardio(e);
  if (!stretch) {
    // These words count in other categories too, so "clean-and-press" ends here and not among the
    // presses.
    if (e.category == "olympic" || has("clean") || has("snatch") || has("jerk") || has("thruster"))
      return olympic_lift(e);
    // "squat-thrust" has to be caught before the hip thrust rule, which accepts any remaining
    // "thrust".
    if ((has("man") && has("maker")) || has("devil") || has("burpee") || (has("squat") && has("thrust")))
      return complex_lift(e);
    if ((has("wall") && has("ball")) || has("slam") || (has("overhead") && has("throw"))) return throw_ball(e);
    // A jump without "box" or "depth" goes on; "jump-squat" is picked up near the end.
    if (has("jump") && (has("box") || has("depth"))) return jump(e);
    if (has("farmers")) return carry(e);
    if (has("sled")) return sled(e);
    if (has("crawl") || (has("crab") && has("walk"))) return crawl(e);
    if (has("turkish")) return turkish_get_up(e);
    if (has("figure") && has("eight")) return figure_eight(e);
  }
  if (!stretch) {
    // Must precede the deadlift rule, which would also accept "romanian-deadlift".
    if (has("romanian") || (has("stiff") && has("deadlift"))) return romanian_deadlift(e);
    if (has("good") && has("morning")) return good_morning(e);
    if (has("pull") && has("through")) return pull_through(e);
    // uses() looks at the main equipment only, so a kettlebell listed as an alternative does not
    // count.
    if (has("swing") && e.uses("kettlebell")) return kettlebell_swing(e);
    // The exclusion of "high" lets "sumo-deadlift-high-pull" travel on to upright_row.
    if ((has("deadlift") && !has("high")) || (has("rack") && has("pull"))) return deadlift(e);
    if (has("hyperextension") || (has("back") && has("extension"))) return back_extension(e);
    if (has("superman")) return superman(e);
    if (has("thrust") || has("bridge") || (has("frog") && has("pump"))) return hip_thrust(e);
    // Ball and suspension leg curls share one pattern and must come before the general leg curl.
    if (has("stability") && has("curl") && has("leg")) return ball_leg_curl(e);
    if (has("suspension") && has("leg") && has("curl")) return ball_leg_curl(e);
    // Leg curls, and the nordic curl below, have to leave before the arm curl rule, which takes
    // any "curl" still left.
    if (has("leg") && has("curl")) return leg_curl(e);
    if (has("nordic") || (has("ham") && has("raise"))) return nordic_curl(e);
    // Placed ahead of the leg raise rule so that "side-lying-leg-raise" is drawn lying on the
    // side.
    if (has("clamshell") || (has("side") && has("lying") && (has("leg") || has("adduction")))) return side_lying_leg(e);
    if (has("abduction") || has("adduction")) return hip_abduction(e);
    if ((has("kickback") && has("glute")) || (has("donkey") && has("kick")) || (has("hip") && has("flexion")))
      return glute_kickback(e);
    if (has("hydrant")) return fire_hydrant(e);
    if ((has("lateral") && has("walk")) || has("monster")) return band_walk(e);
    if (has("copenhagen")) return copenhagen_plank(e);
  }
  if (!stretch) {
    if (has("push") && has("up")) return has("pike") || has("handstand") ? pike_push_up(e) : push_up(e);
    if (has("wall") && has("walk")) return wall_walk(e);
    // A slug such as "side-plank-hip-dip" is left for plank_hold.
    if (has("dip") && !has("plank")) return dip(e);
    // Reverse flies come first because the fly rules below do not look at "reverse".
    if (has("reverse") && (has("fly") || (has("pec") && has("deck"))))
      return has("pec") ? machine_fly(e) : reverse_fly(e);
    if (has("pec") || (has("machine") && has("fly"))) return machine_fly(e);
    // Listing a dumbbell overrides cable or band here, so such a fly reaches dumbbell_fly, the
    // fallback for the remaining flies.
    if (has("crossover") || (has("fly") && (e.uses("cable") || e.uses("resistance_band")) && !e.uses("dumbbell")))
      return cable_fly(e);
    if (has("fly")) return dumbbell_fly(e);
    // The cable version is a pulldown movement and is matched there.
    if (has("pullover") && !e.uses("cable")) return pullover(e);
    if (has("machine") && has("chest") && has("press")) return machine_chest_press(e);
    if (has("svend") || (has("chest") && (has("press") || has("pass")) && !has("bench")))
      return standing_chest_press(e);
    // "landmine-rotational-press" is held back for the rotation rule.
    if (has("landmine") && has("press") && !has("rotational")) return landmine_press(e);
    // Stands before the overhead rule, which accepts "kettlebell" with "press" and would otherwise
    // take "kettlebell-floor-press".
    if ((has("bench") && has("press")) || (has("floor") && has("press")) || has("spoto") || has("larsen") ||
        (has("pin") && has("press")) || has("squeeze") || (has("close") && has("dumbbell") && has("press")))
      return bench_press(e);
    if ((has("press") && (has("overhead") || has("shoulder") || has("arnold") || has("z") || has("neck") ||
                          (has("kettlebell") && !has("clean")) || has("push"))))
      return overhead_press(e);
    // "front" outranks "lateral": "lateral-to-front-raise" becomes a front raise, not a lateral
    // one.
    if (has("scaption") || (has("front") && has("raise")) || (has("y") && has("raise")) ||
        (has("lateral") && has("front")))
      return front_raise(e);
    if (has("lateral") && has("raise")) return lateral_raise(e);
    if (has("face") && has("pull")) return face_pull(e);
    if (has("pull") && has("apart")) return face_pull(e);
    if ((has("upright") && has("row")) || (has("high") && has("pull"))) return upright_row(e);
    if ((has("external") && has("rotation")) || has("cuban")) return external_rotation(e);
    if (has("wall") && has("slide")) return wall_slide(e);
    if (has("halo")) return kettlebell_halo(e);
    // Like the upright row above, this must be tested before the plain row rule.
    if (has("rear") && has("delt") && has("row")) return rear_delt_row(e);
  }
  if (!stretch && e.category != "olympic") {
    if ((has("pull") && has("up")) || (has("chin") && has("up")) || (has("muscle") && has("up")) ||
        (has("dead") && has("hang")))
      return pull_up(e);
    if (has("pulldown") || (has("pullover") && e.uses("cable"))) return pulldown(e);
    if (has("row") && !has("rowing")) return row(e);
    if (has("shrug")) return shrug(e);
    if (has("scapular") && has("retraction")) return scapular_retraction(e);
    if (has("rope") && has("climb")) return rope_climb(e);
  }
  if (!stretch) {
    if (has("wrist") && has("roller")) return wrist_roller(e);
    if (has("pronation")) return forearm_rotation(e);
    // Wrist and finger curls have to be separated before the general curl rule below.
    if ((has("wrist") && has("curl")) || (has("finger") && has("curl"))) return wrist_curl(e);
    // "extension" alone is not enough, so "leg-extension" passes on to its own rule.
    if (has("pushdown") || has("skull") || has("tate") || has("jm") || (has("kickback") && !has("glute")) ||
        (has("extension") && (has("triceps") || has("tricep") || has("overhead"))))
      return triceps_extension(e);
    if (has("curl") || has("21s")) return curl(e);
  }
  if (!stretch) {
    if ((has("calf") && has("raise")) || has("tibialis")) return calf_raise(e);
    if (has("leg") && has("press")) return leg_press(e);
    // With a barbell the exercise is a free squat, so "barbell-hack-squat" falls through to squat.
    if (has("hack") && !e.uses("barbell")) return hack_squat(e);
    if (has("leg") && has("extension")) return leg_extension(e);
  }
  if (!stretch) {
    // Must precede the crunch rule, which would accept "bicycle-crunch" as well.
    if (has("bicycle") && has("crunch")) return floor_core(e);
    if (has("crunch")) return e.uses("cable") || e.uses("ab_crunch_machine") ? cable_crunch(e) : crunch(e);
    if ((has("sit") && has("up")) || (has("v") && has("up"))) return sit_up(e);
    if ((has("leg") && has("raise")) || (has("knee") && has("raise")) || has("toes")) return leg_raise(e);
    if (has("dragon")) return dragon_flag(e);
    if (has("flutter") || has("scissor") || (has("dead") && has("bug")) || has("hollow") ||
        (has("heel") && has("touch")) || has("windshield") || has("russian"))
      return floor_core(e);
    if (has("plank") || has("mountain") || has("stir") || (has("l") && has("sit")) || (has("bird") && has("dog")))
      return plank_hold(e);
    if (has("rollout") || has("fallout")) return rollout(e);
    // "pike" counts only with a stability ball; pike push-ups were already taken by the push-up
    // rule.
    if (has("tuck") || (has("pike") && e.uses("stability_ball"))) return ball_tuck(e);
    if (has("pallof") || has("woodchop") || (has("landmine") && (has("rotation") || has("rotational"))) ||
        (has("rotational") && has("throw")))
      return rotation(e);
    if ((has("side") && has("bend")) || has("windmill")) return side_bend(e);
  }
  // From here some rules also apply to stretching, so a stretch named "deep-squat-hold" gets the
  // squat hold and not the general stretch plan.
  if (has("pistol") || has("skater")) return pistol_squat(e);
  if (has("sissy")) return sissy_squat(e);
  if (has("cossack")) return cossack_squat(e);
  if (has("wall") && has("sit")) return wall_sit(e);
  if (has("deep") && has("squat")) return deep_squat_hold(e);
  if (has("jump") && has("squat")) return jump_squat(e);
  if (has("step") && has("up")) return step_up(e);
  // A lateral lunge from the stretching category matches too, unless its slug contains "stretch".
  if (has("lateral") && has("lunge") && !has("stretch")) return lateral_lunge(e);
  // Comes before squat so that "bulgarian-split-squat" is drawn as a lunge.
  if ((has("lunge") || has("split")) && e.category != "stretching" && !has("spiderman")) return lunge(e);
  if (has("squat") && !has("thrust") && !stretch) return squat(e);
  if (stretch) return stretch_plan(e);
  // There is no default pattern: a new exercise whose words match nothing above needs a rule of
  // its own.
  throw std::runtime_error("no movement pattern fits the exercise");
}

}  // namespace

}  // namespace pictures
