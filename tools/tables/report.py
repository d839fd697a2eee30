"""The balance report: per chapter the enemy kinds met, the EXP of winning each stage once,
the EXP that the expected player spends on upgrades, and per stage how the lane simulation
ends for that player and for one four levels weaker."""

import balance
import progression
import stages
import words
from formula import total_cost
from units import COST_TIERS, UNIT_BY_ID

CHAPTERS = {1: range(1, 43), 2: range(43, 85), 3: range(85, 127)}


def kinds_met(stage_rows, ids):
    met = []
    for s in ids:
        row = stage_rows[s]
        cells = list(row[9:16]) + [row[18], row[21]]
        for c in cells:
            for piece in c.split("|"):
                u = int(piece)
                if u != -1 and u not in met:
                    met.append(u)
    return met


def unit_name(u):
    return words.UNIT_TEXT[u][0][1]


def slack(stage_rows, states, stage_id):
    """How many levels below the expected player one can be and still win a stage."""
    g = progression.GLOBAL
    k = 0
    while k < 12:
        weaker = balance.weakened(states[stage_id], k + 1)
        if balance.simulate(stage_rows[stage_id], weaker, g["mediumLevel"],
                            g["hardLevel"])["outcome"] != "win":
            break
        k += 1
    return k


def unit_price(levels):
    """EXP to raise units from level 1 to the given levels."""
    total = 0
    for u, lv in levels.items():
        init, f = COST_TIERS[UNIT_BY_ID[u].tier]
        total += total_cost(init, f, 1, lv)
    return total


def print_report(tables, states, stage_rows, edges, shares):
    g = progression.GLOBAL
    print("| Chapter | Enemy kinds met | EXP, each stage won once (all chapters so far) "
          "| EXP spent by the expected player (units / castle / skills) "
          "| Army levels needed for the last stage "
          "(EXP price of those unit levels) | Army levels of the expected player |")
    print("|---|---|---|---|---|---|")
    before = {"spent_units": 0, "spent_castle": 0, "spent_skills": 0}
    cumulative = 0
    for c, ids in CHAPTERS.items():
        exp = sum(stages.experience(s)[0] for s in ids)
        cumulative += exp
        last = states[ids[-1]]
        spent = {k: last[k] - before[k] for k in before}
        before = {k: last[k] for k in before}
        met = ", ".join(unit_name(u) for u in kinds_met(stage_rows, ids))
        levels = ", ".join("%d" % lv for _, lv in sorted(last["levels"].items()))
        k = slack(stage_rows, states, ids[-1])
        needed = {u: max(1, lv - k) for u, lv in last["levels"].items()}
        print("| %d | %s | %d (%d) | %d (%d / %d / %d) | %s (%d) | %s |" % (
            c, met, exp, cumulative, sum(spent.values()), spent["spent_units"],
            spent["spent_castle"], spent["spent_skills"], ", ".join("%d" % lv for _, lv in sorted(needed.items())),
            unit_price(needed), levels))
    print()
    print("Army levels are those of the Humans 1-7 (footman, archer, paladin, witch, mortar, "
          "helicopter, imperial knight).")
    print()
    print("stage  enemy-steps army  castle  win-time  castle-left  | 4 levels weaker")
    for s in range(1, 127):
        st = states[s]
        row = stage_rows[s]
        r = balance.simulate(row, st, g["mediumLevel"], g["hardLevel"])
        w = balance.simulate(row, balance.weakened(st, 4), g["mediumLevel"], g["hardLevel"])
        steps = sum(st["levels"][u] - 1 for u in st["released"]) / len(st["released"])
        print("%5d  %5d  %5.1f  %7d  %-4s %4ds  %4.0f%%  | %-7s %4ds %4.0f%% of their castle"
              " left" % (s, stages.enemy_steps(s, g["mediumLevel"], g["hardLevel"]), steps,
                         row[23], r["outcome"], r["time"], 100 * r["castle"], w["outcome"],
                         w["time"], 100 * w["enemy"]))
