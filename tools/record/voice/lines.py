"""Everything that is said, by mood and file name. A star marks a word that the voice leans on."""

from voice.speech import Mood

GUIDING = Mood(length=1.05, liveliness=0.55, swing=0.8, semitones=0.5, softness=0)
CHEERING = Mood(length=0.95, liveliness=0.62, swing=0.9, semitones=1.0, softness=0, takes=12,
                tuneful=True)
SOOTHING = Mood(length=1.15, liveliness=0.5, swing=0.6, semitones=0, softness=0.3)

LINES = {
    GUIDING: {
        # The pool
        "TIME TO CLEAN THE SWIMMING POOL AREA": "*Time to *clean up by the *swimming pool!",
        "PUT THE GARBAGE IN THE DUST BINN": "Put the *garbage in the *dustbin!",
        "PUT THE OBJECTS IN THE CORRECT PLACE ": "Put *everything in the *right *place!",
        "OPEN THE UMBRELLAS ": "*Open up the *umbrellas!",
        "GIVE KIDS WHAT'S THEY WANT": "Give the *kids what they *want!",
        # The bedroom
        "TIME TO DRES UP NOW ": "*Time to get *dressed now!",
        "TIME TO CLEAN THE ROOM": "*Time to *clean the *room!",
        "TIME TO ARRANG THE BED": "*Time to *make the *bed!",
        "AW NEED TO DO DUSTING ": "*Oh, we *need to do some *dusting!",
        "TIME TO CLEAN THE AREA OF BASIN": "*Time to *clean around the *sink!",
        "ARRANGE THE OBJECTS IN THE CORRECT PLACE": "Now put *everything where it *belongs!",
        "PLACE A BEAUTIFUL GIFT": "*Put a *gift on the *bed!",
        # The repairs
        "LET'S FIX THE BED AND THE ROOM": "Let's *fix the *bed and the *room!",
        "REPAIR IT CAREFULLY ": "*Repair it *carefully!",
        "LET'S COLOR THE WALLS ": "Let's *paint the *walls!",
        "CHOOSE YOUR FAVORITE COLOR ": "*Choose your *favorite *color!",
        "FILL THE GAS IN THE AIR CONDITIONAR ": "*Fill the *air conditioner with *gas!",
        "JOIN THE WIRES PROPERLY ": "*Connect the *wires that *match!",
        "LET'S FIX THE WINDOW GLASS ": "Let's *fix the *window!",
        # The beach
        "TIME TO DRESS UP NOW": "*Time to dress *up now!",
        # The maze
        "HELP THE ROOM BOY TO REACH TO THE CORRECT ROOM": "*Help the *bellboy find the *right room!",
        # The check-in
        "TIME TO DO THE CHECKING": "*Time to check *in!",
        "PLACE THE LUGGAGE ON THE TRAULY ": "*Put the *luggage on the *trolley!",
        "GIVE THE IDENTITY PROVE ": "*Please show your *passport!",
        "SELECT THE CORRECT OPTIONS ": "*Pick what our *guest would *like!",
        "NEED TO SIGN HERE ": "*Please *sign here!",
        "COLLECT THE PRINT OUT ": "*Collect the *printout!",
        "ENJOY YOUR STAY AT THE VAR'O DAVAD ": "*Enjoy your *stay at our *hotel!",
        # The decorating
        "TIME TO DECORATE THE ROOM": "*Time to *decorate the *room!",
        # The first aid
        "TIME TO GIVE SOME MEDICAL HELP": "*Time to give some *first *aid!",
        "TIME TO DO THE BLOOD TEST ": "*Time to do the *blood test!",
        "TIME TO TAKE THE MEDICINE ": "*Time to take your *medicine!",
        "YOU NEED SPRAY FOR THE BRUSES ": "You need some *spray for those *bruises!",
        "X-RAY TIME ": "*Time for an *X-ray!",
        # A miss
        "OOPS ": "*Oops!",
        "TRY AGAIN ": "*Try *again!",
    },
    CHEERING: {
        "SUNQUILL": "*Sunquill!",
        "AMAZING ": "*Amazing!",
        "AW VERY GOOD ": "*Oh very *good!",
        # An "ah" run into the next word sounds like "are" or "and", so it is said on its own.
        "AW VERY NICE ": "*Ah! Very *nice!",
        "AWESOME": "*Awesome!",
        "AWW  WONDERFUL": "*Ah! *Wonderful!",
        "BEAUTIFUL": "*Beautiful!",
        "FANTASTIC ": "*Fantastic!",
        "GOIN G GOOD  ": "You're *doing *well!",
        "GOING GREAT ": "You are doing *great!",
        "GOOD ": "*Good!",
        "GOOD 1 ": "That is *good!",
        "GOOD GOING ": "*Good *going!",
        "GOOD JOB ": "*Good *job!",
        "GREAT ": "*Great!",
        "GREAT CHOICE ": "*Great *choice!",
        "GREAT WORK ": "*Great *work!",
        "HEY THAT'S SO IMPRESSIVE ": "*Hey, that's *so *impressive!",
        "HMM VERY NICE ": "*Ooh, *very *nice!",
        "IT LOOKS SO CLEAN ": "It looks *so *clean!",
        "IT'S SO FUNKY ": "It's so *funky!",
        "LOVELY ": "*Lovely!",
        "LOVELY COLOR ": "*Lovely *color!",
        "NICE CHOICE ": "*Nice *choice!",
        "NICE CHOICE": "Nice *choice!",
        "PERFECT ": "*Perfect!",
        "SO CUTE ": "*So *cute!",
        "SO GOOD ": "*So *good!",
        "SUPER COOL": "*Super *cool!",
        "SUPERB ": "*Superb!",
        "SUPERB": "*Superb!",
        "TERRIFIC ": "*Terrific!",
        "THA'S AWESOME ": "That's *awesome!",
        "THANKS FOR ALL THE HELP ": "*Thanks for *all your *help!",
        "THAT'S CORRECT ": "That's *correct!",
        "THAT'S NICE ": "That's *nice!",
        "THAT'S PERFECT ": "That's *perfect!",
        "THE ROOM LOOKS BEAUTIFUL NOW ": "The *room looks *beautiful now!",
        "VERY BEAUTIFUL": "*Very *beautiful!",
        "VERY GOOD ": "*Very *good!",
        "VERY IMPRESSIVE ": "*Very *impressive!",
        "VERY NICE ": "*Very *nice!",
        "VERY STYLISH ": "*Very *stylish!",
        "WELL DONE ": "*Well *done!",
        "WONDERFUL": "*Wonderful!",
        # Exclaimed, this voice's "wow" sounds like "well".
        "WOW ": "*Wow.",
        "WOW THE BED LOOKS NICE NOW ": "*Wow, the *bed looks *nice now.",
    },
    SOOTHING: {
        # A miss
        "A AA NOT THAT 1": "*Oh, not *that one!",
        "A AW NOT THAT 1 ": "*Oops, not *that one!",
        "AWWW": "*Ah! So *close!",
        "IT'S A WRONG PICK": "That's *not the *right one.",
        # The first aid
        "A AW THERE IS A FRACTURE ": "Oh *dear, there is a *broken *bone.",
        "AW YOU NEED OXYGEN ": "*Ah! You need some *oxygen.",
        "GET WELL SOON ": "Get *well *soon!",
        "HAVE TO BE CAREFUL ": "You *have to be *careful.",
        "HOPE YOU WILL BE OK NOW ": "I *hope you will be *okay now.",
        "TAKE REST AND YOU WILL BE GOOD ": "Have a *rest, and you will *feel *fine.",
        "THAT MUST BE HURTING ": "*That must *hurt.",
        "THIS WILL HELP YOU ": "*This will *help you.",
        "YOU FEEL GOOD AFTER THAT ": "You will feel *better after *that.",
        "YOU WILL BE OK NOW ": "You will be all *right now.",
    },
}

# Seconds after which the game cuts a line off or may start the next; the line is paced to fit.
LIMITS = {
    "SUNQUILL": 2.0,
    "TIME TO CLEAN THE SWIMMING POOL AREA": 2.5,
    "PUT THE GARBAGE IN THE DUST BINN": 2.5,
    "OPEN THE UMBRELLAS ": 2.0,
    "GIVE KIDS WHAT'S THEY WANT": 2.0,
    "GREAT CHOICE ": 1.0,
    "LOVELY COLOR ": 1.0,
    "FANTASTIC ": 0.8,
    "THA'S AWESOME ": 1.0,
    "AW VERY GOOD ": 1.0,
    "IT'S SO FUNKY ": 1.0,
    "VERY STYLISH ": 1.0,
    "PLACE A BEAUTIFUL GIFT": 2.0,
    "FILL THE GAS IN THE AIR CONDITIONAR ": 3.0,
    "TIME TO DO THE CHECKING": 2.5,
    "THAT'S PERFECT ": 2.0,
    "TRY AGAIN ": 1.0,
}
