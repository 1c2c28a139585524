"""Medians, pair-by-pair ratios and the one table the benchmark prints."""
import statistics

MIB = 1024.0


def median(values):
    return statistics.median(values) if values else float("nan")


def pair_ratios(pairs, key):
    """launcher / bare for each pair that has the figure; a bare figure of 0
    gives no ratio (pairs where both are 0 count as 1)."""
    ratios = []
    for a, b in pairs:
        if key in a and key in b:
            if b[key]:
                ratios.append(a[key] / b[key])
            elif not a[key]:
                ratios.append(1.0)
    return ratios


def render(rows):
    header = ("figure", "launcher", "bare window", "ratio", "target", "met?")
    widths = [max(len(str(r[i])) for r in [header, *rows]) for i in range(len(header))]
    line = lambda r: "| " + " | ".join(str(c).ljust(w) for c, w in zip(r, widths)) + " |"
    rule = "|-" + "-|-".join("-" * w for w in widths) + "-|"
    return "\n".join([line(header), rule, *[line(r) for r in rows]])


def yes(flag):
    return "yes" if flag else "NO"


def rows(pairs, static):
    L = [a for a, _ in pairs]
    B = [b for _, b in pairs]
    out = []
    n = len(pairs)

    r = median(pair_ratios(pairs, "start_ms"))
    out.append((f"start to full first look, ms (median of {n})", "%.1f" % median([a["start_ms"] for a in L]),
                "%.1f" % median([b["start_ms"] for b in B]), "%.3f" % r, "<= 1.05 x bare", yes(r <= 1.05)))

    idle = [(a, b) for a, b in pairs if "idle_ticks" in a]
    li, bi = [a["idle_ticks"] for a, _ in idle], [b["idle_ticks"] for _, b in idle]
    if idle:
        out.append((f"CPU ticks in 10 s idle after start (median/max of {len(idle)})",
                    "%g / %d" % (median(li), max(li)), "%g / %d" % (median(bi), max(bi)), "-", "0 ticks",
                    yes(max(li) == 0)))
    else:
        out.append(("CPU ticks in 10 s idle after start", "not measured", "not measured", "-", "0 ticks", "-"))

    r = median(pair_ratios(pairs, "sweep_ticks"))
    out.append((f"CPU ticks, 2,000-step pointer sweep (median of {n})", "%g" % median([a["sweep_ticks"] for a in L]),
                "%g" % median([b["sweep_ticks"] for b in B]), "%.2f" % r, "<= 1.5 x bare", yes(r <= 1.5)))
    r = median(pair_ratios(pairs, "sweep_ms"))
    out.append(("  same sweep, scheduler run time in ms", "%.1f" % median([a["sweep_ms"] for a in L]),
                "%.1f" % median([b["sweep_ms"] for b in B]), "%.2f" % r, "<= 1.5 x bare", yes(r <= 1.5)))

    diff = median([(a["hwm_kib"] - b["hwm_kib"]) / MIB for a, b in pairs])
    out.append((f"peak resident memory VmHWM, MiB (median of {n})", "%.2f" % median([a["hwm_kib"] / MIB for a in L]),
                "%.2f" % median([b["hwm_kib"] / MIB for b in B]), "+%.2f MiB" % diff, "<= bare + 4 MiB",
                yes(diff <= 4)))

    limit = static["payload"] + 128 * 1024
    out.append(("size of the .exe, bytes", static["launcher_size"], static["bare_size"],
                "%.2f" % (static["launcher_size"] / static["bare_size"]),
                f"<= {limit} ({static['bitmaps']} bitmaps' {static['payload']} B pixels + 128 KiB)",
                yes(static["launcher_size"] <= limit)))
    out.append(("imported DLLs", " ".join(static["launcher_dlls"]), " ".join(static["bare_dlls"]), "-",
                "Windows' own only", yes(static["launcher_own_only"])))
    return out


def per_pair(pairs):
    lines = ["pair | start ms L/B | sweep ticks L/B | sweep ms L/B | VmHWM KiB L/B | idle ticks L/B"]
    for i, (a, b) in enumerate(pairs, 1):
        idle = "%d/%d" % (a["idle_ticks"], b["idle_ticks"]) if "idle_ticks" in a else "-"
        lines.append("%4d | %.1f/%.1f | %d/%d | %.1f/%.1f | %d/%d | %s" % (
            i, a["start_ms"], b["start_ms"], a["sweep_ticks"], b["sweep_ticks"], a["sweep_ms"], b["sweep_ms"],
            a["hwm_kib"], b["hwm_kib"], idle))
    return "\n".join(lines)
