// Exercise structure, shoulders. Row format: see ../plan.ts.
export const PLAN_ROWS = `
overhead-press | strength push compound intermediate shoulders | anterior_deltoid lateral_deltoid > triceps_brachii trapezius serratus_anterior | barbell > dumbbell smith_machine shoulder_press_machine | weight_reps | pair | old: overhead-press-barbell overhead_press_barbell
seated-barbell-shoulder-press | strength push compound intermediate shoulders | anterior_deltoid lateral_deltoid > triceps_brachii | barbell incline_bench > smith_machine | weight_reps | pair | old: seated-shoulder-press-barbell seated_shoulder_press_barbell
dumbbell-shoulder-press | strength push compound beginner shoulders | anterior_deltoid lateral_deltoid > triceps_brachii | dumbbell incline_bench > shoulder_press_machine kettlebell | weight_reps | pair | old: shoulder-press-dumbbell shoulder_press_dumbbell
standing-dumbbell-shoulder-press | strength push compound intermediate shoulders | anterior_deltoid lateral_deltoid > triceps_brachii transverse_abdominis | dumbbell > kettlebell | weight_reps | pair | old: standing-shoulder-press-dumbbell standing_shoulder_press_dumbbell
single-arm-dumbbell-shoulder-press | strength push compound intermediate shoulders | anterior_deltoid > lateral_deltoid triceps_brachii obliques | dumbbell > kettlebell | weight_reps | pair | old: single-arm-shoulder-press-dumbbell single_arm_shoulder_press_dumbbell
arnold-press | strength push compound intermediate shoulders | anterior_deltoid lateral_deltoid > triceps_brachii | dumbbell incline_bench | weight_reps | pair | old: arnold-press-dumbbell arnold_press_dumbbell
machine-shoulder-press | strength push compound beginner shoulders | anterior_deltoid lateral_deltoid > triceps_brachii | shoulder_press_machine > smith_machine dumbbell | weight_reps | pair | old: shoulder-press-machine shoulder_press_machine
smith-machine-overhead-press | strength push compound beginner shoulders | anterior_deltoid lateral_deltoid > triceps_brachii | smith_machine > barbell | weight_reps | pair | old: overhead-press-smith overhead_press_smith | hevy: B09A1304
landmine-press | strength push compound beginner shoulders | anterior_deltoid > pectoralis_major triceps_brachii serratus_anterior | landmine barbell | weight_reps | pair | old: press-landmine press_landmine
half-kneeling-landmine-press | strength push compound intermediate shoulders | anterior_deltoid > serratus_anterior triceps_brachii obliques | landmine barbell | weight_reps | pair | old: half-kneeling-press-landmine half_kneeling_press_landmine
kettlebell-press | strength push compound intermediate shoulders | anterior_deltoid lateral_deltoid > triceps_brachii | kettlebell > dumbbell | weight_reps | pair | old: press-kettlebell press_kettlebell
z-press | strength push compound advanced shoulders | anterior_deltoid lateral_deltoid > triceps_brachii transverse_abdominis | barbell > dumbbell | weight_reps | pair | old: z-press-barbell z_press_barbell
pike-push-up | strength push compound intermediate shoulders | anterior_deltoid > triceps_brachii lateral_deltoid | - > plyo_box | reps_only | pair | old: pike-push-up-bodyweight pike_push_up_bodyweight
handstand-push-up | strength push compound advanced shoulders | anterior_deltoid lateral_deltoid triceps_brachii > trapezius | - | reps_only | pair | old: handstand-push-up-bodyweight handstand_push_up_bodyweight
band-overhead-press | strength push compound beginner shoulders | anterior_deltoid lateral_deltoid > triceps_brachii | resistance_band | reps_only | pair | old: overhead-press-band overhead_press_band
dumbbell-lateral-raise | strength push isolation beginner shoulders | lateral_deltoid > supraspinatus trapezius | dumbbell > cable lateral_raise_machine | weight_reps | pair | old: lateral-raise-dumbbell lateral_raise_dumbbell
seated-dumbbell-lateral-raise | strength push isolation beginner shoulders | lateral_deltoid > supraspinatus | dumbbell flat_bench | weight_reps | pair | old: seated-lateral-raise-dumbbell seated_lateral_raise_dumbbell
lean-away-dumbbell-lateral-raise | strength push isolation intermediate shoulders | lateral_deltoid > supraspinatus | dumbbell | weight_reps | pair | old: lean-away-lateral-raise-dumbbell lean_away_lateral_raise_dumbbell
cable-y-raise | strength push isolation intermediate shoulders | lateral_deltoid > supraspinatus trapezius | cable > resistance_band | weight_reps | pair | old: y-raise-cable y_raise_cable
single-arm-cable-lateral-raise | strength push isolation intermediate shoulders | lateral_deltoid > supraspinatus | cable > dumbbell | weight_reps | pair | old: single-arm-lateral-raise-cable single_arm_lateral_raise_cable | hevy: DE68C825
machine-lateral-raise | strength push isolation beginner shoulders | lateral_deltoid > supraspinatus | lateral_raise_machine > cable | weight_reps | pair | old: lateral-raise-machine lateral_raise_machine
plate-loaded-lateral-raise | strength push isolation beginner shoulders | lateral_deltoid > supraspinatus trapezius | plate_loaded_lateral_raise_machine plates > lateral_raise_machine | weight_reps | pair | old: plate-loaded-lateral-raise-machine plate_loaded_lateral_raise_machine
band-lateral-raise | strength push isolation beginner shoulders | lateral_deltoid | resistance_band > dumbbell | reps_only | pair | old: lateral-raise-band lateral_raise_band
dumbbell-front-raise | strength push isolation beginner shoulders | anterior_deltoid > lateral_deltoid pectoralis_major | dumbbell > cable plates | weight_reps | pair | old: front-raise-dumbbell front_raise_dumbbell
barbell-front-raise | strength push isolation beginner shoulders | anterior_deltoid > lateral_deltoid | barbell > ez_bar | weight_reps | pair | old: front-raise-barbell front_raise_barbell
plate-front-raise | strength push isolation beginner shoulders | anterior_deltoid > lateral_deltoid trapezius | plates > dumbbell | weight_reps | pair | old: plate-front-raise-plate plate_front_raise_plate
cable-front-raise | strength push isolation beginner shoulders | anterior_deltoid | cable > resistance_band | weight_reps | pair | old: front-raise-cable front_raise_cable
reverse-pec-deck | strength pull isolation beginner shoulders | posterior_deltoid > rhomboids trapezius | pec_deck > cable | weight_reps | pair | old: reverse-pec-deck-machine reverse_pec_deck_machine
bent-over-reverse-fly | strength pull isolation beginner shoulders | posterior_deltoid > rhomboids trapezius | dumbbell > cable | weight_reps | pair | old: bent-over-reverse-fly-dumbbell bent_over_reverse_fly_dumbbell
incline-reverse-fly | strength pull isolation beginner shoulders | posterior_deltoid > rhomboids trapezius | dumbbell incline_bench | weight_reps | pair | old: incline-reverse-fly-dumbbell incline_reverse_fly_dumbbell
cable-reverse-fly | strength pull isolation intermediate shoulders | posterior_deltoid > rhomboids trapezius | cable > resistance_band | weight_reps | pair | old: reverse-fly-cable reverse_fly_cable
face-pull | strength pull compound beginner shoulders | posterior_deltoid > rhomboids trapezius supraspinatus | cable > resistance_band | weight_reps | pair
band-face-pull | strength pull compound beginner shoulders | posterior_deltoid > rhomboids trapezius | resistance_band > cable | reps_only | pair
band-pull-apart | strength pull isolation beginner shoulders | posterior_deltoid > rhomboids trapezius | resistance_band | reps_only | pair
upright-row | strength pull compound intermediate shoulders | lateral_deltoid trapezius > anterior_deltoid biceps_brachii | barbell > ez_bar dumbbell cable | weight_reps | pair
dumbbell-upright-row | strength pull compound beginner shoulders | lateral_deltoid trapezius > anterior_deltoid | dumbbell > kettlebell | weight_reps | pair
cable-upright-row | strength pull compound beginner shoulders | lateral_deltoid trapezius > anterior_deltoid biceps_brachii | cable > resistance_band | weight_reps | pair
cable-external-rotation | strength pull isolation beginner shoulders | supraspinatus > posterior_deltoid | cable > resistance_band | weight_reps | pair
side-lying-external-rotation | strength pull isolation beginner shoulders | supraspinatus > posterior_deltoid | dumbbell | weight_reps | pair
band-external-rotation | strength pull isolation beginner shoulders | supraspinatus > posterior_deltoid | resistance_band > cable | reps_only | pair
cuban-press | strength pull compound intermediate shoulders | supraspinatus posterior_deltoid > lateral_deltoid trapezius | dumbbell > barbell | weight_reps | pair
incline-y-raise | strength pull isolation beginner shoulders | trapezius > posterior_deltoid lateral_deltoid | dumbbell incline_bench | weight_reps | pair
wall-slide | strength push isolation beginner shoulders | serratus_anterior > trapezius anterior_deltoid | - | reps_only | pair
kettlebell-halo | strength dynamic compound beginner shoulders | anterior_deltoid lateral_deltoid > trapezius triceps_brachii | kettlebell > plates dumbbell | weight_reps | main
cross-body-shoulder-stretch | stretching static isolation beginner shoulders | posterior_deltoid > rhomboids | - | duration | main
sleeper-stretch | stretching static isolation beginner shoulders | posterior_deltoid supraspinatus | - | duration | main
arm-circles | stretching dynamic isolation beginner shoulders | lateral_deltoid > anterior_deltoid posterior_deltoid | - | duration | main
band-shoulder-dislocate | stretching dynamic compound beginner shoulders | anterior_deltoid > pectoralis_major posterior_deltoid | resistance_band | duration | main
behind-the-neck-press | strength push compound advanced shoulders | lateral_deltoid anterior_deltoid > triceps_brachii trapezius | barbell > smith_machine | weight_reps | pair
bottoms-up-kettlebell-press | strength push compound advanced shoulders | anterior_deltoid > supraspinatus triceps_brachii forearm_flexors | kettlebell | weight_reps | pair
dumbbell-push-press | strength push compound intermediate shoulders | anterior_deltoid lateral_deltoid > triceps_brachii quadriceps gluteus_maximus | dumbbell > kettlebell | weight_reps | pair
neutral-grip-dumbbell-shoulder-press | strength push compound beginner shoulders | anterior_deltoid > triceps_brachii lateral_deltoid | dumbbell incline_bench | weight_reps | pair
standing-cable-shoulder-press | strength push compound beginner shoulders | anterior_deltoid lateral_deltoid > triceps_brachii transverse_abdominis | cable > resistance_band | weight_reps | pair
side-lying-lateral-raise | strength push isolation intermediate shoulders | lateral_deltoid > supraspinatus | dumbbell incline_bench > flat_bench | weight_reps | pair
lateral-to-front-raise | strength push isolation intermediate shoulders | lateral_deltoid anterior_deltoid > supraspinatus trapezius | dumbbell > plates | weight_reps | pair
dumbbell-scaption | strength push isolation beginner shoulders | anterior_deltoid lateral_deltoid > supraspinatus serratus_anterior | dumbbell > cable | weight_reps | pair
dumbbell-rear-delt-row | strength pull compound intermediate shoulders | posterior_deltoid > rhomboids trapezius biceps_brachii | dumbbell flat_bench > cable | weight_reps | pair
cable-rear-delt-row | strength pull compound intermediate shoulders | posterior_deltoid > rhomboids trapezius biceps_brachii | cable > resistance_band | weight_reps | pair
single-arm-cable-reverse-fly | strength pull isolation intermediate shoulders | posterior_deltoid > rhomboids | cable > resistance_band | weight_reps | pair
barbell-high-pull | strength pull compound intermediate shoulders | trapezius lateral_deltoid > posterior_deltoid biceps_brachii gluteus_maximus | barbell > kettlebell dumbbell | weight_reps | pair
kettlebell-high-pull | strength pull compound intermediate shoulders | trapezius lateral_deltoid > posterior_deltoid gluteus_maximus hamstrings | kettlebell > dumbbell | weight_reps | pair
smith-machine-upright-row | strength pull compound beginner shoulders | lateral_deltoid trapezius > anterior_deltoid biceps_brachii | smith_machine > barbell | weight_reps | pair
wall-walk | strength push compound advanced shoulders | anterior_deltoid triceps_brachii > trapezius transverse_abdominis serratus_anterior | - | reps_only | pair
shoulder-rolls | stretching dynamic isolation beginner shoulders | trapezius > posterior_deltoid | - | duration | main
`;
