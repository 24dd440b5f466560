// Exercise structure, core. Row format: see ../plan.ts.
export const PLAN_ROWS = `
crunch | strength pull isolation beginner core | rectus_abdominis > obliques | - > stability_ball | reps_only | pair | old: crunch-bodyweight crunch_bodyweight | hevy: DCF3B31B
reverse-crunch | strength pull isolation beginner core | rectus_abdominis > hip_flexors obliques | - > flat_bench decline_bench | reps_only | pair | old: reverse-crunch-bodyweight reverse_crunch_bodyweight | hevy: 7952B5CD
ab-wheel-rollout | strength dynamic compound intermediate core | rectus_abdominis transverse_abdominis > latissimus_dorsi obliques serratus_anterior | ab_wheel > barbell stability_ball | reps_only | pair | old: ab-wheel ab_wheel_rollout | hevy: 99D5F10E
kneeling-barbell-rollout | strength dynamic compound advanced core | rectus_abdominis transverse_abdominis > latissimus_dorsi serratus_anterior | barbell plates > ab_wheel | reps_only | pair | old: kneeling-rollout-barbell kneeling_rollout_barbell
stability-ball-rollout | strength dynamic compound beginner core | rectus_abdominis transverse_abdominis > latissimus_dorsi | stability_ball > ab_wheel | reps_only | pair | old: rollout-ball rollout_ball
suspension-fallout | strength dynamic compound intermediate core | rectus_abdominis transverse_abdominis > serratus_anterior latissimus_dorsi | suspension_trainer > rings | reps_only | pair | old: fallout-suspension fallout_suspension
bicycle-crunch | strength pull isolation beginner core | obliques rectus_abdominis > hip_flexors | - | reps_only | main | old: bicycle-crunch-bodyweight bicycle_crunch_bodyweight
cable-crunch | strength pull isolation beginner core | rectus_abdominis > obliques | cable > ab_crunch_machine | weight_reps | pair | old: crunch-cable crunch_cable
machine-crunch | strength pull isolation beginner core | rectus_abdominis > obliques | ab_crunch_machine > cable | weight_reps | pair | old: crunch-machine crunch_machine
decline-crunch | strength pull isolation intermediate core | rectus_abdominis > obliques | decline_bench | reps_only | pair | old: decline-crunch-bodyweight decline_crunch_bodyweight
weighted-crunch | strength pull isolation intermediate core | rectus_abdominis > obliques | plates > dumbbell medicine_ball | weight_reps | pair | old: weighted-crunch-plate weighted_crunch_plate
stability-ball-crunch | strength pull isolation beginner core | rectus_abdominis > obliques | stability_ball | reps_only | pair | old: crunch-ball crunch_ball
oblique-crunch | strength pull isolation beginner core | obliques > rectus_abdominis | - | reps_only | pair | old: oblique-crunch-bodyweight oblique_crunch_bodyweight
sit-up | strength pull compound beginner core | rectus_abdominis hip_flexors > obliques | - | reps_only | pair | old: sit-up-bodyweight sit_up_bodyweight
decline-sit-up | strength pull compound intermediate core | rectus_abdominis hip_flexors > obliques | decline_bench > plates | reps_only | pair | old: decline-sit-up-bodyweight decline_sit_up_bodyweight
ghd-sit-up | strength pull compound advanced core | rectus_abdominis hip_flexors > quadriceps obliques | glute_ham_developer | reps_only | pair | old: ghd-sit-up-machine ghd_sit_up_machine
v-up | strength pull compound intermediate core | rectus_abdominis hip_flexors > obliques | - | reps_only | pair | old: v-up-bodyweight v_up_bodyweight
toe-touch-crunch | strength pull isolation beginner core | rectus_abdominis > obliques | - | reps_only | pair | old: toe-touch-crunch-bodyweight toe_touch_crunch_bodyweight
heel-touch | strength pull isolation beginner core | obliques > rectus_abdominis | - | reps_only | main | old: heel-touch-bodyweight heel_touch_bodyweight
lying-leg-raise | strength pull isolation beginner core | rectus_abdominis hip_flexors > obliques | - > flat_bench | reps_only | pair | old: lying-leg-raise-bodyweight lying_leg_raise_bodyweight
bench-leg-raise | strength pull isolation beginner core | rectus_abdominis hip_flexors | flat_bench | reps_only | pair | old: bench-leg-raise-bodyweight bench_leg_raise_bodyweight
hanging-leg-raise | strength pull isolation intermediate core | rectus_abdominis hip_flexors > obliques forearm_flexors | pull_up_bar > dip_station rings | reps_only | pair | old: hanging-leg-raise-bodyweight hanging_leg_raise_bodyweight
hanging-knee-raise | strength pull isolation beginner core | rectus_abdominis hip_flexors > obliques | pull_up_bar > dip_station | reps_only | pair | old: hanging-knee-raise-bodyweight hanging_knee_raise_bodyweight
captains-chair-knee-raise | strength pull isolation beginner core | rectus_abdominis hip_flexors | dip_station > pull_up_bar | reps_only | pair | old: captains-chair-knee-raise-bodyweight captains_chair_knee_raise_bodyweight
toes-to-bar | strength pull compound advanced core | rectus_abdominis hip_flexors > latissimus_dorsi obliques | pull_up_bar | reps_only | pair | old: toes-to-bar-bodyweight toes_to_bar_bodyweight
windshield-wiper | strength dynamic compound advanced core | obliques rectus_abdominis > hip_flexors | - > pull_up_bar | reps_only | main | old: windshield-wiper-bodyweight windshield_wiper_bodyweight
dragon-flag | strength pull compound advanced core | rectus_abdominis > transverse_abdominis obliques hip_flexors | flat_bench | reps_only | pair | old: dragon-flag-bodyweight dragon_flag_bodyweight
flutter-kick | strength dynamic isolation beginner core | hip_flexors rectus_abdominis > transverse_abdominis | - | reps_only | main | old: flutter-kick-bodyweight flutter_kick_bodyweight
scissor-kick | strength dynamic isolation beginner core | hip_flexors rectus_abdominis > adductors | - | reps_only | main | old: scissor-kick-bodyweight scissor_kick_bodyweight
dead-bug | strength dynamic compound beginner core | transverse_abdominis rectus_abdominis > hip_flexors | - | reps_only | main | old: dead-bug-bodyweight dead_bug_bodyweight
bird-dog | strength dynamic compound beginner core | erector_spinae transverse_abdominis > gluteus_maximus posterior_deltoid | - | reps_only | main | old: bird-dog-bodyweight bird_dog_bodyweight
plank | strength static compound beginner core | transverse_abdominis rectus_abdominis > obliques anterior_deltoid gluteus_maximus | - | duration | main
side-plank | strength static compound beginner core | obliques > transverse_abdominis gluteus_medius quadratus_lumborum | - | duration | main
hollow-body-hold | strength static compound intermediate core | rectus_abdominis transverse_abdominis > hip_flexors | - | duration | main
l-sit | strength static compound advanced core | rectus_abdominis hip_flexors > triceps_brachii quadriceps | dip_station > rings | duration | main
plank-shoulder-tap | strength dynamic compound intermediate core | transverse_abdominis obliques > anterior_deltoid | - | reps_only | main
side-plank-hip-dip | strength dynamic isolation intermediate core | obliques > quadratus_lumborum gluteus_medius | - | reps_only | pair
stir-the-pot | strength dynamic compound advanced core | rectus_abdominis transverse_abdominis > obliques | stability_ball | reps_only | main
russian-twist | strength dynamic isolation beginner core | obliques > rectus_abdominis hip_flexors | - > medicine_ball plates dumbbell | reps_only | main
weighted-russian-twist | strength dynamic isolation intermediate core | obliques > rectus_abdominis hip_flexors | medicine_ball > plates dumbbell kettlebell | weight_reps | main
pallof-press | strength static compound beginner core | transverse_abdominis obliques > rectus_abdominis | cable > resistance_band | weight_reps | main
band-pallof-press | strength static compound beginner core | transverse_abdominis obliques | resistance_band > cable | reps_only | main
cable-woodchop | strength dynamic compound intermediate core | obliques > rectus_abdominis anterior_deltoid | cable > resistance_band medicine_ball | weight_reps | pair
low-to-high-cable-woodchop | strength dynamic compound intermediate core | obliques > rectus_abdominis gluteus_maximus | cable > resistance_band | weight_reps | pair
landmine-rotation | strength dynamic compound intermediate core | obliques > anterior_deltoid rectus_abdominis | landmine barbell | weight_reps | main
dumbbell-side-bend | strength pull isolation beginner core | obliques > quadratus_lumborum | dumbbell > kettlebell cable | weight_reps | pair
cable-side-bend | strength pull isolation beginner core | obliques > quadratus_lumborum | cable | weight_reps | pair
medicine-ball-rotational-throw | strength dynamic compound intermediate core | obliques > rectus_abdominis anterior_deltoid | medicine_ball | weight_reps | pair
mountain-climber | strength dynamic compound beginner core | rectus_abdominis hip_flexors > anterior_deltoid quadriceps | - | reps_only | main
jackknife-sit-up | strength pull compound intermediate core | rectus_abdominis hip_flexors | - | reps_only | pair
stability-ball-pike | strength pull compound advanced core | rectus_abdominis hip_flexors > anterior_deltoid serratus_anterior | stability_ball > suspension_trainer | reps_only | pair
stability-ball-knee-tuck | strength pull compound intermediate core | rectus_abdominis hip_flexors > transverse_abdominis | stability_ball > suspension_trainer | reps_only | pair
suspension-knee-tuck | strength pull compound intermediate core | rectus_abdominis hip_flexors > transverse_abdominis | suspension_trainer > stability_ball | reps_only | pair
cobra-stretch | stretching static isolation beginner core | rectus_abdominis > hip_flexors | - | duration | main
upward-facing-dog | stretching static compound beginner core | rectus_abdominis hip_flexors > pectoralis_major | - | duration | main
stability-ball-back-stretch | stretching static compound beginner core | rectus_abdominis > pectoralis_major hip_flexors | stability_ball | duration | main
side-lying-oblique-stretch | stretching static isolation beginner core | obliques > latissimus_dorsi | - | duration | main
cable-oblique-crunch | strength pull isolation intermediate core | obliques > rectus_abdominis | cable | weight_reps | pair
cable-reverse-crunch | strength pull isolation intermediate core | rectus_abdominis > hip_flexors | cable | weight_reps | pair
standing-cable-crunch | strength pull isolation intermediate core | rectus_abdominis > obliques | cable | weight_reps | pair
medicine-ball-sit-up | strength pull compound intermediate core | rectus_abdominis hip_flexors > anterior_deltoid | medicine_ball | weight_reps | pair
weighted-decline-sit-up | strength pull compound advanced core | rectus_abdominis hip_flexors > obliques | decline_bench plates > dumbbell medicine_ball | weight_reps | pair
kettlebell-windmill | strength dynamic compound advanced core | obliques > lateral_deltoid gluteus_medius hamstrings | kettlebell > dumbbell | weight_reps | pair
weighted-hanging-knee-raise | strength pull isolation advanced core | rectus_abdominis hip_flexors > obliques | pull_up_bar dumbbell > dip_station | weight_reps | pair
landmine-rotational-press | strength push compound intermediate core | obliques anterior_deltoid > gluteus_maximus triceps_brachii | landmine barbell | weight_reps | pair
hanging-oblique-knee-raise | strength pull isolation intermediate core | obliques > rectus_abdominis hip_flexors | pull_up_bar > dip_station | reps_only | pair
hollow-body-rock | strength dynamic compound intermediate core | rectus_abdominis transverse_abdominis > hip_flexors | - | reps_only | main
spiderman-plank | strength dynamic compound intermediate core | obliques transverse_abdominis > hip_flexors | - | reps_only | main
band-woodchop | strength dynamic compound beginner core | obliques > rectus_abdominis | resistance_band > cable | reps_only | pair
standing-trunk-rotation | stretching dynamic isolation beginner core | obliques > erector_spinae | - | duration | main
`;
