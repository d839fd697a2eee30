"""Stages 0-127 and their drop-outs: StageConfig, DropOutConfig.

A stage's waves are drawn from the enemy kinds met so far (ENEMY_DEBUT), weighted towards the
newest, until each wave's budget in summon money is spent. gen_tables.py chooses the budget and
the enemy castle's blood with the lane simulation of balance.py, so the curve stays smooth
across the level jumps at stages 22, 43 and 85 where every enemy gets upgrade steps. Here live
the kinds, trials, bosses, siege times, money, EXP, energy and drops.
"""

import random

from units import UNIT_BY_ID, STAGE_LOCK, unit_description_word

TUTORIAL, ENDLESS = 0, 127
TRIALS = {
    # stage: (race led, player's castle sprite on the two chapter-1 trials, fixed line-up)
    18: ("orc", [101, 102, 103, 105, 104, 106, 108, 109]),
    28: ("devil", [1001, 1002, 1003, 1004, 1005, 1006, 1009, 1010]),
    # Later trials: the player's own Humans hold the line beside the race's champions, which
    # fight only when the player owns them.
    60: ("orc", [1, 2, 3, 5, 105, 104, 108, 109]),
    70: ("devil", [1, 2, 3, 4, 1003, 1005, 1009, 1010]),
    102: ("orc", [1, 3, 4, 6, 103, 104, 108, 109]),
    112: ("devil", [1, 3, 5, 7, 1004, 1006, 1009, 1010]),
}
BOSSES = {21: [108], 42: [108, 108], 84: [1009], 126: [1010, 1009]}

# The first stage on which each kind marches against the player.
ENEMY_DEBUT = {
    101: 1, 102: 3, 103: 6, 105: 10, 104: 14, 106: 17, 108: 33, 1001: 24, 1002: 27,
    1003: 31, 1004: 36,
    9: 46, 1005: 50, 1006: 55, 109: 58, 1007: 63, 1008: 74, 1009: 84, 1010: 100,
}
# The Humans that defend against the player in the race trials.
TRIAL_ENEMIES = {
    18: [1, 2, 3, 5], 28: [1, 2, 3, 4, 5, 6], 60: [1, 2, 3, 4, 5, 6, 7],
    70: [1, 2, 3, 4, 5, 6, 7, 9], 102: [1, 2, 3, 4, 5, 6, 7, 9], 112: [1, 2, 3, 4, 5, 6, 7, 8, 9],
}

# Which kinds a chapter's enemies are drawn from (the newest get the most weight).
CHAPTER_FACTIONS = {
    1: [101, 102, 103, 105, 104, 106, 108, 1001, 1002, 1003, 1004],
    2: [101, 102, 103, 105, 104, 106, 108, 109, 1001, 1002, 1003, 1004, 9, 1005, 1006, 1007,
        1008, 1009],
    3: [103, 104, 105, 106, 108, 109, 9, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010],
}

# Skill part dropped by each chapter-1 stage: stage -> (unit id, part index). Each part drops
# once; a unit's last part comes near the stage that releases the unit.
SKILL_PARTS = {
    1: (3, 0), 2: (1003, 0), 3: (103, 0), 4: (3, 1), 5: (1003, 1), 6: (103, 1), 7: (3, 2),
    8: (4, 0), 9: (1003, 2), 10: (4, 1), 11: (8, 0), 12: (103, 2), 13: (4, 2), 14: (1004, 0),
    15: (6, 0), 16: (104, 0), 17: (6, 1), 18: (104, 1), 19: (6, 2), 20: (1004, 1),
    21: (108, 0), 22: (7, 0), 23: (104, 2), 24: (8, 1), 25: (7, 1), 26: (1004, 2),
    27: (108, 1), 28: (1005, 0), 29: (7, 2), 30: (1005, 1), 31: (108, 2), 32: (1009, 0),
    33: (8, 2), 34: (1005, 2), 35: (109, 0), 36: (1009, 1), 37: (1010, 0), 38: (109, 1),
    39: (1009, 2), 40: (1010, 1), 41: (109, 2), 42: (1010, 2),
}

WAVES = 7
WAVE_SHAPE = [0.6, 0.75, 0.9, 1.0, 1.1, 1.25, 1.45]  # budget of wave k relative to the stage's
ENDLESS_SHAPE = [0.5, 1.0, 1.7, 2.6, 3.8, 5.2, 7.0]  # the last wave repeats for ever
ENDLESS_WAVE_UNITS = 20
MAX_WAVE_UNITS = 12


def chapter(stage_id):
    if stage_id <= 42:
        return 1
    if stage_id <= 84:
        return 2
    return 3


def map_position(stage_id):
    """1-42 on the chapter map."""
    return stage_id - 42 * (chapter(stage_id) - 1)


def enemy_steps(stage_id, medium, hard):
    """Upgrade steps every enemy gets on a stage (fixed by the battle)."""
    if stage_id <= 21:
        return 0
    if stage_id <= 42:
        return 13
    if stage_id <= 84:
        return medium
    if stage_id <= 127:
        return hard
    return 0


def look(stage_id):
    """(sky, background, road, music) of a stage."""
    if stage_id == TUTORIAL:
        return ("Scene1Sky", "Scene1Background", "Scene1Road", "NewMusic/Tutorial")
    if stage_id == ENDLESS:
        return ("Scene5Sky", "Scene5Background", "Scene5Road", "NewMusic/Endless")
    if stage_id <= 14:
        scene, music = 1, "NewMusic/GreenFields"
    elif stage_id <= 28 or 43 <= stage_id <= 56:
        scene, music = 2, "NewMusic/DarkForest"
    elif stage_id <= 42 or 57 <= stage_id <= 70:
        scene, music = 3, "NewMusic/OrcFortress"
    elif stage_id <= 98:
        scene, music = 4, "NewMusic/AshenWastes"
    else:
        scene, music = 5, "NewMusic/HellGate"
    if stage_id in TRIALS:
        music = "NewMusic/Trial"
    if stage_id in BOSSES:
        music = "NewMusic/BossBattle"
    return ("Scene%dSky" % scene, "Scene%dBackground" % scene, "Scene%dRoad" % scene, music)


def enemy_castle(stage_id):
    if stage_id in TRIALS:
        return "HumanCastle"
    if stage_id == ENDLESS or stage_id >= 71:
        return "DevilCastle"
    return "OrcCastal"


def stage_description_word(stage_id):
    return 10000 + stage_id


def new_actor_info(stage_id):
    """Human units that the first win of this stage releases (their stageLockID)."""
    ids = [u for u, lock in STAGE_LOCK.items() if lock == stage_id and lock > 0]
    return sorted(ids)


def line_up_mask(stage_id):
    """actorMonsterList of a line-up stage: a slot is open once its default Human is released
    when the stage is first played, so each new kind gets its own stages to shine. Slot 7 is
    the bought Robot's: open whenever the unit of entry 7 is owned."""
    mask = []
    for slot in range(7):
        unit = slot + 1
        mask.append(unit if STAGE_LOCK[unit] <= stage_id - 1 else -1)
    mask.append(8)
    return mask


def siege_time(stage_id):
    """Seconds a player of the expected strength should need to bring the enemy castle down;
    the castle's blood is measured from that (gen_tables.py)."""
    if stage_id == TUTORIAL:
        return 70.0
    n = map_position(stage_id)
    t = {1: 100 + 2.5 * (n - 1), 2: 150 + 2.0 * (n - 1), 3: 180 + 2.0 * (n - 1)}[chapter(stage_id)]
    if stage_id in BOSSES:
        t += 40
    return t


def money(stage_id):
    """(moneyInit, moneyLimit)."""
    if stage_id == TUTORIAL:
        return 400, 1500
    if stage_id == ENDLESS:
        return 300, 2000
    n = map_position(stage_id)
    c = chapter(stage_id)
    init = {1: 100, 2: 180, 3: 250}[c]
    # Any owned unit may stand in an open slot, so even the first stages let the dearest
    # unit be bought.
    limit = {1: 450 + 12 * n, 2: 1000 + 8 * n, 3: 1300 + 8 * n}[c]
    if stage_id in TRIALS:
        init, limit = init + 100, limit + 200
    return init, int(round(limit, -1))


def experience(stage_id):
    """(experience, reduce, minimum) of a win."""
    if stage_id == TUTORIAL:
        return 100, "{0}*0.5", 10
    if stage_id == ENDLESS:
        return 0, "{0}", 0
    n = map_position(stage_id)
    c = chapter(stage_id)
    exp = {1: 90 + 16 * (n - 1), 2: 800 + 24 * (n - 1), 3: 1900 + 36 * (n - 1)}[c]
    if stage_id in TRIALS or stage_id in BOSSES:
        exp = int(exp * 1.4)
    exp = int(round(exp, -1))
    return exp, "{0}*0.7", int(round(exp * 0.2, -1))


def use_power(stage_id):
    if stage_id == TUTORIAL:
        return 0
    if stage_id == ENDLESS:
        return 6
    c = chapter(stage_id)
    power = {1: 2 if stage_id <= 21 else 3, 2: 4, 3: 5}[c]
    if stage_id in TRIALS or stage_id in BOSSES:
        power += 1
    return power


def drop_out_id(stage_id):
    if stage_id in (TUTORIAL, ENDLESS):
        return -1
    return stage_id


def drop_out_rows(part_names):
    rows = []
    for stage_id in range(1, 43):
        unit_id, part = SKILL_PARTS[stage_id]
        prob = 1.0 if stage_id <= 3 or stage_id in TRIALS or stage_id in BOSSES else 0.6
        rows.append([stage_id, part_names[(unit_id, part)], "%dSkillPart%d" % (unit_id, part),
                     prob, 1])
    for stage_id in range(43, 127):
        prob = 1.0 if stage_id in TRIALS or stage_id in BOSSES else 0.5
        rows.append([stage_id, "1 Diamond", "DiamondStage%d" % stage_id, prob, 1])
    return rows


def enemy_pool(stage_id):
    """(unit id, weight) of the kinds a stage may send."""
    if stage_id in TRIAL_ENEMIES:
        return [(u, 1.0) for u in TRIAL_ENEMIES[stage_id]]
    if stage_id == TUTORIAL:
        return [(101, 1.0)]
    c = 3 if stage_id == ENDLESS else chapter(stage_id)
    pool = []
    for unit_id in CHAPTER_FACTIONS[c]:
        debut = ENEMY_DEBUT[unit_id]
        if debut > stage_id and stage_id != ENDLESS:
            continue
        age = max(0, stage_id - debut)
        weight = 1.0 + 2.5 / (1.0 + age / 4.0)  # a new kind is common for a few stages
        if UNIT_BY_ID[unit_id].role in ("big", "summon") and unit_id not in (1007,):
            weight *= 0.35
        pool.append((unit_id, weight))
    return pool


ROLE_ORDER = {"big": 0, "tank": 1, "charger": 1, "line": 2, "swarm": 2, "summon": 2,
              "assassin": 3, "thief": 3, "flyer": 3, "ranged": 4, "splash": 5, "caster": 5,
              "summoner": 5}


def fill_wave(rng, pool, budget, must=(), max_units=MAX_WAVE_UNITS):
    """Unit ids worth about `budget` summon money, front-liners first."""
    ids = list(must)
    spent = sum(UNIT_BY_ID[u].cost for u in ids)
    kinds = [u for u, _ in pool]
    weights = [w for _, w in pool]
    cheapest = min(UNIT_BY_ID[u].cost for u in kinds)
    tries = 0
    while spent + cheapest <= budget * 1.05 and len(ids) < max_units and tries < 200:
        tries += 1
        unit = rng.choices(kinds, weights)[0]
        cost = UNIT_BY_ID[unit].cost
        if spent + cost > budget * 1.1:
            continue
        ids.append(unit)
        spent += cost
    if not ids:
        ids.append(min(kinds, key=lambda u: UNIT_BY_ID[u].cost))
    ids.sort(key=lambda u: ROLE_ORDER[UNIT_BY_ID[u].role])
    return ids


def stage_waves(stage_id, wave_budget, wave_time):
    """The seven waves with their spawn intervals."""
    rng = random.Random(stage_id * 7919 + 17)
    pool = enemy_pool(stage_id)
    newest = [u for u, _ in pool if ENEMY_DEBUT.get(u) == stage_id]
    waves, intervals = [], []
    for k in range(WAVES):
        must = []
        if newest and k in (1, 3, 5):
            must = [u for u in newest
                    if UNIT_BY_ID[u].cost <= wave_budget * WAVE_SHAPE[k] or k == 5]
        if stage_id in BOSSES and k == 6:
            must = BOSSES[stage_id][:]
        if stage_id == ENDLESS and k == 6:
            must = [1010, 1009]
        if stage_id == ENDLESS:
            ids = fill_wave(rng, pool, wave_budget * ENDLESS_SHAPE[k], must, ENDLESS_WAVE_UNITS)
        else:
            ids = fill_wave(rng, pool, wave_budget * WAVE_SHAPE[k], must)
        waves.append(ids)
        spread = wave_time - (6 if k == 0 else 2)
        intervals.append(round(max(0.8, min(4.0, spread / len(ids))), 1))
    return waves, intervals


def reserve(stage_id, wave_budget, which):
    """(blood fraction, id list, interval) of a blood-triggered reserve; interval -1 = none."""
    if stage_id in (TUTORIAL, ENDLESS) or (stage_id < 5 and which == 1) or \
            (stage_id < 10 and which == 2):
        return 0.0, "-1", -1.0
    rng = random.Random(stage_id * 104729 + which)
    pool = enemy_pool(stage_id)
    if which == 1:
        ids = fill_wave(rng, pool, wave_budget * 0.8)
        return 0.6, "|".join(map(str, ids)), 1.5
    ids = fill_wave(rng, pool, wave_budget * 1.2)
    if stage_id in BOSSES:
        ids = BOSSES[stage_id] + ids[: MAX_WAVE_UNITS - len(BOSSES[stage_id])]
    return 0.25, "|".join(map(str, ids)), 1.2


def new_actor_words(ids):
    return "|".join(str(unit_description_word(u)) for u in ids)


def stage_row(stage_id, budget, wave_time, castle):
    waves, intervals = stage_waves(stage_id, budget, wave_time)
    r1 = reserve(stage_id, budget, 1)
    r2 = reserve(stage_id, budget, 2)
    if stage_id == TUTORIAL:
        actors, use_list = [1, 2, 3, 7, 4, 5, 6, 8], 1
    elif stage_id in TRIALS:
        actors, use_list = TRIALS[stage_id][1], 1
    elif stage_id == ENDLESS:
        actors, use_list = [1, 2, 3, 4, 5, 6, 7, 8], 0
    else:
        actors, use_list = line_up_mask(stage_id), 0
    money_init, money_limit = money(stage_id)
    exp, reduce_formula, minimum = experience(stage_id)
    sky, background, road, music = look(stage_id)
    news = new_actor_info(stage_id)
    start_time = 6.0 if stage_id <= 3 else 5.0
    return [
        stage_id, start_time, *intervals, *["|".join(map(str, w)) for w in waves], wave_time,
        r1[0], r1[1], r1[2], r2[0], r2[1], r2[2], castle, *actors, money_limit,
        money_init, 30, exp, reduce_formula, minimum, use_power(stage_id),
        str(stage_description_word(stage_id)), sky, background, road, enemy_castle(stage_id),
        music, "|".join(map(str, news)) if news else "-1",
        new_actor_words(news) if news else "-1", use_list, drop_out_id(stage_id),
    ]


STAGE_HEADER = (["id", "startTime", "interval", "interval2", "interval3", "interval4",
                 "interval5", "interval6", "interval7"]
                + ["wave%d" % k for k in range(1, 8)]
                + ["wavetime", "mCastleBloodPercent1", "mWaveTrigger1", "mWaveInterval1",
                   "mCastleBloodPercent2", "mWaveTrigger2", "mWaveInterval2", "monsterCastal"]
                + ["actor%d" % k for k in range(8)]
                + ["moneyLimit", "moneyInit", "populationLimit", "experience", "reduce",
                   "minimum", "usePower", "description", "skybox", "background", "road",
                   "enemyCastle", "music", "mNewActorInfo", "mNewActorDescription",
                   "useActorList", "dropOut"])
DROP_HEADER = ["id", "name", "partName", "probability", "number"]
