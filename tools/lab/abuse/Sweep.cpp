/*
 * Spoils one file at a time, plays the game on it in a process of its own, and counts how the game
 * took it. RunSweep lists the cells, each a file with a function that spoils its text, from a
 * prepared save or from the content, and keeps up to `jobs` of them running. PlayCell runs in the
 * fork, so nothing it sets in memory gets back: its outcome returns through a result file in the
 * cell's temporary folder. A process that ends badly is judged by what Process::Finish() says
 * instead. Saves are also held against a baseline, which must be there before the first cell
 * starts.
 */
#include <fmt/core.h>

#include <array>
#include <list>
#include <map>
#include <optional>
#include <ostream>

#include "data/progress/SerializeManager.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/storage/TemporaryFolder.h"
#include "lab/ContentRecords.h"
#include "lab/Process.h"
#include "lab/State.h"
#include "lab/abuse/Abuse.h"
#include "lab/abuse/Monkey.h"
#include "lab/abuse/Mutation.h"

namespace purrlark {
namespace {

namespace fs = std::filesystem;
using Pointer = Json::json_pointer;

constexpr int CellActions = 12;
constexpr int CellProcessorSeconds = 30;
// The shift is done in std::size_t, because 4 << 30 does not fit a 32-bit int.
constexpr std::size_t CellMemory = std::size_t{4} << 30;
constexpr int DaysLived = 3;

// In the order of Outcome, whose values index this array and the counts in RunSweep.
constexpr std::array Outcomes{"crashed", "hung", "error", "silent", "told"};
// The number itself is written to the result file and read back from it.
enum Outcome { Crashed, Hung, Error, Silent, Told };

/// One file spoilt in one way.
struct Cell {
    /// In the data folder, or in the content.
    std::string file;
    std::string damage;
    /// The spoilt text, or nothing for a folder in the file's place.
    std::function<std::optional<std::string>(const std::string& text)> spoil;
    /// Only one value was touched, which may be lost with it.
    bool isValue = false;
};

// Gathers the places depth first, so that front() is the first leaf met. {"a": [1, "x"]} gives
// /a/0 to the numbers and /a/1 to the texts. Booleans and nulls are passed over.
void AddLeaves(const Json& node, const Pointer& place, std::vector<Pointer>& numbers, std::vector<Pointer>& texts) {
    if (node.is_number()) {
        numbers.push_back(place);
    } else if (node.is_string()) {
        texts.push_back(place);
    } else if (node.is_structured()) {
        for (const auto& [key, inner] : node.items()) {
            AddLeaves(inner, place / key, numbers, texts);
        }
    }
}

// Takes the closing quote off the dumped text, adds `inside` as raw bytes and closes it again.
// Going through dump() would not do: it escapes a control byte and throws on bytes that are not
// UTF-8. `text` must be a string.
std::string Quoted(const Json& text, std::string_view inside) {
    const std::string dumped = text.dump();
    return dumped.substr(0, dumped.size() - 1) + std::string(inside) + "\"";
}

/// What can be done to the form of any file, and to the first of its numbers and texts. `document` is the file as
/// parsed, discarded when it is no JSON.
void AddFormDamages(const std::string& file, const Json& document, std::vector<Cell>& cells) {
    // Its references end with this function, but the `spoil` functions are called much later, so
    // those capture the document by value.
    const auto add = [&](std::string damage, std::function<std::optional<std::string>(const std::string&)> spoil) {
        cells.push_back({.file = file, .damage = std::move(damage), .spoil = std::move(spoil)});
    };
    add("cut short", [](const std::string& whole) { return whole.substr(0, whole.size() / 2); });
    add("empty", [](const std::string&) { return std::string(); });
    add("null", [](const std::string&) { return std::string("null"); });
    add("a list", [](const std::string&) { return std::string("[]"); });
    // Having no text is what makes PlayCell put a folder there.
    add("a folder in its place", [](const std::string&) { return std::nullopt; });

    // The damages so far replace or cut the whole text and need no structure. Those below need
    // places in a parsed document.
    if (document.is_discarded()) {
        return;
    }
    std::vector<Pointer> numbers;
    std::vector<Pointer> texts;
    AddLeaves(document, Pointer(), numbers, texts);
    if (!numbers.empty()) {
        const Pointer first = numbers.front();
        // Too large for a double, so no Json value can hold it and it has to be written raw.
        add(fmt::format("{} = 1e400", first.to_string()),
            [=](const std::string&) { return WithRaw(document, first, "1e400"); });
        add(fmt::format("{} of the wrong type", first.to_string()), [=](const std::string&) {
            Json spoilt = document;
            spoilt.at(first) = "x";
            return spoilt.dump();
        });
    }
    if (!texts.empty()) {
        const Pointer first = texts.front();
        const Json value = document.at(first);
        add(fmt::format("{} holds a control byte", first.to_string()),
            [=](const std::string&) { return WithRaw(document, first, Quoted(value, "\x07")); });
        add(fmt::format("{} holds bytes that are not UTF-8", first.to_string()),
            [=](const std::string&) { return WithRaw(document, first, Quoted(value, "\xff\xfe")); });
        // The long text is built only when the cell is played, so the list of cells never holds
        // it.
        add(fmt::format("{} is 50 MB long", first.to_string()),
            [=](const std::string&) { return WithRaw(document, first, Quoted(value, std::string(50 << 20, 'W'))); });
    }
    if (!numbers.empty() || !texts.empty()) {
        const Pointer first = numbers.empty() ? texts.front() : numbers.front();
        // The brackets are balanced, so the text is still well-formed JSON and only its depth and
        // type are unusual.
        add(fmt::format("{} nested 70 deep", first.to_string()),
            [=](const std::string&) { return WithRaw(document, first, std::string(70, '[') + std::string(70, ']')); });
    }
    if (document.is_object()) {
        add("3000 keys that mean nothing", [=](const std::string&) {
            Json spoilt = document;
            for (int key = 0; key < 3000; ++key) {
                spoilt[fmt::format("spare{}", key)] = -5;
            }
            return spoilt.dump();
        });
    }
}

/// Each number of the file, and for content each that its record declares and the file leaves out, at -5, 0 and 1e9.
void AddNumberDamages(const std::string& file, const Json& document, const Json* declared, std::vector<Cell>& cells) {
    if (document.is_discarded()) {
        return;
    }
    std::vector<Pointer> numbers;
    std::vector<Pointer> texts;
    AddLeaves(document, Pointer(), numbers, texts);
    if (declared != nullptr) {
        std::vector<Pointer> declaredNumbers;
        AddLeaves(*declared, Pointer(), declaredNumbers, texts);
        for (const Pointer& field : declaredNumbers) {
            // A Vec2 or a curve's key may be held as a list, where the defaults name its parts.
            Json tried = document;
            // Writing through a pointer makes the parents that are missing, so it is tried on a
            // copy. With {"size": [1, 2]} in the file and /size/x declared, "x" is no index into
            // the list, the write throws and the field is left out.
            try {
                tried[field] = 0;
            } catch (const Json::exception&) {
                continue;
            }
            // Asked of `document`, since `tried` holds the field by now. A number that the file
            // has was gathered above and would be spoilt twice.
            if (!document.contains(field)) {
                numbers.push_back(field);
            }
        }
    }
    for (const Pointer& place : numbers) {
        for (const double value : {-5.0, 0.0, 1e9}) {
            cells.push_back({.file = file,
                             .damage = fmt::format("{} = {}", place.to_string(), value),
                             .spoil =
                                 [=](const std::string&) {
                                     Json spoilt = document;
                                     // Adds the field where the file leaves it out. The value is a
                                     // double, so a whole number in the file comes back as -5.0.
                                     spoilt[place] = value;
                                     return std::optional(spoilt.dump());
                                 },
                             .isValue = true});
        }
    }
}

std::vector<fs::path> SaveFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::path& path : JsonFilesIn(folder)) {
        // The cloud's copies are read only when asked for, which a run of its own does.
        if (fs::path relative = path.lexically_relative(folder); *relative.begin() != "Cloud") {
            files.push_back(std::move(relative));
        }
    }
    return files;
}

/// What the player has, as far as one damaged value must not take it away.
Json Holdings() {
    // The level goes in beside the stock as one more key, so Differences() counts it as one
    // holding.
    Json holdings = StockState();
    holdings["lastOpenedLevel"] = SerializeManager::GetLastOpenedIndex();
    return holdings;
}

/// As the map first shows them, before the run takes a gift or tells of a save: what happens on the way home differs
/// with what is shown there.
Json HoldingsOnArrival(Monkey& monkey) {
    monkey.Do("until scene MainMap");
    return Holdings();
}

// Counts the outer keys of `one` that `other` lacks or holds differently. What only `other` has is
// not counted, and a change deep inside a value counts once: {"a": 1, "b": [1, 2]} against {"a":
// 1, "b": [1, 3], "c": 0} gives 1.
int Differences(const Json& one, const Json& other) {
    int count = 0;
    for (const auto& [key, value] : one.items()) {
        count += other.contains(key) && other.at(key) == value ? 0 : 1;
    }
    return count;
}

// Goes by the wording of the failure. A message that matches none of these signs makes its cell an
// error and not a hang, so they must change together with the texts that are thrown.
bool IsHang(std::string_view failure) {
    for (const std::string_view sign :
         {"gave up waiting", "found no way", "cannot be played, and nothing is open", "stays paused"}) {
        if (failure.find(sign) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// Holds a reference to the options, which must outlive it. For content the last three fields stay
// as they are made, and PlayCell does not use them.
struct Sweep {
    const SweepOptions& options;
    LabOptions lab;
    /// For saves: the prepared data folder and the round to go on with.
    fs::path prepared;
    AbuseRound goesOn;
    Json baseline;
};

/// In the cell's own process: the game is played on the spoilt file, and the outcome is left in `result`.
void PlayCell(const Sweep& sweep, const Cell& cell, const fs::path& folder, const fs::path& result) {
    // The limits come before the game reads anything, and bind this process alone.
    Process::AllowProcessorTime(CellProcessorSeconds);
    Process::LimitMemory(CellMemory);
    Log::SetThreshold(Log::Severity::Error);
    std::vector<std::string> warnings;
    // The verdict below needs the warnings, though the threshold is at errors. Only the first 300
    // bytes of a line are kept, so the file's name has to come within them.
    Log::SetListener([&](Log::Severity severity, std::string_view line) {
        if (severity == Log::Severity::Warning) {
            warnings.emplace_back(line.substr(0, 300));
        }
    });

    const bool isSave = sweep.options.kind == "saves";
    AbuseRound round = isSave ? sweep.goesOn : AbuseRound{.game = sweep.lab};
    round.printsScript = false;
    round.game.dataDir = folder / "data";
    fs::path target;
    if (isSave) {
        // Each cell spoils a copy of its own, and the prepared folder stays as it was for the
        // next.
        fs::copy(sweep.prepared, round.game.dataDir, fs::copy_options::recursive);
        target = round.game.dataDir / cell.file;
    } else {
        fs::create_directories(round.game.dataDir);
        round.game.content = folder / "content";
        target = round.game.content / cell.file;
    }
    // Read before the removal below: for a save, this is the very file that is removed.
    const std::string text = isSave ? ReadFile(target) : Content::Read(cell.file);
    // A content cell's folder is still empty here, so the path down to the file has to be made.
    fs::create_directories(target.parent_path());
    fs::remove_all(target);
    if (const std::optional<std::string> spoilt = cell.spoil(text)) {
        WriteFileAtomically(target, *spoilt);
    } else {
        fs::create_directory(target);
    }

    // Starts at the best outcome, which the checks below can only make worse.
    Outcome outcome = Told;
    std::string detail;
    try {
        Monkey monkey(round);
        Json holdings;
        if (isSave) {
            // The baseline in RunSweep takes the same steps up to the holdings. A step changed
            // only here would show as a loss in every save cell.
            monkey.Do("shorten 12 1");
            holdings = HoldingsOnArrival(monkey);
            monkey.GoHome();
        } else {
            // A content cell starts from an empty data folder, so its progress and coins are set
            // by command.
            monkey.Do("progress {}", NewestLevelFor(cell.file));
            if (cell.file.starts_with("text/RUS/")) {
                monkey.Do("set ChoosenLanguageIndex 1");
            }
            monkey.Do("set CoinsCount 900");
            if (!cell.file.starts_with("levels/")) {
                monkey.Do("shorten 12 1");
            }
        }
        if (monkey.EnterALevel()) {
            for (int left = CellActions; left > 0 && !monkey.HasQuit(); --left) {
                monkey.Act();
            }
        }
        monkey.GoHome();

        // A save is looked for in the warnings by its bare file name, content by its whole path.
        const std::string name = isSave ? fs::path(cell.file).filename().string() : cell.file;
        const bool isTold = std::ranges::any_of(
            warnings, [&](const std::string& line) { return line.find(name) != std::string::npos; });
        // The baseline goes first, so that a gain is no loss. A spoilt value may cost one holding:
        // 1 lost passes there and 2 make the cell silent, while after any other damage 1 is
        // already too many. This is asked before the warning, which does not excuse a larger loss.
        const int lost = isSave ? Differences(sweep.baseline, holdings) : 0;
        if (lost > (cell.isValue ? 1 : 0)) {
            outcome = Silent;
            detail = fmt::format("lost more than the value: {}", DumpJson(holdings, JsonStyle::Compact));
        } else if (!isTold) {
            outcome = Silent;
            detail = "no warning names the file";
        }
    } catch (const CommandFailure& failure) {
        const std::string_view what = failure.what();
        // The monkey got stuck or a command was refused. The text tells which.
        outcome = IsHang(what) ? Hung : Error;
        detail = what.substr(0, 300);
    } catch (const std::exception& failure) {
        // Any other exception that gets this far counts as a crash, though the process lives on to
        // write it down.
        outcome = Crashed;
        detail = failure.what();
    }
    // Only a cell that would have passed is changed. The others keep the outcome and detail they
    // have.
    if (outcome == Told && Log::ErrorCount() > 0) {
        outcome = Error;
    }
    // The listener refers to `warnings`, which goes when this function returns.
    Log::SetListener({});
    // The outcome's number, a tab and the detail, such as "3", a tab and "no warning names the
    // file" for a silent one.
    WriteFileAtomically(result, fmt::format("{}\t{}", static_cast<int>(outcome), detail));
}

// The order of the fields matters. The folder is made before the process that works in it, and on
// the way out the process is killed before its folder goes.
struct RunningCell {
    RunningCell(const Sweep& sweep, const Cell& cell, std::size_t index)
        : index(index), process([&] { PlayCell(sweep, cell, folder.Path(), folder.Path() / "result"); }) {}

    std::size_t index;
    TemporaryFolder folder;
    Process process;
};

std::vector<Cell> SaveCells(const fs::path& prepared) {
    std::vector<Cell> cells;
    for (const fs::path& file : SaveFiles(prepared)) {
        // Without exceptions, a text that is no JSON gives a discarded value, which the two
        // functions below expect.
        const Json document = Json::parse(ReadFile(prepared / file), nullptr, false);
        AddFormDamages(file.string(), document, cells);
        AddNumberDamages(file.string(), document, nullptr, cells);
    }
    return cells;
}

// Texts and levels are spoilt only in form. The numbers are gone through for settings alone, with
// the declared fields where the file has a record.
std::vector<Cell> ContentCells() {
    std::vector<Cell> cells;
    for (const char* folder : {"settings", "text", "levels"}) {
        for (const std::string& path : Content::List(folder, ".json")) {
            const Json document = Json::parse(Content::Read(path), nullptr, false);
            AddFormDamages(path, document, cells);
            if (path.starts_with("settings/")) {
                const ContentRecord* record = FindContentRecord(path);
                AddNumberDamages(path, document, record != nullptr ? record->declared : nullptr, cells);
            }
        }
    }
    return cells;
}

} // namespace

void RunSweep(const LabOptions& lab, const SweepOptions& options, std::ostream& output) {
    const TemporaryFolder work;
    Sweep sweep{.options = options, .lab = lab};
    if (options.kind == "saves") {
        AbuseRound round{.game = lab};
        round.game.dataDir = work.Path() / "prepared";
        round.scratch = work.Path() / "content";
        fs::create_directories(round.game.dataDir);
        sweep.goesOn = LiveWellAlong(round, DaysLived);
        sweep.prepared = round.game.dataDir;
        // What an undamaged run holds, to tell what a damaged one lost.
        const fs::path result = work.Path() / "baseline";
        // Played apart, so that it leaves nothing in this process's statics for the cells' forks
        // to inherit, and on a copy, so that the prepared save stays as it is. The holdings come
        // back through a file, as the fork's memory does not.
        Process::Run([&] {
            AbuseRound again = sweep.goesOn;
            again.game.dataDir = work.Path() / "again";
            fs::copy(sweep.prepared, again.game.dataDir, fs::copy_options::recursive);
            Monkey monkey(again);
            monkey.Do("shorten 12 1");
            WriteFileAtomically(result, DumpJson(HoldingsOnArrival(monkey)));
        });
        sweep.baseline = ParseJson(ReadFile(result), "baseline");
    }

    std::vector<Cell> cells = options.kind == "saves" ? SaveCells(sweep.prepared) : ContentCells();
    std::vector<Cell> chosen;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // `every` counts over the whole list, before the names are looked at: with 3, cells 0, 3,
        // 6 and so on are candidates, and `only` then narrows them. It must not be zero.
        if (i % options.every == 0 && cells[i].file.find(options.only) != std::string::npos) {
            chosen.push_back(std::move(cells[i]));
        }
    }

    std::array<int, Outcomes.size()> counts{};
    // A list, because a Process can be neither copied nor moved, and a list builds its elements in
    // place and leaves them there.
    std::list<RunningCell> running;
    // Needs at least one running cell. AwaitAny() only names the process that ended, and Finish()
    // then collects it. The result is read only if there was no fault, since a process that died
    // may have left none.
    const auto awaitOne = [&] {
        const pid_t ended = Process::AwaitAny();
        const auto cell = std::ranges::find(running, ended, [](const auto& each) { return each.process.Id(); });
        Outcome outcome = Crashed;
        std::string detail;
        if (const auto fault = cell->process.Finish(); fault == Process::Hung) {
            outcome = Hung;
        } else if (fault) {
            detail = *fault;
        } else {
            const std::string result = ReadFile(cell->folder.Path() / "result");
            // std::stoi stops at the tab, so only the number in front of it is read.
            outcome = static_cast<Outcome>(std::stoi(result));
            detail = result.substr(result.find('\t') + 1);
        }
        ++counts.at(outcome);
        if (options.listsCells) {
            const Cell& done = chosen.at(cell->index);
            output << fmt::format("{}\t{}\t{}\t{}\n", Outcomes.at(outcome), done.file, done.damage, detail);
            // Lines come in the order in which cells end. Flushing here also keeps unwritten lines
            // from being copied into the next fork.
            output.flush();
        }
        // Removes the cell's folder too, so its result has to be read by now.
        running.erase(cell);
    };
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        // `jobs` must be at least one, or this would wait with nothing running.
        if (std::ssize(running) == options.jobs) {
            awaitOne();
        }
        running.emplace_back(sweep, chosen[i], i);
    }
    while (!running.empty()) {
        awaitOne();
    }

    // Each chosen cell is counted once, so the five outcomes add up to "cells".
    Json totals{{"cells", chosen.size()}};
    for (std::size_t i = 0; i < Outcomes.size(); ++i) {
        totals[Outcomes[i]] = counts[i];
    }
    output << DumpJson(totals, JsonStyle::Compact) << '\n';
}

} // namespace purrlark
