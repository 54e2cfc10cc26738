#!/usr/bin/env python3
"""Prints the speed and memory table: each Tiletrio figure beside its bare anchor (bench/anchors/,
plain SDL2 / SQLite programs built by the project, not linked to the engine), run in the same
invocation, in interleaved rounds, medians. Usage: bench_table.py BUILD_DIR [--rounds N] [--window]"""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def bench_record(binary, name, min_time="0.3", env=None):
    """One benchmark's JSON record; "ms" is its real time in milliseconds."""
    out = subprocess.run([binary, "--benchmark_filter=^" + name + "(/min_time:.*)?$", "--benchmark_format=json",
                          "--benchmark_min_time=" + min_time], capture_output=True, text=True, check=True, env=env)
    b = json.loads(out.stdout)["benchmarks"][0]
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
    b["ms"] = b["real_time"] * scale
    return b


def run_bench(binary, name, min_time="0.3", env=None):
    return bench_record(binary, name, min_time, env)["ms"]


# The frame rows. The machine's other work (four engineers' builds) slows a frame by half again in
# spells of a second or so, on both sides alike, so a median or a mean over one run swings with them.
# Each round alternates short bursts of the game's frame benchmark and the anchor (same frames, both
# warmed by one untimed frame) and takes each side's fastest frame of the round: the same list costs
# the same every frame, and other work only ever adds to it.
FRAME_BURSTS = 4
# Idle rows: each phase is sampled this many wall seconds a round, from IDLE_FROM (start-up done).
IDLE_SECONDS = 10
IDLE_FROM = 4
LEVEL5_LAUNCHES = 4  # level 5 in a window: 2.5 s at rest and 4 s of the meter a launch
START_RUNS = 5       # window start-up: alternating runs a round
AUTOPLAY_GAMES = 100
# The sounds the game's window plays on the screens of the memory rows (its music streams from its file,
# the short ones are decoded whole), which their bare replays play too: the files an strace of the game's
# run opens. The menu's music is a random pick of bg_1 and bg_2, both streamed alike: bg_1 stands for it.
MENU_SOUNDS = ["Music/bg_1.wav", "Sound/showView.wav"]
LEVEL_SOUNDS = ["Sound/showBoard.wav", "Sound/showView.wav"]
FRAMES_PER_BURST = {"BM_RenderBoardFrame": 50, "BM_RenderBoardFrameWindow": 40, "BM_PlayHeadlessRender/0": 50}  # the benchmarks' Iterations


def frame_pair(bench, name, dump, window=False, env=None, binary="engine_bench", anchor="bare_frame"):
    """The fastest frame ms of the game and of the anchor over alternating bursts, and the renderers."""
    game, bare, renderers = [], [], set()
    frames = str(FRAMES_PER_BURST[name])
    for _ in range(FRAME_BURSTS):
        b = bench_record(os.path.join(bench, binary), name + "/iterations:" + frames, env=env)
        game.append(b["fastest_ms"])
        renderers.add(("game", b.get("label", "software")))
        out = subprocess.run([os.path.join(bench, anchor), dump, frames] + (["--window"] if window else []),
                             capture_output=True, text=True, check=True, env=env)
        for line in out.stderr.splitlines():
            word = line.split()
            if len(word) == 2 and word[0] == "fastest":
                bare.append(float(word[1]))
            elif len(word) == 2 and word[0] == "renderer":
                renderers.add(("bare", word[1]))
    return min(game), min(bare), renderers


# The stored setting row. A commit waits on fsync: its time is the disk's, not the CPU's, and the
# fastest of a burst is the rare commit that found the disk idle, not what a save costs. So both sides
# make the same number of commits to a fresh file in the same folder, in alternating bursts, and each
# round compares the median commit (the median of the bursts' medians: the other builds' writes come in
# spells that a median steps over).
STORE_BURSTS = 4
COMMITS_PER_BURST = 100  # BM_StoreWriteAndSave's Iterations


def store_pair(bench, db):
    """The median commit µs of the game's store and of bare SQLite over alternating bursts."""
    game, bare = [], []
    env = dict(os.environ, TT_STORE_BENCH_PATH=db + ".game")
    for _ in range(STORE_BURSTS):
        b = bench_record(os.path.join(bench, "engine_bench"),
                         "BM_StoreWriteAndSave/iterations:%d" % COMMITS_PER_BURST, env=env)
        game.append(b["median_ms"] * 1000)
        for suffix in ("", "-wal", "-shm"):
            if os.path.exists(db + suffix):
                os.remove(db + suffix)
        bare.append(float(run_timed([os.path.join(bench, "bare_store"), db, str(COMMITS_PER_BURST)])[3]))
    return statistics.median(game), statistics.median(bare)


def first_frame_args(scene):
    """bare_start's arguments for the game's first frame (its dump): the clear colour, then each picture
    with where, how large and how opaque it is drawn; and the kinds of command it cannot draw."""
    clear, pictures, files, others = ["0", "0", "0"], [], {}, set()
    with open(os.path.join(scene, "scene.txt")) as f:
        for line in f:
            word = line.split()
            if word[0] == "file":
                files[word[1]] = word[2]
            elif word[0] == "fill" and word[1:5] == ["0", "0", "540", "960"] and not pictures:
                clear = word[8:11]
            elif word[0] == "quad" and word[1] in files:
                pictures += [files[word[1]], word[8], word[9], word[2], word[3], word[-1]]
            elif word[0] != "screen":
                others.add(word[0])
    return clear + pictures, sorted(others)


def renderer_note(renderers):
    """The renderer both sides drew with, or both names when they differ (an unfair row)."""
    names = {side: sorted(n for s, n in renderers if s == side) for side in ("game", "bare")}
    if names["game"] == names["bare"] and len(names["game"]) == 1:
        return names["game"][0]
    return "game %s, anchor %s: not alike" % ("/".join(names["game"]), "/".join(names["bare"]))


def run_timed(cmd, env=None):
    """Wall milliseconds, peak resident MB and CPU seconds of one process."""
    start = time.monotonic()
    p = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    _, status, usage = os.wait4(p.pid, 0)
    wall = (time.monotonic() - start) * 1000
    out = p.stdout.read().decode()
    p.stdout.close()
    if os.waitstatus_to_exitcode(status) != 0:
        raise RuntimeError("failed: " + " ".join(cmd))
    return wall, usage.ru_maxrss / 1024, usage.ru_utime + usage.ru_stime, out


def cpu_seconds(pid, main_only=False):
    """CPU seconds all threads of a process (or only its main thread) have run so far (nanosecond
    counters, not clock ticks)."""
    total = 0
    for task in [str(pid)] if main_only else os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/schedstat" % (pid, task)) as f:
                total += int(f.read().split()[0])
        except (OSError, ValueError, IndexError):
            pass  # a thread that just ended
    return total / 1e9


def run_sampled(cmd, windows, env=None, main_shares=None):
    """Per cent of a core over each (from, to) span of wall seconds after the start, and the peak MB.
    main_shares, a list: gets the main thread's own share of each span (the frames; the others are the
    sound device's and the advert SDK's threads)."""
    start = time.monotonic()
    p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    shares = []
    for a, b in windows:
        time.sleep(max(0.0, start + a - time.monotonic()))
        c0, m0, t0 = cpu_seconds(p.pid), cpu_seconds(p.pid, True), time.monotonic()
        time.sleep(max(0.0, start + b - time.monotonic()))
        span = time.monotonic() - t0
        shares.append(100 * (cpu_seconds(p.pid) - c0) / span)
        if main_shares is not None:
            main_shares.append(100 * (cpu_seconds(p.pid, True) - m0) / span)
    _, status, usage = os.wait4(p.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        raise RuntimeError("failed: " + " ".join(cmd))
    return shares, usage.ru_maxrss / 1024


def memory_folder(fallback):
    """A folder on a memory file system for saves whose disk is not what a row measures."""
    shm = "/dev/shm"
    if os.path.isdir(shm) and os.access(shm, os.W_OK):
        return tempfile.mkdtemp(prefix="tt_table_", dir=shm)
    return fallback


def main():
    args = sys.argv[1:]
    build = args[0]
    rounds = int(args[args.index("--rounds") + 1]) if "--rounds" in args else 3
    window = "--window" in args
    bench = os.path.join(build, "bench")
    game = os.path.join(build, "tiletrio")
    dump = tempfile.mkdtemp(prefix="tt_anchor_")
    store_db = os.path.join(dump, "bare.db")
    xvfb = None
    if window and not os.environ.get("DISPLAY"):
        if shutil.which("Xvfb"):
            # Xvfb picks a free display and writes its number once it is ready.
            read_end, write_end = os.pipe()
            xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1080x1920x24"],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(write_end,))
            os.close(write_end)
            with os.fdopen(read_end) as f:
                os.environ["DISPLAY"] = ":" + f.readline().strip()
        else:
            print("--window: no display and no Xvfb on this machine (apt-get install xvfb): window rows skipped")
            window = False
    rows = {}

    def sounds(names):
        return [os.path.join(build, "assets", n) for n in names]
    # Past the first visit of level 5 (consent given, the prize wheel's first showing done): the idle
    # rows start from copies of this store.
    run_timed([game, "--headless", "--fast", "--scene", "Play", "--level", "5", "--consent", "accept",
               "--quit-after", "3", "--store", store_db + ".level5"])
    # The game's first frame (the splash) as its headless backend drew it: bare_start decodes and draws
    # the same pictures, where and as opaque as the game draws them.
    scene_start = os.path.join(dump, "start")
    os.makedirs(scene_start)
    run_timed([game, "--headless", "--quit-after", "0.001", "--store", store_db + ".s0"],
              env=dict(os.environ, TILETRIO_DUMP_FRAME=scene_start))
    first_frame, first_frame_others = first_frame_args(scene_start)
    # Every start-up round is a returning player's launch: each starts from a copy of this save, made
    # by one launch before the rounds (a first launch would make the save; later ones only open it).
    run_timed([game, "--headless", "--quit-after", "0.001", "--store", store_db + ".returning"])

    def returning(path):
        shutil.copy(store_db + ".returning", path)
        return path

    def add(key, value):
        rows.setdefault(key, []).append(value)

    # The frames the game rows draw, dumped by the headless backend for bare_scene: level 1000 as the
    # memory runs show it, and the play bench's level 975. One seed gives every run the same deal (each
    # on a fresh store); by 2.5 s of game time its board has landed (at 1.5 s the last tiles of some
    # deals still fly in).
    level1000 = ["--scene", "Play", "--level", "1000", "--consent", "accept", "--seed", "1000",
                 "--quit-after", "2.5"]
    scene1000, scene975 = os.path.join(dump, "level1000"), os.path.join(dump, "level975")
    os.makedirs(scene1000)
    os.makedirs(scene975)
    run_timed([game, "--headless"] + level1000 + ["--store", store_db + ".d"],
              env=dict(os.environ, TILETRIO_DUMP_FRAME=scene1000))
    run_bench(os.path.join(bench, "play_bench"), "BM_PlayHeadlessRender/0/iterations:50",
              env=dict(os.environ, TILETRIO_DUMP_FRAME=scene975))
    # The bench board: as the drawer drew it for bare_scene (panels and texts as the game makes them),
    # and as a plain list for bare_frame (the idle row; the memory rows replay with bare_scene).
    # The menu at rest as the headless backend drew it (its last frame), for the menu memory row.
    scene_menu = os.path.join(dump, "menu")
    os.makedirs(scene_menu)
    run_timed([game, "--headless", "--scene", "Menu", "--consent", "accept", "--quit-after", "4", "--store",
               store_db + ".menu"], env=dict(os.environ, TILETRIO_DUMP_FRAME=scene_menu))
    board = os.path.join(dump, "board")
    os.makedirs(board)
    run_bench(os.path.join(bench, "engine_bench"), "BM_RenderBoardFrame/iterations:%d" % FRAMES_PER_BURST["BM_RenderBoardFrame"],
              env=dict(os.environ, TT_DUMP_DRAW_LIST=dump, TILETRIO_DUMP_FRAME=board))

    # The autoplay rows: the same 100 games each time; their commits counted once, from the journal.
    fast_folder = memory_folder(dump)
    autoplay = [game, "--headless", "--fast", "--autoplay-levels", str(AUTOPLAY_GAMES), "--consent", "accept",
                "--seed", "1"]
    journal = os.path.join(fast_folder, "journal.txt")
    run_timed(autoplay + ["--store", os.path.join(fast_folder, "counted.db"), "--store-journal", journal])
    with open(journal) as f:
        commit_lines = [json.loads(line) for line in f if line.startswith('{"commit"')]
    autoplay_commits = max(1, len(commit_lines))
    actions = {}
    for c in commit_lines:
        name = c.get("intent", "tutorial or setting")
        actions[name] = actions.get(name, 0) + 1

    try:
        for r in range(rounds):
            # Interleaved: each Tiletrio figure, then its anchor, round after round.
            ours, bare, _ = frame_pair(bench, "BM_RenderBoardFrame", board, anchor="bare_scene")
            add("frame", ours)
            add("frame_bare", bare)
            add("frame_ratio", ours / bare)
            ours, bare, _ = frame_pair(bench, "BM_PlayHeadlessRender/0", scene975, binary="play_bench",
                                       anchor="bare_scene")
            add("play_frame", ours)
            add("play_frame_bare", bare)
            add("play_frame_ratio", ours / bare)
            wall, _, _, _ = run_timed([game, "--headless", "--quit-after", "0.001", "--store",
                                       returning(store_db + ".s%d" % r)])
            add("start", wall)
            add("start_bare", run_timed([os.path.join(bench, "bare_start")] + first_frame)[0])
            add("start_ratio", wall / rows["start_bare"][-1])
            add("mem", run_timed([game, "--headless"] + level1000 + ["--store", store_db + ".m%d" % r])[1])
            # The headless game opens its save and plays no sound (it loads the mixer on its first sound).
            add("mem_bare", run_timed([os.path.join(bench, "bare_scene"), scene1000, "30", "--save",
                                       store_db + ".m%d" % r])[1])
            add("mem_ratio", rows["mem"][-1] / rows["mem_bare"][-1])
            idle = store_db + ".i%d" % r
            shutil.copy(store_db + ".level5", idle)
            shares, _ = run_sampled([game, "--headless", "--scene", "Play", "--level", "5", "--consent", "accept",
                                     "--quit-after", str(IDLE_FROM + IDLE_SECONDS + 0.5), "--store", idle],
                                    [(IDLE_FROM, IDLE_FROM + IDLE_SECONDS)])
            add("idle_headless", shares[0])
            # The demo from level 1 on a fresh save: on a memory file system (the game's own work: each
            # commit still syncs, at the speed of memory), then the same games with the save in the
            # table's folder, whose difference is what this disk's syncs add.
            for key, folder in (("autoplay", fast_folder), ("autoplay_disk", dump)):
                wall, _, cpu, out = run_timed(autoplay + ["--store", os.path.join(folder, "autoplay%d.db" % r)])
                # The summary ends "..., S s of game time" (older builds did not say: no figure).
                game_s = float(out.split(" s of game time")[0].rsplit(", ", 1)[1]) if " s of game time" in out else 0
                add(key + "_x", game_s / (wall / 1000))
                add(key + "_cpu_x", game_s / cpu)
                add(key + "_s", wall / 1000)
                add("autoplay_game_s", game_s)
            add("autoplay_sync_ms", 1000 * (rows["autoplay_disk_s"][-1] - rows["autoplay_s"][-1]) / autoplay_commits)
            bot = bench_record(os.path.join(bench, "board_bench"), "BM_BotGameOnLargestLevel", "1.0")
            add("bot", bot["ms"])
            add("bot_x", bot["x_real_time"])  # game seconds played per wall second
            add("bot_s", bot["game_s"])
            ours, bare = store_pair(bench, store_db)
            add("store", ours)
            add("store_bare", bare)
            add("store_ratio", ours / bare)
            if window:
                # The game's own choice on this display (software on Xvfb), and both on OpenGL; llvmpipe
                # draws on as many threads as there are cores, so its frames swing with every other
                # build on the machine: two threads for both sides.
                for key, choice in (("wframe", None), ("wframe_gl", "accelerated")):
                    wenv = dict(os.environ, TILETRIO_RENDERER=choice, LP_NUM_THREADS="2") if choice else None
                    ours, bare, renderers = frame_pair(bench, "BM_RenderBoardFrameWindow", board, True, wenv,
                                                       anchor="bare_scene")
                    add(key, ours)
                    add(key + "_bare", bare)
                    add(key + "_ratio", ours / bare)
                    add(key + "_renderer", renderer_note(renderers))
                # Start-up to the first frame on screen, then exit: alternating runs, medians.
                ours_start, bare_start = [], []
                for k in range(START_RUNS):
                    ours_start.append(run_timed([game, "--quit-after", "0.001", "--store",
                                                 returning(store_db + ".ws%d_%d" % (r, k))])[0])
                    bare_start.append(run_timed([os.path.join(bench, "bare_start"), "--window"] + first_frame)[0])
                add("wstart", statistics.median(ours_start))
                add("wstart_bare", statistics.median(bare_start))
                add("wstart_ratio", statistics.median(ours_start) / statistics.median(bare_start))
                # The menu at rest (consent given): its share of a core and its peak memory beside the
                # bare replay of its frame in a window.
                menu = store_db + ".wmenu%d" % r
                frames_share = []
                shares, menu_mb = run_sampled([game, "--scene", "Menu", "--consent", "accept", "--quit-after",
                                               str(IDLE_FROM + IDLE_SECONDS + 0.5), "--store", menu],
                                              [(IDLE_FROM, IDLE_FROM + IDLE_SECONDS)], main_shares=frames_share)
                add("menu_idle", shares[0])
                add("menu_idle_frames", frames_share[0])
                add("menu_idle_sound", shares[0] - frames_share[0])
                add("menu_mem", menu_mb)
                bare_menu = run_sampled([os.path.join(bench, "bare_scene"), scene_menu, "30", "--window", "--save", menu,
                                         "--sound"] + sounds(MENU_SOUNDS), [])[1]
                add("menu_mem_bare", bare_menu)
                add("menu_mem_ratio", menu_mb / bare_menu)
                add("wsmall", run_bench(os.path.join(bench, "engine_bench"), "BM_RenderSmallChangeWindow/1", "0.5"))
                add("wsmall_whole", run_bench(os.path.join(bench, "engine_bench"), "BM_RenderSmallChangeWindow/0", "0.5"))
                # Level 5 as a returning player sees it (the first visit opens the prize wheel): the
                # board at rest, then the star meter draining (from 5 s of play), then the idle hand
                # (from 10 s). Spans are wall seconds from the start, with a margin for start-up.
                # The board at rest lasts from the start-up margin to 5 s and the meter drains until the
                # hand comes at 10 s: launches enough for IDLE_SECONDS of each, then one for the hand.
                rest, meter = [], []
                for k in range(LEVEL5_LAUNCHES):
                    level5 = store_db + ".w%d_%d" % (r, k)
                    shutil.copy(store_db + ".level5", level5)
                    shares, _ = run_sampled([game, "--scene", "Play", "--level", "5", "--quit-after", "10",
                                             "--store", level5], [(2.5, 5), (5.5, 9.5)])
                    rest.append(shares[0])
                    meter.append(shares[1])
                add("idle_window", statistics.mean(rest))
                add("meter_window", statistics.mean(meter))
                level5 = store_db + ".wh%d" % r
                shutil.copy(store_db + ".level5", level5)
                shares, _ = run_sampled([game, "--scene", "Play", "--level", "5", "--quit-after",
                                         str(11 + IDLE_SECONDS + 0.5), "--store", level5], [(11, 11 + IDLE_SECONDS)])
                add("hand_window", shares[0])
                # The bare idle loop runs on 2 s past the span sampled, so its end is never in it.
                add("idle_bare", run_sampled([os.path.join(bench, "bare_frame"), dump, str(int(60 * (1.5 + IDLE_SECONDS + 2))),
                                              "--window", "--idle"], [(1.5, 1.5 + IDLE_SECONDS)])[0][0])
                add("wmem", run_sampled([game] + level1000 + ["--store", store_db + ".wm%d" % r], [])[1])
                add("wmem_bare", run_sampled([os.path.join(bench, "bare_scene"), scene1000, "30", "--window", "--save",
                                              store_db + ".wm%d" % r, "--sound"] + sounds(LEVEL_SOUNDS), [])[1])
                add("wmem_ratio", rows["wmem"][-1] / rows["wmem_bare"][-1])
            print("round %d of %d done" % (r + 1, rounds), file=sys.stderr)
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()

    with open(os.path.join(dump, "list.txt")) as f:
        commands = [line for line in f if len(line.split()) == 10]
    med = {k: v[0] if isinstance(v[0], str) else statistics.median(v) for k, v in rows.items()}

    def ratio(a, b):
        return "%.2f" % (med[a] / med[b]) if med.get(b) else "—"

    print()
    print("medians of %d interleaved rounds (each ratio with its rounds' spread); load at the end: %s"
          % (rounds, os.getloadavg()))
    print("| what | Tiletrio | bare anchor | ratio | goal |")
    print("|---|---|---|---|---|")

    def paired(key):
        """The median of the rounds' ratios, and their spread."""
        r = rows[key + "_ratio"]
        return "%.2f (rounds %.2f-%.2f)" % (statistics.median(r), min(r), max(r))

    def spread(key, fmt):
        """The median of a figure, and its rounds' spread."""
        v = rows[key]
        return (fmt + " (rounds " + fmt + "-" + fmt + ")") % (statistics.median(v), min(v), max(v))

    def frames(name):
        return FRAME_BURSTS * FRAMES_PER_BURST[name]

    print("| headless frame, bench board (%s commands, software 540x960; fastest of %d frames a round) | %.2f ms | %.2f ms (same frame, bare SDL2 + SDL2_ttf) | %s | <= 1.1 |"
          % (len(commands), frames("BM_RenderBoardFrame"), med["frame"], med["frame_bare"], paired("frame")))
    print("| headless frame, play scene level 975 (draw only; fastest of %d frames a round) | %.2f ms | %.2f ms (same frame, bare SDL2 + SDL2_image + SDL2_ttf) | %s | <= 1.05 |"
          % (frames("BM_PlayHeadlessRender/0"), med["play_frame"], med["play_frame_bare"], paired("play_frame")))
    if window:
        wn = frames("BM_RenderBoardFrameWindow")
        print("| window frame, bench board (the renderer the game picks here: %s; fastest of %d frames a round) | %.2f ms | %.2f ms (same frame, bare SDL2 + SDL2_ttf, same renderer) | %s | <= 1.2 |"
              % (med["wframe_renderer"], wn, med["wframe"], med["wframe_bare"], paired("wframe")))
        print("| window frame, bench board, TILETRIO_RENDERER=accelerated (%s: OpenGL, llvmpipe on 2 threads; fastest of %d frames a round) | %.2f ms | %.2f ms (same frame, bare SDL2 + SDL2_ttf, same renderer) | %s | <= 1.05 |"
              % (med["wframe_gl_renderer"], wn, med["wframe_gl"], med["wframe_gl_bare"], paired("wframe_gl")))
        print("| window, a small change over the bench board (kept frame, only its part drawn again) | %.2f ms | %.2f ms (the whole list drawn again) | %s | |"
              % (med["wsmall"], med["wsmall_whole"], ratio("wsmall", "wsmall_whole")))
        print("| window start-up to the first frame on screen and exit (median of %d alternating runs a round) | %.0f ms | %.0f ms (bare SDL2 window, same size, flags and renderer choice, the game's first frame) | %s | <= 1.5 |"
              % (START_RUNS, med["wstart"], med["wstart_bare"], paired("wstart")))
        print("| menu at rest in a window (consent given, music playing; %d s sampled a round): all threads / the frames (main thread) / the sound device's and SDK's threads | %s / %s / %s %% of a core | %.2f %% (bare redraw-on-change loop, no sound) | | <= 0.5 %% |"
              % (IDLE_SECONDS, spread("menu_idle", "%.2f"), spread("menu_idle_frames", "%.2f"),
                 spread("menu_idle_sound", "%.2f"), med["idle_bare"]))
        print("| peak memory, menu at rest, window (the renderer the game picks) | %.1f MB | %.1f MB (bare replay of its frame, same renderer, with the game's save open and its music and sound playing) | %s | <= 1.3 |"
              % (med["menu_mem"], med["menu_mem_bare"], paired("menu_mem")))
        print("| idle window, level 5 (board at rest, the wheel button breathing; %d launches of 2.5 s a round) | %s %% of a core | %.2f %% (bare redraw-on-change loop) | — | <= 2 %% |"
              % (LEVEL5_LAUNCHES, spread("idle_window", "%.2f"), med["idle_bare"]))
        print("| window while the star meter drains (%d launches of 4 s) / with the idle hand bobbing (%d s) | %s / %s %% of a core | — | | <= 5 %% / <= 15 %% |"
              % (LEVEL5_LAUNCHES, IDLE_SECONDS, spread("meter_window", "%.2f"), spread("hand_window", "%.2f")))
        print("| peak memory, level 1000, window (same seed and time) | %.1f MB | %.1f MB (bare replay of its frame, the renderer the game picks, with the game's save open and its two sounds played) | %s | <= 1.1 |"
              % (med["wmem"], med["wmem_bare"], paired("wmem")))
    else:
        print("| window frame / idle window / window start-up / menu | skipped: run with --window | | | |")
    print("| idle headless, level 5 at rest (consent given, past the first visit's wheel; %d s sampled a round) | %s %% of a core | — | | <= 2 %% |"
          % (IDLE_SECONDS, spread("idle_headless", "%.2f")))
    unreplayed = "; not replayed: " + ", ".join(first_frame_others) if first_frame_others else ""
    print("| start-up to the first frame and exit, headless | %.0f ms | %.0f ms (bare SDL2 + SDL2_image, SDL2_ttf started: the game's first frame, %d pictures%s) | %s | <= 3 |"
          % (med["start"], med["start_bare"], len(first_frame[3:]) // 6, unreplayed, paired("start")))
    print("| peak memory, level 1000, headless (--seed 1000, fresh store, board landed: 2.5 s) | %.1f MB | %.1f MB (bare replay of its frame, with the game's save open; no sound, as the headless game plays none) | %s | <= 1.5 |"
          % (med["mem"], med["mem_bare"], paired("mem")))
    print("| bot-played game, largest level (%.0f s of game time) | %.1f ms: %s× real time | — | | >= 5000× |"
          % (med["bot_s"], med["bot"], spread("bot_x", "%.0f")))
    where = "a memory file system (%s)" % fast_folder if fast_folder != dump else "this folder (no memory file system)"
    print("| the game's own autoplay: --headless --fast --autoplay-levels %d from level 1, fresh save on %s (%.0f s of game time in %.2f s) | %s× real time (by CPU time %s×) | — | | >= 5000× |"
          % (AUTOPLAY_GAMES, where, med["autoplay_game_s"], med["autoplay_s"], spread("autoplay_x", "%.0f"),
             spread("autoplay_cpu_x", "%.0f")))
    print("| the same autoplay with its save on this disk (%s): %d commits, one per player's action (%s), each synced (synchronous=FULL) | %.2f s: %s× real time; the disk adds %s ms a commit | — | | |"
          % (dump, autoplay_commits, ", ".join("%s %d" % kv for kv in sorted(actions.items(), key=lambda kv: -kv[1])),
             med["autoplay_disk_s"], spread("autoplay_disk_x", "%.0f"), spread("autoplay_sync_ms", "%.2f")))
    print("| stored setting written and committed through the game's store (WAL; median commit of %d a round) | %.0f us | %.0f us (bare SQLite WAL commit, same count and folder) | %s | about 1 |"
          % (STORE_BURSTS * COMMITS_PER_BURST, med["store"], med["store_bare"], paired("store")))
    shutil.rmtree(dump, ignore_errors=True)
    if fast_folder != dump:
        shutil.rmtree(fast_folder, ignore_errors=True)


if __name__ == "__main__":
    main()
