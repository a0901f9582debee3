/*
 * Turns the program's argument words into a GameOptions, or into the reason for refusing them.
 * ParseCommandLine goes through the words once from left to right; an option that needs a value
 * takes the next word, which moves the shared index on. Each value is checked as it is read, and
 * rules that tie options together wait until the loop is over, so the order of the options does
 * not matter. The first failure ends the parse and drops what was gathered so far. The help text
 * is separate and has to be kept in step by hand.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/GlobalVars.h"
#include "items/SkillTree.h"

namespace {
// The whole string must be the number: "12x" stops early, an empty string has no digits and
// 99999999999 overflows an int, so all three fail. A minus sign is accepted, which leaves the
// range to the caller. On failure out may already have changed ("12x" leaves 12 in it).
bool ToInt(const std::string& s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
// As ToInt, but from_chars takes no minus sign for an unsigned type, so "-1" is refused instead of
// wrapping to a huge seed.
bool ToU64(const std::string& s, uint64_t& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
}  // namespace

const char* CommandLineHelp() {
    return "usage: stonecrawl [options]\n"
           "  --headless            no window: run frames back to back, drawing offscreen\n"
           "  --frames N            stop after N frames\n"
           "  --seed S              seed the random generator (deterministic runs)\n"
           "  --data-dir DIR        where saves, settings and the log live\n"
           "  --script FILE         scripted input: lines 'FRAME tap X Y|hold X Y|release|key NAME'\n"
           "  --record FILE         write this session's input as such a script\n"
           "  --screenshot OUT.png  write the last frame\n"
           "  --stats FILE          write the run's frame times, CPU and memory (docs/performance.md)\n"
           "  --size WxH            headless screen size, or the window's (default 1280x720)\n"
           "  --renderer R          the window's renderer: software, gles2 or auto (default)\n"
           "  --fixed-step          a window's frames advance the game by 1/30 s each, as headless ones do\n"
           "  --draw-whole          every frame drawn whole, without the kept picture of its unchanged part\n"
           "  --sdl-blits           a software window's drawing all SDL's, none written into it "
           "directly\n"
           "  --scene NAME          first scene (default Main)\n"
           "  --new-game            start a new game directly (with --class, --stage, --level)\n"
           "  --continue            continue the saved slot (with --slot) as Load Game does\n"
           "  --class C --stage N --level L --gold G --slot S --overview --save-on-exit\n"
           "  --language L          texts in fr, en or ru for this run\n"
           "  --skills a,b,c,d,e,f,g,h  with --new-game: buy the eight skills up to those levels\n"
           "                        with the points of --level (refused when the rules forbid it)\n"
           "  --soak-stages N       walk through N stage changes printing memory, then quit\n"
           "  --soak-stand          with --soak-stages: stand on the last stage until --frames\n"
           "  --busy-fight          20 engaged enemies round the hero, arrows flying\n"
           "  --bot                 the soak bot plays through the game's input (no script needed)\n"
           "  --bot-stages N        with --bot: end after N stage changes\n"
           "  --bot-hang N          with --bot: N frames without a stage change are a hang (exit 3)\n"
           "  --save-every N        run the game's save sequence every N frames of play\n"
           "  --no-audio            no sound device\n";
}

// The words must come without the program's name, as the first is parsed like the rest. error may
// be null; it is written only on failure.
std::optional<GameOptions> ParseCommandLine(const std::vector<std::string>& args, std::string* error) {
    GameOptions o;
    auto fail = [&](const std::string& why) -> std::optional<GameOptions> {
        if (error) *error = why;
        return std::nullopt;
    };
    // value() moves i onto the word it takes, and the loop's own step then passes it. An option
    // given twice keeps its last value.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The next word is taken as it stands, even with a leading dash; "--stage -2" depends on
        // that. At the end of the list it returns false and leaves i alone.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        auto intValue = [&](int& out) {
            std::string v;
            return value(v) && ToInt(v, out);
        };
        std::string v;
        int n = 0;
        if (a == "--headless")
            o.platform.headless = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--new-game")
            o.newGame = true;
        else if (a == "--continue")
            o.continueGame = true;
        else if (a == "--overview")
            o.overview = true;
        else if (a == "--save-on-exit")
            o.saveOnExit = true;
        else if (a == "--busy-fight")
            o.busyFight = true;
        else if (a == "--bot")
            o.bot = true;
        else if (a == "--no-audio")
            o.platform.audio = false;
        else if (a == "--fixed-step")
            o.platform.fixedStep = true;
        else if (a == "--draw-whole")
            o.platform.keepStaticBack = false;
        else if (a == "--sdl-blits")
            o.platform.windowDirect = false;
        else if (a == "--frames") {
            if (!intValue(n) || n < 1) return fail("--frames needs a positive number");
            o.platform.frames = n;
        } else if (a == "--bot-stages") {
            // Written straight into o, which a failure throws away. Zero has to be refused,
            // because the check after the loop reads 0 as not given.
            if (!intValue(o.botStages) || o.botStages < 1)
                return fail("--bot-stages needs a positive number");
        } else if (a == "--bot-hang") {
            if (!intValue(o.botHang) || o.botHang < 1) return fail("--bot-hang needs a positive number");
        } else if (a == "--save-every") {
            if (!intValue(o.saveEvery) || o.saveEvery < 1)
                return fail("--save-every needs a positive number");
        } else if (a == "--seed") {
            uint64_t s = 0;
            if (!value(v) || !ToU64(v, s)) return fail("--seed needs a non-negative number");
            o.platform.seed = s;
        } else if (a == "--data-dir") {
            // An empty name would quietly fall back to the per-user folder.
            if (!value(o.platform.dataDir) || o.platform.dataDir.empty())
                return fail("--data-dir needs a folder");
        } else if (a == "--script") {
            if (!value(o.platform.scriptPath)) return fail("--script needs a file");
        } else if (a == "--record") {
            if (!value(o.platform.recordPath)) return fail("--record needs a file");
        } else if (a == "--soak-stages") {
            if (!intValue(n) || n < 1) return fail("--soak-stages needs a positive number");
            o.soakStages = n;
        } else if (a == "--soak-stand") {
            o.soakStand = true;
        } else if (a == "--stats") {
            if (!value(o.platform.statsPath)) return fail("--stats needs a file");
        } else if (a == "--screenshot") {
            if (!value(o.platform.screenshotPath)) return fail("--screenshot needs a file");
        } else if (a == "--renderer") {
            if (!value(o.platform.renderer) ||
                (o.platform.renderer != "software" && o.platform.renderer != "gles2" &&
                 o.platform.renderer != "auto"))
                return fail("--renderer is one of software, gles2, auto");
        } else if (a == "--scene") {
            if (!value(o.scene)) return fail("--scene needs a name");
        } else if (a == "--size") {
            size_t x;
            int w = 0, h = 0;
            // The order of the tests matters: x is set before the pieces are cut. "1280x720"
            // splits at 4 into 1280 and 720, while "1280x720x2" leaves "720x2", which ToInt
            // refuses. Each side may be from 64 to 8192.
            if (!value(v) || (x = v.find('x')) == std::string::npos || !ToInt(v.substr(0, x), w) ||
                !ToInt(v.substr(x + 1), h) || w < 64 || h < 64 || w > 8192 || h > 8192)
                return fail("--size needs WxH, for example 1280x720");
            o.platform.width = w;
            o.platform.height = h;
        } else if (a == "--class") {
            // A missing name and an unknown one both end as an empty optional, so one test covers
            // them.
            o.classe = value(v) ? ParseHeroClass(v) : std::nullopt;
            if (!o.classe) return fail("--class is one of Archer, Warrior, Wizard, Necro");
        } else if (a == "--stage") {
            if (!intValue(n) || n < -2 || n > GlobalVars::StageLimit)
                return fail("--stage needs a stage number from -2 to " +
                            std::to_string(GlobalVars::StageLimit));
            o.stage = n;
        } else if (a == "--level") {
            if (!intValue(n) || n < 1 || n > 1000) return fail("--level needs a level from 1");
            o.level = n;
        } else if (a == "--gold") {
            if (!intValue(n) || n < 0) return fail("--gold needs a non-negative amount");
            o.gold = n;
        } else if (a == "--language") {
            if (!value(o.language) || (o.language != "fr" && o.language != "en" && o.language != "ru"))
                return fail("--language is one of fr, en, ru");
        } else if (a == "--skills") {
            if (!value(v)) return fail("--skills needs eight levels: a,b,c,d,e,f,g,h");
            // A second --skills replaces the first list instead of adding to it.
            o.skills.clear();
            size_t from = 0;
            // The test is <= so that an empty last piece is still read: in "1,2," from reaches 4,
            // the length, and the empty piece is refused. For "1,2" from ends at 4, past the
            // length 3, and the loop stops.
            while (from <= v.size()) {
                // With no comma left, find gives npos, the largest size_t, and min brings it down
                // to the end of the string.
                const size_t comma = std::min(v.find(',', from), v.size());
                if (!ToInt(v.substr(from, comma - from), n) || n < 0)
                    return fail("--skills needs eight levels of 0 or more: a,b,c,d,e,f,g,h");
                o.skills.push_back(n);
                from = comma + 1;
            }
            // The copy into a fixed array further down relies on this exact count.
            if (o.skills.size() != SkillTree::Skills)
                return fail("--skills needs exactly eight levels: a,b,c,d,e,f,g,h");
        } else if (a == "--slot") {
            if (!intValue(n) || n < 0 || n > 2) return fail("--slot is 0, 1 or 2");
            o.slot = n;
        } else {
            return fail("unknown option " + a);
        }
    }
    if (o.newGame && o.continueGame) return fail("--new-game and --continue exclude each other");
    // Checked here because --headless may come after --renderer. Only an explicit gles2 is
    // refused; auto passes.
    if (o.platform.headless && o.platform.renderer == "gles2")
        return fail("--renderer gles2 needs a window: headless runs draw with the software renderer");
    if ((o.botStages || o.botHang) && !o.bot) return fail("--bot-stages and --bot-hang go with --bot");
    if (!o.skills.empty()) {
        if (!o.newGame) return fail("--skills only goes with --new-game");
        // A list that is not empty holds exactly SkillTree::Skills levels by now, so the copy
        // fills the array without overrunning it.
        std::array<int, SkillTree::Skills> levels{};
        std::copy(o.skills.begin(), o.skills.end(), levels.begin());
        // Left until the loop is over, since --class and --level may follow --skills. Without them
        // the plan is judged for the class in GlobalVars and for level 1.
        const HeroClass classe = o.classe.value_or(GlobalVars::Classe);
        // An empty answer means the plan is allowed; otherwise it is the reason, passed on in the
        // error.
        const std::string why = SkillTree::PlanRefusal(classe, o.level.value_or(1), levels);
        if (!why.empty())
            return fail("--skills refused for a level-" + std::to_string(o.level.value_or(1)) + " " +
                        std::string(HeroClassName(classe)) + ": " + why);
    }
    return o;
}
