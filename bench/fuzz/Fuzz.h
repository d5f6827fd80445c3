#pragma once
// The fuzz driver's shared parts: a seeded generator, the outcome of one case and the roads
// (the entrances that hostile bytes or documents reach). Every case is a pure function of its
// road, the run's seed and its index, so any case can be run again alone.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fuzz {

// splitmix64: small, fast and the same everywhere.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1 (0 for n 0).
    size_t Below(size_t n) { return n ? static_cast<size_t>(Next() % n) : 0; }
    bool Chance(unsigned percent) { return Below(100) < percent; }
    template <class T>
    const T& Pick(const std::vector<T>& from) {
        return from[Below(from.size())];
    }

private:
    uint64_t state_;
};

inline uint64_t CaseSeed(uint64_t runSeed, int road, uint64_t index) {
    Rng r(runSeed * 0x100000001B3ull ^ (static_cast<uint64_t>(road) << 56) ^ index);
    return r.Next();
}

// What one case ended with: the HRESULT of its main call, and what it did wrong.
struct Outcome {
    HRESULT hr = S_OK;
    // A failure that came back without an error object, and which call it was.
    bool missingErrorInfo = false;
    // A failure whose error object holds only the system's text for its code.
    bool vagueError = false;
    std::string detail;
    // The description of the last failure's error object.
    std::string description;
    // Time spent in the library's calls (the mutations that build the input not counted).
    double libraryMs = 0;
};

// Adds the time of its scope to the outcome's library time.
class LibraryClock {
public:
    explicit LibraryClock(Outcome* outcome);
    ~LibraryClock();
    LibraryClock(const LibraryClock&) = delete;
    LibraryClock& operator=(const LibraryClock&) = delete;

private:
    Outcome* outcome_;
    double start_;
};

class Road {
public:
    virtual ~Road() = default;
    virtual const char* Name() const = 0;
    // Builds the valid inputs that cases mutate; once per process.
    virtual void Prepare() = 0;
    virtual size_t SeedCount() const = 0;
    // Seeds that fail before any mutation (an encoder or a reader that moved on).
    virtual std::vector<std::string> BrokenSeeds() { return {}; }
    Outcome Run(uint64_t caseSeed) { return Case(caseSeed, nullptr); }
    // What the case does, for a report (the seed it mutates, the mutations, the input), without running it.
    std::string Describe(uint64_t caseSeed) {
        std::string log;
        Case(caseSeed, &log);
        return log;
    }

protected:
    // Builds the case's input; with a log, tells it there and stops, else runs it.
    virtual Outcome Case(uint64_t caseSeed, std::string* log) = 0;
};

std::unique_ptr<Road> MakeXmlRoad();
std::unique_ptr<Road> MakeStreamRoad();

// A failed call's error object: false (with what was missing in *detail) when the thread has
// none or its description is empty. Takes the error object off the thread.
bool TakeErrorInfo(HRESULT hr, const char* call, Outcome* outcome);

// The library's own unload check: true when no object of it is alive.
bool LibraryUnlocked();

std::string Hex(HRESULT hr);

}  // namespace fuzz
