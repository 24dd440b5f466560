// Exercise structure, back and neck. Row format: see ../plan.ts.
export const PLAN_ROWS = `
pull-up | strength pull compound intermediate back | latissimus_dorsi > biceps_brachii rhomboids trapezius posterior_deltoid | pull_up_bar > assisted_pullup_machine rings | reps_only | pair | old: pull-up-bodyweight pull_up_bodyweight | hevy: 1B2B1E7C
negative-pull-up | strength pull compound beginner back | latissimus_dorsi > biceps_brachii rhomboids | pull_up_bar | reps_only | pair=pull-up | old: negative-pull-up-bodyweight negative_pull_up_bodyweight
chin-up | strength pull compound intermediate back | latissimus_dorsi biceps_brachii > rhomboids brachialis | pull_up_bar > assisted_pullup_machine rings | reps_only | pair | old: chin-up-bodyweight chin_up_bodyweight
wide-grip-pull-up | strength pull compound advanced back | latissimus_dorsi > biceps_brachii rhomboids posterior_deltoid | pull_up_bar | reps_only | pair | old: wide-grip-pull-up-bodyweight wide_grip_pull_up_bodyweight
neutral-grip-pull-up | strength pull compound intermediate back | latissimus_dorsi > brachialis biceps_brachii rhomboids | pull_up_bar | reps_only | pair | old: neutral-grip-pull-up-bodyweight neutral_grip_pull_up_bodyweight
weighted-pull-up | strength pull compound advanced back | latissimus_dorsi > biceps_brachii rhomboids trapezius | pull_up_bar plates > dumbbell | weight_reps | pair | old: weighted-pull-up-plate weighted_pull_up_plate
weighted-chin-up | strength pull compound advanced back | latissimus_dorsi biceps_brachii > rhomboids brachialis | pull_up_bar plates > dumbbell | weight_reps | pair | old: weighted-chin-up-plate weighted_chin_up_plate
assisted-pull-up | strength pull compound beginner back | latissimus_dorsi > biceps_brachii rhomboids | assisted_pullup_machine > resistance_band | weight_reps | pair | old: assisted-pull-up-machine assisted_pull_up_machine
band-assisted-pull-up | strength pull compound beginner back | latissimus_dorsi > biceps_brachii rhomboids | pull_up_bar resistance_band > assisted_pullup_machine | reps_only | pair | old: assisted-pull-up-band assisted_pull_up_band
ring-pull-up | strength pull compound advanced back | latissimus_dorsi > biceps_brachii brachialis rhomboids | rings > pull_up_bar | reps_only | pair | old: pull-up-rings pull_up_rings
muscle-up | strength pull compound advanced back | latissimus_dorsi triceps_brachii > pectoralis_major biceps_brachii rectus_abdominis | pull_up_bar > rings | reps_only | pair | old: muscle-up-bodyweight muscle_up_bodyweight
lat-pulldown | strength pull compound beginner back | latissimus_dorsi > biceps_brachii rhomboids posterior_deltoid | lat_pulldown_machine > cable resistance_band | weight_reps | pair | old: lat-pulldown-machine lat_pulldown_machine
close-grip-lat-pulldown | strength pull compound beginner back | latissimus_dorsi > biceps_brachii brachialis rhomboids | lat_pulldown_machine > cable | weight_reps | pair | old: close-grip-lat-pulldown-machine close_grip_lat_pulldown_machine | hevy: 4E5257DE
reverse-grip-lat-pulldown | strength pull compound beginner back | latissimus_dorsi biceps_brachii > rhomboids | lat_pulldown_machine > cable | weight_reps | pair | old: reverse-grip-lat-pulldown-machine reverse_grip_lat_pulldown_machine
single-arm-lat-pulldown | strength pull compound intermediate back | latissimus_dorsi > biceps_brachii obliques | cable > lat_pulldown_machine | weight_reps | pair | old: single-arm-lat-pulldown-cable single_arm_lat_pulldown_cable
kneeling-band-pulldown | strength pull compound beginner back | latissimus_dorsi > biceps_brachii rhomboids | resistance_band > cable | reps_only | pair | old: kneeling-pulldown-band kneeling_pulldown_band | hevy: D82EA543
straight-arm-pulldown | strength pull isolation beginner back | latissimus_dorsi > triceps_brachii posterior_deltoid | cable > resistance_band | weight_reps | pair | old: straight-arm-pulldown-cable straight_arm_pulldown_cable
bent-over-row | strength pull compound intermediate back | latissimus_dorsi rhomboids > trapezius posterior_deltoid biceps_brachii erector_spinae | barbell > dumbbell smith_machine | weight_reps | pair | old: bent-over-row-barbell bent_over_row_barbell | hevy: 55E6546F
pendlay-row | strength pull compound advanced back | latissimus_dorsi rhomboids > trapezius erector_spinae biceps_brachii | barbell | weight_reps | pair | old: pendlay-row-barbell pendlay_row_barbell
underhand-barbell-row | strength pull compound intermediate back | latissimus_dorsi > biceps_brachii rhomboids erector_spinae | barbell > ez_bar smith_machine | weight_reps | pair | old: underhand-row-barbell underhand_row_barbell
t-bar-row | strength pull compound intermediate back | latissimus_dorsi rhomboids > trapezius biceps_brachii erector_spinae | landmine barbell > cable | weight_reps | pair | old: t-bar-row-landmine t_bar_row_landmine
meadows-row | strength pull compound advanced back | latissimus_dorsi > rhomboids posterior_deltoid biceps_brachii | landmine barbell > dumbbell | weight_reps | pair | old: meadows-row-landmine meadows_row_landmine
seal-row | strength pull compound intermediate back | latissimus_dorsi rhomboids > trapezius posterior_deltoid | barbell flat_bench > dumbbell | weight_reps | pair | old: seal-row-barbell seal_row_barbell
smith-machine-row | strength pull compound beginner back | latissimus_dorsi rhomboids > biceps_brachii erector_spinae | smith_machine > barbell | weight_reps | pair | old: row-smith row_smith
dumbbell-row | strength pull compound beginner back | latissimus_dorsi > rhomboids trapezius biceps_brachii | dumbbell flat_bench > kettlebell cable | weight_reps | pair | old: row-dumbbell row_dumbbell
bent-over-dumbbell-row | strength pull compound intermediate back | latissimus_dorsi rhomboids > trapezius biceps_brachii erector_spinae | dumbbell > barbell | weight_reps | pair | old: bent-over-row-dumbbell bent_over_row_dumbbell
incline-dumbbell-row | strength pull compound beginner back | latissimus_dorsi rhomboids > trapezius posterior_deltoid | dumbbell incline_bench | weight_reps | pair | old: incline-row-dumbbell incline_row_dumbbell
kettlebell-row | strength pull compound beginner back | latissimus_dorsi > rhomboids biceps_brachii | kettlebell > dumbbell | weight_reps | pair | old: row-kettlebell row_kettlebell
renegade-row | strength pull compound advanced back | latissimus_dorsi > rhomboids rectus_abdominis obliques triceps_brachii | dumbbell > kettlebell | weight_reps | pair | old: renegade-row-dumbbell renegade_row_dumbbell
seated-cable-row | strength pull compound beginner back | latissimus_dorsi rhomboids > trapezius biceps_brachii posterior_deltoid | cable > resistance_band | weight_reps | pair | old: seated-row-cable seated_row_cable
wide-grip-seated-cable-row | strength pull compound beginner back | rhomboids posterior_deltoid > latissimus_dorsi trapezius | cable | weight_reps | pair | old: wide-grip-seated-row-cable wide_grip_seated_row_cable
single-arm-cable-row | strength pull compound beginner back | latissimus_dorsi > rhomboids biceps_brachii obliques | cable > resistance_band | weight_reps | pair
band-row | strength pull compound beginner back | latissimus_dorsi rhomboids > biceps_brachii | resistance_band > cable | reps_only | pair
inverted-row | strength pull compound beginner back | latissimus_dorsi rhomboids > biceps_brachii posterior_deltoid | smith_machine > barbell suspension_trainer rings | reps_only | pair
ring-row | strength pull compound beginner back | latissimus_dorsi rhomboids > biceps_brachii posterior_deltoid | rings > suspension_trainer | reps_only | pair
suspension-row | strength pull compound beginner back | latissimus_dorsi rhomboids > biceps_brachii transverse_abdominis | suspension_trainer > rings | reps_only | pair
rope-climb | strength pull compound advanced back | latissimus_dorsi forearm_flexors > biceps_brachii brachialis | climbing_rope | reps_only | main
deadlift | strength pull compound intermediate back | erector_spinae gluteus_maximus hamstrings > quadriceps trapezius latissimus_dorsi forearms | barbell plates > trap_bar | weight_reps | pair
deficit-deadlift | strength pull compound advanced back | erector_spinae gluteus_maximus hamstrings > quadriceps trapezius forearms | barbell plates | weight_reps | pair
snatch-grip-deadlift | strength pull compound advanced back | erector_spinae trapezius > gluteus_maximus hamstrings rhomboids forearms | barbell | weight_reps | pair
rack-pull | strength pull compound intermediate back | erector_spinae trapezius > gluteus_maximus hamstrings forearms | barbell > trap_bar | weight_reps | pair
paused-deadlift | strength pull compound advanced back | erector_spinae gluteus_maximus hamstrings > quadriceps latissimus_dorsi | barbell | weight_reps | pair=deadlift
dumbbell-deadlift | strength pull compound beginner back | erector_spinae gluteus_maximus > hamstrings quadriceps forearms | dumbbell > kettlebell | weight_reps | pair
back-extension | strength pull isolation beginner back | erector_spinae > gluteus_maximus hamstrings | back_extension_machine > glute_ham_developer stability_ball | reps_only | pair
weighted-back-extension | strength pull isolation intermediate back | erector_spinae > gluteus_maximus hamstrings | back_extension_machine plates > dumbbell | weight_reps | pair
stability-ball-back-extension | strength pull isolation beginner back | erector_spinae > gluteus_maximus | stability_ball | reps_only | pair
superman | strength pull isolation beginner back | erector_spinae > gluteus_maximus posterior_deltoid | - | reps_only | main
barbell-shrug | strength pull isolation beginner back | trapezius > forearms | barbell > trap_bar smith_machine | weight_reps | pair
dumbbell-shrug | strength pull isolation beginner back | trapezius > forearms | dumbbell > kettlebell | weight_reps | pair
trap-bar-shrug | strength pull isolation beginner back | trapezius > forearms | trap_bar > barbell | weight_reps | pair
machine-shrug | strength pull isolation beginner back | trapezius | shrug_machine > smith_machine | weight_reps | pair
smith-machine-shrug | strength pull isolation beginner back | trapezius > forearms | smith_machine > barbell | weight_reps | pair
cable-shrug | strength pull isolation beginner back | trapezius | cable | weight_reps | pair
prone-scapular-retraction | strength pull isolation beginner back | rhomboids trapezius > posterior_deltoid | - | reps_only | pair
dead-hang | strength static isolation beginner back | forearm_flexors latissimus_dorsi > trapezius | pull_up_bar > rings | duration | main
childs-pose | stretching static compound beginner back | latissimus_dorsi erector_spinae > gluteus_maximus | - | duration | main
cat-cow | stretching dynamic compound beginner back | erector_spinae > rectus_abdominis | - | duration | main
knees-to-chest-stretch | stretching static isolation beginner back | erector_spinae > gluteus_maximus | - | duration | main
supine-spinal-twist | stretching static compound beginner back | erector_spinae obliques > gluteus_maximus | - | duration | main
seated-spinal-twist | stretching static compound beginner back | obliques erector_spinae | - | duration | main
kneeling-lat-stretch | stretching static isolation beginner back | latissimus_dorsi > posterior_deltoid | flat_bench > stability_ball | duration | main
standing-side-bend-stretch | stretching static isolation beginner back | latissimus_dorsi obliques > quadratus_lumborum | - | duration | main
thread-the-needle | stretching static compound beginner back | rhomboids posterior_deltoid > trapezius | - | duration | main
open-book-stretch | stretching dynamic compound beginner back | obliques > pectoralis_major rhomboids | - | duration | main
neck-side-stretch | stretching static isolation beginner back | trapezius | - | duration | main
levator-scapulae-stretch | stretching static isolation beginner back | trapezius | - | duration | main
upper-back-stretch | stretching static isolation beginner back | rhomboids trapezius > posterior_deltoid | - | duration | main
puppy-pose | stretching static compound beginner back | latissimus_dorsi > pectoralis_major anterior_deltoid | - | duration | main
kroc-row | strength pull compound advanced back | latissimus_dorsi > rhomboids trapezius biceps_brachii forearm_flexors | dumbbell flat_bench | weight_reps | pair
gorilla-row | strength pull compound intermediate back | latissimus_dorsi rhomboids > biceps_brachii erector_spinae obliques | kettlebell > dumbbell | weight_reps | pair
wide-grip-barbell-row | strength pull compound intermediate back | rhomboids posterior_deltoid trapezius > latissimus_dorsi erector_spinae | barbell > smith_machine | weight_reps | pair
cable-high-row | strength pull compound beginner back | rhomboids posterior_deltoid > latissimus_dorsi trapezius biceps_brachii | cable > resistance_band | weight_reps | pair
cable-rope-pullover | strength pull isolation beginner back | latissimus_dorsi > triceps_brachii posterior_deltoid | cable | weight_reps | pair
behind-the-back-barbell-shrug | strength pull isolation intermediate back | trapezius > rhomboids forearms | barbell > smith_machine | weight_reps | pair
seated-dumbbell-shrug | strength pull isolation beginner back | trapezius | dumbbell flat_bench | weight_reps | pair
overhead-shrug | strength pull isolation advanced back | trapezius > lateral_deltoid serratus_anterior | barbell > dumbbell | weight_reps | pair
suitcase-deadlift | strength pull compound intermediate back | erector_spinae obliques gluteus_maximus > quadratus_lumborum forearms hamstrings | dumbbell > kettlebell trap_bar | weight_reps | pair
band-deadlift | strength pull compound beginner back | erector_spinae gluteus_maximus > hamstrings | resistance_band | reps_only | pair
scapular-pull-up | strength pull isolation beginner back | latissimus_dorsi trapezius > rhomboids | pull_up_bar | reps_only | pair
commando-pull-up | strength pull compound advanced back | latissimus_dorsi biceps_brachii > brachialis obliques | pull_up_bar | reps_only | pair
sphinx-pose | stretching static isolation beginner back | erector_spinae > rectus_abdominis | - | duration | main
chin-tuck | stretching static isolation beginner back | trapezius | - | duration | main
scorpion-stretch | stretching dynamic compound intermediate back | erector_spinae hip_flexors > obliques | - | duration | main
neck-flexion-stretch | stretching static isolation beginner back | trapezius | - | duration | main
`;
