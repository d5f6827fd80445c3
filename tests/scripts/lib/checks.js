// What every JScript suite shares; tests/support/run-script puts it before each suite.
// Counted checks, the HRESULT a call raised, and the summary line by which the harness knows
// that the suite ran to its end (cscript says nothing when a script dies).
var passed = 0, failed = 0;

function check(name, actual, expected) {
    if (actual === expected) {
        passed++;
    } else {
        failed++;
        WScript.Echo("FAIL " + name + ": got " + actual + ", expected " + expected);
    }
}

// The HRESULT that f raised, as an unsigned number; 0 when it raised nothing.
function errorOf(f) {
    try {
        f();
        return 0;
    } catch (e) {
        return e.number >>> 0;
    }
}

function summary() {
    WScript.Echo(passed + " passed, " + failed + " failed");
    if (failed > 0) WScript.Quit(1);
}
