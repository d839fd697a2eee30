"""The balance model behind the stage curve: what a player owns when a stage is first played,
and a lane simulation of the battle itself.

Economy. A free player wins each stage once, in order, and spends the EXP (wins, achievement
tiers reached by then, sign-in gifts) on the cheapest next purchase among the released Humans,
the castle and the completed skills, each weighted by how much it helps. That gives, for every
stage, the levels a player can be expected to have without replaying anything.

Battle. One lane (all six lines overlap, as the trigger boxes do), units walking at their
speeds, stopping at the first opponent in their attack box, hitting through the armour table
and defence, the enemy schedule of the stage as the battle runs it (waves, repeats of the last
wave, the two reserves), the money tick, bounties, the castle defence, and a player who summons
along a fixed mix. Skills are left out except splash targets, goblin double hits, the vulture's
rider and the devil summons, so the model is a little harder on the player than the game.
The lane length between the castles is an assumption (LANE) that the battle scene should match
roughly.
"""

from bisect import bisect_left, bisect_right

from formula import chain_float, chain_rounded, cost_of_level
from progression import ACHIEVEMENTS, CASTLE_BY_ID, GLOBAL, ITEM_BY_ID, SIGN_IN
from stages import TRIALS, TUTORIAL, enemy_steps, experience, line_up_mask
from units import (ARMOR, COST_TIERS, LEVEL_LIMIT, MAGIC, SKILL_BY_ID, STAGE_LOCK, UNIT_BY_ID,
                   growth_formula)

LANE = 9.0
DT = 0.2
TIME_LIMIT = 420.0

CORE = [1, 2, 3, 4, 5, 6, 7]  # the free Humans; the Robot is bought
WEIGHTS = {"unit": 1.0, 28: 1.6, 26: 0.9, 25: 0.6, 27: 0.5, 29: 0.25, "skill": 0.6}


def unit_stats(unit_id, steps):
    """(attack, defence, blood) after `steps` upgrade steps, as the battle applies them."""
    u = UNIT_BY_ID[unit_id]
    return (chain_float(u.atk, growth_formula("attack", u.atk), steps + 1),
            chain_float(u.df, growth_formula("defense", u.df), steps + 1),
            chain_float(u.hp, growth_formula("blood", u.hp), steps + 1))


class Player:
    """What a free player owns: unit and castle levels, skill levels, EXP spent so far."""

    def __init__(self):
        self.levels = {u: 1 for u in CORE}
        self.castle = {25: 1, 26: 1, 27: 1, 28: 1, 29: 1}
        self.skills = {}
        self.exp = 0
        self.earned = 0
        self.spent_units = 0
        self.spent_castle = 0
        self.spent_skills = 0

    def core_level(self, released):
        levels = sorted(self.levels[u] for u in released)
        return levels[len(levels) // 2]

    def money_per_second(self):
        return chain_float(GLOBAL["moneyPerSecond"], CASTLE_BY_ID[28][3], self.castle[28])

    def castle_blood(self):
        return chain_rounded(GLOBAL["actorCastal"], CASTLE_BY_ID[26][3], self.castle[26])

    def defence(self):
        item = ITEM_BY_ID[1001]
        attack = chain_rounded(int(item[4]), CASTLE_BY_ID[25][3], self.castle[25])
        cd = chain_rounded(int(item[2]), CASTLE_BY_ID[27][3], self.castle[27])
        return attack, cd

    def spend(self, released, skilled, cap_level, cap_skill):
        """Buys the best next purchase until the EXP runs out."""
        while True:
            options = []
            for u in released:
                lv = self.levels[u]
                if lv < min(cap_level, LEVEL_LIMIT):
                    init, f = COST_TIERS[UNIT_BY_ID[u].tier]
                    options.append((cost_of_level(init, f, lv) / WEIGHTS["unit"], "unit", u,
                                    cost_of_level(init, f, lv)))
            for cid, lv in self.castle.items():
                c = CASTLE_BY_ID[cid]
                if lv < min(c[2], cap_level):
                    cost = cost_of_level(c[5], c[6], lv)
                    options.append((cost / WEIGHTS[cid], "castle", cid, cost))
            for u in skilled:
                skill = SKILL_BY_ID[int(UNIT_BY_ID[u].skills.split("|")[0])]
                lv = self.skills.get(u, 1)
                if lv < min(skill.level_limit, cap_skill):
                    cost = cost_of_level(skill.cost_init, skill.cost_formula, lv)
                    options.append((cost / WEIGHTS["skill"], "skill", u, cost))
            if not options:
                return
            _, what, key, cost = min(options)
            if cost > self.exp:
                return
            self.exp -= cost
            if what == "unit":
                self.levels[key] += 1
                self.spent_units += cost
            elif what == "castle":
                self.castle[key] += 1
                self.spent_castle += cost
            else:
                self.skills[key] = self.skills.get(key, 1) + 1
                self.spent_skills += cost


def achievement_exp(stage_id):
    """EXP (and diamond-bought EXP) from the achievement tiers a player reaches by a stage,
    counting only the ones that follow from winning: battles won, chapters cleared."""
    wins = stage_id
    total = 0
    for a in ACHIEVEMENTS:
        if a[0] == 1:
            for target, reward in zip([10, 50, 200], [500, 2000, 8000]):
                if wins == target:
                    total += reward
    return total


def sign_in_exp(stage_id):
    """One visit a day, about four stages a day."""
    if stage_id % 4 != 0:
        return 0
    day = (stage_id // 4 - 1) % len(SIGN_IN) + 1
    gift = SIGN_IN[day - 1]
    return gift[3] if gift[1] == 1 else 0


def expected_progress(part_stages):
    """Player state before the first play of every stage 1-126."""
    player = Player()
    states = {}
    for stage_id in range(1, 127):
        finished = stage_id - 1
        released = [u for u in CORE if STAGE_LOCK[u] <= finished]
        skilled = [u for u, stages in part_stages.items()
                   if u in CORE and max(stages) <= finished]
        cap = 12 if finished <= 20 else LEVEL_LIMIT
        cap_skill = 5 if finished <= 20 else 99
        player.spend(released, skilled, cap, cap_skill)
        states[stage_id] = snapshot(player, released)
        exp = experience(stage_id)[0] + achievement_exp(stage_id) + sign_in_exp(stage_id)
        player.exp += exp
        player.earned += exp
    return states


def snapshot(player, released):
    return {
        "levels": dict(player.levels),
        "castle": dict(player.castle),
        "released": list(released),
        "core": player.core_level(released),
        "mps": player.money_per_second(),
        "castle_blood": player.castle_blood(),
        "defence": player.defence(),
        "earned": player.earned,
        "spent_units": player.spent_units,
        "spent_castle": player.spent_castle,
        "spent_skills": player.spent_skills,
    }


# ---- the lane ----------------------------------------------------------------------------

AOE = {5: 3, 105: 2, 109: 10}
DIES_AT_ZERO = {5, 4, 101, 1007, 1008}
FRONT_ROLES = {"line", "tank", "big", "charger", "thief", "assassin", "flyer", "swarm",
               "summon"}


class Fighter:
    __slots__ = ("serial", "uid", "side", "x", "hp", "atk", "df", "reach", "speed", "interval",
                 "next", "targets", "seen", "castle", "atype", "dtype", "alive", "summon_next",
                 "expires")

    def __init__(self, serial, uid, side, x, steps, time):
        u = UNIT_BY_ID[uid]
        self.serial = serial  # not id(): a dead unit's address may be reused
        self.uid = uid
        self.side = side  # +1 walks to the enemy castle, -1 to the player's
        self.x = x
        self.atk, self.df, self.hp = unit_stats(uid, steps)
        self.reach = u.rng / 2 + 0.25
        self.speed = u.move
        self.interval = u.interval
        self.next = time
        self.targets = []
        self.seen = set()
        self.castle = False
        self.atype = u.atype
        self.dtype = u.dtype
        self.alive = True
        self.summon_next = time
        self.expires = None


def hit(attacker_atk, attacker_type, target):
    f = ARMOR[attacker_type][target.dtype - 1]
    if attacker_type == MAGIC:
        if f * attacker_atk > 0:
            target.hp -= f * attacker_atk
    elif f * attacker_atk - target.df > 0:
        target.hp -= f * (attacker_atk - target.df)


def dead(f):
    return f.hp <= 0 if f.uid in DIES_AT_ZERO else f.hp < 0


class Battle:
    def __init__(self, row, state, medium, hard, lineup=None, probe=None):
        self.row = row
        self.probe = probe  # seconds: an endless castle, and the damage dealt by then
        self.stage_id = row[0]
        self.enemy_steps = enemy_steps(self.stage_id, medium, hard)
        self.state = state
        self.time = 0.0
        self.serial = 0
        self.units = []
        self.money = 0.0
        self.money_limit = row[32]
        self.money = min(row[33], self.money_limit)
        self.enemy_blood = row[23]
        self.enemy_full = row[23]
        self.castle_full = state["castle_blood"]
        self.castle_blood = self.castle_full
        self.mps = state["mps"]
        self.defence_attack, self.defence_cd = state["defence"]
        self.defence_clock = 0.0
        self.lineup = lineup or self.default_lineup()
        self.slot_ready = [0.0] * len(self.lineup)
        self.plan = self.purchase_order()
        self.plan_index = 0
        # enemy schedule, as the battle controller runs it
        self.start_time = row[1]
        self.intervals = row[2:9]
        self.waves = [[int(x) for x in row[9 + k].split("|")] for k in range(7)]
        self.wave_time = row[16]
        self.wave = 0
        self.wave_clock = 0.0
        self.count = 0
        self.reserves = [self.reserve(row[17], row[18], row[19]),
                         self.reserve(row[20], row[21], row[22])]
        self.damage = 0
        if probe:
            self.reserves = [None, None]
            self.enemy_blood = self.enemy_full = 10 ** 12
        self.waves_begun = 0

    def reserve(self, percent, ids, interval):
        if interval == -1:
            return None
        return {"percent": percent, "ids": [int(x) for x in ids.split("|")],
                "interval": interval, "state": 0, "clock": 0.0, "timer": interval, "index": 0}

    def default_lineup(self):
        stage_id = self.stage_id
        if stage_id in (TUTORIAL, 18, 28):
            units = [u for u in self.row[24:32] if u != -1]  # preset, no purchase needed
        elif stage_id in TRIALS:
            units = [u for u in self.row[24:32] if u in CORE]
        else:
            units = [u for u in line_up_mask(stage_id) if u in self.state["released"]]
        return units

    def purchase_order(self):
        mix = {1: 3, 2: 2, 3: 1.5, 101: 3, 102: 2, 1001: 3, 1002: 2}
        order, credit = [], {u: 0.0 for u in self.lineup}
        total = sum(mix.get(u, 1) for u in self.lineup)
        for _ in range(40):
            for u in self.lineup:
                credit[u] += mix.get(u, 1)
            best = max(self.lineup, key=lambda u: credit[u])
            credit[best] -= total
            order.append(best)
        return order

    def player_steps(self, uid):
        if self.stage_id == 18:
            return 13
        if self.stage_id == 28:
            return 19
        return max(0, self.state["levels"].get(uid, 1) - 1)

    def spawn(self, uid, side):
        self.serial += 1
        if side > 0:
            f = Fighter(self.serial, uid, 1, 0.3, self.player_steps(uid), self.time)
        else:
            f = Fighter(self.serial, uid, -1, LANE - 0.3, self.enemy_steps, self.time)
        self.units.append(f)
        return f

    def enemy_schedule(self):
        for r in self.reserves:
            if r is None:
                continue
            if r["state"] == 0 and r["percent"] >= self.enemy_blood / self.enemy_full:
                r["state"] = 1
            if r["state"] == 1 and r["index"] < len(r["ids"]):
                if r["clock"] == 0:
                    self.spawn(r["ids"][r["index"]], -1)
                    r["index"] += 1
                r["clock"] += DT
                if r["clock"] >= r["timer"] and r["index"] < len(r["ids"]):
                    self.spawn(r["ids"][r["index"]], -1)
                    r["index"] += 1
                    r["timer"] = r["clock"] + r["interval"]
                    if r["index"] >= len(r["ids"]):
                        r["state"] = 2
        self.wave_clock += DT
        if self.time > self.start_time:
            if self.wave_clock > self.wave_time:
                self.wave = min(self.wave + 1, 6)
                self.waves_begun += 1
                self.wave_clock = 0.0
                self.count = 0
            if self.count > len(self.waves[self.wave]) - 1:
                self.start_time = self.time
                return
            self.spawn(self.waves[self.wave][self.count], -1)
            self.count += 1
            self.start_time += self.intervals[self.wave]

    def player_turn(self):
        if not self.lineup:
            return
        enemies_near = any(f.side < 0 and f.x < 3.0 for f in self.units)
        friends_front = any(f.side > 0 and UNIT_BY_ID[f.uid].role in FRONT_ROLES
                            for f in self.units)
        for _ in range(len(self.plan)):
            uid = self.plan[self.plan_index % len(self.plan)]
            slot = self.lineup.index(uid)
            cost = UNIT_BY_ID[uid].cost
            if self.time >= self.slot_ready[slot] and self.money - cost > 0:
                self.money -= cost
                self.spawn(uid, 1)
                self.slot_ready[slot] = self.time + UNIT_BY_ID[uid].cd
                self.plan_index += 1
                return
            if self.time < self.slot_ready[slot] - 2.0 or cost > self.money_limit:
                self.plan_index += 1  # not coming soon: take the next in the mix
                continue
            if enemies_near and not friends_front:
                cheap = self.lineup[0]
                if self.time >= self.slot_ready[0] and self.money - UNIT_BY_ID[cheap].cost > 0:
                    self.money -= UNIT_BY_ID[cheap].cost
                    self.spawn(cheap, 1)
                    self.slot_ready[0] = self.time + UNIT_BY_ID[cheap].cd
            return

    def fight(self):
        castle_x = {1: LANE, -1: 0.0}
        by_side = {1: [], -1: []}
        for f in self.units:
            by_side[f.side].append(f)
        for side in (1, -1):
            by_side[side].sort(key=lambda o: o.x)
        xs = {side: [o.x for o in by_side[side]] for side in (1, -1)}
        for f in self.units:
            others, ox = by_side[-f.side], xs[-f.side]
            if f.side > 0:
                lo, hi = bisect_left(ox, f.x - 0.2), bisect_right(ox, f.x + f.reach)
            else:
                lo, hi = bisect_left(ox, f.x - f.reach), bisect_right(ox, f.x + 0.2)
            for o in others[lo:hi]:
                if o.serial not in f.seen:
                    f.seen.add(o.serial)
                    f.targets.append(o)
            if (castle_x[f.side] - f.x) * f.side <= f.reach + 0.3:
                f.castle = True
        for f in self.units:
            if not f.alive:
                continue
            if f.targets:
                if self.time >= f.next:
                    first = f.targets[0]
                    if not first.alive:
                        f.targets.pop(0)
                        continue
                    victims = [t for t in f.targets[:max(1, AOE.get(f.uid, 1))] if t.alive]
                    for t in victims:
                        hit(f.atk, f.atype, t)
                        if f.uid == 103:
                            hit(f.atk, f.atype, t)
                    f.next = self.time + f.interval
                    self.try_summon(f)
            elif f.castle:
                if self.time >= f.next:
                    damage = int(f.atk)
                    if f.side > 0:
                        self.enemy_blood = max(0, self.enemy_blood - damage)
                        self.damage += damage
                    else:
                        self.castle_blood = max(0, self.castle_blood - damage)
                    f.next = self.time + f.interval
            else:
                f.x += f.side * f.speed * DT
        self.bury()

    def try_summon(self, f):
        if f.uid not in (1004, 1009) or f.side > 0 or self.time < f.summon_next:
            return
        skill = SKILL_BY_ID[14 if f.uid == 1004 else 17]
        for _ in range(skill.limit):
            s = self.spawn(int(skill.attack), -1)
            s.x = f.x - 0.45
            s.expires = self.time + skill.duration
        f.summon_next = self.time + skill.cd

    def bury(self):
        fallen = []
        for f in self.units:
            if f.alive and (dead(f) or (f.expires is not None and self.time >= f.expires)):
                f.alive = False
                if f.side < 0 and f.expires is None:
                    self.money = min(self.money_limit, self.money + UNIT_BY_ID[f.uid].die)
                if f.uid == 106:
                    fallen.append(f)
        for v in fallen:
            rider = self.spawn(107, v.side)
            rider.x = v.x
        self.units = [f for f in self.units if f.alive]

    def castle_defence(self):
        self.defence_clock += DT
        if self.defence_clock < self.defence_cd:
            return
        near = [f for f in self.units if f.side < 0 and f.x < 2.2]
        if near:
            for f in near:
                hit(self.defence_attack, 1, f)
            self.defence_clock = 0.0
            self.bury()

    def run(self):
        drain = GLOBAL["hardReduceBloodPersecond"] if self.stage_id >= 85 else 0
        tick = 0
        limit = self.probe or TIME_LIMIT
        while self.time < limit:
            self.time += DT
            tick += 1
            self.money = min(self.money_limit, self.money + self.mps * DT)
            if drain and tick % 10 == 0:
                self.castle_blood = max(0, self.castle_blood - drain)
            self.enemy_schedule()
            self.player_turn()
            self.fight()
            self.castle_defence()
            if self.enemy_blood <= 0:
                return self.result("win")
            if self.castle_blood <= 0:
                return self.result("lose")
        return self.result("timeout")

    def result(self, outcome):
        return {"outcome": outcome, "time": round(self.time), "damage": self.damage,
                "castle": self.castle_blood / self.castle_full,
                "enemy": self.enemy_blood / self.enemy_full, "waves": self.waves_begun}


def simulate(row, state, medium, hard, lineup=None, probe=None):
    return Battle(row, state, medium, hard, lineup, probe).run()


def weakened(state, steps_down):
    """The same player with every unit `steps_down` levels lower (at least level 1)."""
    s = dict(state)
    s["levels"] = {u: max(1, lv - steps_down) for u, lv in state["levels"].items()}
    return s
