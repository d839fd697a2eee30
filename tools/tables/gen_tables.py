#!/usr/bin/env python3
"""Writes the sixteen game tables to resources/Config/<TableClass>.txt.

    python3 tools/tables/gen_tables.py            # write the tables
    python3 tools/tables/gen_tables.py --check    # fail if the written tables differ
    python3 tools/tables/gen_tables.py --report   # also print the balance report

The balance knobs are the data at the top of units.py (unit stats and prices), stages.py
(siege times, money, EXP, enemy debuts), progression.py (global settings, items, wishes,
castle upgrades, achievements, sign-in) and DIFFICULTY below (how hard the waves push).
"""

import argparse
import math
import multiprocessing
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import balance  # noqa: E402
import progression  # noqa: E402
import stages  # noqa: E402
import units  # noqa: E402
import words  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONFIG = os.path.join(ROOT, "resources", "Config")

# How hard a stage pushes, as a share of the hardest waves that a player of the expected
# strength still holds off (found by the lane simulation of balance.py), from the first to
# the last stage of a chapter. Each chapter starts relaxed after its level jump and ends near
# the edge; trials and bosses have their own share.
DIFFICULTY = {1: (0.55, 0.85), 2: (0.65, 0.9), 3: (0.7, 0.92)}
TRIAL_DIFFICULTY = 0.7
BOSS_DIFFICULTY = 0.9
POWER_PER_LEVEL = 1.16  # attack x blood gained by one upgrade step
WAVE_TIME = 32.0
MIN_CASTLE = 0.4  # the player's castle blood left at the siege time, at least


class BalanceError(Exception):
    """A stage that the balance model cannot make winnable."""


def cell(value):
    if isinstance(value, float):
        text = ("%.4f" % value).rstrip("0").rstrip(".")
        return text if text not in ("", "-0") else "0"
    text = str(value)
    if not text.strip() or any(c in text for c in "\t\r\n"):
        raise ValueError("cell %r is empty or holds a separator" % (value,))
    return text


def table_text(header, rows):
    width = len(header)
    lines = ["\t".join(header)]
    for row in rows:
        if len(row) != width:
            raise ValueError("%s: a row of %d cells for %d columns: %r" %
                             (header[0], len(row), width, row[:3]))
        lines.append("\t".join(cell(v) for v in row))
    return "\n".join(lines) + "\n"


def army_steps(state, stage_id):
    """Upgrade steps of the player's army, averaged over the released units."""
    if stage_id == 18:
        return 13
    if stage_id == 28:
        return 19
    released = state["released"] or [1]
    return sum(state["levels"][u] - 1 for u in released) / len(released)


def base_budget(stage_id, state):
    """The player's money per wave, scaled by the level difference: the unit in which a
    stage's wave budget is searched."""
    g = progression.GLOBAL
    diff = stages.enemy_steps(stage_id, g["mediumLevel"], g["hardLevel"]) - \
        army_steps(state, stage_id)
    return state["mps"] * WAVE_TIME / math.pow(POWER_PER_LEVEL, diff)


def difficulty(stage_id):
    if stage_id in stages.TRIALS:
        return TRIAL_DIFFICULTY
    if stage_id in stages.BOSSES:
        return BOSS_DIFFICULTY
    if stage_id == stages.TUTORIAL:
        return 0.5
    lo, hi = DIFFICULTY[stages.chapter(stage_id)]
    return lo + (hi - lo) * (stages.map_position(stage_id) - 1) / 41.0


def tutorial_state(states):
    """The tutorial is played with nothing upgraded and the preset line-up."""
    state = dict(states[1])
    state["released"] = list(balance.CORE)
    return state


def state_of(stage_id, states):
    if stage_id == stages.TUTORIAL:
        return tutorial_state(states)
    if stage_id == stages.ENDLESS:
        return states[126]
    return states[stage_id]


def probe(stage_id, state, budget):
    """Whether the expected player survives a stage's waves of this budget to its siege time
    with enough castle left, and the damage the player's army deals to the castle by then."""
    g = progression.GLOBAL
    row = stages.stage_row(stage_id, budget, WAVE_TIME, 1)
    p = balance.simulate(row, state, g["mediumLevel"], g["hardLevel"],
                         probe=stages.siege_time(stage_id))
    ok = p["outcome"] != "lose" and p["castle"] >= MIN_CASTLE and p["damage"] > 0
    return ok, p["damage"]


def edge(stage_id, state):
    """The largest wave budget (in units of base_budget) that the expected player holds."""
    base = base_budget(stage_id, state)
    lo, hi = 0.05, 8.0
    if not probe(stage_id, state, base * lo)[0]:
        raise BalanceError("stage %d: even the lightest waves beat an expected player" % stage_id)
    for _ in range(7):
        mid = math.sqrt(lo * hi)
        if probe(stage_id, state, base * mid)[0]:
            lo = mid
        else:
            hi = mid
    return lo


def settle(stage_id, state, share):
    """The share actually used (eased until the expected player holds) and the damage per
    second that player deals to the enemy castle."""
    base = base_budget(stage_id, state)
    for _ in range(12):
        ok, damage = probe(stage_id, state, base * share)
        if ok:
            return share, damage / stages.siege_time(stage_id)
        share *= 0.9
    raise BalanceError("stage %d: no wave budget that an expected player survives" % stage_id)


def finish(stage_id, state, share, rate):
    """The stage row, with the castle lowered until the expected player wins."""
    g = progression.GLOBAL
    base = base_budget(stage_id, state)
    if stage_id == stages.ENDLESS:
        return stages.stage_row(stage_id, base * share, WAVE_TIME, 9999999)
    castle = rate * stages.siege_time(stage_id) * 0.95
    for _ in range(12):
        castle = max(500, int(round(castle, -1)))
        row = stages.stage_row(stage_id, base * share, WAVE_TIME, castle)
        if balance.simulate(row, state, g["mediumLevel"], g["hardLevel"])["outcome"] == "win":
            return row
        castle *= 0.85
    raise BalanceError("stage %d: the expected player does not take the castle" % stage_id)


def _edge_job(args):
    return edge(*args)


def _settle_job(args):
    return settle(*args)


def _finish_job(args):
    return finish(*args)


def neighbours(values, special):
    """For every map stage the values of the stages around it in its chapter (itself for the
    tutorial, trials, bosses and the endless stage)."""
    out = {}
    for s, v in values.items():
        if s in special or s == stages.ENDLESS:
            out[s] = [v]
            continue
        out[s] = [values[t] for t in range(s - 2, s + 3)
                  if 1 <= t <= 126 and t not in special and stages.chapter(t) == stages.chapter(s)]
    return out


def build_stages(states, jobs):
    """Wave budgets at each stage's difficulty share of the smoothed edge, and castles from
    the smoothed damage that the expected player deals."""
    special = set(stages.TRIALS) | set(stages.BOSSES) | {stages.TUTORIAL}
    ids = list(range(128))
    with multiprocessing.Pool(jobs) as pool:
        found = pool.map(_edge_job, [(s, state_of(s, states)) for s in ids[:-1]])
        edges = dict(zip(ids[:-1], found))
        edges[stages.ENDLESS] = edges[126]
        near = neighbours(edges, special)
        shares = {s: min(near[s]) * (difficulty(s) if s != stages.ENDLESS else 1.0) for s in ids}
        settled = pool.map(_settle_job, [(s, state_of(s, states), shares[s]) for s in ids])
        shares = {s: settled[s][0] for s in ids}
        near = neighbours({s: settled[s][1] for s in ids}, special)
        rates = {s: sorted(near[s])[len(near[s]) // 2] for s in ids}
        # A boss holds the lane for most of its battle, so the damage measured there says
        # little; its castle stands like its neighbours' (lowered below if it must be).
        for s in stages.BOSSES:
            around = sorted(rates[t] for t in range(s - 2, s + 3)
                            if t != s and 1 <= t <= 126 and t not in special
                            and stages.chapter(t) == stages.chapter(s))
            rates[s] = max(rates[s], 0.8 * around[len(around) // 2])
        rows = pool.map(_finish_job, [(s, state_of(s, states), shares[s], rates[s]) for s in ids])
    return rows, edges, shares


def build(jobs=4):
    part_stages = units.drop_out_stages(stages.SKILL_PARTS)
    states = balance.expected_progress(part_stages)
    stage_rows, edges, shares = build_stages(states, jobs)
    part_names = words.part_names()
    tables = {
        "MonsterConfig": (units.MONSTER_HEADER, units.monster_rows(part_stages)),
        "MonsterUpgradeConfig": (units.UPGRADE_HEADER, units.upgrade_rows()),
        "SkillConfig": (units.SKILL_HEADER, units.skill_rows()),
        "StageConfig": (stages.STAGE_HEADER, stage_rows),
        "ArmorTypeConfig": (units.ARMOR_HEADER, units.armor_rows()),
        "GameGlobalConfig": (progression.GLOBAL_HEADER, progression.global_rows()),
        "DropOutConfig": (stages.DROP_HEADER, stages.drop_out_rows(part_names)),
        "ItemConfig": (progression.ITEM_HEADER, progression.item_rows()),
        "WishConfig": (progression.WISH_HEADER, progression.wish_rows()),
        "CastleUpgradeConfig": (progression.CASTLE_HEADER, progression.castle_rows()),
        "AchieveConfig": (progression.ACHIEVE_HEADER, progression.achieve_rows()),
        "SignInConfig": (progression.SIGN_IN_HEADER, progression.sign_in_rows()),
        "CurrencyConversionConfig": (progression.CONVERSION_HEADER, progression.CONVERSIONS),
        "WordConfig": (words.HEADER, words.rows()),
        "TipsConfig": (progression.TIPS_HEADER, progression.tips_rows()),
        "UIAnimationConfig": (progression.UI_ANIMATION_HEADER, progression.ui_animation_rows()),
    }
    return tables, states, stage_rows, edges, shares


def write(tables, check_only):
    stale = []
    for name, (header, rows) in sorted(tables.items()):
        text = table_text(header, rows)
        path = os.path.join(CONFIG, name + ".txt")
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old != text:
            stale.append(name)
            if not check_only:
                with open(path, "w", encoding="utf-8", newline="\n") as f:
                    f.write(text)
    return stale


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only compare with the files")
    parser.add_argument("--report", action="store_true", help="print the balance report")
    parser.add_argument("--jobs", type=int, default=4, help="simulations run in parallel")
    args = parser.parse_args()
    try:
        tables, states, stage_rows, edges, shares = build(args.jobs)
    except BalanceError as e:
        print("balance: %s" % e, file=sys.stderr)
        return 1
    stale = write(tables, args.check)
    if args.report:
        import report
        report.print_report(tables, states, stage_rows, edges, shares)
    if args.check and stale:
        print("out of date: " + ", ".join(stale), file=sys.stderr)
        return 1
    if not args.check:
        print("wrote %d tables (%d changed)" % (len(tables), len(stale)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
