/*
 * Turns the words of the command line into an Options value or a single error message, and holds
 * the help text. ParseOptions() walks the words once from left to right; a branch that takes a
 * value fetches it through a shared helper and checks it before storing it. Rules between options
 * are tested after the walk. The first error ends the parsing. App acts on the values later, so
 * some are only checked for form here and kept as text.
 */
#include "app/Options.h"

#include "ads/AdsSettings.h"
#include "app/Numbers.h"
#include "engine/lang.h"
#include "state/CivilDate.h"

#include <charconv>

namespace {
// The whole text must be the number: "12x", "+5", " 7" and "" fail, and so does a value too large
// for long long. The callers' range checks then run on the wide type, before any cast to a
// narrower one.
bool ToInt(const std::string& s, long long& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
} // namespace

// Written by hand apart from ParseOptions(): the ranges, defaults and language codes here do not
// follow the code, so a changed option needs its line changed too.
std::string UsageText() {
    return "Usage: tiletrio [options]\n"
           "  --headless            run without a window or sound card\n"
           "  --seed N              make every random draw reproducible\n"
           "  --store PATH          save file (default: $XDG_DATA_HOME/tiletrio/tiletrio.db)\n"
           "  --scene NAME          start in this scene\n"
           "  --level N             start the play scene on level N (1-1000)\n"
           "  --level-file PATH     play a level map made in Tiled (as level 2, or as --level N)\n"
           "  --quit-after SECONDS  quit after this much game time\n"
           "  --fast                headless only: step 1/60 s frames without waiting\n"
           "  --script FILE|-       run a test script (see README)\n"
           "  --size WxH            window or surface size in pixels (default 540x960)\n"
           "  --ads MODE            adverts: normal, always-fill, no-fill, fail-to-show, slow, off\n"
           "  --consent accept|decline  answer the consent question before it is asked\n"
           "  --fair-deals on|off   store the setting \"Always winnable deals\" (default on)\n"
           "  --reduce-motion on|off  store the setting \"Reduce motion\" (default: the system's wish)\n"
           "  --large-text on|off   store the setting \"Large text\" (default off)\n"
           "  --lang CODE           show the game in this language for the run (en, es, pt_BR, fr, de,\n"
           "                        it, id, vi, tr, pl; pseudo: accented English 40 % longer)\n"
           "  --date YYYY-MM-DD     the game's calendar stands at noon of this day (daily challenge)\n"
           "  --ads-no-thread       start the advertising SDK without a thread of its own\n"
           "  --analytics           record the analytics hooks in the save file\n"
           "  --autoplay            the bot plays the game, level after level, as a demo\n"
           "  --autoplay-levels N   autoplay N games (won or lost), then print a summary and exit\n"
           "  --autoplay-coins N    set the save's coins to N first (long runs on a scratch save)\n"
           "  --autoplay-spins      the demo pays for a spin of the wheel in each level\n"
           "  --autoplay-report N   print progress and memory every N games (default 100)\n"
           "  --store-journal FILE  write a line to FILE before and after each commit of the save\n"
           "  --kill-at-intent [NAME:]N[+]  with --store-journal: SIGKILL itself at the Nth commit of a\n"
           "                        player's action (named NAME: spend, spin, win, ...) in the run, just\n"
           "                        before it (N+: once it is on disk)\n"
           "  --help                show this text\n";
}

// An option given twice keeps its last value. On an error the options read up to then stay in the
// result, so the error has to be looked at first. --help only sets a flag and the walk goes on, so
// a bad option after it still gives an error.
ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions p;
    Options& o = p.options;
    // Moves i onto the value, so the loop's own step then lands on the next option. The next word
    // is taken whatever it looks like: "--scene --fast" asks for a scene called "--fast".
    auto need = [&](std::size_t& i, const std::string& flag, std::string& value) {
        if (i + 1 >= args.size()) {
            p.error = flag + " needs a value";
            return false;
        }
        value = args[++i];
        return true;
    };
    for (std::size_t i = 0; i < args.size() && p.error.empty(); ++i) {
        // Bound to the option's word, not to i: it still names the option in messages after need()
        // has moved i on.
        const std::string& a = args[i];
        std::string v;
        long long n = 0;
        double d = 0;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fast") {
            o.fast = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--seed") {
            if (!need(i, a, v)) break;
            // The top value is 4294967295, the largest a 32-bit unsigned holds; a -1 let through
            // would wrap round to it in the cast.
            if (!ToInt(v, n) || n < 0 || n > 0xffffffffLL)
                p.error = "--seed takes a whole number, not \"" + v + "\"";
            else
                o.seed = static_cast<unsigned>(n);
        } else if (a == "--store") {
            if (!need(i, a, v)) break;
            // An empty path would fall back to the player's real save file.
            if (v.empty())
                p.error = "--store needs a file name, not \"\"";
            else
                o.storePath = v;
        } else if (a == "--scene") {
            if (!need(i, a, v)) break;
            if (v.empty())
                p.error = "--scene needs a scene name, not \"\"";
            else
                o.scene = v;
        } else if (a == "--level") {
            if (!need(i, a, v)) break;
            if (!ToInt(v, n) || n < 1 || n > 1000)
                p.error = "--level takes a level from 1 to 1000, not \"" + v + "\"";
            else
                o.level = static_cast<int>(n);
        } else if (a == "--level-file") {
            if (!need(i, a, v)) break;
            if (v.empty())
                p.error = "--level-file takes the path of a level map (.tmj)";
            else
                o.levelFile = v;
        } else if (a == "--quit-after") {
            if (!need(i, a, v)) break;
            // App quits by the clock only when the value is above 0, so a 0 would mean no limit
            // instead of an immediate end.
            if (!ParseDecimal(v, d) || d <= 0 || d > QUIT_AFTER_MAX_SECONDS)
                p.error = "--quit-after takes a number of seconds above 0 and up to " +
                          std::to_string(static_cast<long>(QUIT_AFTER_MAX_SECONDS)) + ", not \"" + v + "\"";
            else
                o.quitAfter = d;
        } else if (a == "--ads") {
            if (!need(i, a, v)) break;
            AdsMode mode;
            // The mode is parsed only to refuse a wrong word; the text is kept, and App parses it
            // again over the settings loaded from the file.
            if (!AdsSettings::ParseMode(v, mode))
                p.error =
                    "--ads takes normal, always-fill, no-fill, fail-to-show, slow or off, not \"" + v + "\"";
            else
                o.ads = v;
        } else if (a == "--consent") {
            if (!need(i, a, v)) break;
            // App hands this number to AdsGateway::SetNpa(), so accept is 0 and decline 1; a
            // negative value there means no answer was given.
            if (v == "accept")
                o.consent = 0;
            else if (v == "decline")
                o.consent = 1;
            else
                p.error = "--consent takes accept or decline, not \"" + v + "\"";
        } else if (a == "--fair-deals") {
            if (!need(i, a, v)) break;
            // 1 and 0 both overwrite the stored setting; App leaves it alone only while the value
            // is negative.
            if (v == "on")
                o.fairDeals = 1;
            else if (v == "off")
                o.fairDeals = 0;
            else
                p.error = "--fair-deals takes on or off, not \"" + v + "\"";
        } else if (a == "--reduce-motion" || a == "--large-text") {
            if (!need(i, a, v)) break;
            int& setting = a == "--reduce-motion" ? o.reduceMotion : o.largeText;
            if (v == "on")
                setting = 1;
            else if (v == "off")
                setting = 0;
            else
                p.error = a + " takes on or off, not \"" + v + "\"";
        } else if (a == "--lang") {
            if (!need(i, a, v)) break;
            bool known = v == eng::Lang::kPseudo;
            // The accepted codes come from the engine's list, while the message below spells them
            // out: a language added there is taken at once but is missing from the message.
            for (const eng::Lang::Language& l : eng::Lang::Languages())
                known = known || v == l.code;
            if (known)
                o.lang = v;
            else
                p.error = "--lang takes a language code (en, es, pt_BR, fr, de, it, id, vi, tr, pl) or "
                          "pseudo, not \"" +
                          v + "\"";
        } else if (a == "--date") {
            if (!need(i, a, v)) break;
            // Kept as text once it parses; App parses it again to set the game's clock.
            if (Civil::ParseIso(v))
                o.date = v;
            else
                p.error = "--date takes a day as YYYY-MM-DD (from 1970), not \"" + v + "\"";
        } else if (a == "--ads-no-thread") {
            o.adsThread = false;
        } else if (a == "--analytics") {
            o.analytics = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--autoplay-levels") {
            if (!need(i, a, v)) break;
            if (!ToInt(v, n) || n < 1 || n > 1000000)
                p.error = "--autoplay-levels takes a number of games from 1 to 1000000, not \"" + v + "\"";
            else {
                o.autoplay = true;
                o.autoplayLevels = static_cast<int>(n);
            }
        } else if (a == "--autoplay-coins") {
            if (!need(i, a, v)) break;
            if (!ToInt(v, n) || n < 0 || n > 1000000000)
                p.error = "--autoplay-coins takes a number of coins from 0 to 1000000000, not \"" + v + "\"";
            else
                o.autoplayCoins = static_cast<int>(n);
        } else if (a == "--autoplay-spins") {
            o.autoplay = true;
            o.autoplaySpins = true;
        } else if (a == "--kill-at-intent") {
            if (!need(i, a, v)) break;
            // The last colon divides name from number: "spend:3+" gives the name "spend", N 3 and
            // after true; a plain "3" gives an empty name.
            const std::size_t colon = v.rfind(':');
            std::string number = colon == std::string::npos ? v : v.substr(colon + 1);
            const bool after = !number.empty() && number.back() == '+';
            // Just one plus is taken off, so "3++" leaves "3+" and is refused.
            if (after) number.pop_back();
            if (!ToInt(number, n) || n < 1)
                p.error = "--kill-at-intent takes [NAME:]N[+], N from 1, not \"" + v + "\"";
            else {
                o.killAtIntent = n;
                o.killAfterIntent = after;
                o.killIntentName = colon == std::string::npos ? "" : v.substr(0, colon);
            }
        } else if (a == "--autoplay-report") {
            if (!need(i, a, v)) break;
            // AutoPlayRun::Check() divides by this number, so 0 must not get through.
            if (!ToInt(v, n) || n < 1 || n > 1000000)
                p.error = "--autoplay-report takes a number of games from 1 to 1000000, not \"" + v + "\"";
            else
                o.autoplayReport = static_cast<int>(n);
        } else if (a == "--store-journal") {
            if (!need(i, a, v)) break;
            if (v.empty())
                p.error = "--store-journal needs a file name";
            else
                o.storeJournal = v;
        } else if (a == "--script") {
            if (!need(i, a, v)) break;
            if (v.empty())
                p.error = "--script needs a file name or -";
            else
                o.script = v;
        } else if (a == "--size") {
            if (!need(i, a, v)) break;
            auto x = v.find('x');
            long long w = 0, h = 0;
            // The tests rely on their order: without an x, x + 1 would wrap to 0, and w and h are
            // compared only once both have parsed. "540x960x2" fails, since "960x2" is not a
            // number.
            if (x == std::string::npos || !ToInt(v.substr(0, x), w) || !ToInt(v.substr(x + 1), h) || w < 64 ||
                h < 64 || w > 8192 || h > 8192)
                p.error = "--size takes WIDTHxHEIGHT, e.g. 540x960";
            else {
                o.width = static_cast<int>(w);
                o.height = static_cast<int>(h);
            }
        } else {
            p.error = "unknown option \"" + a + "\"";
        }
    }
    // Tested after the loop, so --fast and --headless may come in either order. Each of these
    // tests first looks for an earlier error and leaves that message in place.
    if (p.error.empty() && o.fast && !o.headless) p.error = "--fast needs --headless";
    // 0 coins is a real request, so the test is for 0 and up. --autoplay-levels and
    // --autoplay-spins satisfy it too, as they switch the demo on themselves.
    if (p.error.empty() && o.autoplayCoins >= 0 && !o.autoplay) p.error = "--autoplay-coins needs --autoplay";
    // App passes the kill settings on only when it starts the journal, so without one they would
    // do nothing.
    if (p.error.empty() && o.killAtIntent > 0 && o.storeJournal.empty())
        p.error = "--kill-at-intent needs --store-journal";
    return p;
}
