/*
 * Plays a script by sending pointer, key and pad events to the engine. Each Tick first settles
 * what an earlier command left open (a release, a pad button to let go, a wait), and only then
 * reads, parses and executes further lines until one leaves something open again. Once the script
 * has ended, failed or quit, Tick just repeats its result. Call it once per frame, since the next
 * call is what separates a tap's press from its release.
 */
#include "app/ScriptRunner.h"

#include <cstdio>
#include <fstream>
#include <iostream>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/harness.h"
#include "engine/time.h"

// The stream is held by reference and must outlive the runner.
ScriptRunner::ScriptRunner(std::istream& in, Host host) : in_(in), host_(std::move(host)) {}

void ScriptRunner::Fail(const std::string& why) {
    error_ = why;
    finished_ = true;
}

bool ScriptRunner::Tick() {
    if (finished_) return !failed();
    // A tap releases on the frame after its press.
    if (releasePending_) {
        releasePending_ = false;
        // The stored screen position is used, so the release lands where the press did even if the
        // object has moved since.
        eng::Harness::Release({releaseX_, releaseY_});
        return true;
    }
    if (padUpPending_) {
        padUpPending_ = false;
        if (eng::Engine::Exists()) eng::Engine::Get().keys().PadUp(padPending_);
        return true;
    }
    if (waitUntil_ >= 0) {
        // The small margin absorbs rounding in the clock: a wait until 0.5 ends at 0.4999999
        // instead of one frame later.
        if (eng::Time::unscaledTime() + 1e-6 < waitUntil_) return true;
        waitUntil_ = -1;
    }
    std::string text;
    // Commands that leave nothing open share a frame: a move, a key and a tap take one Tick, the
    // tap's release the next, and the following line is read in the third. Even "wait 0" ends the
    // frame.
    while (!finished_ && waitUntil_ < 0 && !releasePending_ && !padUpPending_) {
        const LineRead read = ReadLine(text);
        if (read == LineRead::End) {
            finished_ = true; // end of script: the game goes on until --quit-after or the window closes
            break;
        }
        if (read == LineRead::TooLong) {
            Fail("line " + std::to_string(line_ + 1) + " is longer than " + std::to_string(kLineMax) +
                 " characters");
            break;
        }
        ParsedLine p = ParseScriptLine(text, ++line_);
        if (!p.error.empty()) {
            Fail(p.error);
            break;
        }
        if (p.empty) continue;
        if (!Execute(p.command)) break;
    }
    return !failed();
}

ScriptRunner::LineRead ScriptRunner::ReadLine(std::string& text) {
    text.clear();
    for (int c; (c = in_.get()) != std::char_traits<char>::eof();) {
        if (c == '\n') return LineRead::Line;
        // Tested after the line end, so a line of exactly kLineMax characters is still accepted.
        if (text.size() >= kLineMax) return LineRead::TooLong;
        text.push_back(static_cast<char>(c));
    }
    // A last line without a line end still counts.
    return text.empty() ? LineRead::End : LineRead::Line;
}

bool ScriptRunner::Execute(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    auto screen = [&](float x, float y) { return eng::Harness::ReferenceToScreen({x, y}); };
    switch (c.kind) {
    case K::Wait:
        waitUntil_ = eng::Time::unscaledTime() + c.seconds;
        return true;
    case K::Tap: {
        eng::Vec2 p = screen(c.x, c.y);
        eng::Harness::Move(p);
        eng::Harness::Press(p);
        releasePending_ = true;
        releaseX_ = p.x;
        releaseY_ = p.y;
        return true;
    }
    case K::Press:
        eng::Harness::Press(screen(c.x, c.y));
        return true;
    case K::Move:
        eng::Harness::Move(screen(c.x, c.y));
        return true;
    case K::Release:
        eng::Harness::Release(screen(c.x, c.y));
        return true;
    case K::TapObject:
    case K::PressObject:
    case K::ReleaseObject: {
        eng::GameObject* go = eng::GameObject::Find(c.arg);
        eng::Vec2 p;
        if (!go || !go->activeInHierarchy() || !eng::Harness::ScreenPositionOf(go, p)) {
            Fail("line " + std::to_string(c.line) + ": no active object \"" + c.arg + "\" on screen");
            return false;
        }
        // The object is looked up at the release, so a drag ends where its target stands at this
        // moment.
        if (c.kind == K::ReleaseObject) {
            eng::Harness::Release(p);
            return true;
        }
        eng::Harness::Move(p);
        eng::Harness::Press(p);
        if (c.kind == K::TapObject) {
            releasePending_ = true;
            releaseX_ = p.x;
            releaseY_ = p.y;
        }
        return true;
    }
    case K::Key:
        if (eng::Engine::Exists()) eng::Engine::Get().keys().KeyDown(c.key, c.letter, c.shift);
        return true;
    case K::Pad:
        if (eng::Engine::Exists()) eng::Engine::Get().keys().PadDown(c.pad);
        padUpPending_ = true;
        padPending_ = c.pad;
        return true;
    case K::Screenshot:
    case K::Dump:
        // Asked before WriteDump opens the file, because opening it would already truncate it.
        if (host_.outputProblem && c.arg != "-") {
            if (const std::string problem = host_.outputProblem(c.arg); !problem.empty()) {
                Fail("line " + std::to_string(c.line) + ": " + problem);
                return false;
            }
        }
        if (c.kind == K::Dump) return WriteDump(c);
        if (host_.screenshot) host_.screenshot(c.arg);
        return true;
    case K::Quit:
        finished_ = true;
        if (host_.quit) host_.quit();
        // False stops the loop in Tick, but with no error set Tick still returns true.
        return false;
    }
    return true;
}

bool ScriptRunner::WriteDump(const ScriptCommand& c) {
    std::string json = eng::Harness::Dump().dump();
    if (c.arg == "-") {
        std::cout << json << std::endl;
        if (!std::cout) {
            Fail("line " + std::to_string(c.line) + ": standard output is closed; the run ends");
            return false;
        }
    } else {
        std::ofstream out(c.arg);
        if (!out) {
            Fail("line " + std::to_string(c.line) + ": cannot write " + c.arg);
            return false;
        }
        out << json << '\n';
        // Closing flushes the buffer, so a full disk may show only in the test after it.
        out.close();
        if (!out) {
            Fail("line " + std::to_string(c.line) + ": cannot write " + c.arg);
            return false;
        }
    }
    return true;
}
