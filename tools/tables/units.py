"""Units, their upgrade curves and their skills: MonsterConfig, MonsterUpgradeConfig, SkillConfig.

Balance lives in the three tables near the top: UNITS (level-1 stats and prices), COST_TIERS
(EXP price curves) and SKILLS. Everything else is derived.
"""

from collections import namedtuple

# Races as raceType.
HUMAN, ORC, DEVIL = 1, 2, 3

# Attack types (rows of the armour table) and armour types (its columns).
NORMAL, PIERCE, SIEGE, MAGIC = 1, 2, 3, 4  # magic ignores defence
LIGHT, MEDIUM, HEAVY, HUGE = 1, 2, 3, 4

# Damage multipliers: ARMOR[attackType][armourType - 1].
ARMOR = {
    NORMAL: (1.0, 1.0, 0.85, 0.75),
    PIERCE: (1.5, 1.0, 0.75, 0.6),
    SIEGE: (0.85, 1.0, 1.25, 1.5),
    MAGIC: (1.25, 1.0, 1.0, 1.0),
}

Unit = namedtuple(
    "Unit",
    "id kind prefab race role atk df hp atype dtype move rng interval die cost cd rmb tier skills",
)

# id, kind class, prefab, race, role, attack, defence, blood, attack type, armour type,
# move speed, attack range, attack interval, bounty, summon cost, cooldown, diamond price,
# EXP cost tier, skill ids.
# fmt: off
UNITS = [
    Unit(1, "FootmanMonster", "Footman", HUMAN, "line", 14, 2, 130, NORMAL, MEDIUM, 0.45, 0.5, 1.0, 18, 40, 3, -1, "cheap", "0"),
    Unit(2, "ArcherMonster", "Archer", HUMAN, "ranged", 12, 1, 75, PIERCE, LIGHT, 0.42, 2.2, 1.2, 24, 55, 4, -1, "cheap", "0"),
    Unit(3, "PaladinMonster", "Paladin", HUMAN, "tank", 15, 5, 240, NORMAL, HEAVY, 0.38, 0.55, 1.2, 45, 100, 8, -1, "mid", "1"),
    Unit(4, "WitchMonster", "Witch", HUMAN, "caster", 20, 1, 90, MAGIC, LIGHT, 0.38, 2.0, 1.6, 55, 130, 12, -1, "mid", "2"),
    Unit(5, "MortarMonster", "Mortar", HUMAN, "splash", 20, 1, 80, SIEGE, LIGHT, 0.33, 2.8, 2.4, 50, 120, 10, -1, "mid", "3"),
    Unit(6, "HelicopterMonster", "Helicopter", HUMAN, "ranged", 15, 2, 120, PIERCE, MEDIUM, 0.7, 1.8, 0.9, 55, 140, 10, -1, "mid", "4"),
    Unit(7, "ImperialKnightMonster", "ImperialKnight", HUMAN, "big", 32, 8, 650, NORMAL, HUGE, 0.3, 0.75, 1.5, 120, 280, 20, -1, "big", "5"),
    Unit(8, "RobotMonster", "Robot", HUMAN, "big", 38, 6, 720, SIEGE, HUGE, 0.32, 0.9, 1.4, 140, 320, 20, 120, "big", "6"),
    Unit(9, "NinjaMonster", "Ninja", HUMAN, "assassin", 26, 2, 110, NORMAL, LIGHT, 0.85, 0.5, 0.7, 40, 90, 6, -1, "cheap", "0"),
    Unit(101, "OrcFootmanMonster", "OrcFootman", ORC, "line", 15, 2, 135, NORMAL, MEDIUM, 0.46, 0.5, 1.0, 18, 42, 3, 15, "cheap", "0"),
    Unit(102, "OrcArcherMonster", "OrcArcher", ORC, "ranged", 12, 1, 80, PIERCE, LIGHT, 0.42, 2.1, 1.2, 24, 58, 4, 20, "cheap", "0"),
    Unit(103, "OrcGoblinMonster", "OrcGoblin", ORC, "thief", 8, 1, 85, NORMAL, LIGHT, 0.62, 0.45, 0.9, 22, 55, 5, 25, "cheap", "7"),
    Unit(104, "OrcShamanMonster", "OrcShaman", ORC, "caster", 15, 1, 100, MAGIC, LIGHT, 0.38, 1.9, 1.5, 50, 130, 12, 60, "mid", "8"),
    Unit(105, "OrcBoarCavalryMonster", "OrcBoarCavalry", ORC, "charger", 22, 4, 280, NORMAL, HEAVY, 0.5, 0.6, 1.3, 60, 150, 12, 40, "mid", "9|10"),
    Unit(106, "OrcVultureMonster", "OrcVulture", ORC, "ranged", 16, 2, 150, PIERCE, MEDIUM, 0.6, 1.7, 1.1, 60, 160, 12, 70, "mid", "0"),
    Unit(107, "OrcVultureHumanMonster", "OrcVultureHuman", ORC, "line", 12, 2, 90, NORMAL, MEDIUM, 0.45, 0.5, 1.0, 15, 40, 3, -1, "cheap", "0"),
    Unit(108, "OrcGiantMonster", "OrcGiant", ORC, "big", 36, 6, 850, NORMAL, HUGE, 0.28, 0.8, 1.6, 130, 300, 20, 90, "big", "11"),
    Unit(109, "OrcSiegeMonster", "OrcSiege", ORC, "big", 26, 6, 950, SIEGE, HUGE, 0.25, 1.8, 2.6, 160, 360, 25, 150, "big", "12|19"),
    Unit(1001, "IMPMonster", "IMP", DEVIL, "line", 13, 2, 115, NORMAL, MEDIUM, 0.5, 0.5, 1.0, 18, 40, 3, 15, "cheap", "0"),
    Unit(1002, "SpiderMonster", "Spider", DEVIL, "swarm", 10, 1, 70, NORMAL, LIGHT, 0.78, 0.45, 0.7, 15, 35, 2, 15, "cheap", "0"),
    Unit(1003, "HellBoundMonster", "HellBound", DEVIL, "tank", 18, 5, 290, NORMAL, HEAVY, 0.42, 0.55, 1.2, 55, 140, 10, 40, "mid", "13"),
    Unit(1004, "NecromancerMonster", "Necromancer", DEVIL, "summoner", 14, 1, 110, MAGIC, LIGHT, 0.36, 1.9, 1.6, 55, 150, 14, 50, "mid", "14"),
    Unit(1005, "UnDyingMonster", "UnDying", DEVIL, "caster", 16, 2, 190, MAGIC, MEDIUM, 0.36, 1.3, 1.6, 55, 155, 14, 55, "mid", "15"),
    Unit(1006, "GargoyleMonster", "Gargoyle", DEVIL, "flyer", 20, 3, 240, NORMAL, MEDIUM, 0.6, 0.6, 1.1, 60, 165, 14, 70, "mid", "16"),
    Unit(1007, "SkeletonMonster", "Skeleton", DEVIL, "summon", 11, 1, 90, NORMAL, LIGHT, 0.5, 0.5, 1.0, 10, 30, 3, -1, "cheap", "0"),
    Unit(1008, "HellFireMonster", "HellFire", DEVIL, "summon", 32, 5, 520, SIEGE, HUGE, 0.3, 0.75, 1.5, 80, 240, 20, -1, "big", "0"),
    Unit(1009, "DevilLoadMonster", "DevilLoad", DEVIL, "big", 30, 5, 720, MAGIC, HUGE, 0.28, 1.7, 1.8, 160, 370, 25, 150, "big", "17"),
    Unit(1010, "HydraMonster", "Hydra", DEVIL, "big", 34, 5, 820, MAGIC, HUGE, 0.28, 1.8, 1.8, 170, 400, 25, 160, "big", "18"),
]
# fmt: on

UNIT_BY_ID = {u.id: u for u in UNITS}

HUMAN_LIST = [1, 2, 3, 4, 5, 6, 7, 8]
ORC_LIST = [101, 102, 103, 104, 105, 106, 108, 109]
DEVIL_LIST = [1001, 1002, 1003, 1004, 1005, 1006, 1009, 1010]
ROSTER = HUMAN_LIST + ORC_LIST + DEVIL_LIST
SKILL_UNITS = [3, 4, 6, 7, 8, 103, 104, 108, 109, 1003, 1004, 1005, 1009, 1010]

# Highest stage that must be won before a Human unit is released; spread over chapter 1 so
# that a new kind arrives every few stages. The bought Robot needs no progress.
STAGE_LOCK = {1: 0, 2: 2, 3: 5, 4: 13, 5: 9, 6: 20, 7: 26, 8: 0}

# Growth per level: every step multiplies and adds a small share of the level-1 value, so
# cheap units keep their place next to big ones at every level.
GROWTH = {"attack": (1.07, 0.02), "defense": (1.05, 0.02), "blood": (1.07, 0.02)}
LEVEL_LIMIT = 40

# EXP price of the first upgrade and the formula for each next one, by tier.
COST_TIERS = {
    "cheap": (50, "{0}*1.1+10"),
    "mid": (70, "{0}*1.1+14"),
    "big": (100, "{0}*1.1+20"),
}

Skill = namedtuple(
    "Skill",
    "id name owner cd attack limit duration enemy_duration probability attack_speed formula "
    "level_limit cost_init cost_formula",
)

SKILL_COST = (400, "{0}*1.25+100")
SKILL_LEVEL_LIMIT = 10

# The field that each skill's formula raises per skill level is the one the battle reads
# (PaladinHeal from attack, WitchCD from cd, ...); data-only skills keep "{0}" and one level.
# fmt: off
SKILLS = [
    Skill(0, "No skill", None, 0, 0, 0, 0, 0, 0, 0, "{0}", 1, 0, "{0}"),
    Skill(1, "Holy Light", 3, 6, 30, 1, 1, 0, 0, 0, "{0}*1.12+6", 10, *SKILL_COST),
    Skill(2, "Sheep Curse", 4, 14, 0, 1, 0, 5, 0, 0, "{0}*0.92", 10, *SKILL_COST),
    Skill(3, "Shell Splash", 5, 0, 0, 3, 0, 0, 0, 0, "{0}", 1, 0, "{0}"),
    Skill(4, "Head Shot", 6, 0, 25, 1, 0, 0, 15, 0, "{0}+3.5", 10, *SKILL_COST),
    Skill(5, "Unbreakable", 7, 0, 0, 1, 3, 0, 0, 0, "{0}+0.5", 10, *SKILL_COST),
    Skill(6, "Flame Thrower", 8, 6, 35, 1, 1.5, 0, 0, 0, "{0}*1.15+8", 10, *SKILL_COST),
    Skill(7, "Pickpocket", 103, 0, 3, 1, 0, 0, 0, 0, "{0}+1", 10, *SKILL_COST),
    Skill(8, "Blood Thirst", 104, 15, 0, 4, 6, 0, 0, 0.15, "{0}+0.025", 10, *SKILL_COST),
    Skill(9, "Charge", 105, 5, 0, 1, 0, 0, 0, 0, "{0}", 1, 0, "{0}"),
    Skill(10, "Trample", 105, 0, 0, 2, 0, 0, 0, 0, "{0}", 1, 0, "{0}"),
    Skill(11, "Blade Storm", 108, 14, 30, 4, 4, 0, 0, 0, "{0}*1.12+6", 10, *SKILL_COST),
    Skill(12, "Devour", 109, 10, 60, 1, 0, 0, 0.2, 0, "{0}+0.03", 10, *SKILL_COST),
    Skill(13, "Spite", 1003, 3, 0.3, 1, 0, 0, 0, 0, "{0}+0.05", 10, *SKILL_COST),
    Skill(14, "Raise Dead", 1004, 12, 1007, 2, 12, 0, 5, 0, "{0}*1.15+3", 10, *SKILL_COST),
    Skill(15, "Plague Cloud", 1005, 8, 15, 3, 4, 0, 0, 0, "{0}*1.12+4", 10, *SKILL_COST),
    Skill(16, "Rebirth", 1006, 0, 0, 1, 5, 0, 0, 0, "{0}", 1, 0, "{0}"),
    Skill(17, "Summon Hellfire", 1009, 20, 1008, 1, 15, 0, 20, 0, "{0}*1.12+8", 10, *SKILL_COST),
    Skill(18, "Black Storm", 1010, 14, 0, 4, 5, 0, 0, 0, "{0}+0.04", 10, *SKILL_COST),
    Skill(19, "Battering Ram", 109, 0, 0, 10, 0, 0, 0, 0, "{0}", 1, 0, "{0}"),
]
# fmt: on

SKILL_BY_ID = {s.id: s for s in SKILLS}

# The field each upgradable skill's level raises (the battle's skill parameters).
SKILL_FIELD = {1: "attack", 2: "cd", 4: "probability", 5: "duration", 6: "attack", 7: "attack",
               8: "attack_speed", 11: "attack", 12: "probability", 13: "attack",
               14: "probability", 15: "attack", 17: "probability", 18: "attack_speed"}


def unit_name_word(unit_id):
    return 4000 + unit_id


def unit_description_word(unit_id):
    return 4500 + unit_id


def skill_description_word(skill_id):
    return 3000 + skill_id


def growth_formula(field, base):
    mul, share = GROWTH[field]
    add = round(base * share, 2)
    if add == 0:
        add = 0.05
    return "{0}*%g+%g" % (mul, add)


def drop_out_stages(parts):
    """dropOutStage of every skilled unit: the stages that drop its parts 0, 1, 2."""
    stages = {}
    for stage_id, (unit_id, part) in parts.items():
        stages.setdefault(unit_id, [None, None, None])[part] = stage_id
    return stages


def monster_rows(part_stages):
    rows = []
    for u in UNITS:
        drops = part_stages.get(u.id)
        rows.append([
            u.id, str(unit_name_word(u.id)), u.race, u.atk, u.df, u.hp, u.skills, 1, u.prefab,
            u.atype, u.dtype, u.move, u.rng, u.kind, u.interval, u.die, u.cost, u.cd, u.rmb,
            STAGE_LOCK.get(u.id, 0), "|".join(str(s) for s in drops) if drops else "-1",
        ])
    return rows


def upgrade_rows():
    rows = []
    for u in UNITS:
        cost_init, cost_formula = COST_TIERS[u.tier]
        rows.append([
            u.id, growth_formula("attack", u.atk), growth_formula("defense", u.df),
            growth_formula("blood", u.hp), "{0}", "{0}", "{0}", "{0}", LEVEL_LIMIT, cost_init,
            cost_formula,
        ])
    return rows


def skill_rows():
    rows = []
    for s in SKILLS:
        rows.append([
            s.id, s.name, 0, s.cd, s.attack, s.limit, s.duration, s.enemy_duration,
            s.probability, s.attack_speed, s.formula, s.level_limit, s.cost_init,
            s.cost_formula, skill_description_word(s.id),
        ])
    return rows


MONSTER_HEADER = ["id", "formalName", "raceType", "attack", "defense", "blood", "skill",
                  "attackSpeed", "prefabName", "attackType", "defenseType", "moveSpeed",
                  "attackRange", "monsterClass", "attackInterval", "dieMoney", "cost", "cd",
                  "rmbBuy", "stageLockID", "dropOutStage"]
UPGRADE_HEADER = ["id", "attack", "defense", "blood", "skill", "attackSpeed", "moveSpeed",
                  "attackRange", "levelLimit", "CostInit", "CostFormula"]
SKILL_HEADER = ["id", "skillName", "isInitiative", "cd", "attack", "limit", "duration",
                "enemyDuration", "probability", "attackSpeed", "skillUpgradeFormula",
                "levelLimit", "CostInit", "CostFormula", "Description"]
ARMOR_HEADER = ["attackType", "light", "medium", "heavy", "huge"]


def armor_rows():
    return [[t] + list(ARMOR[t]) for t in sorted(ARMOR)]
