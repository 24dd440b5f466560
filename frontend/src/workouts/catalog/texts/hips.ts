// Texts of the hip, glute and hamstring exercises; see chest.ts for how to write them.
import type { ExerciseTexts } from "../types";

export const TEXTS: Readonly<Record<string, ExerciseTexts>> = {
  "repdb:romanian-deadlift": {
    nameIt: "Stacco rumeno con bilanciere",
    nameEn: "Barbell Romanian Deadlift",
    searchAliases: ["RDL", "romanian deadlift", "stacco rumeno", "Rumänisches Kreuzheben", "peso muerto rumano"],
    descriptionIt:
      "Cerniera dell'anca con il bilanciere che scende lungo le cosce a ginocchia morbide, per allungare e rinforzare femorali e glutei.",
    descriptionEn:
      "A hip hinge with the barbell sliding down the thighs on soft knees, stretching and strengthening the hamstrings and glutes.",
    instructionsIt: [
      "Stai in piedi con i piedi alla larghezza delle anche e tieni il bilanciere davanti alle cosce con una presa alla larghezza delle spalle.",
      "Sblocca leggermente le ginocchia, porta le spalle indietro e contrai gli addominali.",
      "Spingi le anche indietro e lascia scendere il bilanciere a contatto con le cosce, mantenendo la schiena neutra.",
      "Fermati quando senti un forte allungamento dei femorali, di solito con il bilanciere a metà tibia.",
      "Risali spingendo le anche in avanti e stringendo i glutei, espirando.",
    ],
    instructionsEn: [
      "Stand with your feet hip-width apart, holding the bar in front of your thighs with a shoulder-width grip.",
      "Unlock your knees slightly, set your shoulders back and brace your abs.",
      "Push your hips back and let the bar slide down your thighs while keeping your back neutral.",
      "Stop when you feel a strong stretch in your hamstrings, usually with the bar around mid-shin.",
      "Come back up by driving your hips forward and squeezing your glutes, breathing out.",
    ],
    tipsIt: [
      "Il movimento nasce dalle anche: l'angolo delle ginocchia resta quasi uguale per tutta la ripetizione.",
      "Tieni il bilanciere vicinissimo alle gambe per non caricare la zona lombare.",
      "Non cercare di toccare terra: la profondità la decide la flessibilità dei femorali, non la schiena che si arrotonda.",
    ],
    tipsEn: [
      "The movement comes from the hips: the knee angle stays almost the same throughout the rep.",
      "Keep the bar very close to your legs so that your lower back is not overloaded.",
      "Do not chase the floor: your hamstring flexibility sets the depth, not a rounding back.",
    ],
  },
  "repdb:dumbbell-romanian-deadlift": {
    nameIt: "Stacco rumeno con manubri",
    nameEn: "Dumbbell Romanian Deadlift",
    searchAliases: ["DB RDL", "dumbbell RDL", "stacco rumeno manubri", "Rumänisches Kreuzheben mit Kurzhanteln", "peso muerto rumano con mancuernas"],
    descriptionIt:
      "Stacco rumeno eseguito con due manubri, facile da imparare, che allena femorali e glutei con una cerniera dell'anca controllata.",
    descriptionEn:
      "A Romanian deadlift performed with two dumbbells, easy to learn, training the hamstrings and glutes with a controlled hip hinge.",
    instructionsIt: [
      "Stai in piedi con i piedi alla larghezza delle anche e un manubrio per mano davanti alle cosce.",
      "Sblocca leggermente le ginocchia e porta le scapole indietro e in basso.",
      "Spingi le anche indietro facendo scorrere i manubri lungo le gambe, con la schiena neutra.",
      "Scendi finché senti tirare i femorali, di solito con i manubri poco sotto le ginocchia.",
      "Torna in piedi spingendo le anche in avanti e contraendo i glutei.",
    ],
    instructionsEn: [
      "Stand with your feet hip-width apart and a dumbbell in each hand in front of your thighs.",
      "Unlock your knees slightly and draw your shoulder blades back and down.",
      "Push your hips back and slide the dumbbells down your legs with a neutral back.",
      "Go down until you feel your hamstrings pull, usually with the dumbbells just below your knees.",
      "Stand back up by driving your hips forward and squeezing your glutes.",
    ],
    tipsIt: [
      "Immagina di chiudere una porta con il sedere: le anche vanno indietro, non in basso.",
      "Tieni lo sguardo a terra qualche metro davanti a te per mantenere il collo allineato.",
    ],
    tipsEn: [
      "Imagine closing a door with your backside: the hips go back, not down.",
      "Look at the floor a few meters ahead to keep your neck in line.",
    ],
  },
  "repdb:single-leg-romanian-deadlift": {
    nameIt: "Stacco rumeno a una gamba con manubrio",
    nameEn: "Dumbbell Single-Leg Romanian Deadlift",
    searchAliases: ["single leg RDL", "SL RDL", "stacco rumeno monopodalico", "einbeiniges rumänisches Kreuzheben", "peso muerto rumano a una pierna"],
    descriptionIt:
      "Stacco rumeno in appoggio su una gamba sola, che allena femorali e glutei di un lato alla volta e mette alla prova equilibrio e stabilità dell'anca.",
    descriptionEn:
      "A Romanian deadlift standing on one leg, training the hamstrings and glutes one side at a time and testing balance and hip stability.",
    instructionsIt: [
      "Stai in piedi su una gamba con il ginocchio morbido e tieni il manubrio nella mano opposta.",
      "Spingi l'anca indietro e inclina il busto in avanti, mentre la gamba libera si allunga dietro di te.",
      "Mantieni il bacino parallelo al pavimento e la schiena neutra mentre il manubrio scende verso il piede.",
      "Fermati quando il busto è quasi orizzontale o quando senti tirare il femorale.",
      "Torna in piedi spingendo il piede a terra e stringendo il gluteo della gamba d'appoggio.",
      "Completa le ripetizioni e cambia lato.",
    ],
    instructionsEn: [
      "Stand on one leg with a soft knee and hold the dumbbell in the opposite hand.",
      "Push your hip back and tip your torso forward while the free leg reaches out behind you.",
      "Keep your pelvis square to the floor and your back neutral as the dumbbell lowers towards your foot.",
      "Stop when your torso is nearly horizontal or when you feel your hamstring pull.",
      "Stand back up by pressing your foot into the floor and squeezing the glute of the standing leg.",
      "Finish the repetitions and switch sides.",
    ],
    tipsIt: [
      "Pensa al corpo come a una leva rigida: busto e gamba libera si muovono insieme.",
      "Non lasciare che l'anca della gamba sollevata ruoti verso l'alto.",
      "All'inizio appoggia la mano libera a un supporto per concentrarti sulla cerniera.",
    ],
    tipsEn: [
      "Think of your body as a rigid lever: torso and free leg move together.",
      "Do not let the hip of the raised leg rotate open towards the ceiling.",
      "At first rest your free hand on a support so you can focus on the hinge.",
    ],
  },
  "repdb:stiff-leg-deadlift": {
    nameIt: "Stacco a gambe tese con bilanciere",
    nameEn: "Barbell Stiff-Leg Deadlift",
    searchAliases: ["SLDL", "stiff legged deadlift", "stacco a gambe rigide", "Kreuzheben mit gestreckten Beinen", "peso muerto con piernas rígidas"],
    descriptionIt:
      "Stacco da terra con le ginocchia quasi distese che porta i femorali al massimo allungamento e coinvolge glutei e muscoli della schiena.",
    descriptionEn:
      "A deadlift from the floor with nearly straight knees that takes the hamstrings to a full stretch and involves the glutes and back muscles.",
    instructionsIt: [
      "Mettiti con i piedi alla larghezza delle anche e il bilanciere sopra la metà del piede.",
      "Piegati dalle anche con le ginocchia appena sbloccate e afferra il bilanciere alla larghezza delle spalle.",
      "Contrai gli addominali, distendi la schiena e solleva il bilanciere estendendo le anche, senza piegare di più le ginocchia.",
      "Arriva in piedi con le anche distese e i glutei contratti.",
      "Riporta il bilanciere a terra con la stessa traiettoria, spingendo le anche indietro.",
    ],
    instructionsEn: [
      "Stand with your feet hip-width apart and the bar over your mid-foot.",
      "Hinge at the hips with your knees just unlocked and grip the bar at shoulder width.",
      "Brace your abs, flatten your back and lift the bar by extending your hips without bending your knees further.",
      "Finish standing tall with your hips extended and your glutes squeezed.",
      "Return the bar to the floor along the same path, pushing your hips back.",
    ],
    tipsIt: [
      "Gambe tese non significa ginocchia bloccate: lasciale leggermente morbide.",
      "Se non arrivi a terra con la schiena neutra, appoggia il bilanciere su un rialzo.",
      "Usa carichi più bassi che nello stacco classico e aumenta gradualmente.",
    ],
    tipsEn: [
      "Stiff legs does not mean locked knees: keep them slightly soft.",
      "If you cannot reach the floor with a neutral back, set the bar on blocks.",
      "Use lighter loads than in a conventional deadlift and build up gradually.",
    ],
  },
  "repdb:sumo-deadlift": {
    nameIt: "Stacco sumo con bilanciere",
    nameEn: "Barbell Sumo Deadlift",
    searchAliases: ["sumo deadlift", "sumo DL", "stacco sumo", "Sumo-Kreuzheben", "peso muerto sumo"],
    descriptionIt:
      "Stacco da terra a gambe molto divaricate e presa stretta tra le ginocchia, che sposta il lavoro su glutei, adduttori e quadricipiti con il busto più eretto.",
    descriptionEn:
      "A deadlift with a very wide stance and a narrow grip inside the knees, shifting the work to the glutes, adductors and quads with a more upright torso.",
    instructionsIt: [
      "Mettiti con i piedi molto divaricati, le punte ruotate in fuori e le tibie vicine al bilanciere.",
      "Scendi spingendo le ginocchia in fuori e afferra il bilanciere con le mani alla larghezza delle spalle, tra le gambe.",
      "Solleva il petto, porta le spalle sopra il bilanciere e metti in tensione le braccia prima di tirare.",
      "Spingi il pavimento con le gambe allargandolo con i piedi, tenendo il bilanciere a contatto con le gambe.",
      "Chiudi in piedi estendendo anche e ginocchia insieme e stringendo i glutei.",
      "Riporta il bilanciere a terra con controllo, spingendo le anche indietro.",
    ],
    instructionsEn: [
      "Take a very wide stance with your toes turned out and your shins close to the bar.",
      "Sit down while pushing your knees out and grip the bar at shoulder width between your legs.",
      "Lift your chest, set your shoulders over the bar and take the slack out of your arms before pulling.",
      "Push the floor away with your legs as if spreading it with your feet, keeping the bar against your legs.",
      "Lock out standing tall, extending hips and knees together and squeezing your glutes.",
      "Lower the bar to the floor under control, pushing your hips back.",
    ],
    tipsIt: [
      "Le ginocchia devono seguire la direzione delle punte dei piedi.",
      "Trova la larghezza che ti permette di tenere le tibie quasi verticali.",
      "Non strappare il bilanciere da terra: mettilo in tensione e poi spingi.",
    ],
    tipsEn: [
      "Your knees should track in line with your toes.",
      "Find the width that lets you keep your shins nearly vertical.",
      "Do not jerk the bar off the floor: take up the tension and then push.",
    ],
  },
  "repdb:trap-bar-deadlift": {
    nameIt: "Stacco con trap bar",
    nameEn: "Trap Bar Deadlift",
    searchAliases: ["hex bar deadlift", "trap bar DL", "stacco con hex bar", "Trap-Bar-Kreuzheben", "peso muerto con barra hexagonal"],
    descriptionIt:
      "Stacco da terra dentro una barra esagonale con maniglie laterali, che tiene il carico in linea con il corpo e allena quadricipiti, glutei e femorali.",
    descriptionEn:
      "A deadlift standing inside a hexagonal bar with side handles, keeping the load in line with the body and training the quads, glutes and hamstrings.",
    instructionsIt: [
      "Mettiti al centro della trap bar con i piedi alla larghezza delle anche.",
      "Piegati da anche e ginocchia e afferra le maniglie al centro, con le braccia distese.",
      "Solleva il petto, contrai gli addominali e metti in tensione la barra.",
      "Spingi il pavimento con le gambe e alzati estendendo anche e ginocchia insieme, espirando in alto.",
      "Riporta la barra a terra con controllo, piegando anche e ginocchia.",
    ],
    instructionsEn: [
      "Stand in the center of the trap bar with your feet hip-width apart.",
      "Bend at the hips and knees and grip the handles in the middle with straight arms.",
      "Lift your chest, brace your abs and take the slack out of the bar.",
      "Push the floor away with your legs and stand up, extending hips and knees together, breathing out at the top.",
      "Lower the bar to the floor under control, bending your hips and knees.",
    ],
    tipsIt: [
      "È una buona variante per imparare lo stacco, perché il carico resta al centro del corpo.",
      "Usa le maniglie alte se la mobilità non ti permette di partire basso con la schiena neutra.",
      "Non iperestendere la schiena in chiusura: fermati con il corpo dritto.",
    ],
    tipsEn: [
      "It is a good variation to learn the deadlift, because the load stays centered on your body.",
      "Use the high handles if your mobility does not let you start low with a neutral back.",
      "Do not lean back at lockout: stop with your body straight.",
    ],
  },
  "repdb:kettlebell-deadlift": {
    nameIt: "Stacco con kettlebell",
    nameEn: "Kettlebell Deadlift",
    searchAliases: ["KB deadlift", "kettlebell DL", "stacco da terra con kettlebell", "Kreuzheben mit Kettlebell", "peso muerto con kettlebell"],
    descriptionIt:
      "Stacco da terra con un kettlebell tra i piedi, ideale per imparare la cerniera dell'anca e allenare glutei e femorali.",
    descriptionEn:
      "A deadlift with a kettlebell between the feet, ideal for learning the hip hinge and training the glutes and hamstrings.",
    instructionsIt: [
      "Mettiti con i piedi alla larghezza delle anche e il kettlebell a terra tra i talloni.",
      "Spingi le anche indietro, piega le ginocchia quanto serve e afferra la maniglia con entrambe le mani.",
      "Distendi la schiena, porta le spalle indietro e contrai gli addominali.",
      "Alzati spingendo i piedi nel pavimento e portando le anche in avanti.",
      "Riporta il kettlebell a terra con la stessa cerniera, tenendo la schiena neutra.",
    ],
    instructionsEn: [
      "Stand with your feet hip-width apart and the kettlebell on the floor between your heels.",
      "Push your hips back, bend your knees as much as needed and grip the handle with both hands.",
      "Flatten your back, pull your shoulders back and brace your abs.",
      "Stand up by pressing your feet into the floor and bringing your hips forward.",
      "Return the kettlebell to the floor with the same hinge, keeping your back neutral.",
    ],
    tipsIt: [
      "Tieni le braccia distese e rilassate: sono solo ganci, il lavoro lo fanno le anche.",
      "Se ti alzi prima con il sedere che con il petto, scendi meno e pensa a spingere con tutto il piede.",
    ],
    tipsEn: [
      "Keep your arms straight and relaxed: they are only hooks, your hips do the work.",
      "If your hips rise before your chest, go less deep and think about pushing through your whole foot.",
    ],
  },
  "repdb:kettlebell-sumo-deadlift": {
    nameIt: "Stacco sumo con kettlebell",
    nameEn: "Kettlebell Sumo Deadlift",
    searchAliases: ["KB sumo deadlift", "sumo kettlebell deadlift", "stacco sumo kettlebell", "Sumo-Kreuzheben mit Kettlebell", "peso muerto sumo con kettlebell"],
    descriptionIt:
      "Stacco a gambe larghe con un kettlebell tra i piedi, che allena glutei e adduttori con il busto più verticale rispetto allo stacco classico.",
    descriptionEn:
      "A wide-stance deadlift with a kettlebell between the feet, training the glutes and adductors with a more upright torso than a conventional deadlift.",
    instructionsIt: [
      "Mettiti con i piedi più larghi delle spalle, le punte in fuori e il kettlebell a terra al centro.",
      "Scendi piegando anche e ginocchia, spingi le ginocchia in fuori e afferra la maniglia con entrambe le mani.",
      "Solleva il petto e contrai gli addominali, con la schiena neutra.",
      "Alzati spingendo i piedi nel pavimento e stringendo i glutei in alto.",
      "Riporta il kettlebell a terra con controllo, senza arrotondare la schiena.",
    ],
    instructionsEn: [
      "Stand with your feet wider than your shoulders, toes turned out and the kettlebell on the floor in the middle.",
      "Sit down by bending your hips and knees, push your knees out and grip the handle with both hands.",
      "Lift your chest and brace your abs with a neutral back.",
      "Stand up by pressing your feet into the floor and squeezing your glutes at the top.",
      "Lower the kettlebell to the floor under control without rounding your back.",
    ],
    tipsIt: [
      "Le ginocchia seguono la direzione delle punte dei piedi per tutta la ripetizione.",
      "Se il kettlebell è troppo basso per la tua mobilità, appoggialo su un piccolo rialzo.",
    ],
    tipsEn: [
      "Your knees follow the direction of your toes throughout the rep.",
      "If the kettlebell sits too low for your mobility, put it on a small platform.",
    ],
  },
  "repdb:good-morning": {
    nameIt: "Good morning con bilanciere",
    nameEn: "Barbell Good Morning",
    searchAliases: ["good morning", "GM", "flessioni del busto con bilanciere", "Good Morning mit Langhantel", "buenos días con barra"],
    descriptionIt:
      "Cerniera dell'anca con il bilanciere sulle spalle, in cui il busto si inclina in avanti a schiena neutra per allenare femorali ed erettori spinali.",
    descriptionEn:
      "A hip hinge with the barbell on the shoulders, tipping the torso forward with a neutral back to train the hamstrings and spinal erectors.",
    instructionsIt: [
      "Appoggia il bilanciere sui trapezi come nello squat ed esci dal rack con i piedi alla larghezza delle anche.",
      "Sblocca le ginocchia, inspira e contrai con forza gli addominali.",
      "Spingi le anche indietro e inclina il busto in avanti mantenendo la schiena neutra.",
      "Scendi finché il busto è quasi parallelo al pavimento o finché senti tirare i femorali.",
      "Risali spingendo le anche in avanti e riportando il busto in verticale, espirando.",
    ],
    instructionsEn: [
      "Rest the bar on your upper traps as in a squat and step out of the rack with your feet hip-width apart.",
      "Unlock your knees, breathe in and brace your abs hard.",
      "Push your hips back and tip your torso forward while keeping your back neutral.",
      "Go down until your torso is nearly parallel to the floor or until you feel your hamstrings pull.",
      "Come back up by driving your hips forward and bringing your torso upright, breathing out.",
    ],
    tipsIt: [
      "Parti con un carico leggero: il braccio di leva è lungo e la schiena lavora molto.",
      "Non arrotondare la schiena per scendere di più.",
      "Tieni il bilanciere fermo sulle spalle stringendolo con le mani.",
    ],
    tipsEn: [
      "Start light: the lever arm is long and your back works hard.",
      "Do not round your back to go lower.",
      "Keep the bar fixed on your shoulders by gripping it firmly.",
    ],
  },
  "repdb:band-good-morning": {
    nameIt: "Good morning con elastico",
    nameEn: "Band Good Morning",
    searchAliases: ["banded good morning", "resistance band good morning", "good morning elastico", "Good Morning mit Widerstandsband", "buenos días con banda"],
    descriptionIt:
      "Good morning con un elastico fissato sotto i piedi e dietro il collo, per allenare la cerniera dell'anca, i femorali e la schiena con un carico leggero.",
    descriptionEn:
      "A good morning with a band anchored under the feet and behind the neck, training the hip hinge, hamstrings and back with a light load.",
    instructionsIt: [
      "Metti i piedi sull'elastico alla larghezza delle anche e passa l'altra estremità dietro il collo, sopra le spalle.",
      "Stai dritto con le ginocchia leggermente piegate e tieni l'elastico con le mani all'altezza delle spalle.",
      "Spingi le anche indietro e inclina il busto in avanti con la schiena neutra.",
      "Scendi finché senti tirare i femorali.",
      "Torna in piedi spingendo le anche in avanti contro la resistenza dell'elastico.",
    ],
    instructionsEn: [
      "Stand on the band with your feet hip-width apart and loop the other end behind your neck, over your shoulders.",
      "Stand tall with your knees slightly bent and hold the band with your hands at shoulder height.",
      "Push your hips back and tip your torso forward with a neutral back.",
      "Go down until you feel your hamstrings pull.",
      "Stand back up by driving your hips forward against the band.",
    ],
    tipsIt: [
      "La resistenza aumenta salendo: stringi i glutei in chiusura.",
      "È un ottimo esercizio per imparare la cerniera o per il riscaldamento.",
    ],
    tipsEn: [
      "The resistance grows as you rise: squeeze your glutes at lockout.",
      "It is a great drill for learning the hinge or for warming up.",
    ],
  },
  "repdb:cable-pull-through": {
    nameIt: "Pull through al cavo",
    nameEn: "Cable Pull-Through",
    searchAliases: ["pull through", "cable pull through", "tirata tra le gambe al cavo", "Pull-Through am Kabelzug", "pull through en polea"],
    descriptionIt:
      "Cerniera dell'anca di spalle al cavo basso, tirando la corda tra le gambe, che allena glutei e femorali con poco carico sulla schiena.",
    descriptionEn:
      "A hip hinge facing away from a low cable, pulling the rope between the legs, training the glutes and hamstrings with little load on the back.",
    instructionsIt: [
      "Aggancia la corda alla carrucola bassa e mettiti di spalle al cavo, con i piedi oltre la larghezza delle anche.",
      "Afferra la corda tra le gambe e fai un paio di passi in avanti per mettere in tensione il cavo.",
      "Spingi le anche indietro e lascia passare le mani tra le gambe, con la schiena neutra e le ginocchia morbide.",
      "Torna in piedi spingendo le anche in avanti e stringendo i glutei.",
      "Chiudi il movimento dritto, senza inclinarti all'indietro.",
    ],
    instructionsEn: [
      "Attach the rope to the low pulley and stand facing away from the cable with your feet wider than hip width.",
      "Grab the rope between your legs and take a couple of steps forward to tension the cable.",
      "Push your hips back and let your hands travel between your legs, with a neutral back and soft knees.",
      "Stand back up by driving your hips forward and squeezing your glutes.",
      "Finish standing straight without leaning back.",
    ],
    tipsIt: [
      "Le braccia restano distese e passive: non tirare la corda con le braccia.",
      "Non trasformarlo in uno squat: le ginocchia si piegano poco.",
    ],
    tipsEn: [
      "Your arms stay straight and passive: do not pull the rope with them.",
      "Do not turn it into a squat: your knees bend only a little.",
    ],
  },
  "repdb:kettlebell-swing": {
    nameIt: "Swing con kettlebell",
    nameEn: "Kettlebell Swing",
    searchAliases: ["KB swing", "russian kettlebell swing", "two-hand swing", "swing russo", "Kettlebell-Schwung", "balanceo con kettlebell"],
    descriptionIt:
      "Oscillazione esplosiva del kettlebell a due mani guidata da una cerniera dell'anca rapida, per la potenza di glutei e femorali e la resistenza.",
    descriptionEn:
      "An explosive two-handed swing of the kettlebell driven by a fast hip hinge, for glute and hamstring power and conditioning.",
    instructionsIt: [
      "Mettiti con i piedi poco più larghi delle anche e il kettlebell a terra una trentina di centimetri davanti a te.",
      "Piegati dalle anche, afferra la maniglia con due mani e inclina il kettlebell verso di te.",
      "Lancialo indietro tra le gambe come un passaggio nel football, con gli avambracci contro l'interno delle cosce.",
      "Spingi le anche in avanti con forza e stringi i glutei, lasciando salire il kettlebell fino all'altezza del petto.",
      "Lascia ricadere il kettlebell e accompagnalo di nuovo tra le gambe con la cerniera, poi ripeti senza pause.",
      "Per fermarti, riporta il kettlebell a terra davanti a te con un'ultima oscillazione controllata.",
    ],
    instructionsEn: [
      "Stand with your feet slightly wider than your hips and the kettlebell on the floor about a foot in front of you.",
      "Hinge at the hips, grip the handle with both hands and tip the kettlebell towards you.",
      "Hike it back between your legs like a football snap, with your forearms against your inner thighs.",
      "Drive your hips forward hard and squeeze your glutes, letting the kettlebell float up to chest height.",
      "Let the kettlebell fall and guide it back between your legs with the hinge, then repeat without pausing.",
      "To stop, park the kettlebell on the floor in front of you with one last controlled swing.",
    ],
    tipsIt: [
      "Il kettlebell sale per la spinta delle anche, non perché lo sollevi con le braccia.",
      "Non accovacciarti: è una cerniera, le ginocchia si piegano poco.",
      "In alto il corpo è dritto come in un plank in piedi, senza inclinarti all'indietro.",
    ],
    tipsEn: [
      "The kettlebell rises from the hip drive, not because you lift it with your arms.",
      "Do not squat: it is a hinge, your knees bend only a little.",
      "At the top your body is straight like a standing plank, without leaning back.",
    ],
  },
  "repdb:single-arm-kettlebell-swing": {
    nameIt: "Swing con kettlebell a un braccio",
    nameEn: "Single-Arm Kettlebell Swing",
    searchAliases: ["one arm kettlebell swing", "one-handed KB swing", "swing a una mano", "einarmiger Kettlebell-Schwung", "balanceo con kettlebell a una mano"],
    descriptionIt:
      "Swing con il kettlebell tenuto in una mano sola, che aggiunge alla spinta esplosiva di glutei e femorali il lavoro anti-rotazione di obliqui e presa.",
    descriptionEn:
      "A swing with the kettlebell held in one hand, adding anti-rotation work for the obliques and grip to the explosive glute and hamstring drive.",
    instructionsIt: [
      "Mettiti con i piedi poco più larghi delle anche e il kettlebell a terra davanti a te.",
      "Piegati dalle anche e afferra la maniglia con una mano, tenendo le spalle parallele al pavimento.",
      "Lancia il kettlebell indietro tra le gambe con l'avambraccio vicino all'interno della coscia.",
      "Spingi le anche in avanti con forza e lascia salire il kettlebell fino all'altezza del petto, senza ruotare il busto.",
      "Accompagnalo di nuovo tra le gambe con la cerniera e ripeti, poi cambia mano.",
    ],
    instructionsEn: [
      "Stand with your feet slightly wider than your hips and the kettlebell on the floor in front of you.",
      "Hinge at the hips and grip the handle with one hand, keeping your shoulders square to the floor.",
      "Hike the kettlebell back between your legs with your forearm close to your inner thigh.",
      "Drive your hips forward hard and let the kettlebell float up to chest height without twisting your torso.",
      "Guide it back between your legs with the hinge and repeat, then switch hands.",
    ],
    tipsIt: [
      "Tieni la spalla del braccio che lavora bassa e ben agganciata.",
      "Puoi allargare il braccio libero per aiutarti con l'equilibrio.",
      "Usa un kettlebell più leggero di quello per lo swing a due mani.",
    ],
    tipsEn: [
      "Keep the shoulder of the working arm down and packed.",
      "You may hold your free arm out to the side to help your balance.",
      "Use a lighter kettlebell than for the two-handed swing.",
    ],
  },
  "repdb:lying-leg-curl": {
    nameIt: "Leg curl sdraiato",
    nameEn: "Lying Leg Curl",
    searchAliases: ["prone leg curl", "lying hamstring curl", "leg curl prono", "Beinbeuger liegend", "curl femoral tumbado"],
    descriptionIt:
      "Flessione delle ginocchia a pancia in giù alla macchina leg curl, che isola i femorali con un contributo dei polpacci.",
    descriptionEn:
      "A knee flexion lying face down on the leg curl machine, isolating the hamstrings with some help from the calves.",
    instructionsIt: [
      "Regola la macchina in modo che le ginocchia siano appena oltre il bordo della panca e il rullo poggi sopra i talloni.",
      "Sdraiati a pancia in giù, afferra le maniglie e premi il bacino contro l'imbottitura.",
      "Piega le ginocchia e porta il rullo verso i glutei, espirando.",
      "Tieni la contrazione per un istante in alto.",
      "Distendi lentamente le gambe senza lasciare appoggiare il peso.",
    ],
    instructionsEn: [
      "Adjust the machine so that your knees sit just past the edge of the bench and the roller rests above your heels.",
      "Lie face down, hold the handles and press your hips into the pad.",
      "Bend your knees and bring the roller towards your glutes, breathing out.",
      "Hold the squeeze briefly at the top.",
      "Straighten your legs slowly without letting the weight stack rest.",
    ],
    tipsIt: [
      "Non sollevare il bacino dall'imbottitura per finire la ripetizione.",
      "La fase di discesa lenta è la parte più utile: non lasciar cadere il peso.",
    ],
    tipsEn: [
      "Do not lift your hips off the pad to finish the rep.",
      "The slow lowering is the most useful part: do not let the weight drop.",
    ],
  },
  "repdb:seated-leg-curl": {
    nameIt: "Leg curl seduto",
    nameEn: "Seated Leg Curl",
    searchAliases: ["seated hamstring curl", "leg curl da seduto", "Beinbeuger sitzend", "curl femoral sentado"],
    descriptionIt:
      "Flessione delle ginocchia da seduti alla macchina leg curl, che allena i femorali partendo da una posizione di allungamento a anche flesse.",
    descriptionEn:
      "A seated knee flexion on the leg curl machine that trains the hamstrings from a stretched position with the hips flexed.",
    instructionsIt: [
      "Siediti con la schiena contro lo schienale e le ginocchia allineate al perno della macchina.",
      "Appoggia il rullo inferiore sotto i polpacci, appena sopra i talloni, e abbassa il rullo superiore sulle cosce.",
      "Afferra le maniglie e piega le ginocchia portando i talloni sotto la seduta, espirando.",
      "Tieni la contrazione per un istante.",
      "Torna lentamente a gambe distese, controllando il peso.",
    ],
    instructionsEn: [
      "Sit with your back against the backrest and your knees lined up with the machine's pivot.",
      "Rest the lower roller under your calves just above your heels and lower the thigh pad onto your thighs.",
      "Hold the handles and bend your knees, bringing your heels under the seat, breathing out.",
      "Hold the squeeze briefly.",
      "Return slowly to straight legs, controlling the weight.",
    ],
    tipsIt: [
      "Stringi bene il rullo sulle cosce per non sollevarti dalla seduta.",
      "Inclinare leggermente il busto in avanti aumenta l'allungamento dei femorali.",
    ],
    tipsEn: [
      "Lock the thigh pad down firmly so you do not rise off the seat.",
      "Leaning your torso slightly forward increases the hamstring stretch.",
    ],
  },
  "repdb:standing-leg-curl": {
    nameIt: "Leg curl in piedi",
    nameEn: "Standing Leg Curl",
    searchAliases: ["standing hamstring curl", "single leg standing curl", "leg curl monolaterale in piedi", "Beinbeuger stehend", "curl femoral de pie"],
    descriptionIt:
      "Flessione del ginocchio di una gamba alla volta in piedi alla macchina, che isola i femorali di ciascun lato.",
    descriptionEn:
      "A one-leg knee flexion standing at the machine, isolating the hamstrings of each side.",
    instructionsIt: [
      "Regola la macchina in modo che il ginocchio sia allineato al perno e il rullo poggi sopra il tallone.",
      "Appoggia la coscia all'imbottitura, afferra le maniglie e tieni il busto fermo.",
      "Piega il ginocchio portando il tallone verso il gluteo, espirando.",
      "Torna lentamente a gamba distesa.",
      "Completa le ripetizioni e cambia gamba.",
    ],
    instructionsEn: [
      "Adjust the machine so that your knee lines up with the pivot and the roller rests above your heel.",
      "Rest your thigh against the pad, hold the handles and keep your torso still.",
      "Bend your knee, bringing your heel towards your glute, breathing out.",
      "Return slowly to a straight leg.",
      "Finish the repetitions and switch legs.",
    ],
    tipsIt: [
      "Non inarcare la schiena e non spingere l'anca in avanti per completare il movimento.",
      "Lavorare una gamba alla volta aiuta a correggere le differenze tra i lati.",
    ],
    tipsEn: [
      "Do not arch your back or push your hip forward to finish the movement.",
      "Working one leg at a time helps even out differences between sides.",
    ],
  },
  "repdb:dumbbell-leg-curl": {
    nameIt: "Leg curl con manubrio",
    nameEn: "Dumbbell Leg Curl",
    searchAliases: ["DB leg curl", "prone dumbbell hamstring curl", "leg curl con manubrio su panca", "Beinbeuger mit Kurzhantel", "curl femoral con mancuerna"],
    descriptionIt:
      "Flessione delle ginocchia a pancia in giù su una panca piana con un manubrio stretto tra i piedi, per allenare i femorali senza macchina.",
    descriptionEn:
      "A knee flexion lying face down on a flat bench with a dumbbell held between the feet, training the hamstrings without a machine.",
    instructionsIt: [
      "Sdraiati a pancia in giù sulla panca con le ginocchia appena oltre il bordo.",
      "Fatti passare un manubrio o prendilo da terra e stringilo tra i piedi, sotto il disco superiore.",
      "Afferra la panca e piega le ginocchia portando il manubrio verso i glutei.",
      "Fermati con le tibie verticali, prima che il manubrio si sbilanci.",
      "Distendi lentamente le gambe fino a poco prima della completa estensione.",
    ],
    instructionsEn: [
      "Lie face down on the bench with your knees just past the edge.",
      "Have a partner hand you a dumbbell or pick it up and squeeze it between your feet, under the top plate.",
      "Hold the bench and bend your knees, bringing the dumbbell towards your glutes.",
      "Stop with your shins vertical, before the dumbbell tips over.",
      "Straighten your legs slowly to just short of full extension.",
    ],
    tipsIt: [
      "Tieni i piedi a martello e ben stretti sul manubrio per tutta la serie.",
      "Usa un peso moderato: il vero limite è la sicurezza della presa dei piedi.",
      "Premi il bacino contro la panca per non inarcare la schiena.",
    ],
    tipsEn: [
      "Keep your feet flexed and clamped on the dumbbell throughout the set.",
      "Use a moderate weight: the real limit is how securely your feet hold it.",
      "Press your hips into the bench so you do not arch your back.",
    ],
  },
  "repdb:stability-ball-leg-curl": {
    nameIt: "Leg curl sulla fitball",
    nameEn: "Stability Ball Leg Curl",
    searchAliases: ["swiss ball hamstring curl", "ball leg curl", "curl femorali con palla", "Beinbeuger auf dem Gymnastikball", "curl femoral con fitball"],
    descriptionIt:
      "Da supini con i talloni su una fitball, si solleva il bacino e si avvicina la palla ai glutei, allenando femorali e glutei insieme alla stabilità.",
    descriptionEn:
      "Lying on your back with your heels on a stability ball, you lift your hips and roll the ball towards your glutes, training the hamstrings and glutes along with stability.",
    instructionsIt: [
      "Sdraiati sulla schiena con i talloni sopra la fitball e le braccia a terra lungo i fianchi.",
      "Solleva il bacino finché spalle, anche e talloni sono allineati.",
      "Piega le ginocchia e rotola la palla verso i glutei, tenendo il bacino alto.",
      "Distendi lentamente le gambe riportando la palla in avanti, senza abbassare le anche.",
      "Ripeti mantenendo il ponte per tutta la serie.",
    ],
    instructionsEn: [
      "Lie on your back with your heels on top of the stability ball and your arms on the floor by your sides.",
      "Lift your hips until your shoulders, hips and heels line up.",
      "Bend your knees and roll the ball towards your glutes, keeping your hips high.",
      "Straighten your legs slowly to roll the ball back out without dropping your hips.",
      "Repeat while holding the bridge for the whole set.",
    ],
    tipsIt: [
      "Se il bacino cade durante l'estensione, riduci l'escursione.",
      "Per renderlo più difficile, esegui l'esercizio con una gamba sola.",
    ],
    tipsEn: [
      "If your hips drop as you straighten your legs, shorten the range.",
      "To make it harder, do it on one leg.",
    ],
  },
  "repdb:suspension-leg-curl": {
    nameIt: "Leg curl al TRX",
    nameEn: "Suspension Leg Curl",
    searchAliases: ["TRX hamstring curl", "TRX leg curl", "curl femorali in sospensione", "Beinbeuger im Schlingentrainer", "curl femoral en TRX"],
    descriptionIt:
      "Da supini con i talloni nelle staffe di un allenatore in sospensione, si piegano le ginocchia tenendo il bacino sollevato per allenare femorali e glutei.",
    descriptionEn:
      "Lying on your back with your heels in the foot cradles of a suspension trainer, you bend your knees with your hips raised to train the hamstrings and glutes.",
    instructionsIt: [
      "Regola le cinghie a circa una spanna da terra e sdraiati sotto il punto di ancoraggio con i talloni nelle staffe.",
      "Appoggia le braccia a terra e solleva il bacino finché il corpo è dritto.",
      "Piega le ginocchia portando i talloni verso i glutei e spingendo le anche verso l'alto.",
      "Distendi lentamente le gambe mantenendo il bacino sollevato.",
      "Ripeti senza lasciar toccare terra al bacino.",
    ],
    instructionsEn: [
      "Set the straps about a hand span from the floor and lie under the anchor with your heels in the foot cradles.",
      "Place your arms on the floor and lift your hips until your body is straight.",
      "Bend your knees to pull your heels towards your glutes while pushing your hips up.",
      "Straighten your legs slowly while keeping your hips raised.",
      "Repeat without letting your hips touch the floor.",
    ],
    tipsIt: [
      "Tieni le cinghie sempre in tensione e i piedi allineati alle anche.",
      "Premi le braccia a terra per avere più stabilità.",
    ],
    tipsEn: [
      "Keep the straps taut and your feet in line with your hips.",
      "Press your arms into the floor for more stability.",
    ],
  },
  "repdb:nordic-hamstring-curl": {
    nameIt: "Curl nordico per femorali",
    nameEn: "Nordic Hamstring Curl",
    searchAliases: ["nordic curl", "nordics", "curl nordico", "nordische Beinbeuger", "curl nórdico"],
    descriptionIt:
      "Esercizio a corpo libero in ginocchio con le caviglie bloccate, in cui il corpo scende in avanti frenato dai femorali, per una forza eccentrica molto elevata.",
    descriptionEn:
      "A kneeling body-weight exercise with the ankles anchored, lowering the body forward against the hamstrings for very high eccentric strength.",
    instructionsIt: [
      "Inginocchiati su un tappetino e fai bloccare le caviglie da un compagno o sotto un appoggio stabile.",
      "Tieni il corpo dritto dalle ginocchia alla testa, con glutei e addominali contratti.",
      "Scendi lentamente in avanti frenando con i femorali, senza piegarti dalle anche.",
      "Quando non riesci più a frenare, appoggia le mani a terra come in un piegamento.",
      "Spingi leggermente con le mani e tira con i femorali per tornare in ginocchio.",
    ],
    instructionsEn: [
      "Kneel on a mat and have a partner hold your ankles or hook them under a solid support.",
      "Keep your body straight from knees to head with your glutes and abs tight.",
      "Lower yourself forward slowly, braking with your hamstrings, without bending at the hips.",
      "When you can no longer brake, catch yourself with your hands as in a push-up.",
      "Push off lightly with your hands and pull with your hamstrings to return to kneeling.",
    ],
    tipsIt: [
      "Concentrati su una discesa lunga e controllata: è lì che sta il beneficio.",
      "È molto intenso per i femorali: inizia con poche ripetizioni e aumenta gradualmente.",
      "Un elastico fissato in alto e passato sotto le ascelle può assisterti all'inizio.",
    ],
    tipsEn: [
      "Focus on a long, controlled descent: that is where the benefit lies.",
      "It is very demanding on the hamstrings: start with few reps and build up gradually.",
      "A band anchored high and looped under your armpits can assist you at first.",
    ],
  },
  "repdb:glute-ham-raise": {
    nameIt: "Glute ham raise al GHD",
    nameEn: "Glute-Ham Raise",
    searchAliases: ["GHR", "glute ham raise", "sollevamento glutei-femorali", "Glute-Ham-Heber", "elevación glúteo-isquiotibial"],
    descriptionIt:
      "Esercizio alla panca GHD in cui si passa dal busto orizzontale alla posizione in ginocchio verticale, con femorali e glutei che flettono il ginocchio ed estendono l'anca.",
    descriptionEn:
      "A glute-ham developer exercise moving from a horizontal torso to upright kneeling, with the hamstrings and glutes flexing the knee and extending the hip.",
    instructionsIt: [
      "Regola il GHD in modo che le ginocchia siano appena dietro il cuscino e i piedi ben fissati contro la pedana.",
      "Parti con il busto orizzontale, il corpo dritto e le braccia incrociate sul petto.",
      "Spingi le punte contro la pedana e piega le ginocchia, portando il busto in verticale.",
      "Stringi i glutei per mantenere le anche distese durante la salita.",
      "Torna lentamente in orizzontale distendendo le ginocchia.",
    ],
    instructionsEn: [
      "Adjust the glute-ham developer so that your knees sit just behind the pad and your feet are locked against the footplate.",
      "Start with your torso horizontal, your body straight and your arms crossed over your chest.",
      "Press your toes into the footplate and bend your knees, bringing your torso upright.",
      "Squeeze your glutes to keep your hips extended as you rise.",
      "Lower slowly back to horizontal by straightening your knees.",
    ],
    tipsIt: [
      "Non piegarti dalle anche per risalire: il corpo resta una linea dritta.",
      "Se non riesci a salire, aiutati spingendo con le mani su un appoggio o con un elastico.",
    ],
    tipsEn: [
      "Do not bend at the hips to come up: your body stays a straight line.",
      "If you cannot come up, help yourself by pushing off a support with your hands or using a band.",
    ],
  },
  "repdb:reverse-hyperextension": {
    nameIt: "Iperestensioni inverse",
    nameEn: "Reverse Hyperextension",
    searchAliases: ["reverse hyper", "reverse hypers", "iperestensione inversa", "umgekehrte Hyperextension", "hiperextensión inversa"],
    descriptionIt:
      "A pancia in giù con il bacino sul bordo di una panca per iperestensioni, si sollevano le gambe distese dietro di sé per allenare glutei, femorali e zona lombare.",
    descriptionEn:
      "Lying face down with the hips at the edge of a back extension bench, you raise your straight legs behind you to train the glutes, hamstrings and lower back.",
    instructionsIt: [
      "Sdraiati a pancia in giù sull'imbottitura con il bacino sul bordo e le gambe libere verso il basso.",
      "Afferra le maniglie o i bordi dell'attrezzo per tenere fermo il busto.",
      "Stringi i glutei e solleva le gambe unite finché sono in linea con il busto.",
      "Tieni la posizione per un istante, senza inarcare la schiena.",
      "Abbassa le gambe lentamente fino a sotto il livello della panca.",
    ],
    instructionsEn: [
      "Lie face down on the pad with your hips at the edge and your legs hanging down.",
      "Hold the handles or the edges of the bench to keep your torso still.",
      "Squeeze your glutes and raise your legs together until they are in line with your torso.",
      "Hold for a moment without arching your back.",
      "Lower your legs slowly to below the level of the bench.",
    ],
    tipsIt: [
      "Solleva le gambe con i glutei, non con un colpo di reni.",
      "Non oscillare: ogni ripetizione parte da ferma.",
      "Se hai una macchina per reverse hyper, puoi aggiungere carico con il rullo alle caviglie.",
    ],
    tipsEn: [
      "Lift your legs with your glutes, not with a jerk of your lower back.",
      "Do not swing: each rep starts from a dead stop.",
      "If you have a dedicated reverse hyper machine, you can add load with the ankle roller.",
    ],
  },
  "repdb:hip-thrust": {
    nameIt: "Hip thrust con bilanciere",
    nameEn: "Barbell Hip Thrust",
    searchAliases: ["hip thrust", "barbell glute thrust", "spinta dell'anca con bilanciere", "Hip Thrust mit Langhantel", "empuje de cadera con barra"],
    descriptionIt:
      "Estensione dell'anca con la parte alta della schiena appoggiata a una panca e il bilanciere sul bacino, l'esercizio di riferimento per caricare i glutei.",
    descriptionEn:
      "A hip extension with the upper back resting on a bench and the barbell across the hips, the go-to exercise for loading the glutes heavily.",
    instructionsIt: [
      "Siediti a terra con le scapole contro il bordo della panca e fai rotolare il bilanciere, protetto da un cuscinetto, sulla piega delle anche.",
      "Appoggia i piedi a terra alla larghezza delle anche, con le ginocchia piegate.",
      "Contrai gli addominali, porta il mento leggermente verso il petto e spingi con i talloni.",
      "Solleva il bacino finché le cosce sono parallele al pavimento e le tibie verticali.",
      "Stringi i glutei in alto per un istante.",
      "Riabbassa il bacino con controllo e ripeti.",
    ],
    instructionsEn: [
      "Sit on the floor with your shoulder blades against the edge of the bench and roll the padded bar onto the crease of your hips.",
      "Place your feet flat, hip-width apart, with your knees bent.",
      "Brace your abs, tuck your chin slightly and drive through your heels.",
      "Lift your hips until your thighs are parallel to the floor and your shins are vertical.",
      "Squeeze your glutes at the top for a moment.",
      "Lower your hips under control and repeat.",
    ],
    tipsIt: [
      "La panca fa da perno sotto le scapole: busto e bacino si muovono insieme.",
      "Non inarcare la zona lombare in alto: chiudi con le costole basse e il bacino leggermente retroverso.",
      "Se senti lavorare soprattutto i quadricipiti, allontana un po' i piedi.",
    ],
    tipsEn: [
      "The bench acts as a pivot under your shoulder blades: torso and hips move together.",
      "Do not arch your lower back at the top: finish with your ribs down and your pelvis slightly tucked.",
      "If you mostly feel your quads, move your feet a little further out.",
    ],
  },
  "repdb:machine-hip-thrust": {
    nameIt: "Hip thrust alla macchina",
    nameEn: "Machine Hip Thrust",
    searchAliases: ["hip thrust machine", "plate loaded hip thrust", "spinta dell'anca alla macchina", "Hip-Thrust-Maschine", "hip thrust en máquina"],
    descriptionIt:
      "Hip thrust eseguito su una macchina dedicata con cintura o leva imbottita, che permette di caricare i glutei senza preparare il bilanciere.",
    descriptionEn:
      "A hip thrust on a dedicated machine with a belt or padded lever, letting you load the glutes without setting up a barbell.",
    instructionsIt: [
      "Appoggia la parte alta della schiena allo schienale e regola la leva o la cintura sulla piega delle anche.",
      "Metti i piedi sulla pedana alla larghezza delle anche, con le ginocchia piegate.",
      "Spingi con i talloni e solleva il bacino finché le cosce sono orizzontali.",
      "Stringi i glutei in alto per un istante.",
      "Riabbassa il bacino con controllo, senza appoggiare il carico tra le ripetizioni.",
    ],
    instructionsEn: [
      "Rest your upper back against the backrest and set the lever or belt across the crease of your hips.",
      "Place your feet on the platform hip-width apart with your knees bent.",
      "Drive through your heels and lift your hips until your thighs are horizontal.",
      "Squeeze your glutes at the top for a moment.",
      "Lower your hips under control without resting the load between reps.",
    ],
    tipsIt: [
      "Regola la posizione dei piedi in modo che in alto le tibie siano verticali.",
      "Tieni il mento basso e le costole chiuse per non compensare con la schiena.",
    ],
    tipsEn: [
      "Set your feet so that your shins are vertical at the top.",
      "Keep your chin down and your ribs in so you do not compensate with your back.",
    ],
  },
  "repdb:smith-machine-hip-thrust": {
    nameIt: "Hip thrust al multipower",
    nameEn: "Smith Machine Hip Thrust",
    searchAliases: ["smith hip thrust", "hip thrust multipower", "spinta dell'anca al multipower", "Hip Thrust an der Multipresse", "hip thrust en máquina Smith"],
    descriptionIt:
      "Hip thrust con il bilanciere guidato del multipower, più stabile e rapido da preparare, per allenare i glutei con carichi elevati.",
    descriptionEn:
      "A hip thrust with the guided bar of the Smith machine, more stable and quicker to set up, for training the glutes with heavy loads.",
    instructionsIt: [
      "Metti una panca di traverso dietro il multipower e siediti con le scapole contro il bordo.",
      "Abbassa il bilanciere protetto da un cuscinetto sulla piega delle anche e sganciane la sicura.",
      "Appoggia i piedi a terra alla larghezza delle anche e contrai gli addominali.",
      "Spingi con i talloni e solleva il bacino finché le cosce sono parallele al pavimento.",
      "Stringi i glutei in alto, poi riabbassa con controllo.",
      "Al termine riaggancia il bilanciere ruotandolo sui ganci.",
    ],
    instructionsEn: [
      "Place a bench crosswise behind the Smith machine and sit with your shoulder blades against its edge.",
      "Lower the padded bar onto the crease of your hips and unhook it.",
      "Place your feet flat, hip-width apart, and brace your abs.",
      "Drive through your heels and lift your hips until your thighs are parallel to the floor.",
      "Squeeze your glutes at the top, then lower under control.",
      "When you finish, rotate the bar back onto the hooks.",
    ],
    tipsIt: [
      "Regola i fermi di sicurezza appena sotto il punto più basso del movimento.",
      "Controlla che la panca non scivoli: appoggiala a qualcosa di stabile.",
    ],
    tipsEn: [
      "Set the safety stops just below the lowest point of the movement.",
      "Make sure the bench cannot slide: brace it against something stable.",
    ],
  },
  "repdb:dumbbell-hip-thrust": {
    nameIt: "Hip thrust con manubrio",
    nameEn: "Dumbbell Hip Thrust",
    searchAliases: ["DB hip thrust", "dumbbell glute thrust", "spinta dell'anca con manubrio", "Hip Thrust mit Kurzhantel", "empuje de cadera con mancuerna"],
    descriptionIt:
      "Hip thrust con un manubrio appoggiato sul bacino e la schiena contro una panca, una variante semplice da preparare per allenare i glutei.",
    descriptionEn:
      "A hip thrust with a dumbbell resting on the hips and the back against a bench, a simple variation to set up for training the glutes.",
    instructionsIt: [
      "Siediti a terra con le scapole contro il bordo della panca e appoggia il manubrio sulla piega delle anche.",
      "Tieni il manubrio fermo con entrambe le mani e appoggia i piedi a terra alla larghezza delle anche.",
      "Spingi con i talloni e solleva il bacino finché le cosce sono parallele al pavimento.",
      "Stringi i glutei in alto per un istante.",
      "Riabbassa il bacino con controllo e ripeti.",
    ],
    instructionsEn: [
      "Sit on the floor with your shoulder blades against the edge of the bench and rest the dumbbell on the crease of your hips.",
      "Hold the dumbbell steady with both hands and place your feet flat, hip-width apart.",
      "Drive through your heels and lift your hips until your thighs are parallel to the floor.",
      "Squeeze your glutes at the top for a moment.",
      "Lower your hips under control and repeat.",
    ],
    tipsIt: [
      "Metti un asciugamano piegato sotto il manubrio se ti preme sulle ossa del bacino.",
      "Guarda in avanti e non all'indietro, in modo che busto e bacino si muovano insieme.",
    ],
    tipsEn: [
      "Put a folded towel under the dumbbell if it digs into your hip bones.",
      "Look forward, not back, so that your torso and hips move together.",
    ],
  },
  "repdb:single-leg-hip-thrust": {
    nameIt: "Hip thrust a una gamba",
    nameEn: "Single-Leg Hip Thrust",
    searchAliases: ["one leg hip thrust", "single leg glute thrust", "hip thrust monopodalico", "einbeiniger Hip Thrust", "hip thrust a una pierna"],
    descriptionIt:
      "Hip thrust a corpo libero con la schiena sulla panca e un solo piede a terra, che allena il gluteo di ogni lato e la stabilità del bacino.",
    descriptionEn:
      "A body-weight hip thrust with the back on a bench and only one foot on the floor, training each glute in turn along with pelvic stability.",
    instructionsIt: [
      "Siediti a terra con le scapole contro il bordo della panca e i piedi appoggiati davanti a te.",
      "Solleva una gamba piegando il ginocchio verso il petto o distendendola in avanti.",
      "Spingi con il tallone della gamba a terra e solleva il bacino finché la coscia è orizzontale.",
      "Mantieni il bacino orizzontale e stringi il gluteo in alto.",
      "Riabbassa con controllo e completa le ripetizioni prima di cambiare lato.",
    ],
    instructionsEn: [
      "Sit on the floor with your shoulder blades against the edge of the bench and your feet in front of you.",
      "Lift one leg, drawing the knee towards your chest or straightening it out in front.",
      "Drive through the heel of the planted foot and lift your hips until that thigh is horizontal.",
      "Keep your pelvis level and squeeze the glute at the top.",
      "Lower under control and finish the repetitions before switching sides.",
    ],
    tipsIt: [
      "Non lasciare che il bacino si abbassi dal lato della gamba sollevata.",
      "Per aggiungere carico, appoggia un manubrio sull'anca della gamba che lavora.",
    ],
    tipsEn: [
      "Do not let your pelvis drop on the side of the raised leg.",
      "To add load, rest a dumbbell on the hip of the working leg.",
    ],
  },
  "repdb:band-hip-thrust": {
    nameIt: "Hip thrust con miniband",
    nameEn: "Loop Band Hip Thrust",
    searchAliases: ["banded hip thrust", "mini band hip thrust", "hip thrust con elastico", "Hip Thrust mit Miniband", "hip thrust con banda"],
    descriptionIt:
      "Hip thrust a corpo libero con una miniband sopra le ginocchia, che aggiunge al lavoro del grande gluteo la spinta delle ginocchia in fuori per il medio gluteo.",
    descriptionEn:
      "A body-weight hip thrust with a loop band above the knees, adding an outward knee push for the gluteus medius to the work of the gluteus maximus.",
    instructionsIt: [
      "Metti la miniband appena sopra le ginocchia e siediti con le scapole contro il bordo della panca.",
      "Appoggia i piedi a terra alla larghezza delle anche e spingi le ginocchia in fuori contro l'elastico.",
      "Spingi con i talloni e solleva il bacino finché le cosce sono parallele al pavimento.",
      "Stringi i glutei in alto tenendo le ginocchia aperte.",
      "Riabbassa con controllo senza lasciare che le ginocchia si chiudano.",
    ],
    instructionsEn: [
      "Place the loop band just above your knees and sit with your shoulder blades against the edge of the bench.",
      "Place your feet flat, hip-width apart, and push your knees out against the band.",
      "Drive through your heels and lift your hips until your thighs are parallel to the floor.",
      "Squeeze your glutes at the top while keeping your knees apart.",
      "Lower under control without letting your knees cave in.",
    ],
    tipsIt: [
      "Ottimo come attivazione prima dell'hip thrust con bilanciere o per serie ad alte ripetizioni.",
      "Le ginocchia restano in linea con i piedi, senza spingerle oltre.",
    ],
    tipsEn: [
      "Great as activation before the barbell hip thrust or for high-rep sets.",
      "Keep your knees in line with your feet without forcing them further out.",
    ],
  },
  "repdb:glute-bridge": {
    nameIt: "Ponte glutei",
    nameEn: "Glute Bridge",
    searchAliases: ["hip bridge", "bridge", "ponte per i glutei", "Beckenheben", "puente de glúteos"],
    descriptionIt:
      "Esercizio a corpo libero da supini che solleva il bacino estendendo l'anca e allena soprattutto i glutei.",
    descriptionEn:
      "A body-weight exercise lying on your back that lifts the hips by extending them and mainly trains the glutes.",
    instructionsIt: [
      "Sdraiati sulla schiena con le ginocchia piegate e i piedi a terra alla larghezza dei fianchi.",
      "Appoggia le braccia lungo i fianchi e contrai gli addominali.",
      "Spingi con i talloni e solleva il bacino finché spalle, anche e ginocchia sono allineate.",
      "Stringi i glutei in alto per un secondo.",
      "Riabbassa il bacino lentamente fino a sfiorare il pavimento.",
    ],
    instructionsEn: [
      "Lie on your back with your knees bent and your feet flat, hip-width apart.",
      "Rest your arms by your sides and brace your abs.",
      "Drive through your heels and lift your hips until your shoulders, hips and knees line up.",
      "Squeeze your glutes at the top for one second.",
      "Lower your hips slowly until they almost touch the floor.",
    ],
    tipsIt: [
      "Non inarcare la zona lombare in alto: l'estensione viene dalle anche.",
      "Se senti lavorare soprattutto i femorali, avvicina i piedi ai glutei.",
    ],
    tipsEn: [
      "Do not arch your lower back at the top: the extension comes from the hips.",
      "If you mostly feel your hamstrings, bring your feet closer to your glutes.",
    ],
  },
  "repdb:barbell-glute-bridge": {
    nameIt: "Ponte glutei con bilanciere",
    nameEn: "Barbell Glute Bridge",
    searchAliases: ["barbell hip bridge", "loaded glute bridge", "ponte con bilanciere", "Langhantel-Beckenheben", "Puente de Glúteos con Barra"],
    descriptionIt:
      "Estensione dell'anca da terra con un bilanciere appoggiato sul bacino, per caricare i glutei con pesi elevati.",
    descriptionEn:
      "A hip extension from the floor with a barbell resting across the hips, loading the glutes heavily.",
    instructionsIt: [
      "Siediti a terra e fai rotolare il bilanciere, protetto da un cuscinetto, fino alla piega delle anche.",
      "Sdraiati sulla schiena con le ginocchia piegate e i piedi a terra alla larghezza dei fianchi.",
      "Afferra il bilanciere ai lati per tenerlo fermo e contrai gli addominali.",
      "Spingi con i talloni e solleva il bacino finché spalle, anche e ginocchia sono allineate.",
      "Tieni la contrazione dei glutei per un istante, poi riabbassa il bacino con controllo.",
    ],
    instructionsEn: [
      "Sit on the floor and roll the padded barbell up to the crease of your hips.",
      "Lie on your back with your knees bent and your feet flat, hip-width apart.",
      "Hold the bar at the sides to keep it steady and brace your abs.",
      "Drive through your heels and lift your hips until your shoulders, hips and knees line up.",
      "Hold the glute squeeze for a moment, then lower your hips under control.",
    ],
    tipsIt: [
      "Usa un cuscinetto o un tappetino arrotolato sotto il bilanciere per proteggere il bacino.",
      "Tieni il mento leggermente verso il petto per evitare di inarcare la schiena.",
      "Con dischi di diametro pieno è più facile far passare il bilanciere sopra le gambe.",
    ],
    tipsEn: [
      "Use a pad or a rolled mat under the bar to protect your hips.",
      "Keep your chin slightly tucked to avoid arching your back.",
      "Full-size plates make it easier to roll the bar over your legs.",
    ],
  },
  "repdb:single-leg-glute-bridge": {
    nameIt: "Ponte gluteo a gamba singola",
    nameEn: "Single-Leg Glute Bridge",
    searchAliases: ["one-leg glute bridge", "single leg hip bridge", "ponte monopodalico", "einbeiniges Beckenheben", "puente de glúteo a una pierna"],
    descriptionIt:
      "Variante del ponte glutei su una sola gamba che raddoppia il carico sul gluteo e mette alla prova la stabilità del bacino.",
    descriptionEn:
      "A one-leg version of the glute bridge that doubles the load on each glute and challenges pelvic stability.",
    instructionsIt: [
      "Sdraiati sulla schiena con le ginocchia piegate e i piedi a terra.",
      "Distendi una gamba in avanti, tenendo le cosce parallele.",
      "Spingi con il tallone della gamba a terra e solleva il bacino finché spalla, anca e ginocchio sono allineati.",
      "Mantieni il bacino orizzontale, senza lasciarlo ruotare verso il lato della gamba sollevata.",
      "Riabbassa lentamente e completa le ripetizioni prima di cambiare lato.",
    ],
    instructionsEn: [
      "Lie on your back with your knees bent and your feet flat.",
      "Straighten one leg out in front, keeping your thighs parallel.",
      "Drive through the heel of the planted foot and lift your hips until shoulder, hip and knee line up.",
      "Keep your pelvis level without letting it drop towards the raised leg.",
      "Lower slowly and finish the repetitions before switching sides.",
    ],
    tipsIt: [
      "Appoggia le mani sulle anche per accorgerti se il bacino si inclina.",
      "Se il femorale crampa, avvicina il piede al gluteo.",
    ],
    tipsEn: [
      "Rest your hands on your hips to feel whether your pelvis tilts.",
      "If your hamstring cramps, bring the foot closer to your glutes.",
    ],
  },
  "repdb:frog-pump": {
    nameIt: "Frog pump",
    nameEn: "Frog Pump",
    searchAliases: ["frog bridge", "frog glute bridge", "ponte a rana", "Frosch-Beckenheben", "puente de rana"],
    descriptionIt:
      "Ponte a corpo libero con le piante dei piedi unite e le ginocchia aperte, eseguito con ripetizioni rapide e brevi per far lavorare i glutei.",
    descriptionEn:
      "A body-weight bridge with the soles of the feet together and the knees open, done with short, quick reps to work the glutes.",
    instructionsIt: [
      "Sdraiati sulla schiena, unisci le piante dei piedi e lascia cadere le ginocchia verso l'esterno.",
      "Avvicina i talloni ai glutei e appoggia le braccia a terra o sul petto.",
      "Spingi con il bordo esterno dei piedi e solleva il bacino stringendo forte i glutei.",
      "Riabbassa il bacino fino a sfiorare il pavimento e ripeti a ritmo sostenuto.",
    ],
    instructionsEn: [
      "Lie on your back, press the soles of your feet together and let your knees fall outwards.",
      "Bring your heels close to your glutes and rest your arms on the floor or on your chest.",
      "Push through the outer edges of your feet and lift your hips while squeezing your glutes hard.",
      "Lower your hips until they nearly touch the floor and repeat at a brisk pace.",
    ],
    tipsIt: [
      "Non inarcare la schiena: la spinta viene dai glutei.",
      "Per aggiungere carico, tieni un manubrio appoggiato sul bacino.",
    ],
    tipsEn: [
      "Do not arch your back: the drive comes from the glutes.",
      "To add load, hold a dumbbell on your hips.",
    ],
  },
  "repdb:cable-glute-kickback": {
    nameIt: "Kickback per glutei al cavo",
    nameEn: "Cable Glute Kickback",
    searchAliases: ["cable kickback", "glute kickback", "slanci posteriori al cavo", "Glute Kickback am Kabelzug", "patada de glúteo en polea"],
    descriptionIt:
      "Estensione dell'anca di una gamba alla volta con la cavigliera agganciata al cavo basso, per isolare il grande gluteo.",
    descriptionEn:
      "A one-leg hip extension with an ankle strap attached to the low cable, isolating the gluteus maximus.",
    instructionsIt: [
      "Aggancia la cavigliera alla carrucola bassa e fissala a una caviglia.",
      "Mettiti di fronte alla macchina, afferra il telaio e piegati leggermente in avanti con le ginocchia morbide.",
      "Porta la gamba indietro estendendo l'anca, con il ginocchio quasi disteso, finché senti contrarsi il gluteo.",
      "Tieni la contrazione per un istante senza inarcare la schiena.",
      "Riporta la gamba in avanti lentamente e completa le ripetizioni prima di cambiare lato.",
    ],
    instructionsEn: [
      "Attach the ankle strap to the low pulley and fasten it around one ankle.",
      "Face the machine, hold the frame and lean slightly forward with soft knees.",
      "Drive the leg back by extending your hip, knee nearly straight, until you feel your glute contract.",
      "Hold the squeeze for a moment without arching your back.",
      "Bring the leg forward slowly and finish the repetitions before switching sides.",
    ],
    tipsIt: [
      "L'escursione finisce quando l'anca è distesa: andare oltre significa solo inarcare la schiena.",
      "Tieni il bacino fermo e rivolto verso la macchina.",
    ],
    tipsEn: [
      "The range ends when your hip is extended: going further only arches your back.",
      "Keep your pelvis still and square to the machine.",
    ],
  },
  "repdb:donkey-kick": {
    nameIt: "Donkey kick",
    nameEn: "Donkey Kick",
    searchAliases: ["donkey kicks", "quadruped hip extension", "slanci all'indietro a quattro zampe", "Eselstritt", "patada de burro"],
    descriptionIt:
      "A quattro zampe, si spinge un tallone verso il soffitto con il ginocchio piegato a novanta gradi, per isolare il grande gluteo a corpo libero.",
    descriptionEn:
      "On all fours, you push one heel towards the ceiling with the knee bent at ninety degrees, isolating the gluteus maximus with body weight.",
    instructionsIt: [
      "Mettiti a quattro zampe con le mani sotto le spalle e le ginocchia sotto le anche.",
      "Contrai gli addominali e tieni la schiena piatta.",
      "Spingi il tallone di una gamba verso il soffitto mantenendo il ginocchio piegato a novanta gradi.",
      "Fermati quando la coscia è parallela al pavimento e stringi il gluteo.",
      "Riporta il ginocchio sotto l'anca senza appoggiarlo e completa le ripetizioni prima di cambiare lato.",
    ],
    instructionsEn: [
      "Get on all fours with your hands under your shoulders and your knees under your hips.",
      "Brace your abs and keep your back flat.",
      "Push the heel of one leg towards the ceiling while keeping the knee bent at ninety degrees.",
      "Stop when your thigh is parallel to the floor and squeeze your glute.",
      "Bring the knee back under your hip without resting it and finish the repetitions before switching sides.",
    ],
    tipsIt: [
      "Non ruotare il bacino e non inarcare la schiena per alzare di più la gamba.",
      "Per aumentare la difficoltà, metti una miniband intorno alle cosce.",
    ],
    tipsEn: [
      "Do not rotate your pelvis or arch your back to lift the leg higher.",
      "To make it harder, put a loop band around your thighs.",
    ],
  },
  "repdb:band-glute-kickback": {
    nameIt: "Kickback per glutei con miniband",
    nameEn: "Loop Band Glute Kickback",
    searchAliases: ["banded glute kickback", "band kickback", "slanci posteriori con elastico", "Glute Kickback mit Miniband", "patada de glúteo con banda"],
    descriptionIt:
      "Estensione dell'anca in piedi con una miniband intorno alle caviglie, per isolare il grande gluteo con un attrezzo leggero e portatile.",
    descriptionEn:
      "A standing hip extension with a loop band around the ankles, isolating the gluteus maximus with light, portable equipment.",
    instructionsIt: [
      "Metti la miniband intorno alle caviglie e appoggia le mani a un supporto davanti a te.",
      "Inclinati leggermente in avanti e sposta il peso su una gamba con il ginocchio morbido.",
      "Porta l'altra gamba indietro contro la resistenza dell'elastico, estendendo l'anca.",
      "Stringi il gluteo per un istante senza inarcare la schiena.",
      "Riporta la gamba lentamente e completa le ripetizioni prima di cambiare lato.",
    ],
    instructionsEn: [
      "Place the loop band around your ankles and rest your hands on a support in front of you.",
      "Lean slightly forward and shift your weight onto one leg with a soft knee.",
      "Drive the other leg back against the band by extending your hip.",
      "Squeeze your glute for a moment without arching your back.",
      "Bring the leg back slowly and finish the repetitions before switching sides.",
    ],
    tipsIt: [
      "Anche la gamba d'appoggio lavora: tienila stabile e non lasciare cadere il bacino.",
      "Muoviti lentamente, senza slanci.",
    ],
    tipsEn: [
      "The standing leg works too: keep it steady and do not let your hip drop.",
      "Move slowly, without swinging.",
    ],
  },
  "repdb:fire-hydrant": {
    nameIt: "Fire hydrant",
    nameEn: "Fire Hydrant",
    searchAliases: ["fire hydrants", "quadruped hip abduction", "idrante", "abduzione a quattro zampe", "Vierfüßler-Abduktion", "hidrante"],
    descriptionIt:
      "A quattro zampe, si solleva di lato un ginocchio piegato aprendo l'anca, per allenare il medio gluteo e gli abduttori a corpo libero.",
    descriptionEn:
      "On all fours, you lift one bent knee out to the side to open the hip, training the gluteus medius and abductors with body weight.",
    instructionsIt: [
      "Mettiti a quattro zampe con le mani sotto le spalle e le ginocchia sotto le anche.",
      "Contrai gli addominali e tieni la schiena piatta.",
      "Solleva di lato un ginocchio, tenendolo piegato a novanta gradi, finché la coscia è quasi parallela al pavimento.",
      "Tieni la posizione per un istante.",
      "Riabbassa lentamente e completa le ripetizioni prima di cambiare lato.",
    ],
    instructionsEn: [
      "Get on all fours with your hands under your shoulders and your knees under your hips.",
      "Brace your abs and keep your back flat.",
      "Lift one knee out to the side, keeping it bent at ninety degrees, until your thigh is nearly parallel to the floor.",
      "Hold the position for a moment.",
      "Lower slowly and finish the repetitions before switching sides.",
    ],
    tipsIt: [
      "Non spostare il peso sul lato opposto e non ruotare il busto per alzare di più il ginocchio.",
      "Una miniband sopra le ginocchia rende l'esercizio più impegnativo.",
    ],
    tipsEn: [
      "Do not shift your weight to the other side or twist your torso to raise the knee higher.",
      "A loop band above your knees makes the exercise harder.",
    ],
  },
  "repdb:clamshell": {
    nameIt: "Clamshell con miniband",
    nameEn: "Loop Band Clamshell",
    searchAliases: ["clamshell", "clam shell", "conchiglia", "Muschel-Übung", "ejercicio de la almeja"],
    descriptionIt:
      "Su un fianco con le ginocchia piegate e una miniband sopra le ginocchia, si apre il ginocchio superiore come una conchiglia per allenare il medio gluteo.",
    descriptionEn:
      "Lying on your side with your knees bent and a loop band above the knees, you open the top knee like a clamshell to train the gluteus medius.",
    instructionsIt: [
      "Metti la miniband sopra le ginocchia e sdraiati su un fianco con anche e ginocchia piegate a circa quarantacinque gradi.",
      "Appoggia la testa sul braccio e tieni i talloni uniti, con le anche una sopra l'altra.",
      "Apri il ginocchio superiore contro la resistenza dell'elastico, senza staccare i talloni.",
      "Fermati prima che il bacino ruoti all'indietro e tieni per un istante.",
      "Richiudi lentamente e completa le ripetizioni prima di cambiare lato.",
    ],
    instructionsEn: [
      "Place the loop band above your knees and lie on your side with your hips and knees bent to about forty-five degrees.",
      "Rest your head on your arm and keep your heels together, hips stacked.",
      "Open the top knee against the band without separating your heels.",
      "Stop before your pelvis rolls back and hold for a moment.",
      "Close slowly and finish the repetitions before switching sides.",
    ],
    tipsIt: [
      "Appoggia la mano libera sull'anca per accorgerti se il bacino ruota.",
      "Un'apertura piccola e pulita vale più di una grande ottenuta ruotando il busto.",
    ],
    tipsEn: [
      "Rest your free hand on your hip to notice if your pelvis rolls.",
      "A small, clean opening is worth more than a big one made by rotating your torso.",
    ],
  },
  "repdb:banded-lateral-walk": {
    nameIt: "Camminata laterale con miniband",
    nameEn: "Banded Lateral Walk",
    searchAliases: ["lateral band walk", "band side steps", "passi laterali con elastico", "Seitwärtsgehen mit Miniband", "caminata lateral con banda"],
    descriptionIt:
      "Passi laterali in semi-accosciata con una miniband intorno alle gambe, per allenare medio gluteo e abduttori e stabilizzare le ginocchia.",
    descriptionEn:
      "Side steps in a quarter squat with a loop band around the legs, training the gluteus medius and abductors and stabilising the knees.",
    instructionsIt: [
      "Metti la miniband sopra le ginocchia o intorno alle caviglie e mettiti con i piedi alla larghezza delle anche.",
      "Piega leggermente anche e ginocchia, con il busto un po' inclinato in avanti e l'elastico in tensione.",
      "Fai un passo laterale con una gamba, poi avvicina l'altra senza lasciar cedere l'elastico.",
      "Continua per il numero di passi stabilito e torna indietro nella direzione opposta.",
    ],
    instructionsEn: [
      "Place the loop band above your knees or around your ankles and stand with your feet hip-width apart.",
      "Bend your hips and knees slightly with your torso leaning a little forward and the band under tension.",
      "Step sideways with one leg, then bring the other leg in without letting the band go slack.",
      "Continue for the set number of steps and come back in the opposite direction.",
    ],
    tipsIt: [
      "Tieni il busto fermo e alla stessa altezza, senza dondolare.",
      "Spingi le ginocchia leggermente in fuori per non lasciarle cadere verso l'interno.",
      "Più in basso metti l'elastico, più l'esercizio diventa difficile.",
    ],
    tipsEn: [
      "Keep your torso still and at the same height, without rocking.",
      "Push your knees slightly out so that they do not cave in.",
      "The lower you place the band, the harder the exercise becomes.",
    ],
  },
  "repdb:monster-walk": {
    nameIt: "Monster walk con miniband",
    nameEn: "Monster Walk",
    searchAliases: ["banded monster walk", "band walk forward", "camminata del mostro", "Monstergang", "caminata de monstruo"],
    descriptionIt:
      "Camminata in avanti e indietro a passi larghi e diagonali con una miniband intorno alle gambe, per allenare medio e grande gluteo.",
    descriptionEn:
      "A walk forwards and backwards with wide, diagonal steps and a loop band around the legs, training the gluteus medius and maximus.",
    instructionsIt: [
      "Metti la miniband sopra le ginocchia o intorno alle caviglie e mettiti con i piedi alla larghezza delle spalle.",
      "Scendi in una leggera accosciata con il busto un po' inclinato in avanti.",
      "Fai un passo in avanti e in fuori in diagonale con una gamba, poi con l'altra, mantenendo l'elastico teso.",
      "Dopo il numero di passi stabilito, torna indietro camminando all'indietro nello stesso modo.",
    ],
    instructionsEn: [
      "Place the loop band above your knees or around your ankles and stand with your feet shoulder-width apart.",
      "Sink into a slight squat with your torso leaning a little forward.",
      "Step forward and out on a diagonal with one leg, then with the other, keeping the band taut.",
      "After the set number of steps, walk backwards in the same way.",
    ],
    tipsIt: [
      "Non lasciare che i piedi si avvicinino: l'elastico deve restare in tensione.",
      "Mantieni la stessa altezza per tutta la camminata.",
    ],
    tipsEn: [
      "Do not let your feet come together: the band must stay under tension.",
      "Keep the same height throughout the walk.",
    ],
  },
  "repdb:side-lying-leg-raise": {
    nameIt: "Abduzione della gamba su un fianco",
    nameEn: "Side-Lying Leg Raise",
    searchAliases: ["side leg lift", "lying hip abduction", "slanci laterali da sdraiato", "seitliches Beinheben im Liegen", "elevación lateral de pierna tumbado"],
    descriptionIt:
      "Sdraiati su un fianco, si solleva la gamba superiore distesa, per allenare il medio gluteo e gli abduttori a corpo libero.",
    descriptionEn:
      "Lying on your side, you raise the straight top leg, training the gluteus medius and abductors with body weight.",
    instructionsIt: [
      "Sdraiati su un fianco con le gambe distese una sopra l'altra e la testa appoggiata sul braccio.",
      "Piega leggermente la gamba inferiore per stabilità e tieni il bacino perpendicolare al pavimento.",
      "Solleva la gamba superiore distesa, con la punta del piede rivolta in avanti, fino a circa quarantacinque gradi.",
      "Riabbassa lentamente senza appoggiarla sull'altra.",
      "Completa le ripetizioni e cambia lato.",
    ],
    instructionsEn: [
      "Lie on your side with your legs straight and stacked and your head resting on your arm.",
      "Bend the bottom leg slightly for stability and keep your pelvis perpendicular to the floor.",
      "Raise the straight top leg, toes pointing forward, to about forty-five degrees.",
      "Lower slowly without resting it on the other leg.",
      "Finish the repetitions and switch sides.",
    ],
    tipsIt: [
      "Porta la gamba leggermente dietro la linea del corpo per sentire di più il gluteo.",
      "Non ruotare la punta del piede verso il soffitto: lavorerebbero i flessori dell'anca.",
    ],
    tipsEn: [
      "Move the leg slightly behind your body line to feel your glute more.",
      "Do not turn your toes towards the ceiling: that shifts the work to the hip flexors.",
    ],
  },
  "repdb:hip-abduction-machine": {
    nameIt: "Abduzioni alla macchina",
    nameEn: "Hip Abduction Machine",
    searchAliases: ["abductor machine", "seated hip abduction", "macchina abduttori", "Abduktorenmaschine", "máquina de abductores"],
    descriptionIt:
      "Apertura delle gambe da seduti alla macchina abduttori, per allenare abduttori e medio gluteo con un carico regolabile.",
    descriptionEn:
      "Pushing the legs apart while seated on the abductor machine, training the abductors and gluteus medius with an adjustable load.",
    instructionsIt: [
      "Siediti con la schiena contro lo schienale e appoggia l'esterno delle ginocchia contro le imbottiture.",
      "Afferra le maniglie e regola l'apertura iniziale in modo da sentire il carico.",
      "Spingi le ginocchia verso l'esterno il più possibile, espirando.",
      "Tieni l'apertura per un istante.",
      "Richiudi lentamente senza lasciar toccare i pesi.",
    ],
    instructionsEn: [
      "Sit with your back against the backrest and place the outside of your knees against the pads.",
      "Hold the handles and set the starting width so that you feel the load.",
      "Push your knees outwards as far as you can, breathing out.",
      "Hold the open position for a moment.",
      "Close slowly without letting the weights touch.",
    ],
    tipsIt: [
      "Inclinare il busto in avanti sposta il lavoro sul grande gluteo.",
      "Non usare il busto per dare slancio.",
    ],
    tipsEn: [
      "Leaning your torso forward shifts more of the work to the gluteus maximus.",
      "Do not use your torso to build momentum.",
    ],
  },
  "repdb:hip-adduction-machine": {
    nameIt: "Adduzioni alla macchina",
    nameEn: "Hip Adduction Machine",
    searchAliases: ["adductor machine", "seated hip adduction", "macchina adduttori", "Adduktorenmaschine", "máquina de aductores"],
    descriptionIt:
      "Chiusura delle gambe da seduti alla macchina adduttori, per allenare i muscoli dell'interno coscia con un carico regolabile.",
    descriptionEn:
      "Squeezing the legs together while seated on the adductor machine, training the inner thigh muscles with an adjustable load.",
    instructionsIt: [
      "Siediti con la schiena contro lo schienale e appoggia l'interno delle ginocchia contro le imbottiture.",
      "Regola l'apertura iniziale in modo da sentire un allungamento comodo dell'interno coscia.",
      "Chiudi le gambe portando le imbottiture a toccarsi, espirando.",
      "Tieni la chiusura per un istante.",
      "Riapri lentamente fino alla posizione di partenza.",
    ],
    instructionsEn: [
      "Sit with your back against the backrest and place the inside of your knees against the pads.",
      "Set the starting width so that you feel a comfortable stretch in your inner thighs.",
      "Bring your legs together until the pads meet, breathing out.",
      "Hold the closed position for a moment.",
      "Open slowly back to the start.",
    ],
    tipsIt: [
      "Non partire da un'apertura eccessiva: aumentala gradualmente nel tempo.",
      "Controlla soprattutto la fase di apertura.",
    ],
    tipsEn: [
      "Do not start from an excessive width: increase it gradually over time.",
      "Control the opening phase above all.",
    ],
  },
  "repdb:cable-hip-abduction": {
    nameIt: "Abduzione dell'anca al cavo",
    nameEn: "Cable Hip Abduction",
    searchAliases: ["standing cable abduction", "cable side leg raise", "slanci laterali al cavo", "Hüftabduktion am Kabelzug", "abducción de cadera en polea"],
    descriptionIt:
      "In piedi di fianco al cavo basso, si porta la gamba esterna lontano dal corpo, per allenare medio gluteo e abduttori con tensione costante.",
    descriptionEn:
      "Standing side-on to a low cable, you move the outside leg away from your body, training the gluteus medius and abductors under constant tension.",
    instructionsIt: [
      "Fissa la cavigliera alla carrucola bassa e alla caviglia più lontana dalla macchina.",
      "Mettiti di fianco alla macchina e tieniti al telaio con la mano più vicina.",
      "Porta la gamba lateralmente lontano dal corpo, con il ginocchio disteso e la punta in avanti.",
      "Fermati quando il bacino comincia a inclinarsi e tieni per un istante.",
      "Riporta la gamba lentamente e completa le ripetizioni prima di cambiare lato.",
    ],
    instructionsEn: [
      "Attach the ankle strap to the low pulley and to the ankle further from the machine.",
      "Stand side-on to the machine and hold the frame with your near hand.",
      "Move the leg out to the side away from your body, knee straight and toes forward.",
      "Stop when your pelvis starts to tilt and hold for a moment.",
      "Bring the leg back slowly and finish the repetitions before switching sides.",
    ],
    tipsIt: [
      "Il busto resta verticale: non inclinarti dal lato opposto.",
      "L'escursione utile è breve, di solito non più di quarantacinque gradi.",
    ],
    tipsEn: [
      "Your torso stays upright: do not lean away to the other side.",
      "The useful range is short, usually no more than forty-five degrees.",
    ],
  },
  "repdb:cable-hip-adduction": {
    nameIt: "Adduzione dell'anca al cavo",
    nameEn: "Cable Hip Adduction",
    searchAliases: ["standing cable adduction", "cable inner thigh", "adduzioni al cavo in piedi", "Hüftadduktion am Kabelzug", "aducción de cadera en polea"],
    descriptionIt:
      "In piedi di fianco al cavo basso, si porta la gamba più vicina alla macchina davanti all'altra, per allenare gli adduttori.",
    descriptionEn:
      "Standing side-on to a low cable, you bring the leg nearer the machine across in front of the other, training the adductors.",
    instructionsIt: [
      "Fissa la cavigliera alla carrucola bassa e alla caviglia più vicina alla macchina.",
      "Allontanati di un passo per mettere in tensione il cavo e tieniti a un appoggio.",
      "Porta la gamba verso l'interno e davanti all'altra, con il ginocchio disteso.",
      "Tieni la posizione per un istante.",
      "Riporta la gamba lentamente verso la macchina e completa le ripetizioni prima di cambiare lato.",
    ],
    instructionsEn: [
      "Attach the ankle strap to the low pulley and to the ankle nearer the machine.",
      "Step away to put the cable under tension and hold on to a support.",
      "Bring the leg inwards and across in front of the other with your knee straight.",
      "Hold the position for a moment.",
      "Let the leg return slowly towards the machine and finish the repetitions before switching sides.",
    ],
    tipsIt: [
      "Resta dritto e non ruotare il bacino per guadagnare escursione.",
      "Usa un carico moderato e movimenti lenti.",
    ],
    tipsEn: [
      "Stay upright and do not rotate your pelvis to gain range.",
      "Use a moderate load and slow movements.",
    ],
  },
  "repdb:copenhagen-plank": {
    nameIt: "Plank Copenhagen su panca",
    nameEn: "Copenhagen Plank",
    searchAliases: ["copenhagen adductor plank", "copenhagen side plank", "plank laterale per adduttori", "Copenhagen-Seitstütz", "plancha copenhague"],
    descriptionIt:
      "Plank laterale tenuto con la gamba superiore appoggiata su una panca, che allena in isometria gli adduttori insieme agli obliqui.",
    descriptionEn:
      "A side plank held with the top leg resting on a bench, training the adductors isometrically along with the obliques.",
    instructionsIt: [
      "Sdraiati su un fianco accanto alla panca e appoggia l'avambraccio a terra sotto la spalla.",
      "Appoggia sulla panca il ginocchio o, per la versione difficile, il piede della gamba superiore.",
      "Solleva il bacino spingendo la gamba superiore contro la panca, finché il corpo è dritto.",
      "Porta la gamba inferiore sotto la panca o lasciala sospesa e mantieni la posizione per il tempo stabilito.",
      "Abbassa il bacino con controllo e ripeti sull'altro lato.",
    ],
    instructionsEn: [
      "Lie on your side next to the bench and place your forearm on the floor under your shoulder.",
      "Rest the knee, or for the harder version the foot, of your top leg on the bench.",
      "Lift your hips by pressing the top leg into the bench until your body is straight.",
      "Tuck the bottom leg under the bench or let it hang and hold the position for the set time.",
      "Lower your hips under control and repeat on the other side.",
    ],
    tipsIt: [
      "Inizia con il ginocchio sulla panca: con il piede la leva è molto più lunga.",
      "Tieni il bacino alto e in linea con spalle e piedi.",
      "Comincia con tenute brevi, di dieci o quindici secondi.",
    ],
    tipsEn: [
      "Start with the knee on the bench: with the foot the lever is much longer.",
      "Keep your hips high and in line with your shoulders and feet.",
      "Begin with short holds of ten to fifteen seconds.",
    ],
  },
  "repdb:sumo-squat": {
    nameIt: "Squat sumo con manubrio",
    nameEn: "Dumbbell Sumo Squat",
    searchAliases: ["sumo squat", "plie squat", "squat sumo", "Sumo-Kniebeuge mit Kurzhantel", "sentadilla sumo con mancuerna"],
    descriptionIt:
      "Squat a gambe larghe e punte in fuori con un manubrio tenuto tra le gambe, che allena soprattutto adduttori e glutei oltre ai quadricipiti.",
    descriptionEn:
      "A wide-stance squat with the toes turned out and a dumbbell held between the legs, mainly training the adductors and glutes as well as the quads.",
    instructionsIt: [
      "Mettiti con i piedi molto più larghi delle spalle e le punte ruotate in fuori.",
      "Tieni un manubrio in verticale per un'estremità con entrambe le mani, a braccia distese tra le gambe.",
      "Scendi piegando anche e ginocchia, spingendo le ginocchia in fuori nella direzione delle punte.",
      "Arriva con le cosce almeno parallele al pavimento, con il busto eretto.",
      "Risali spingendo con tutto il piede e stringendo i glutei in alto.",
    ],
    instructionsEn: [
      "Stand with your feet much wider than your shoulders and your toes turned out.",
      "Hold a dumbbell upright by one end with both hands, arms straight between your legs.",
      "Sit down by bending your hips and knees, pushing your knees out in the direction of your toes.",
      "Go down until your thighs are at least parallel to the floor, keeping your torso upright.",
      "Stand back up by pushing through your whole foot and squeezing your glutes at the top.",
    ],
    tipsIt: [
      "Se le ginocchia cadono verso l'interno, riduci la larghezza dei piedi.",
      "Stai su un rialzo sotto ciascun piede per far scendere il manubrio più in basso.",
    ],
    tipsEn: [
      "If your knees cave in, narrow your stance.",
      "Stand on a raised surface under each foot to let the dumbbell travel lower.",
    ],
  },
  "repdb:standing-hamstring-stretch": {
    nameIt: "Allungamento dei femorali in piedi",
    nameEn: "Standing Hamstring Stretch",
    searchAliases: ["hamstring stretch", "standing toe touch stretch", "stretching femorali in piedi", "Dehnung der Oberschenkelrückseite im Stehen", "estiramiento de isquiotibiales de pie"],
    descriptionIt:
      "Allungamento statico in piedi con il tallone su un piccolo rialzo e il busto inclinato in avanti dalle anche, per i femorali e i polpacci.",
    descriptionEn:
      "A static standing stretch with the heel on a low step and the torso tipped forward from the hips, for the hamstrings and calves.",
    instructionsIt: [
      "Appoggia il tallone di una gamba su un gradino o un rialzo basso, con il ginocchio disteso e la punta verso l'alto.",
      "Tieni la gamba d'appoggio leggermente piegata e le mani sulle anche.",
      "Inclina il busto in avanti dalle anche con la schiena dritta, finché senti tirare dietro la coscia.",
      "Mantieni la posizione respirando lentamente per il tempo stabilito, poi cambia gamba.",
    ],
    instructionsEn: [
      "Rest the heel of one leg on a step or low box with your knee straight and your toes up.",
      "Keep your standing leg slightly bent and your hands on your hips.",
      "Tip your torso forward from the hips with a straight back until you feel a pull behind your thigh.",
      "Hold the position for the set time, breathing slowly, then switch legs.",
    ],
    tipsIt: [
      "Pensa a portare l'ombelico verso la coscia, non il naso verso il ginocchio.",
      "Porta la punta del piede verso di te per allungare anche il polpaccio.",
    ],
    tipsEn: [
      "Think of bringing your belly button towards your thigh, not your nose towards your knee.",
      "Pull your toes towards you to stretch your calf as well.",
    ],
  },
  "repdb:seated-hamstring-stretch": {
    nameIt: "Allungamento dei femorali da seduto",
    nameEn: "Seated Hamstring Stretch",
    searchAliases: ["seated single leg hamstring stretch", "head to knee stretch", "stretching femorali seduto", "Dehnung der Oberschenkelrückseite im Sitzen", "estiramiento de isquiotibiales sentado"],
    descriptionIt:
      "Allungamento statico da seduti a terra con una gamba distesa e l'altra piegata, inclinandosi verso il piede per allungare i femorali e la parte bassa della schiena.",
    descriptionEn:
      "A static stretch seated on the floor with one leg straight and the other bent, leaning towards the foot to stretch the hamstrings and lower back.",
    instructionsIt: [
      "Siediti a terra con una gamba distesa in avanti e la pianta dell'altro piede contro l'interno della coscia.",
      "Siediti dritto sulle ossa del bacino e allunga la schiena.",
      "Inclinati in avanti dalle anche verso il piede della gamba distesa, finché senti un allungamento deciso ma comodo.",
      "Mantieni la posizione respirando lentamente per il tempo stabilito, poi cambia lato.",
    ],
    instructionsEn: [
      "Sit on the floor with one leg straight out in front and the sole of the other foot against your inner thigh.",
      "Sit tall on your sit bones and lengthen your back.",
      "Lean forward from the hips towards the foot of the straight leg until you feel a firm but comfortable stretch.",
      "Hold the position for the set time, breathing slowly, then switch sides.",
    ],
    tipsIt: [
      "Se la schiena si arrotonda subito, siediti su un cuscino o un asciugamano piegato.",
      "Non fare molleggi: resta fermo e lascia che il muscolo si rilassi.",
    ],
    tipsEn: [
      "If your back rounds straight away, sit on a cushion or folded towel.",
      "Do not bounce: stay still and let the muscle relax.",
    ],
  },
  "repdb:lying-hamstring-stretch": {
    nameIt: "Allungamento dei femorali da sdraiato con elastico",
    nameEn: "Lying Band Hamstring Stretch",
    searchAliases: ["supine hamstring stretch", "strap hamstring stretch", "stretching femorali supino con elastico", "Dehnung der Oberschenkelrückseite im Liegen mit Band", "estiramiento de isquiotibiales tumbado con banda"],
    descriptionIt:
      "Allungamento statico da supini in cui un elastico passato sotto il piede aiuta a sollevare la gamba distesa, per allungare femorali e polpacci con la schiena protetta.",
    descriptionEn:
      "A static stretch lying on your back, using a band looped under the foot to raise the straight leg, stretching the hamstrings and calves with the back supported.",
    instructionsIt: [
      "Sdraiati sulla schiena e passa l'elastico sotto la pianta di un piede.",
      "Tieni l'altra gamba distesa a terra o piegata con il piede appoggiato.",
      "Solleva la gamba con l'elastico mantenendo il ginocchio disteso, finché senti tirare dietro la coscia.",
      "Mantieni la posizione respirando lentamente per il tempo stabilito, poi cambia gamba.",
    ],
    instructionsEn: [
      "Lie on your back and loop the band under the sole of one foot.",
      "Keep the other leg straight on the floor or bent with the foot flat.",
      "Raise the leg with the band while keeping the knee straight until you feel a pull behind your thigh.",
      "Hold the position for the set time, breathing slowly, then switch legs.",
    ],
    tipsIt: [
      "Tieni il bacino e la zona lombare appoggiati a terra.",
      "Rilassa spalle e collo: è l'elastico a fare il lavoro, non le braccia.",
    ],
    tipsEn: [
      "Keep your hips and lower back on the floor.",
      "Relax your shoulders and neck: the band does the work, not your arms.",
    ],
  },
  "repdb:seated-forward-fold": {
    nameIt: "Flessione in avanti da seduto",
    nameEn: "Seated Forward Fold",
    searchAliases: ["seated forward bend", "paschimottanasana", "pinza da seduto", "Vorwärtsbeuge im Sitzen", "flexión hacia delante sentado"],
    descriptionIt:
      "Allungamento statico da seduti a gambe unite e distese, piegandosi in avanti verso i piedi, per i femorali, i polpacci e i muscoli della schiena.",
    descriptionEn:
      "A static stretch seated with the legs together and straight, folding forward towards the feet, for the hamstrings, calves and back muscles.",
    instructionsIt: [
      "Siediti a terra con le gambe unite e distese davanti a te e le punte dei piedi verso l'alto.",
      "Inspira e allunga la schiena, portando le braccia in alto.",
      "Espirando, piegati in avanti dalle anche e afferra tibie, caviglie o piedi, dove arrivi.",
      "Mantieni la posizione respirando lentamente per il tempo stabilito, rilassandoti un po' di più a ogni espirazione.",
    ],
    instructionsEn: [
      "Sit on the floor with your legs together and straight in front of you and your toes pointing up.",
      "Breathe in and lengthen your back, reaching your arms up.",
      "As you breathe out, fold forward from the hips and hold your shins, ankles or feet, wherever you reach.",
      "Hold the position for the set time, breathing slowly and relaxing a little more with each breath out.",
    ],
    tipsIt: [
      "Puoi piegare leggermente le ginocchia per far partire il movimento dalle anche.",
      "Non tirarti giù con le braccia: lascia che sia il peso del busto ad accompagnarti.",
    ],
    tipsEn: [
      "You may bend your knees slightly so that the movement starts from the hips.",
      "Do not pull yourself down with your arms: let the weight of your torso take you there.",
    ],
  },
  "repdb:wide-leg-forward-fold": {
    nameIt: "Flessione in avanti a gambe divaricate",
    nameEn: "Wide-Leg Forward Fold",
    searchAliases: ["standing straddle forward bend", "prasarita padottanasana", "piegamento in avanti a gambe larghe", "Vorbeuge mit gegrätschten Beinen", "flexión hacia delante con piernas abiertas"],
    descriptionIt:
      "Allungamento statico in piedi a gambe molto divaricate, piegandosi in avanti dalle anche, per i femorali e gli adduttori.",
    descriptionEn:
      "A static standing stretch with the legs wide apart, folding forward from the hips, for the hamstrings and adductors.",
    instructionsIt: [
      "Mettiti in piedi con i piedi molto divaricati e paralleli tra loro.",
      "Appoggia le mani sulle anche e allunga la schiena.",
      "Piegati in avanti dalle anche e appoggia le mani a terra sotto le spalle o afferra le caviglie.",
      "Lascia pendere la testa e mantieni la posizione per il tempo stabilito, respirando lentamente.",
      "Per uscire, riporta le mani sulle anche e risali con la schiena dritta.",
    ],
    instructionsEn: [
      "Stand with your feet wide apart and parallel to each other.",
      "Place your hands on your hips and lengthen your back.",
      "Fold forward from the hips and place your hands on the floor under your shoulders or hold your ankles.",
      "Let your head hang and hold the position for the set time, breathing slowly.",
      "To come out, bring your hands back to your hips and rise with a straight back.",
    ],
    tipsIt: [
      "Se non arrivi a terra, appoggia le mani su un rialzo.",
      "Spingi leggermente il peso verso le punte per non sbilanciarti all'indietro.",
    ],
    tipsEn: [
      "If you cannot reach the floor, rest your hands on a block.",
      "Shift your weight slightly towards your toes so that you do not tip backwards.",
    ],
  },
  "repdb:pigeon-stretch": {
    nameIt: "Posizione del piccione",
    nameEn: "Pigeon Stretch",
    searchAliases: ["pigeon pose", "eka pada rajakapotasana", "piccione yoga", "Taubenhaltung", "postura de la paloma"],
    descriptionIt:
      "Allungamento statico con la gamba anteriore piegata davanti al corpo e quella posteriore distesa dietro, per il gluteo di un lato e i flessori dell'anca dell'altro.",
    descriptionEn:
      "A static stretch with the front leg bent across in front of the body and the back leg straight behind, for one side's glute and the other side's hip flexors.",
    instructionsIt: [
      "Parti a quattro zampe e porta un ginocchio in avanti dietro il polso dello stesso lato, con il piede verso l'altra anca.",
      "Distendi l'altra gamba dietro di te con il dorso del piede a terra.",
      "Abbassa il bacino tenendolo il più possibile parallelo al pavimento.",
      "Resta con il busto eretto o piegati in avanti sugli avambracci e mantieni la posizione per il tempo stabilito.",
      "Torna a quattro zampe e ripeti dall'altro lato.",
    ],
    instructionsEn: [
      "Start on all fours and bring one knee forward behind the wrist on the same side, with the foot towards the other hip.",
      "Straighten the other leg behind you with the top of the foot on the floor.",
      "Lower your hips, keeping them as level with the floor as you can.",
      "Stay upright or fold forward onto your forearms and hold the position for the set time.",
      "Return to all fours and repeat on the other side.",
    ],
    tipsIt: [
      "Se senti fastidio al ginocchio anteriore, avvicina il piede all'inguine o metti un cuscino sotto l'anca.",
      "Non lasciare cadere il bacino sul lato della gamba anteriore.",
    ],
    tipsEn: [
      "If your front knee feels uncomfortable, bring the foot closer to your groin or put a cushion under the hip.",
      "Do not let your pelvis drop to the side of the front leg.",
    ],
  },
  "repdb:figure-four-stretch": {
    nameIt: "Allungamento del gluteo a figura quattro",
    nameEn: "Figure-Four Stretch",
    searchAliases: ["figure 4 stretch", "supine piriformis stretch", "allungamento del piriforme", "Piriformis-Dehnung im Liegen", "estiramiento en figura cuatro"],
    descriptionIt:
      "Allungamento statico da supini con una caviglia appoggiata sul ginocchio opposto, tirando la coscia verso il petto per allungare grande e medio gluteo.",
    descriptionEn:
      "A static stretch lying on your back with one ankle crossed over the opposite knee, pulling the thigh towards the chest to stretch the gluteus maximus and medius.",
    instructionsIt: [
      "Sdraiati sulla schiena con le ginocchia piegate e i piedi a terra.",
      "Appoggia la caviglia destra sul ginocchio sinistro, lasciando aprire il ginocchio destro.",
      "Afferra il retro della coscia sinistra e avvicinala al petto finché senti allungarsi il gluteo destro.",
      "Mantieni la posizione per il tempo stabilito, poi cambia lato.",
    ],
    instructionsEn: [
      "Lie on your back with your knees bent and your feet flat.",
      "Cross your right ankle over your left knee, letting the right knee fall open.",
      "Hold the back of your left thigh and draw it towards your chest until you feel your right glute stretch.",
      "Hold the position for the set time, then switch sides.",
    ],
    tipsIt: [
      "Tieni la testa e le spalle appoggiate a terra e rilassate.",
      "Spingi delicatamente il ginocchio aperto lontano da te per intensificare l'allungamento.",
    ],
    tipsEn: [
      "Keep your head and shoulders on the floor and relaxed.",
      "Gently push the open knee away from you to deepen the stretch.",
    ],
  },
  "repdb:seated-glute-stretch": {
    nameIt: "Allungamento dei glutei seduto su panca",
    nameEn: "Seated Glute Stretch",
    searchAliases: ["seated figure four stretch", "seated piriformis stretch", "stretching glutei da seduto", "Gesäßdehnung im Sitzen", "estiramiento de glúteo sentado"],
    descriptionIt:
      "Allungamento statico seduti su una panca con una caviglia sul ginocchio opposto, inclinando il busto in avanti per allungare i glutei.",
    descriptionEn:
      "A static stretch seated on a bench with one ankle on the opposite knee, leaning the torso forward to stretch the glutes.",
    instructionsIt: [
      "Siediti sul bordo della panca con i piedi a terra e la schiena dritta.",
      "Appoggia una caviglia sul ginocchio opposto e lascia scendere il ginocchio verso l'esterno.",
      "Inclina il busto in avanti dalle anche con la schiena dritta, finché senti allungarsi il gluteo.",
      "Mantieni la posizione per il tempo stabilito, poi cambia lato.",
    ],
    instructionsEn: [
      "Sit on the edge of the bench with your feet flat and your back straight.",
      "Rest one ankle on the opposite knee and let that knee drop outwards.",
      "Lean your torso forward from the hips with a straight back until you feel your glute stretch.",
      "Hold the position for the set time, then switch sides.",
    ],
    tipsIt: [
      "Tieni il piede flesso per proteggere il ginocchio.",
      "È comodo da fare tra una serie e l'altra o dopo molte ore seduti.",
    ],
    tipsEn: [
      "Keep your foot flexed to protect the knee.",
      "It is handy between sets or after long hours of sitting.",
    ],
  },
  "repdb:butterfly-stretch": {
    nameIt: "Allungamento a farfalla",
    nameEn: "Butterfly Stretch",
    searchAliases: ["butterfly", "bound angle pose", "farfalla", "Schmetterlingsdehnung", "estiramiento de mariposa"],
    descriptionIt:
      "Allungamento statico da seduti con le piante dei piedi unite e le ginocchia aperte verso il pavimento, per gli adduttori e l'interno coscia.",
    descriptionEn:
      "A static seated stretch with the soles of the feet together and the knees opening towards the floor, for the adductors and inner thighs.",
    instructionsIt: [
      "Siediti a terra, unisci le piante dei piedi e avvicina i talloni all'inguine.",
      "Afferra i piedi con le mani e siediti dritto.",
      "Lascia scendere le ginocchia verso il pavimento, aiutandoti se vuoi con una leggera pressione dei gomiti.",
      "Per intensificare, inclinati in avanti dalle anche con la schiena dritta e mantieni per il tempo stabilito.",
    ],
    instructionsEn: [
      "Sit on the floor, press the soles of your feet together and draw your heels towards your groin.",
      "Hold your feet with your hands and sit tall.",
      "Let your knees drop towards the floor, helping them with gentle pressure from your elbows if you like.",
      "To deepen it, lean forward from the hips with a straight back and hold for the set time.",
    ],
    tipsIt: [
      "Più allontani i piedi dall'inguine, più l'allungamento si sposta verso i glutei.",
      "Non forzare le ginocchia verso il basso con scatti.",
    ],
    tipsEn: [
      "The further your feet are from your groin, the more the stretch shifts towards your glutes.",
      "Do not force your knees down with jerky pushes.",
    ],
  },
  "repdb:frog-stretch": {
    nameIt: "Allungamento a rana",
    nameEn: "Frog Stretch",
    searchAliases: ["frog pose", "adductor frog stretch", "posizione della rana", "Froschdehnung", "estiramiento de rana"],
    descriptionIt:
      "Allungamento statico a quattro zampe con le ginocchia molto divaricate e il bacino che arretra, per un allungamento profondo degli adduttori.",
    descriptionEn:
      "A static stretch on all fours with the knees spread wide and the hips sinking back, for a deep adductor stretch.",
    instructionsIt: [
      "Mettiti a quattro zampe su un tappetino morbido, appoggiandoti sugli avambracci.",
      "Allarga lentamente le ginocchia il più possibile, con le tibie parallele e l'interno dei piedi a terra.",
      "Spingi il bacino indietro verso i talloni finché senti allungarsi l'interno coscia.",
      "Mantieni la posizione respirando lentamente per il tempo stabilito.",
      "Per uscire, sposta il peso in avanti e riavvicina le ginocchia con calma.",
    ],
    instructionsEn: [
      "Get on all fours on a soft mat, resting on your forearms.",
      "Slowly spread your knees as wide as you can, with your shins parallel and the insides of your feet on the floor.",
      "Push your hips back towards your heels until you feel your inner thighs stretch.",
      "Hold the position for the set time, breathing slowly.",
      "To come out, shift your weight forward and bring your knees together calmly.",
    ],
    tipsIt: [
      "Metti un cuscino o un tappetino piegato sotto le ginocchia.",
      "È un allungamento intenso: entra gradualmente e non andare oltre un fastidio moderato.",
    ],
    tipsEn: [
      "Put a cushion or folded mat under your knees.",
      "It is an intense stretch: ease into it and never go past moderate discomfort.",
    ],
  },
  "repdb:side-lunge-stretch": {
    nameIt: "Allungamento in affondo laterale",
    nameEn: "Side Lunge Stretch",
    searchAliases: ["lateral lunge stretch", "groin stretch", "allungamento degli adduttori", "seitliche Ausfallschritt-Dehnung", "estiramiento en zancada lateral"],
    descriptionIt:
      "Allungamento statico a gambe larghe in cui si piega una gamba e si tiene l'altra distesa, per allungare gli adduttori della gamba tesa.",
    descriptionEn:
      "A static wide-stance stretch bending one leg and keeping the other straight, to stretch the adductors of the straight leg.",
    instructionsIt: [
      "Mettiti in piedi con i piedi molto divaricati e le punte in avanti o leggermente in fuori.",
      "Piega un ginocchio e sposta il bacino indietro e verso quel lato, tenendo l'altra gamba distesa.",
      "Scendi finché senti allungarsi l'interno coscia della gamba distesa, con il tallone della gamba piegata a terra.",
      "Mantieni la posizione per il tempo stabilito, poi passa dall'altro lato.",
    ],
    instructionsEn: [
      "Stand with your feet wide apart and your toes forward or slightly turned out.",
      "Bend one knee and shift your hips back and towards that side, keeping the other leg straight.",
      "Sink until you feel the inner thigh of the straight leg stretch, with the heel of the bent leg on the floor.",
      "Hold the position for the set time, then move to the other side.",
    ],
    tipsIt: [
      "Tieni il petto aperto e la schiena dritta, con le mani sulla coscia o a terra davanti a te.",
      "Il ginocchio piegato resta in linea con il piede.",
    ],
    tipsEn: [
      "Keep your chest open and your back straight, with your hands on your thigh or on the floor in front of you.",
      "The bent knee stays in line with the foot.",
    ],
  },
  "repdb:ninety-ninety-hip-stretch": {
    nameIt: "Allungamento delle anche 90/90",
    nameEn: "90/90 Hip Stretch",
    searchAliases: ["90 90 stretch", "ninety ninety stretch", "posizione 90-90", "90/90-Hüftdehnung", "estiramiento de cadera 90/90"],
    descriptionIt:
      "Allungamento statico seduti a terra con entrambe le ginocchia piegate a novanta gradi, una davanti e una di lato, per la rotazione delle anche e i glutei.",
    descriptionEn:
      "A static stretch seated on the floor with both knees bent at ninety degrees, one in front and one to the side, for hip rotation and the glutes.",
    instructionsIt: [
      "Siediti a terra con la gamba anteriore piegata a novanta gradi davanti a te e la tibia parallela al bacino.",
      "Porta l'altra gamba di lato, anch'essa piegata a novanta gradi, con la tibia che punta indietro.",
      "Siediti dritto e inclinati in avanti dalle anche sopra la tibia anteriore, finché senti allungarsi il gluteo.",
      "Mantieni la posizione per il tempo stabilito, poi ruota le gambe dall'altro lato e ripeti.",
    ],
    instructionsEn: [
      "Sit on the floor with your front leg bent at ninety degrees in front of you, shin parallel to your hips.",
      "Place the other leg out to the side, also bent at ninety degrees, with the shin pointing back.",
      "Sit tall and lean forward from the hips over the front shin until you feel your glute stretch.",
      "Hold the position for the set time, then rotate your legs to the other side and repeat.",
    ],
    tipsIt: [
      "Se non riesci a stare dritto, appoggia le mani a terra dietro di te.",
      "Tieni entrambe le ossa del bacino a terra il più possibile.",
    ],
    tipsEn: [
      "If you cannot sit upright, place your hands on the floor behind you.",
      "Keep both sit bones on the floor as much as you can.",
    ],
  },
  "repdb:lizard-stretch": {
    nameIt: "Posizione della lucertola",
    nameEn: "Lizard Stretch",
    searchAliases: ["lizard pose", "lizard lunge", "lucertola yoga", "Eidechsen-Dehnung", "postura del lagarto"],
    descriptionIt:
      "Allungamento statico in affondo basso con entrambe le mani all'interno del piede anteriore, per i flessori dell'anca posteriore e l'interno coscia.",
    descriptionEn:
      "A static stretch in a low lunge with both hands inside the front foot, for the back hip's flexors and the inner thigh.",
    instructionsIt: [
      "Parti in affondo con un piede avanti e il ginocchio posteriore appoggiato a terra.",
      "Porta il piede anteriore verso l'esterno e appoggia entrambe le mani a terra all'interno del piede.",
      "Lascia scendere il bacino in avanti e in basso finché senti allungarsi l'anca posteriore e l'interno coscia.",
      "Per intensificare, scendi sugli avambracci e mantieni per il tempo stabilito.",
      "Torna lentamente all'affondo e ripeti dall'altro lato.",
    ],
    instructionsEn: [
      "Start in a lunge with one foot forward and the back knee on the floor.",
      "Move the front foot out to the side and place both hands on the floor inside it.",
      "Let your hips sink forward and down until you feel the back hip and the inner thigh stretch.",
      "To deepen it, lower onto your forearms and hold for the set time.",
      "Return slowly to the lunge and repeat on the other side.",
    ],
    tipsIt: [
      "Metti un cuscino sotto il ginocchio posteriore.",
      "Tieni il ginocchio anteriore sopra la caviglia, senza farlo cadere verso l'interno.",
    ],
    tipsEn: [
      "Put a cushion under the back knee.",
      "Keep the front knee over the ankle without letting it fall inwards.",
    ],
  },
  "repdb:happy-baby-stretch": {
    nameIt: "Posizione del bambino felice",
    nameEn: "Happy Baby Stretch",
    searchAliases: ["happy baby pose", "ananda balasana", "bambino felice", "Glückliches-Baby-Haltung", "postura del bebé feliz"],
    descriptionIt:
      "Allungamento statico da supini con le ginocchia piegate verso le ascelle e le mani ai piedi, per gli adduttori, i glutei e la parte bassa della schiena.",
    descriptionEn:
      "A static stretch lying on your back with the knees drawn towards the armpits and the hands on the feet, for the adductors, glutes and lower back.",
    instructionsIt: [
      "Sdraiati sulla schiena e porta le ginocchia verso il petto.",
      "Afferra l'esterno o l'interno dei piedi, con le piante rivolte verso il soffitto.",
      "Apri le ginocchia più larghe del busto e tirale dolcemente verso le ascelle.",
      "Tieni la schiena e l'osso sacro a terra e mantieni la posizione per il tempo stabilito.",
    ],
    instructionsEn: [
      "Lie on your back and bring your knees towards your chest.",
      "Hold the outsides or insides of your feet with the soles facing the ceiling.",
      "Open your knees wider than your torso and gently draw them towards your armpits.",
      "Keep your back and tailbone on the floor and hold the position for the set time.",
    ],
    tipsIt: [
      "Se non arrivi ai piedi, afferra le caviglie o le tibie.",
      "Puoi dondolare leggermente da un lato all'altro per massaggiare la zona lombare.",
    ],
    tipsEn: [
      "If you cannot reach your feet, hold your ankles or shins.",
      "You may rock gently from side to side to massage your lower back.",
    ],
  },
  "repdb:standing-it-band-stretch": {
    nameIt: "Allungamento della bandelletta ileotibiale in piedi",
    nameEn: "Standing IT Band Stretch",
    searchAliases: ["IT band stretch", "standing cross-leg side stretch", "stretching bandelletta ileotibiale", "Dehnung des Tractus iliotibialis im Stehen", "estiramiento de cintilla iliotibial de pie"],
    descriptionIt:
      "Allungamento statico in piedi con le gambe incrociate e il bacino spinto di lato, per i muscoli della parte esterna dell'anca, medio gluteo compreso.",
    descriptionEn:
      "A static standing stretch with the legs crossed and the hips pushed to the side, for the muscles of the outer hip including the gluteus medius.",
    instructionsIt: [
      "Mettiti in piedi di fianco a un muro e incrocia la gamba più vicina al muro dietro l'altra.",
      "Appoggia la mano al muro per equilibrio.",
      "Spingi il bacino verso il muro, lasciando inclinare il busto dal lato opposto, finché senti tirare l'esterno dell'anca.",
      "Mantieni la posizione per il tempo stabilito, poi girati e cambia lato.",
    ],
    instructionsEn: [
      "Stand side-on to a wall and cross the leg nearer the wall behind the other.",
      "Rest your hand on the wall for balance.",
      "Push your hips towards the wall, letting your torso lean the other way, until you feel a pull on the outside of your hip.",
      "Hold the position for the set time, then turn around and switch sides.",
    ],
    tipsIt: [
      "La bandelletta in sé si allunga pochissimo: l'allungamento agisce soprattutto sui muscoli dell'anca che la tendono.",
      "Tieni il peso sulla gamba posteriore e il ginocchio disteso.",
    ],
    tipsEn: [
      "The band itself barely lengthens: the stretch works mainly on the hip muscles that pull on it.",
      "Keep your weight on the back leg with the knee straight.",
    ],
  },
  "repdb:leg-swings": {
    nameIt: "Slanci delle gambe avanti e indietro",
    nameEn: "Front-to-Back Leg Swings",
    searchAliases: ["leg swings", "forward leg swings", "slanci frontali delle gambe", "Beinpendel vor und zurück", "balanceos de pierna"],
    descriptionIt:
      "Mobilità dinamica a tempo in cui una gamba oscilla avanti e indietro, per scaldare flessori dell'anca, femorali e glutei prima dell'allenamento.",
    descriptionEn:
      "A timed dynamic mobility drill swinging one leg forwards and backwards, warming up the hip flexors, hamstrings and glutes before training.",
    instructionsIt: [
      "Mettiti in piedi di fianco a un appoggio e tieniti con la mano più vicina.",
      "Sposta il peso sulla gamba interna e lascia l'altra libera di oscillare.",
      "Slancia la gamba esterna avanti e indietro in modo controllato, aumentando gradualmente l'ampiezza.",
      "Continua per il tempo stabilito, poi girati e cambia gamba.",
    ],
    instructionsEn: [
      "Stand side-on to a support and hold it with your near hand.",
      "Shift your weight onto the inside leg and let the other hang free.",
      "Swing the outside leg forwards and backwards under control, gradually increasing the range.",
      "Keep going for the set time, then turn around and switch legs.",
    ],
    tipsIt: [
      "Tieni il busto dritto e fermo: si muove solo la gamba.",
      "Non lanciare la gamba oltre un'ampiezza che riesci a controllare.",
    ],
    tipsEn: [
      "Keep your torso tall and still: only the leg moves.",
      "Do not fling the leg beyond a range you can control.",
    ],
  },
  "repdb:lateral-leg-swings": {
    nameIt: "Slanci laterali delle gambe",
    nameEn: "Lateral Leg Swings",
    searchAliases: ["side to side leg swings", "side leg swings", "oscillazioni laterali delle gambe", "seitliche Beinpendel", "balanceos laterales de pierna"],
    descriptionIt:
      "Mobilità dinamica a tempo in cui una gamba oscilla da un lato all'altro davanti al corpo, per scaldare adduttori e abduttori.",
    descriptionEn:
      "A timed dynamic mobility drill swinging one leg from side to side in front of the body, warming up the adductors and abductors.",
    instructionsIt: [
      "Mettiti in piedi di fronte a un muro o a un appoggio e tienilo con entrambe le mani.",
      "Sposta il peso su una gamba e solleva leggermente l'altra da terra.",
      "Slancia la gamba libera da un lato all'altro davanti al corpo, aumentando gradualmente l'ampiezza.",
      "Continua per il tempo stabilito, poi cambia gamba.",
    ],
    instructionsEn: [
      "Stand facing a wall or support and hold it with both hands.",
      "Shift your weight onto one leg and lift the other slightly off the floor.",
      "Swing the free leg from side to side in front of your body, gradually increasing the range.",
      "Keep going for the set time, then switch legs.",
    ],
    tipsIt: [
      "Lascia ruotare leggermente il bacino, ma tieni il busto rivolto in avanti.",
      "Mantieni un ritmo fluido, senza scatti.",
    ],
    tipsEn: [
      "Let your pelvis turn slightly but keep your torso facing forward.",
      "Keep a smooth rhythm without jerks.",
    ],
  },
  "repdb:hip-circles": {
    nameIt: "Circonduzioni delle anche",
    nameEn: "Hip Circles",
    searchAliases: ["standing hip circles", "knee circles", "apertura delle anche", "Hüftkreisen", "círculos de cadera"],
    descriptionIt:
      "Mobilità dinamica a tempo in piedi su una gamba, disegnando ampi cerchi con il ginocchio sollevato, per flessori dell'anca, medio gluteo e adduttori.",
    descriptionEn:
      "A timed dynamic mobility drill standing on one leg and drawing wide circles with the raised knee, for the hip flexors, gluteus medius and adductors.",
    instructionsIt: [
      "Mettiti in piedi accanto a un appoggio e tienilo con una mano.",
      "Solleva il ginocchio esterno davanti a te all'altezza dell'anca.",
      "Porta il ginocchio verso l'esterno, poi indietro e giù, disegnando un cerchio ampio e lento.",
      "Dopo alcuni giri inverti il senso e continua per il tempo stabilito, poi cambia gamba.",
    ],
    instructionsEn: [
      "Stand next to a support and hold it with one hand.",
      "Raise your outside knee in front of you to hip height.",
      "Take the knee out to the side, then back and down, drawing a wide, slow circle.",
      "After a few turns reverse the direction and keep going for the set time, then switch legs.",
    ],
    tipsIt: [
      "Muovi solo l'anca: il busto e il bacino restano fermi.",
      "Cerca l'ampiezza massima che riesci a controllare senza dolore.",
    ],
    tipsEn: [
      "Move only the hip: your torso and pelvis stay still.",
      "Aim for the widest range you can control without pain.",
    ],
  },
  "repdb:walking-knee-hug": {
    nameIt: "Camminata con ginocchio al petto",
    nameEn: "Walking Knee Hug",
    searchAliases: ["knee hug walk", "walking knee to chest", "passi con ginocchio al petto", "Knie-zur-Brust-Gehen", "caminata abrazando la rodilla"],
    descriptionIt:
      "Mobilità dinamica a tempo in cui a ogni passo si abbraccia un ginocchio al petto, per allungare glutei e femorali e scaldare le anche.",
    descriptionEn:
      "A timed dynamic mobility drill hugging one knee to the chest with each step, stretching the glutes and hamstrings and warming up the hips.",
    instructionsIt: [
      "Mettiti in piedi con spazio libero davanti a te.",
      "Fai un passo, porta l'altro ginocchio verso il petto e abbraccialo con entrambe le mani.",
      "Sali sulla punta del piede d'appoggio e tieni per un istante, con il busto dritto.",
      "Appoggia il piede in avanti e ripeti con l'altra gamba, continuando per il tempo stabilito.",
    ],
    instructionsEn: [
      "Stand with clear space in front of you.",
      "Take a step, bring the other knee towards your chest and hug it with both hands.",
      "Rise onto the toes of the standing foot and hold for a moment with your torso tall.",
      "Step forward and repeat with the other leg, continuing for the set time.",
    ],
    tipsIt: [
      "Tieni il busto dritto e non piegarti verso il ginocchio.",
      "Stringi il gluteo della gamba d'appoggio per allungare anche i flessori dell'anca.",
    ],
    tipsEn: [
      "Keep your torso upright and do not bend down to the knee.",
      "Squeeze the glute of the standing leg to stretch its hip flexors too.",
    ],
  },
  "repdb:b-stance-hip-thrust": {
    nameIt: "Hip thrust con bilanciere in B-stance",
    nameEn: "Barbell B-Stance Hip Thrust",
    searchAliases: ["b stance hip thrust", "kickstand hip thrust", "hip thrust sbilanciato", "Hip Thrust in B-Stellung", "hip thrust en posición B"],
    descriptionIt:
      "Hip thrust con bilanciere in cui un piede lavora e l'altro, più avanti, appoggia solo il tallone, per caricare un gluteo alla volta restando stabili.",
    descriptionEn:
      "A barbell hip thrust with one foot doing the work and the other set further forward on its heel, loading one glute at a time while staying stable.",
    instructionsIt: [
      "Preparati come per l'hip thrust, con le scapole contro la panca e il bilanciere protetto sulla piega delle anche.",
      "Appoggia il piede che lavora sotto il ginocchio e porta l'altro più avanti, appoggiato solo sul tallone.",
      "Spingi soprattutto con il tallone della gamba arretrata e solleva il bacino finché le cosce sono orizzontali.",
      "Stringi il gluteo in alto mantenendo il bacino orizzontale.",
      "Riabbassa con controllo e completa le ripetizioni prima di cambiare lato.",
    ],
    instructionsEn: [
      "Set up as for the hip thrust, with your shoulder blades against the bench and the padded bar on the crease of your hips.",
      "Place the working foot under your knee and set the other foot further forward, resting only on its heel.",
      "Drive mainly through the heel of the back leg and lift your hips until your thighs are horizontal.",
      "Squeeze the glute at the top while keeping your pelvis level.",
      "Lower under control and finish the repetitions before switching sides.",
    ],
    tipsIt: [
      "Il piede avanzato serve solo per l'equilibrio: non spingere con quello.",
      "Usa circa la metà del carico che usi nell'hip thrust classico.",
    ],
    tipsEn: [
      "The front foot is only there for balance: do not push with it.",
      "Use about half the load of your regular hip thrust.",
    ],
  },
  "repdb:kas-glute-bridge": {
    nameIt: "Ponte KAS con bilanciere",
    nameEn: "Barbell KAS Glute Bridge",
    searchAliases: ["KAS bridge", "bench glute bridge", "ponte KAS", "KAS-Beckenheben mit Langhantel", "puente KAS con barra"],
    descriptionIt:
      "Ponte con bilanciere e scapole appoggiate a una panca, eseguito solo nella parte alta del movimento per mantenere i glutei sempre in tensione.",
    descriptionEn:
      "A barbell bridge with the shoulder blades on a bench, done only in the top part of the movement to keep the glutes under constant tension.",
    instructionsIt: [
      "Siediti con le scapole contro il bordo della panca e il bilanciere protetto sulla piega delle anche.",
      "Solleva il bacino finché le cosce sono orizzontali e le tibie verticali, con il mento verso il petto.",
      "Abbassa il bacino solo di pochi centimetri, tenendo le scapole ferme sulla panca.",
      "Risali stringendo i glutei e ripeti senza mai scendere a terra.",
    ],
    instructionsEn: [
      "Sit with your shoulder blades against the edge of the bench and the padded bar on the crease of your hips.",
      "Lift your hips until your thighs are horizontal and your shins vertical, with your chin towards your chest.",
      "Lower your hips only a few centimeters, keeping your shoulder blades fixed on the bench.",
      "Rise again by squeezing your glutes and repeat without ever going down to the floor.",
    ],
    tipsIt: [
      "Il busto resta quasi fermo: a muoversi è solo il bacino.",
      "Mantieni le costole basse per non spostare il lavoro sulla zona lombare.",
    ],
    tipsEn: [
      "Your torso stays almost still: only your hips move.",
      "Keep your ribs down so the work does not shift to your lower back.",
    ],
  },
  "repdb:dumbbell-glute-bridge": {
    nameIt: "Ponte glutei con manubrio",
    nameEn: "Dumbbell Glute Bridge",
    searchAliases: ["DB glute bridge", "weighted glute bridge", "ponte con manubrio", "Beckenheben mit Kurzhantel", "puente de glúteos con mancuerna"],
    descriptionIt:
      "Ponte glutei da terra con un manubrio appoggiato sul bacino, per aggiungere carico ai glutei in modo semplice.",
    descriptionEn:
      "A glute bridge from the floor with a dumbbell resting on the hips, a simple way to add load for the glutes.",
    instructionsIt: [
      "Sdraiati sulla schiena con le ginocchia piegate e i piedi a terra alla larghezza dei fianchi.",
      "Appoggia il manubrio in orizzontale sulla piega delle anche e tienilo fermo con le mani.",
      "Spingi con i talloni e solleva il bacino finché spalle, anche e ginocchia sono allineate.",
      "Stringi i glutei in alto per un istante.",
      "Riabbassa il bacino lentamente fino a sfiorare il pavimento.",
    ],
    instructionsEn: [
      "Lie on your back with your knees bent and your feet flat, hip-width apart.",
      "Rest the dumbbell horizontally on the crease of your hips and hold it steady with your hands.",
      "Drive through your heels and lift your hips until your shoulders, hips and knees line up.",
      "Squeeze your glutes at the top for a moment.",
      "Lower your hips slowly until they almost touch the floor.",
    ],
    tipsIt: [
      "Proteggi il bacino con un asciugamano piegato sotto il manubrio.",
      "Non inarcare la schiena in alto: l'estensione viene dalle anche.",
    ],
    tipsEn: [
      "Protect your hips with a folded towel under the dumbbell.",
      "Do not arch your back at the top: the extension comes from the hips.",
    ],
  },
  "repdb:cable-romanian-deadlift": {
    nameIt: "Stacco rumeno al cavo",
    nameEn: "Cable Romanian Deadlift",
    searchAliases: ["cable RDL", "low cable RDL", "stacco rumeno ai cavi", "Rumänisches Kreuzheben am Kabelzug", "peso muerto rumano en polea"],
    descriptionIt:
      "Stacco rumeno con una barra o una corda agganciata al cavo basso, che mantiene femorali e glutei in tensione anche nella parte alta del movimento.",
    descriptionEn:
      "A Romanian deadlift with a bar or rope attached to the low cable, keeping the hamstrings and glutes under tension even at the top of the movement.",
    instructionsIt: [
      "Aggancia una barra dritta o una corda alla carrucola bassa e afferrala stando in piedi di fronte alla macchina.",
      "Fai un passo indietro, con i piedi alla larghezza delle anche e le ginocchia leggermente piegate.",
      "Spingi le anche indietro e lascia scendere la barra verso le tibie, con la schiena neutra.",
      "Fermati quando senti tirare i femorali.",
      "Torna in piedi spingendo le anche in avanti e stringendo i glutei.",
    ],
    instructionsEn: [
      "Attach a straight bar or rope to the low pulley and grab it standing facing the machine.",
      "Step back with your feet hip-width apart and your knees slightly bent.",
      "Push your hips back and let the bar lower towards your shins with a neutral back.",
      "Stop when you feel your hamstrings pull.",
      "Stand back up by driving your hips forward and squeezing your glutes.",
    ],
    tipsIt: [
      "Non farti tirare in avanti dal cavo: tieni il peso sui talloni e a metà piede.",
      "Tieni le braccia distese e le spalle basse.",
    ],
    tipsEn: [
      "Do not let the cable pull you forward: keep your weight over your heels and mid-foot.",
      "Keep your arms straight and your shoulders down.",
    ],
  },
  "repdb:kettlebell-romanian-deadlift": {
    nameIt: "Stacco rumeno con kettlebell",
    nameEn: "Kettlebell Romanian Deadlift",
    searchAliases: ["KB RDL", "kettlebell RDL", "stacco rumeno kettlebell", "Rumänisches Kreuzheben mit Kettlebell", "peso muerto rumano con kettlebell"],
    descriptionIt:
      "Stacco rumeno con uno o due kettlebell tenuti davanti alle cosce, per allenare femorali e glutei con una cerniera dell'anca controllata.",
    descriptionEn:
      "A Romanian deadlift with one or two kettlebells held in front of the thighs, training the hamstrings and glutes with a controlled hip hinge.",
    instructionsIt: [
      "Stai in piedi con i piedi alla larghezza delle anche e tieni il kettlebell per la maniglia davanti alle cosce.",
      "Sblocca le ginocchia e porta le spalle indietro.",
      "Spingi le anche indietro e lascia scendere il kettlebell vicino alle gambe, con la schiena neutra.",
      "Fermati quando senti tirare i femorali, di solito poco sotto le ginocchia.",
      "Torna in piedi spingendo le anche in avanti e stringendo i glutei.",
    ],
    instructionsEn: [
      "Stand with your feet hip-width apart and hold the kettlebell by the handle in front of your thighs.",
      "Unlock your knees and pull your shoulders back.",
      "Push your hips back and let the kettlebell lower close to your legs with a neutral back.",
      "Stop when you feel your hamstrings pull, usually just below your knees.",
      "Stand back up by driving your hips forward and squeezing your glutes.",
    ],
    tipsIt: [
      "Con due kettlebell il carico è più bilanciato e puoi usare pesi maggiori.",
      "Muoviti lentamente, soprattutto in discesa.",
    ],
    tipsEn: [
      "With two kettlebells the load is more balanced and you can go heavier.",
      "Move slowly, especially on the way down.",
    ],
  },
  "repdb:smith-machine-romanian-deadlift": {
    nameIt: "Stacco rumeno al multipower",
    nameEn: "Smith Machine Romanian Deadlift",
    searchAliases: ["smith RDL", "smith machine RDL", "stacco rumeno multipower", "Rumänisches Kreuzheben an der Multipresse", "peso muerto rumano en máquina Smith"],
    descriptionIt:
      "Stacco rumeno con il bilanciere guidato del multipower, che segue una traiettoria fissa e permette di concentrarsi su femorali e glutei.",
    descriptionEn:
      "A Romanian deadlift with the guided bar of the Smith machine, following a fixed path so you can focus on the hamstrings and glutes.",
    instructionsIt: [
      "Regola il bilanciere all'altezza delle cosce e i fermi di sicurezza poco sotto le ginocchia.",
      "Afferra il bilanciere alla larghezza delle spalle, sganciane la sicura e stai in piedi con le ginocchia morbide.",
      "Spingi le anche indietro e lascia scendere il bilanciere lungo le cosce, con la schiena neutra.",
      "Fermati quando senti tirare i femorali.",
      "Torna in piedi spingendo le anche in avanti, poi riaggancia il bilanciere a fine serie.",
    ],
    instructionsEn: [
      "Set the bar at thigh height and the safety stops just below knee level.",
      "Grip the bar at shoulder width, unhook it and stand with soft knees.",
      "Push your hips back and let the bar slide down your thighs with a neutral back.",
      "Stop when you feel your hamstrings pull.",
      "Stand back up by driving your hips forward, then rehook the bar at the end of the set.",
    ],
    tipsIt: [
      "Mettiti con i piedi leggermente avanti rispetto al bilanciere, perché la traiettoria è verticale.",
      "Non appoggiare il bilanciere sui fermi tra una ripetizione e l'altra.",
    ],
    tipsEn: [
      "Stand with your feet slightly forward of the bar, because its path is vertical.",
      "Do not rest the bar on the stops between reps.",
    ],
  },
  "repdb:staggered-stance-romanian-deadlift": {
    nameIt: "Stacco rumeno con manubri a piedi sfalsati",
    nameEn: "Dumbbell Staggered-Stance Romanian Deadlift",
    searchAliases: ["staggered RDL", "B stance RDL", "kickstand RDL", "stacco rumeno in B-stance", "Rumänisches Kreuzheben in Schrittstellung", "peso muerto rumano con pies escalonados"],
    descriptionIt:
      "Stacco rumeno con manubri in cui un piede sta leggermente indietro appoggiato sulla punta, per caricare soprattutto la gamba anteriore senza i problemi di equilibrio della versione a una gamba.",
    descriptionEn:
      "A dumbbell Romanian deadlift with one foot slightly back on its toes, loading mainly the front leg without the balance demands of the single-leg version.",
    instructionsIt: [
      "Tieni un manubrio per mano davanti alle cosce e porta un piede mezzo passo indietro, appoggiato sulla punta.",
      "Metti la maggior parte del peso sulla gamba anteriore, con il ginocchio morbido.",
      "Spingi le anche indietro e lascia scendere i manubri lungo la gamba anteriore, con la schiena neutra.",
      "Fermati quando senti tirare il femorale anteriore.",
      "Torna in piedi spingendo con il tallone anteriore e completa le ripetizioni prima di cambiare lato.",
    ],
    instructionsEn: [
      "Hold a dumbbell in each hand in front of your thighs and step one foot half a step back onto its toes.",
      "Put most of your weight on the front leg with a soft knee.",
      "Push your hips back and let the dumbbells lower along the front leg with a neutral back.",
      "Stop when you feel the front hamstring pull.",
      "Stand back up by driving through the front heel and finish the repetitions before switching sides.",
    ],
    tipsIt: [
      "Il piede arretrato serve solo da appoggio per l'equilibrio.",
      "Tieni il bacino rivolto in avanti, senza ruotarlo.",
    ],
    tipsEn: [
      "The back foot is only a kickstand for balance.",
      "Keep your pelvis facing forward without rotating it.",
    ],
  },
  "repdb:landmine-romanian-deadlift": {
    nameIt: "Stacco rumeno al landmine",
    nameEn: "Landmine Romanian Deadlift",
    searchAliases: ["landmine RDL", "landmine hinge", "stacco rumeno landmine", "Rumänisches Kreuzheben an der Landmine", "peso muerto rumano con landmine"],
    descriptionIt:
      "Stacco rumeno tenendo l'estremità di un bilanciere fissato al landmine, la cui traiettoria ad arco aiuta a imparare la cerniera allenando femorali e glutei.",
    descriptionEn:
      "A Romanian deadlift holding the end of a barbell anchored in a landmine, whose arc helps you learn the hinge while training the hamstrings and glutes.",
    instructionsIt: [
      "Mettiti di fronte all'estremità libera del bilanciere, con i piedi alla larghezza delle anche ai suoi lati o dietro di essa.",
      "Afferra il manicotto con entrambe le mani e alzati in piedi con le braccia distese.",
      "Spingi le anche indietro e lascia scendere il bilanciere, con la schiena neutra e le ginocchia morbide.",
      "Fermati quando senti tirare i femorali.",
      "Torna in piedi spingendo le anche in avanti e stringendo i glutei.",
    ],
    instructionsEn: [
      "Face the free end of the barbell with your feet hip-width apart, on either side of it or just behind it.",
      "Grip the sleeve with both hands and stand up with straight arms.",
      "Push your hips back and let the bar lower with a neutral back and soft knees.",
      "Stop when you feel your hamstrings pull.",
      "Stand back up by driving your hips forward and squeezing your glutes.",
    ],
    tipsIt: [
      "Il bilanciere si avvicina e si allontana dal corpo seguendo l'arco: non opporti.",
      "Si può eseguire anche su una gamba sola, con il bilanciere nella mano opposta.",
    ],
    tipsEn: [
      "The bar moves towards and away from you along its arc: do not fight it.",
      "You can also do it on one leg, holding the bar in the opposite hand.",
    ],
  },
  "repdb:dumbbell-stiff-leg-deadlift": {
    nameIt: "Stacco a gambe tese con manubri",
    nameEn: "Dumbbell Stiff-Leg Deadlift",
    searchAliases: ["DB stiff leg deadlift", "dumbbell SLDL", "stacco a gambe rigide con manubri", "Kreuzheben mit gestreckten Beinen und Kurzhanteln", "peso muerto piernas rígidas con mancuernas"],
    descriptionIt:
      "Stacco a ginocchia quasi distese con due manubri, che porta i femorali a un allungamento profondo e coinvolge glutei e schiena.",
    descriptionEn:
      "A near-straight-knee deadlift with two dumbbells that takes the hamstrings into a deep stretch and involves the glutes and back.",
    instructionsIt: [
      "Stai in piedi con i piedi alla larghezza delle anche e un manubrio per mano davanti alle cosce.",
      "Sblocca appena le ginocchia e mantienile così per tutto il movimento.",
      "Spingi le anche indietro e lascia scendere i manubri verso i piedi, con la schiena neutra.",
      "Scendi fin dove riesci a mantenere la schiena dritta.",
      "Torna in piedi spingendo le anche in avanti e stringendo i glutei.",
    ],
    instructionsEn: [
      "Stand with your feet hip-width apart and a dumbbell in each hand in front of your thighs.",
      "Unlock your knees just slightly and keep them that way throughout.",
      "Push your hips back and let the dumbbells lower towards your feet with a neutral back.",
      "Go as low as you can while keeping your back straight.",
      "Stand back up by driving your hips forward and squeezing your glutes.",
    ],
    tipsIt: [
      "Tieni i manubri vicini alle gambe per tutta la discesa.",
      "Scendi lentamente: la fase eccentrica è quella che fa lavorare di più i femorali.",
    ],
    tipsEn: [
      "Keep the dumbbells close to your legs all the way down.",
      "Lower slowly: the eccentric phase works the hamstrings the most.",
    ],
  },
  "repdb:seated-good-morning": {
    nameIt: "Good morning seduto con bilanciere",
    nameEn: "Barbell Seated Good Morning",
    searchAliases: ["seated good morning", "seated GM", "good morning da seduto", "Good Morning im Sitzen", "buenos días sentado con barra"],
    descriptionIt:
      "Good morning seduti su una panca con il bilanciere sulle spalle, che esclude le gambe e concentra il lavoro sugli erettori spinali.",
    descriptionEn:
      "A good morning seated on a bench with the barbell on the shoulders, taking the legs out and focusing the work on the spinal erectors.",
    instructionsIt: [
      "Siediti a cavalcioni della panca o sul suo bordo, con i piedi ben larghi a terra e il bilanciere sui trapezi.",
      "Inspira, contrai gli addominali e allunga la schiena.",
      "Inclina il busto in avanti dalle anche mantenendo la schiena neutra.",
      "Scendi fin dove riesci a mantenere la schiena dritta, senza superare l'orizzontale.",
      "Risali riportando il busto in verticale, espirando.",
    ],
    instructionsEn: [
      "Sit astride the bench or on its edge with your feet wide on the floor and the bar on your upper traps.",
      "Breathe in, brace your abs and lengthen your back.",
      "Tip your torso forward from the hips while keeping your back neutral.",
      "Go as low as you can with a straight back, without passing horizontal.",
      "Come back up by bringing your torso upright, breathing out.",
    ],
    tipsIt: [
      "Usa un carico molto leggero e una panca dentro il rack, con le sicure alla giusta altezza.",
      "Se la schiena si arrotonda, riduci l'escursione.",
    ],
    tipsEn: [
      "Use a very light load and a bench inside the rack with the safeties at the right height.",
      "If your back rounds, shorten the range.",
    ],
  },
  "repdb:smith-machine-good-morning": {
    nameIt: "Good morning al multipower",
    nameEn: "Smith Machine Good Morning",
    searchAliases: ["smith good morning", "smith GM", "good morning multipower", "Good Morning an der Multipresse", "buenos días en máquina Smith"],
    descriptionIt:
      "Good morning con il bilanciere guidato del multipower, che offre stabilità e fermi di sicurezza per allenare femorali ed erettori spinali.",
    descriptionEn:
      "A good morning with the guided bar of the Smith machine, offering stability and safety stops for training the hamstrings and spinal erectors.",
    instructionsIt: [
      "Appoggia il bilanciere sui trapezi, mettiti con i piedi leggermente avanti e sganciane la sicura.",
      "Sblocca le ginocchia, inspira e contrai gli addominali.",
      "Spingi le anche indietro e inclina il busto in avanti con la schiena neutra.",
      "Scendi finché il busto è quasi orizzontale o senti tirare i femorali.",
      "Risali spingendo le anche in avanti e riaggancia il bilanciere a fine serie.",
    ],
    instructionsEn: [
      "Rest the bar on your upper traps, set your feet slightly forward and unhook the bar.",
      "Unlock your knees, breathe in and brace your abs.",
      "Push your hips back and tip your torso forward with a neutral back.",
      "Go down until your torso is nearly horizontal or you feel your hamstrings pull.",
      "Come back up by driving your hips forward and rehook the bar at the end of the set.",
    ],
    tipsIt: [
      "Regola i fermi di sicurezza appena sotto il punto più basso che raggiungi.",
      "La traiettoria è verticale: trova la posizione dei piedi che ti permette di spingere le anche indietro.",
    ],
    tipsEn: [
      "Set the safety stops just below the lowest point you reach.",
      "The bar path is vertical: find the foot position that lets you push your hips back.",
    ],
  },
  "repdb:cable-hip-flexion": {
    nameIt: "Flessione dell'anca al cavo",
    nameEn: "Cable Hip Flexion",
    searchAliases: ["standing cable knee drive", "cable hip flexor raise", "slanci in avanti al cavo", "Hüftbeugung am Kabelzug", "flexión de cadera en polea"],
    descriptionIt:
      "In piedi di spalle al cavo basso con la cavigliera, si porta il ginocchio in avanti e in alto, per rinforzare i flessori dell'anca.",
    descriptionEn:
      "Standing with your back to a low cable and an ankle strap on, you drive the knee forward and up, strengthening the hip flexors.",
    instructionsIt: [
      "Fissa la cavigliera alla carrucola bassa e a una caviglia, e mettiti di spalle alla macchina.",
      "Allontanati di un passo per mettere in tensione il cavo e tieniti a un appoggio.",
      "Porta il ginocchio in avanti e in alto fino all'altezza dell'anca, tenendo il busto dritto.",
      "Tieni la posizione per un istante.",
      "Riporta la gamba indietro lentamente e completa le ripetizioni prima di cambiare lato.",
    ],
    instructionsEn: [
      "Attach the ankle strap to the low pulley and to one ankle, and stand with your back to the machine.",
      "Step forward to tension the cable and hold on to a support.",
      "Drive your knee forward and up to hip height, keeping your torso upright.",
      "Hold the position for a moment.",
      "Let the leg return slowly and finish the repetitions before switching sides.",
    ],
    tipsIt: [
      "Non inclinarti all'indietro e non arrotondare la schiena per alzare il ginocchio.",
      "Stringi il gluteo della gamba d'appoggio per restare stabile.",
    ],
    tipsEn: [
      "Do not lean back or round your back to lift the knee.",
      "Squeeze the glute of the standing leg to stay stable.",
    ],
  },
  "repdb:glute-bridge-march": {
    nameIt: "Ponte glutei con marcia",
    nameEn: "Glute Bridge March",
    searchAliases: ["marching glute bridge", "bridge march", "ponte con marcia alternata", "Beckenheben mit Marschieren", "puente de glúteos con marcha"],
    descriptionIt:
      "Ponte glutei tenuto in alto mentre si solleva un piede alla volta, che allena i glutei e il controllo del bacino con il core.",
    descriptionEn:
      "A glute bridge held at the top while lifting one foot at a time, training the glutes and pelvic control together with the core.",
    instructionsIt: [
      "Sdraiati sulla schiena con le ginocchia piegate e i piedi a terra alla larghezza dei fianchi.",
      "Solleva il bacino finché spalle, anche e ginocchia sono allineate.",
      "Stacca un piede da terra portando il ginocchio verso il petto, senza lasciare abbassare o ruotare il bacino.",
      "Riappoggia il piede e ripeti con l'altra gamba, alternando.",
      "Alla fine delle ripetizioni abbassa il bacino con controllo.",
    ],
    instructionsEn: [
      "Lie on your back with your knees bent and your feet flat, hip-width apart.",
      "Lift your hips until your shoulders, hips and knees line up.",
      "Lift one foot off the floor, bringing the knee towards your chest, without letting your hips drop or rotate.",
      "Put the foot down and repeat with the other leg, alternating.",
      "At the end of the repetitions lower your hips under control.",
    ],
    tipsIt: [
      "Muoviti lentamente: più il passo è lento, più lavorano glutei e addominali.",
      "Appoggia le mani sulle anche per sentire se il bacino si inclina.",
    ],
    tipsEn: [
      "Move slowly: the slower the march, the harder your glutes and abs work.",
      "Rest your hands on your hips to feel whether your pelvis tilts.",
    ],
  },
  "repdb:side-lying-hip-adduction": {
    nameIt: "Adduzione della gamba su un fianco",
    nameEn: "Side-Lying Hip Adduction",
    searchAliases: ["inner thigh lift", "lying adductor raise", "adduzioni da sdraiato", "Hüftadduktion in Seitenlage", "aducción de cadera tumbado de lado"],
    descriptionIt:
      "Sdraiati su un fianco con la gamba superiore piegata davanti, si solleva la gamba inferiore distesa per allenare gli adduttori a corpo libero.",
    descriptionEn:
      "Lying on your side with the top leg bent in front, you raise the straight bottom leg to train the adductors with body weight.",
    instructionsIt: [
      "Sdraiati su un fianco con la testa appoggiata sul braccio e le gambe distese.",
      "Porta la gamba superiore piegata davanti a te, con il piede a terra davanti al ginocchio inferiore.",
      "Solleva la gamba inferiore distesa il più possibile, con la punta del piede in avanti.",
      "Tieni per un istante e riabbassa lentamente senza appoggiarla.",
      "Completa le ripetizioni e cambia lato.",
    ],
    instructionsEn: [
      "Lie on your side with your head on your arm and your legs straight.",
      "Bring the top leg bent in front of you with the foot on the floor ahead of your lower knee.",
      "Raise the straight bottom leg as high as you can with your toes pointing forward.",
      "Hold for a moment and lower slowly without resting it.",
      "Finish the repetitions and switch sides.",
    ],
    tipsIt: [
      "L'escursione è piccola: conta la qualità della contrazione, non l'altezza.",
      "Non ruotare il busto all'indietro durante il sollevamento.",
    ],
    tipsEn: [
      "The range is small: the quality of the squeeze matters, not the height.",
      "Do not roll your torso back as you lift.",
    ],
  },
  "repdb:adductor-rock-back": {
    nameIt: "Rock back per gli adduttori",
    nameEn: "Adductor Rock-Back",
    searchAliases: ["adductor rockback", "quadruped adductor stretch", "dondolo indietro per adduttori", "Adduktoren-Rock-Back", "balanceo hacia atrás para aductores"],
    descriptionIt:
      "Mobilità dinamica a tempo a quattro zampe con una gamba distesa di lato, spingendo il bacino avanti e indietro per allungare gli adduttori.",
    descriptionEn:
      "A timed dynamic mobility drill on all fours with one leg straight out to the side, rocking the hips back and forth to stretch the adductors.",
    instructionsIt: [
      "Mettiti a quattro zampe e distendi una gamba di lato, con il piede a terra in linea con il ginocchio d'appoggio.",
      "Tieni la schiena neutra e la punta del piede disteso in avanti.",
      "Porta il bacino indietro verso il tallone d'appoggio finché senti allungarsi l'interno della coscia distesa.",
      "Torna avanti e ripeti con un ritmo lento per il tempo stabilito, poi cambia lato.",
    ],
    instructionsEn: [
      "Get on all fours and straighten one leg out to the side with the foot on the floor in line with your supporting knee.",
      "Keep your back neutral and the toes of the straight leg pointing forward.",
      "Rock your hips back towards your supporting heel until you feel the inner thigh of the straight leg stretch.",
      "Come forward again and repeat at a slow pace for the set time, then switch sides.",
    ],
    tipsIt: [
      "Non lasciare che la schiena si arrotondi quando arretri.",
      "Aumenta l'escursione un po' a ogni oscillazione.",
    ],
    tipsEn: [
      "Do not let your back round as you rock back.",
      "Increase the range a little with each rock.",
    ],
  },
  "repdb:frankenstein-walk": {
    nameIt: "Camminata Frankenstein",
    nameEn: "Frankenstein Walk",
    searchAliases: ["toy soldier", "straight leg kicks", "camminata del soldatino", "Frankenstein-Gang", "caminata de Frankenstein"],
    descriptionIt:
      "Mobilità dinamica a tempo in cui si cammina slanciando in alto la gamba distesa verso la mano opposta, per scaldare i femorali.",
    descriptionEn:
      "A timed dynamic mobility drill walking while kicking a straight leg up towards the opposite hand, warming up the hamstrings.",
    instructionsIt: [
      "Mettiti in piedi con spazio libero davanti a te e distendi le braccia in avanti all'altezza delle spalle.",
      "Slancia una gamba distesa verso l'alto cercando di toccare la mano opposta.",
      "Riappoggia il piede in avanti e ripeti con l'altra gamba.",
      "Continua camminando per il tempo stabilito, aumentando gradualmente l'altezza.",
    ],
    instructionsEn: [
      "Stand with clear space in front of you and reach your arms forward at shoulder height.",
      "Kick one straight leg up, trying to touch the opposite hand.",
      "Step forward with that foot and repeat with the other leg.",
      "Keep walking for the set time, gradually increasing the height.",
    ],
    tipsIt: [
      "Tieni il busto dritto e non piegarti verso la gamba.",
      "Non slanciare oltre l'altezza che riesci a raggiungere con la gamba distesa.",
    ],
    tipsEn: [
      "Keep your torso tall and do not bend down to the leg.",
      "Do not kick higher than you can reach with a straight leg.",
    ],
  },
};
