"""Global settings, items, wishes, castle upgrades, achievements, sign-in, conversions, tips and
panel animations.
"""

# GameGlobalConfig record 1.
GLOBAL = {
    "gameSpeed": 1.0,
    "moneyPerSecond": 10.0,
    "actorCastal": 1000,
    "recoveryPerMin": 2,  # energy regained per three minutes
    "power": 30,
    "language": 1,  # English
    "mediumLevel": 20,
    "hardLevel": 28,
    "hardReduceBloodPersecond": 4,
}
GLOBAL_HEADER = ["id", "gameSpeed", "moneyPerSecond", "actorCastal", "recoveryPerMin", "power",
                 "language", "mediumLevel", "hardLevel", "hardReduceBloodPersecond"]


def global_rows():
    return [[1] + [GLOBAL[k] for k in GLOBAL_HEADER[1:]]]


# itemID, itemName (shown when offered for diamonds), cd, costDiamond, attack, addMoney.
ITEMS = [
    (1, "a money bag of 300 battle money", 0, 5, 0, 300),
    (2, "a strike on every enemy", 0, 0, 150, 0),
    (3, "a cooldown reset", 0, 5, 0, 0),
    (4, "a castle repair of 500 blood", 0, 5, 500, 0),
    (5, "a full energy refill", 0, 10, 0, 0),
    (6, "the whole Orc race", 0, 320, 0, 0),
    (7, "the whole Devil race", 0, 380, 0, 0),
    (8, "2000 EXP", 0, 10, 0, 2000),
    (9, "a double speed item", 0, 5, 0, 0),
    (1001, "the castle defence", 30, 0, 150, 0),
]
ITEM_HEADER = ["itemID", "itemName", "cd", "costDiamond", "attack", "addMoney"]
ITEM_BY_ID = {i[0]: i for i in ITEMS}


def item_rows():
    return [list(i) for i in ITEMS]


# Wish kinds. Levels hold for one battle and go up to 5; the diamond wish is sure at level 0,
# so the tutorial's free wish always succeeds.
WISHES = [
    # id, itemName, EXP cost, formula, EXP chance, formula, diamond cost, formula, diamond
    # chance, formula, bonus at level 1, formula
    (1, "WishAttack", 300, "{0}*1.5", 0.8, "{0}*0.8", 3, "{0}+2", 1.0, "{0}*0.9", 0.1,
     "{0}+0.05"),
    (2, "WishBlood", 300, "{0}*1.5", 0.8, "{0}*0.8", 3, "{0}+2", 1.0, "{0}*0.9", 0.15,
     "{0}+0.05"),
    (3, "WishDouble", 400, "{0}*1.5", 0.7, "{0}*0.8", 4, "{0}+2", 1.0, "{0}*0.88", 0.1,
     "{0}+0.05"),
    (4, "WishMoney", 400, "{0}*1.5", 0.7, "{0}*0.8", 4, "{0}+2", 1.0, "{0}*0.88", 0.9,
     "{0}-0.05"),
]
WISH_HEADER = ["id", "itemName", "expCost", "expCostFormula", "expProbability",
               "expProbabilityFormula", "expScopeMin", "expScopeMax", "RMBCost",
               "RMBCostFormula", "RMBProbability", "RMBProbabilityFormula", "RMBScopeMin",
               "RMBScopeMax", "percent", "percentFormula"]


def wish_rows():
    rows = []
    for w in WISHES:
        rows.append([w[0], w[1], w[2], w[3], w[4], w[5], 0, 1, w[6], w[7], w[8], w[9], 0, 1,
                     w[10], w[11]])
    return rows


# ID, Name, Limit, UpgradeFormula, CastleImage, CostInit, CostFormula.
CASTLE_UPGRADES = [
    (25, "Castle Defence Damage", 30, "{0}*1.08+12", "CastleDefenseDamage", 150, "{0}*1.12+20"),
    (26, "Castle Blood", 30, "{0}*1.06+60", "CastleBlood", 120, "{0}*1.12+20"),
    (27, "Castle Defence Cooldown", 16, "{0}-1", "CastleDefenseCD", 200, "{0}*1.15+30"),
    (28, "Money per Second", 20, "{0}+0.6", "CastleMoney", 200, "{0}*1.15+30"),
    (29, "Energy Maximum", 20, "{0}+2", "CastlePower", 150, "{0}*1.12+25"),
]
CASTLE_HEADER = ["ID", "Name", "Limit", "UpgradeFormula", "CastleImage", "CostInit",
                 "CostFormula"]
CASTLE_BY_ID = {c[0]: c for c in CASTLE_UPGRADES}


def castle_rows():
    return [list(c) for c in CASTLE_UPGRADES]


EXP, DIAMOND, ADDBLOOD, SPEED, ADDMONEY, REFRESH = 1, 2, 3, 4, 5, 6

# id, label template ("Title {0}[FFFFFF]goal with {1}[-]": the title gets the tier numeral, the
# goal the tier's target; a title holds no "-", which ends the notice title), targets, reward
# type, rewards, kind class. Ids 8, 15, 16 and 22 are counted but not shown.
ACHIEVEMENTS = [
    (1, "Warlord {0}[FFFFFF]Win {1} battles[-]", "10|50|200", EXP, "500|2000|8000",
     "AchieveFightTimes"),
    (2, "Patron {0}[FFFFFF]Spend {1} diamonds[-]", "50|300|1000", DIAMOND, "10|30|80",
     "AchieveCostDiamond"),
    (3, "Scholar {0}[FFFFFF]Spend {1} EXP[-]", "5000|50000|300000", EXP, "500|3000|15000",
     "AchieveCostExp"),
    (4, "Drillmaster {0}[FFFFFF]Upgrade Human units {1} times[-]", "10|60|200", EXP,
     "300|1500|5000", "AchieveHumanLevelUp"),
    (5, "Warchief {0}[FFFFFF]Upgrade Orc units {1} times[-]", "5|30|100", SPEED, "2|4|8",
     "AchieveOrcLevelUp"),
    (6, "Dark Lord {0}[FFFFFF]Upgrade Devil units {1} times[-]", "5|30|100", ADDBLOOD, "2|4|8",
     "AchieveDevilLevelUp"),
    (7, "Conqueror {0}[FFFFFF]Beat the last stage of the chapter[-]", "0|1|2", DIAMOND,
     "20|50|100", "AchieveAllClear"),
    (8, "Giant Slayer {0}[FFFFFF]Defeat {1} champions[-]", "108|109|1009|1010&10|50|200", EXP,
     "1000|4000|10000", "AchieveKillPointMonster"),
    (9, "Gatekeeper {0}[FFFFFF]Fire the castle defence {1} times[-]", "10|100|500", REFRESH,
     "2|4|8", "AchieveCastleDefense"),
    (10, "Collector {0}[FFFFFF]Find {1} skill parts[-]", "3|15|42", DIAMOND, "10|20|50",
     "AchieveSkillChipNumber"),
    (11, "Sage {0}[FFFFFF]Raise skills {1} times[-]", "5|30|100", EXP, "1000|5000|15000",
     "AchieveSkillLevelUpNumber"),
    (12, "Quartermaster {0}[FFFFFF]Use items {1} times[-]", "10|50|200", ADDMONEY, "2|4|8",
     "AchieveItemUseCount"),
    (13, "Untouchable {0}[FFFFFF]Win {1} battles without castle damage[-]", "5|20|60", DIAMOND,
     "5|15|40", "AchieveNoBloodStage"),
    (14, "Slayer {0}[FFFFFF]Defeat {1} enemies[-]", "200|2000|10000", EXP, "500|3000|12000",
     "AchieveKillMonsterCount"),
    (15, "Herald {0}[FFFFFF]Share {1} times[-]", "1|5|20", DIAMOND, "5|10|20",
     "AchieveShareCounts"),
    (16, "Loyal {0}[FFFFFF]Sign in {1} days in a row[-]", "3|7|30", DIAMOND, "5|15|50",
     "AchieveContinuousLogin"),
    (17, "Hard Lessons {0}[FFFFFF]Lose {1} battles[-]", "3|20|50", ADDBLOOD, "1|3|5",
     "AchieveLossCount"),
    (18, "Sharpshooter {0}[FFFFFF]Land {1} head shots[-]", "20|200|1000", EXP,
     "500|3000|10000", "AchieveHeadShotTimes"),
    (19, "Devourer {0}[FFFFFF]Swallow {1} enemies[-]", "10|100|500", EXP, "500|3000|10000",
     "AchieveSwallowTimes"),
    (20, "Hellraiser {0}[FFFFFF]Call {1} hellfires[-]", "10|50|200", EXP, "500|3000|10000",
     "AchieveHellFireTimes"),
    (21, "Mason {0}[FFFFFF]Repair the castle {1} times[-]", "5|30|100", ADDBLOOD, "1|3|6",
     "AchieveRecoverCastleBlood"),
    (22, "Recruiter {0}[FFFFFF]Summon {1} units[-]", "100|1000|5000", EXP, "500|3000|10000",
     "AchieveMakeMonsterCount"),
    (23, "Kingmaker {0}[FFFFFF]Buy {1} units[-]", "1|8|16", DIAMOND, "5|20|50",
     "AchieveBuyWholeRace"),
    (24, "Orc Friend {0}[FFFFFF]Buy {1} Orc units[-]", "1|4|8", DIAMOND, "5|10|30",
     "AchieveBuyOrcRace"),
    (25, "Devil Pact {0}[FFFFFF]Buy {1} Devil units[-]", "1|4|8", DIAMOND, "5|10|30",
     "AchieveBuyDevilRace"),
]
ACHIEVE_HEADER = ["id", "achieveName", "totalNumber", "number", "rewardType", "rewardNumber",
                  "descriptionID", "scriptName"]


def achievement_description_word(achieve_id):
    return 2600 + achieve_id


def achieve_rows():
    rows = []
    for a in ACHIEVEMENTS:
        rows.append([a[0], a[1], 3, a[2], a[3], a[4], achievement_description_word(a[0]), a[5]])
    return rows


def achievement_targets(achieve):
    number = achieve[2]
    if "&" in number:
        number = number.split("&", 1)[1]
    return [int(x) for x in number.split("|")]


# ID (day), RewardType (1 EXP, 2 diamonds, 3 unit, 4 item), RewardID, RewardNumber, ImageName.
SIGN_IN = [
    (1, 1, 0, 500, "SignInExp"),
    (2, 4, 1, 2, "SignInMoneyBag"),
    (3, 2, 0, 10, "SignInDiamond"),
    (4, 4, 2, 2, "SignInDoubleSpeed"),
    (5, 1, 0, 2000, "SignInExp"),
    (6, 4, 4, 2, "SignInAddBlood"),
    (7, 3, 8, 1, "Robot_Circle"),
]
SIGN_IN_HEADER = ["ID", "RewardType", "RewardID", "RewardNumber", "ImageName"]


def sign_in_rows():
    return [list(s) for s in SIGN_IN]


# Diamonds -> EXP at the shop's rate, with a bonus for larger sums (kept for reference; the
# shop sells item 8).
CONVERSIONS = [(1, 200), (10, 2000), (50, 11000), (100, 24000)]
CONVERSION_HEADER = ["diamond", "exp"]

TIPS = [
    "\"Footmen are cheap: send a few early to hold the line while money builds up.\"",
    "\"Archers and mortars shoot over your front line. Keep them behind a tank.\"",
    "\"Pierce attacks tear light armour and bounce off huge units. Use magic on the big ones.\"",
    "\"Magic ignores defence: witches, shamans and devil casters cut through heavy armour.\"",
    "\"The castle defence strikes every enemy in front of your walls. Upgrade its damage.\"",
    "\"Collect all three skill parts of a unit to wake its skill in battle.\"",
    "\"Skill parts drop in chapter 1. Each stage holds one part; the briefing shows which.\"",
    "\"Wishes last one battle: raise attack or blood before a hard stage.\"",
    "\"Replaying a stage pays less EXP each time, but never less than its minimum.\"",
    "\"Money per second is the strongest castle upgrade early on.\"",
    "\"Enemy castles call reserves when their blood runs low. Keep troops ready.\"",
    "\"Swipe the unit bar up or down to reach your other four units.\"",
    "\"Chapter 3 scorches your castle every second. Win fast or upgrade its blood.\"",
    "\"Big units always march on the middle line and cannot be turned into sheep.\"",
    "\"The endless battle scores the waves you survive times your line-up's levels.\"",
    "\"Sign in every day: the seventh gift is a Robot.\"",
    "\"Buy a whole race in the shop: units you already own lower its price.\"",
    "\"A paladin heals wounded friends standing next to it.\"",
]
TIPS_HEADER = ["id", "tips"]


def tips_rows():
    return [[i + 1, t] for i, t in enumerate(TIPS)]


# Panels that ask for an open animation when they are set up.
UI_ANIMATIONS = [
    # panelName, type ("1" fly in, "2" scale in, "3" fade in), duration, fly start, fly end,
    # start alpha, end alpha, start scale xyz, end scale xyz
    ("UIPanelBattle", "3", 0.4, -1, 0, 0, 1, 1, 1, 1, 1, 1, 1),
    ("UIPanelBackground", "2", 0.3, -1, 0, 0, 1, 0.8, 0.8, 1, 1, 1, 1),
]
UI_ANIMATION_HEADER = ["panelName", "animationType", "duration", "flyInStartPos",
                       "flyInEndPos", "startAlpha", "endAlpha", "startScaleX", "startScaleY",
                       "startScaleZ", "endScaleX", "endScaleY", "endScaleZ"]


def ui_animation_rows():
    return [list(a) for a in UI_ANIMATIONS]
