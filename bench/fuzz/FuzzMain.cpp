// The fuzz driver: runs seeded mutations of valid page streams and saved documents against the
// registered library and reports every crash, hang, leak, memory blow-up and failure without an
// error object, with the case that reproduces it. Cases run in child processes of this program,
// so a crash ends only its child: the supervisor starts a new one at the next case.
//
//   fuzz [--stream N] [--xml N] [--seed S] [--hang-ms MS]   a run (default 100000 and 20000 cases)
//   fuzz --case ROAD INDEX [--seed S]                        one case again, in this process, told in full
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "bench/fuzz/Fuzz.h"
#include "comkit/ComPtr.h"

namespace fuzz {

// Fixed width with a 0x prefix, for example 0x80004005. Parse reads this text back from a child's
// "E" line, so it must stay a single word that strtoul accepts in base 16.
std::string Hex(HRESULT hr) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(hr));
    return text;
}

// Sorts a failure into one of three kinds: no usable error object (returns false), one that only
// repeats the system's text, or one with its own description. The last two return true; the vague
// one is told only through the outcome's flag.
bool TakeErrorInfo(HRESULT hr, const char* call, Outcome* outcome) {
    comkit::ComPtr<IErrorInfo> error;
    std::string missing;
    // GetErrorInfo answers S_FALSE, a success code, when the thread has no error object, hence the
    // comparison with S_OK. It also clears the object from the thread, so a second call for the
    // same failure would find nothing.
    if (GetErrorInfo(0, error.Put()) != S_OK || !error) {
        missing = "no error object";
    } else {
        comkit::Bstr description;
        error->GetDescription(description.Put());
        if (!description.Get() || !*description.Get()) missing = "an error object without a description";
    }
    if (missing.empty()) {
        comkit::Bstr description;
        error->GetDescription(description.Put());
        outcome->description.clear();
        // Characters outside ASCII become '?', one for each UTF-16 unit, which keeps the text
        // plain in the child's report line.
        for (const wchar_t* c = description.CStr(); *c; ++c) outcome->description += *c < 128 ? static_cast<char>(*c) : '?';
        // The system's own text for the code says nothing about the input.
        wchar_t* system = nullptr;
        // With ALLOCATE_BUFFER the function stores a pointer to its own buffer, so the address of
        // the pointer is passed and LocalFree releases it. IGNORE_INSERTS leaves placeholders such
        // as %1 alone, as no arguments are given. The pointer stays null for a code without a
        // system message.
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, static_cast<DWORD>(hr), 0, reinterpret_cast<wchar_t*>(&system), 0, nullptr);
        std::wstring systemText = system ? system : L"";
        LocalFree(system);
        while (!systemText.empty() && (systemText.back() == L'\n' || systemText.back() == L'\r')) systemText.pop_back();
        // The match is exact, which is why the line break that ends system messages was removed
        // first. A detail that is already set is kept.
        if (!outcome->vagueError && !systemText.empty() && systemText == description.CStr()) {
            outcome->vagueError = true;
            if (outcome->detail.empty())
                outcome->detail = std::string(call) + " failed with " + Hex(hr) + " and only the text '" +
                                  outcome->description + "'";
        }
        return true;
    }
    // The first missing error object of a case gives the detail and replaces one left by a vague
    // error, so with both flags set the text tells of the missing object.
    if (!outcome->missingErrorInfo) {
        outcome->missingErrorInfo = true;
        outcome->detail = std::string(call) + " failed with " + Hex(hr) + " and " + missing;
    }
    return false;
}

// Milliseconds from the performance counter; only the difference of two readings has a meaning.
double NowMs() {
    LARGE_INTEGER f, t;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t);
    return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(f.QuadPart);
}

LibraryClock::LibraryClock(Outcome* outcome) : outcome_(outcome), start_(NowMs()) {}
// Adds rather than assigns, so several clocks in one case sum up, and the time counts however the
// scope is left.
LibraryClock::~LibraryClock() { outcome_->libraryMs += NowMs() - start_; }

// A library not loaded in this process counts as unlocked, and so does one without the
// DllCanUnloadNow export.
bool LibraryUnlocked() {
    HMODULE library = GetModuleHandleW(L"vellumark.dll");
    if (!library) return true;
    using CanUnload = HRESULT(STDAPICALLTYPE*)();
    auto canUnload = reinterpret_cast<CanUnload>(reinterpret_cast<void*>(GetProcAddress(library, "DllCanUnloadNow")));
    return !canUnload || canUnload() == S_OK;
}

}  // namespace fuzz

namespace {

using namespace fuzz;

// The position is the road's number: it selects the factory in MakeRoad and the entry of counts in
// main, is passed to --child and goes into CaseSeed. Reordering the names would change which
// inputs a given seed and index produce.
const char* const kRoads[] = {"stream", "xml"};

std::unique_ptr<Road> MakeRoad(int road) { return road == 0 ? MakeStreamRoad() : MakeXmlRoad(); }

int RoadIndex(const std::string& name) {
    for (int i = 0; i < 2; ++i)
        if (name == kRoads[i]) return i;
    return -1;
}

double Now() { return NowMs(); }

size_t MegaBytes(size_t bytes) { return bytes >> 20; }

PROCESS_MEMORY_COUNTERS Memory() {
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters;
}

// Writes straight to the handle, with no stdio buffer between. A "B" line has therefore reached
// the pipe before its case runs and survives a crash in that case.
void Line(const std::string& text) {
    std::string line = text + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

// The supervisor recognises a leak by the "L" line, not by this value; the code only has to differ
// from 0, which means that the whole range was run.
const int kLeakExit = 3;
const size_t kRoundCases = 500;

// A child: runs cases [from, to) of one road and tells the supervisor about each, one line each:
// "B i" before case i, "E i hr missing ms peakMB detail" after it (ms: the library's time), "M i MB" after every round,
// "L i" for a case that left objects of the library alive (the child then stops).
int Child(int road, uint64_t seed, uint64_t from, uint64_t to) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // Crashes end the child quietly: the supervisor reports them.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    std::unique_ptr<Road> r = MakeRoad(road);
    r->Prepare();
    if (r->SeedCount() == 0) {
        Line("X no seeds");
        return 2;
    }
    for (const std::string& broken : r->BrokenSeeds()) Line("X a seed fails before any mutation: " + broken);
    // The check needs a clean start: with objects already alive after Prepare, the first case
    // would be blamed for them and end the child.
    bool checkLeaks = LibraryUnlocked();
    if (!checkLeaks) Line("X preparing the seeds left objects alive: no leak check");
    // Read after Prepare, so the memory used to build the seeds is not charged to the first case.
    size_t peak = Memory().PeakPagefileUsage;
    for (uint64_t i = from; i < to; ++i) {
        Line("B " + std::to_string(i));
        Outcome o = r->Run(CaseSeed(seed, road, i));
        double ms = o.libraryMs;
        // The process peak never falls, so a case is charged only for what it adds to it. After a
        // peak of 400 MB, a case that reaches 300 MB reports 0.
        size_t newPeak = Memory().PeakPagefileUsage;
        std::string detail = o.detail;
        // The supervisor splits the output at line breaks, so a detail must not contain any.
        std::replace(detail.begin(), detail.end(), '\n', ' ');
        // The third field is a bit mask: 1 for a missing error object, 2 for a vague one, 3 for
        // both. The detail comes last because it may contain spaces.
        Line("E " + std::to_string(i) + " " + Hex(o.hr) + " " + std::to_string((o.missingErrorInfo ? 1 : 0) | (o.vagueError ? 2 : 0)) + " " +
             std::to_string(static_cast<long long>(ms)) + " " + std::to_string(MegaBytes(newPeak > peak ? newPeak - peak : 0)) + " " +
             detail);
        peak = std::max(peak, newPeak);
        // Rounds count from the child's own first case: a child started at 1200 reports after
        // cases 1699 and 2199.
        if ((i - from + 1) % kRoundCases == 0)
            Line("M " + std::to_string(i) + " " + std::to_string(MegaBytes(Memory().PagefileUsage)));
        // Comes after the "E" line on purpose: the supervisor resumes at the last ended case plus
        // one, which must be the case after the leaking one.
        if (checkLeaks && !LibraryUnlocked()) {
            Line("L " + std::to_string(i));
            return kLeakExit;
        }
    }
    CoUninitialize();
    return 0;
}

// The index is the case to run again, except for "memory growth", where it is 0, and "incomplete",
// where it is the number of cases that ran.
struct Finding {
    std::string kind;
    uint64_t index;
    std::string detail;
};

// Sums up one road over all its children, so a restart loses none of the results already parsed.
// Vague errors and notes are kept apart from findings and do not make the road fail.
struct RoadRun {
    uint64_t cases = 0, succeeded = 0;
    std::map<HRESULT, uint64_t> failures;
    std::vector<Finding> findings;
    std::vector<std::string> notes;
    long long slowestMs = 0;
    uint64_t vague = 0;
    std::vector<Finding> vagueExamples;
    size_t firstRoundMB = 0, lastRoundMB = 0;
    bool haveRounds = false;
};

std::wstring SelfPath() {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

// Starts a child for [from, to) with its output on a pipe; false when it cannot start.
bool StartChild(int road, uint64_t seed, uint64_t from, uint64_t to, PROCESS_INFORMATION* pi, HANDLE* output) {
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE read = nullptr, write = nullptr;
    if (!CreatePipe(&read, &write, &inherit, 1 << 16)) return false;
    // The pipe was created with both ends inheritable; the child should get only the write end.
    SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = write;
    si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    std::wstring command = L"\"" + SelfPath() + L"\" --child " + std::to_wstring(road) + L" " +
                           std::to_wstring(seed) + L" " + std::to_wstring(from) + L" " + std::to_wstring(to);
    // CreateProcessW may write into its command line, so it gets a mutable, null-terminated copy.
    std::vector<wchar_t> line(command.begin(), command.end());
    line.push_back(0);
    BOOL started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, pi);
    // The parent must give up its copy of the write end. While it is open the pipe does not break
    // when the child ends, and the read loop in Supervise would not see the end of the output.
    CloseHandle(write);
    if (!started) {
        CloseHandle(read);
        return false;
    }
    *output = read;
    return true;
}

// Takes one complete line without its line break and books it in the run. The pointers carry the
// state of the current child only; Supervise resets them for each new one.
void Parse(const std::string& line, RoadRun& run, uint64_t* begun, uint64_t* ended, bool* leaked, long long hangMs,
           bool* roundSeen) {
    if (line.empty()) return;
    const char* p = line.c_str() + 2;
    switch (line[0]) {
    case 'B':
        *begun = std::strtoull(p, nullptr, 10);
        break;
    case 'E': {
        char* end = nullptr;
        uint64_t index = std::strtoull(p, &end, 10);
        // Each conversion starts where the last one stopped. "E 1523 0x80004005 1 12 0 text" gives
        // index 1523, that HRESULT, flag 1, 12 ms, 0 MB and the detail "text".
        HRESULT hr = static_cast<HRESULT>(std::strtoul(end, &end, 16));
        int missing = static_cast<int>(std::strtol(end, &end, 10));
        long long ms = std::strtoll(end, &end, 10);
        long long peakMB = std::strtoll(end, &end, 10);
        std::string detail = end && *end == ' ' ? end + 1 : "";
        *ended = index;
        ++run.cases;
        if (SUCCEEDED(hr)) ++run.succeeded; else ++run.failures[hr];
        run.slowestMs = std::max(run.slowestMs, ms);
        if (missing & 1) run.findings.push_back({"no error object", index, detail});
        if (missing & 2) {
            ++run.vague;
            if (run.vagueExamples.size() < 12) run.vagueExamples.push_back({"vague error", index, detail});
        }
        // This catches a slow case that did come back; one that never answers is ended by
        // Supervise and booked there.
        if (ms > hangMs) run.findings.push_back({"hang", index, "the case took " + std::to_string(ms) + " ms"});
        if (peakMB > 256)
            run.findings.push_back({"memory", index, "the case raised the peak by " + std::to_string(peakMB) + " MB"});
        break;
    }
    case 'M': {
        char* end = nullptr;
        std::strtoull(p, &end, 10);
        size_t mb = static_cast<size_t>(std::strtoull(end, nullptr, 10));
        // The first round of each child warms the process up; growth is measured after it.
        if (!*roundSeen) {
            *roundSeen = true;
            // Only the first child to finish a round sets the base; later children leave it and
            // just update the last figure.
            if (!run.haveRounds) run.firstRoundMB = mb;
        }
        run.lastRoundMB = mb;
        run.haveRounds = true;
        break;
    }
    case 'L':
        *leaked = true;
        run.findings.push_back({"leak", std::strtoull(p, nullptr, 10), "objects of the library stayed alive"});
        break;
    case 'X':
        run.notes.push_back(line.substr(2));
        break;
    }
}

// The supervisor of one road: children until every case has run.
RoadRun Supervise(int road, uint64_t seed, uint64_t count, long long hangMs) {
    RoadRun run;
    // The limit is for silence, not for the whole run, as any output restarts it. The default
    // hangMs of 1000 gives 30 s; 20000 gives 60 s.
    const double killAfterMs = std::max<double>(30000.0, 3.0 * static_cast<double>(hangMs));
    // A case whose child crashed or was ended runs once more in a new child: only what happens
    // again is a finding (a machine busy with other work can stall a child once).
    std::set<uint64_t> retried;
    uint64_t next = 0;
    size_t restarts = 0;
    while (next < count) {
        PROCESS_INFORMATION pi;
        HANDLE output = nullptr;
        if (!StartChild(road, seed, next, count, &pi, &output)) {
            run.notes.push_back("a child could not be started");
            break;
        }
        // UINT64_MAX stands for "none yet", since 0 is a valid case index.
        uint64_t begun = UINT64_MAX, ended = UINT64_MAX;
        bool leaked = false, killed = false, roundSeen = false;
        std::string pending;
        double lastActivity = Now();
        for (;;) {
            DWORD available = 0;
            // Fails once the child has ended and everything it wrote was read.
            if (!PeekNamedPipe(output, nullptr, 0, nullptr, &available, nullptr)) break;
            // Reads only what is known to be there: ReadFile on an empty pipe would block, and the
            // silence limit below could not be checked.
            if (available) {
                char buffer[4096];
                DWORD got = 0;
                if (!ReadFile(output, buffer, std::min<DWORD>(available, sizeof buffer), &got, nullptr)) break;
                // A read can end in the middle of a line; the rest waits here for the next one.
                pending.append(buffer, got);
                size_t eol;
                while ((eol = pending.find('\n')) != std::string::npos) {
                    Parse(pending.substr(0, eol), run, &begun, &ended, &leaked, hangMs, &roundSeen);
                    pending.erase(0, eol + 1);
                }
                lastActivity = Now();
                continue;
            }
            if (Now() - lastActivity > killAfterMs) {
                TerminateProcess(pi.hProcess, 99);
                killed = true;
                break;
            }
            // A short pause between polls that ends early when the child does.
            WaitForSingleObject(pi.hProcess, 5);
        }
        // The pipe can break shortly before the process is gone; without this wait the exit code
        // could still read as STILL_ACTIVE.
        WaitForSingleObject(pi.hProcess, INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(pi.hProcess, &code);
        CloseHandle(output);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
        // Indexes rise within a child, so a begun case above the last ended one has no result yet.
        // Begun 7 with ended 6 is inside case 7; 7 and 7 is between cases.
        bool inCase = begun != UINT64_MAX && (ended == UINT64_MAX || begun > ended);
        if (code == 0 && !killed) break;
        if (leaked) {
            // The leaking case has already sent its "E" line and been counted, so the next child
            // starts after it.
            next = ended + 1;
        } else if (inCase && retried.insert(begun).second) {
            // insert reports true only the first time an index is added, so a case gets exactly
            // one retry. Its first attempt sent no "E" line and was not counted, so the retry does
            // not count it twice.
            run.notes.push_back("case " + std::to_string(begun) + (killed ? " gave no answer" : " ended its child") +
                                "; it runs once more");
            next = begun;
        } else if (inCase) {
            if (killed)
                run.findings.push_back({"hang", begun, "no answer for " + std::to_string(static_cast<long long>(
                                                                          killAfterMs)) + " ms: the child was ended"});
            else
                run.findings.push_back({"crash", begun, "the child ended with " + Hex(static_cast<HRESULT>(code))});
            // A case that ended its child has no "E" line to count it; without this, main would
            // report the road as incomplete.
            ++run.cases;
            next = begun + 1;
        } else {
            run.notes.push_back("a child ended with " + Hex(static_cast<HRESULT>(code)) + " outside any case");
            // Three such endings are tolerated for the whole road; the fourth stops it. This keeps
            // a child that fails before its first case from being restarted forever.
            if (++restarts > 3) break;
            next = ended == UINT64_MAX ? next : ended + 1;
        }
    }
    return run;
}

std::string FailureList(const std::map<HRESULT, uint64_t>& failures) {
    std::vector<std::pair<uint64_t, HRESULT>> sorted;
    for (auto& f : failures) sorted.push_back({f.second, f.first});
    // Sorting through reverse iterators puts the largest count first, and for equal counts the
    // larger HRESULT.
    std::sort(sorted.rbegin(), sorted.rend());
    std::string text;
    for (auto& s : sorted) text += (text.empty() ? "" : ", ") + Hex(s.second) + " x" + std::to_string(s.first);
    return text.empty() ? "none" : text;
}

int OneCase(int road, uint64_t seed, uint64_t index) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::unique_ptr<Road> r = MakeRoad(road);
    r->Prepare();
    uint64_t caseSeed = CaseSeed(seed, road, index);
    std::printf("%s case %llu of seed %llu\n%s", kRoads[road], static_cast<unsigned long long>(index),
                static_cast<unsigned long long>(seed), r->Describe(caseSeed).c_str());
    // Flushed before the case runs, so the description is not lost if the case crashes this
    // process.
    std::fflush(stdout);
    // Objects alive after Prepare and Describe would make the check after the run meaningless, so
    // it then stays silent. The return value is 0 whatever the case did.
    bool unlocked = LibraryUnlocked();
    Outcome o = r->Run(caseSeed);
    std::printf("result: %s%s%s\n", Hex(o.hr).c_str(), o.missingErrorInfo ? "; " : "", o.detail.c_str());
    if (unlocked && !LibraryUnlocked()) std::printf("objects of the library stayed alive\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // A missing or non-numeric argument reads as 0, so a trailing --stream without a number turns
    // that road off.
    auto number = [&](size_t i) { return i < args.size() ? std::strtoull(args[i].c_str(), nullptr, 10) : 0ull; };
    if (!args.empty() && args[0] == "--child" && args.size() == 5)
        return Child(static_cast<int>(number(1)), number(2), number(3), number(4));

    uint64_t counts[2] = {100000, 20000};
    uint64_t seed = 1;
    long long hangMs = 1000;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--stream") counts[0] = number(++i);
        else if (args[i] == "--xml") counts[1] = number(++i);
        else if (args[i] == "--seed") seed = number(++i);
        else if (args[i] == "--hang-ms") hangMs = static_cast<long long>(number(++i));
        else if (args[i] == "--case" && i + 2 < args.size()) {
            int road = RoadIndex(args[i + 1]);
            uint64_t index = number(i + 2);
            // --case returns from inside the option loop, so a --seed that follows it has to be
            // looked up here; one before it has already been read.
            for (size_t k = i + 3; k + 1 < args.size(); ++k)
                if (args[k] == "--seed") seed = number(k + 1);
            if (road < 0) return std::fprintf(stderr, "no road '%s'\n", args[i + 1].c_str()), 2;
            return OneCase(road, seed, index);
        } else {
            std::fprintf(stderr, "usage: fuzz [--stream N] [--xml N] [--seed S] [--hang-ms MS] | --case ROAD INDEX [--seed S]\n");
            return 2;
        }
    }

    size_t findings = 0, roadsRun = 0, roadsFailed = 0;
    for (int road = 0; road < 2; ++road) {
        // A road with a count of 0 is left out of the passed and failed totals as well.
        if (!counts[road]) continue;
        double start = Now();
        RoadRun run = Supervise(road, seed, counts[road], hangMs);
        double seconds = (Now() - start) / 1000.0;
        std::printf("%s: %llu cases in %.0f s, %llu loaded, failures by HRESULT: %s; slowest case %lld ms\n",
                    kRoads[road], static_cast<unsigned long long>(run.cases), seconds,
                    static_cast<unsigned long long>(run.succeeded), FailureList(run.failures).c_str(), run.slowestMs);
        if (run.haveRounds)
            std::printf("%s: memory %zu MB after the first round of %zu cases, %zu MB after the last\n", kRoads[road],
                        run.firstRoundMB, kRoundCases, run.lastRoundMB);
        // Growth counts from more than 64 MB: 40 to 104 passes, 40 to 105 is a finding.
        if (run.haveRounds && run.lastRoundMB > run.firstRoundMB + 64)
            run.findings.push_back({"memory growth", 0, "from " + std::to_string(run.firstRoundMB) + " MB to " +
                                                            std::to_string(run.lastRoundMB) + " MB across rounds"});
        if (run.vague) {
            std::printf("%s: %llu failures carry only the system's text for their code, for example:\n", kRoads[road],
                        static_cast<unsigned long long>(run.vague));
            for (const Finding& f : run.vagueExamples)
                std::printf("%s:   case %llu: %s\n", kRoads[road], static_cast<unsigned long long>(f.index),
                            f.detail.c_str());
        }
        for (const std::string& note : run.notes) std::printf("%s: note: %s\n", kRoads[road], note.c_str());
        // Reached when Supervise gave up early, because a child could not be started or too many
        // ended outside a case.
        if (run.cases < counts[road]) {
            run.findings.push_back({"incomplete", run.cases, "only " + std::to_string(run.cases) + " cases ran"});
        }
        size_t shown = 0;
        for (const Finding& f : run.findings) {
            // Limits the printout only; the total and the exit code below count all findings.
            if (++shown > 40) break;
            std::printf("%s: %s in case %llu (%s); again: fuzz --case %s %llu --seed %llu\n", kRoads[road],
                        f.kind.c_str(), static_cast<unsigned long long>(f.index), f.detail.c_str(), kRoads[road],
                        static_cast<unsigned long long>(f.index), static_cast<unsigned long long>(seed));
        }
        findings += run.findings.size();
        ++roadsRun;
        if (!run.findings.empty()) ++roadsFailed;
        std::fflush(stdout);
    }
    std::printf("fuzz: %zu findings (crashes, hangs, leaks, memory, failures without an error object)\n", findings);
    // One check per road, in the form the test command counts.
    std::printf("%zu passed, %zu failed\n", roadsRun - roadsFailed, roadsFailed);
    return findings ? 1 : 0;
}
