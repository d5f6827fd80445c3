// The collections from JScript over several ProgIDs: the exact HRESULTs of the bounds, null
// items, Enumerator over a snapshot, Clone and ClassName.
var DISP_E_BADINDEX = 0x8002000B, E_INVALIDARG = 0x80070057;
var DISP_E_BADPARAMCOUNT = 0x8002000E, DISP_E_PARAMNOTOPTIONAL = 0x8002000F;

// The entries new Enumerator(c) visits, as "null" or "object"; each visit may add one entry.
function walked(c, grow) {
    var seen = [];
    for (var e = new Enumerator(c); !e.atEnd(); e.moveNext()) {
        seen.push(e.item() === null ? "null" : "object");
        if (grow) c.Add(null);
    }
    return seen.join(",");
}

function checkCollection(progId, className, deepRequired) {
    var c = new ActiveXObject(progId);
    var cases = [
        ["Count of a new one", function () { return c.Count; }, 0],
        ["Item(0)", function () { return errorOf(function () { c.Item(0); }); }, DISP_E_BADINDEX],
        ["Item(-1)", function () { return errorOf(function () { c.Item(-1); }); }, DISP_E_BADINDEX],
        ["Remove(0)", function () { return errorOf(function () { c.Remove(0); }); }, E_INVALIDARG],
        ["Insert(-1, null)", function () { return errorOf(function () { c.Insert(-1, null); }); }, E_INVALIDARG],
        ["Insert(1, null)", function () { return errorOf(function () { c.Insert(1, null); }); }, E_INVALIDARG],
        ["Insert(0, null)", function () { return errorOf(function () { c.Insert(0, null); }); }, 0],
        ["Add(null)", function () { return errorOf(function () { c.Add(null); }); }, 0],
        ["Count after two", function () { return c.Count; }, 2],
        ["Item(1)", function () { return c.Item(1); }, null],
        ["Remove(Count)", function () { return errorOf(function () { c.Remove(c.Count); }); }, E_INVALIDARG],
        ["EnsureCapacity(-3)", function () { return errorOf(function () { c.EnsureCapacity(-3); }); }, 0],
        ["FindIndexOf(null)", function () { return c.FindIndexOf(null); }, 0],
        ["Enumerator", function () { return walked(c, false); }, "null,null"],
        ["Enumerator sees the snapshot", function () { return walked(c, true); }, "null,null"],
        ["Count after adding while walking", function () { return c.Count; }, 4],
        ["ClassName", function () { return c.ClassName; }, className],
        ["Clone(false).Count", function () { return c.Clone(false).Count; }, 4],
        ["Equals its clone", function () { return c.Equals(c.Clone(false)); }, true],
        ["Clone without the flag", function () {
            var hr = errorOf(function () { c.Clone(); });
            return deepRequired ? hr === DISP_E_BADPARAMCOUNT || hr === DISP_E_PARAMNOTOPTIONAL : hr === 0;
        }, true],
        ["Remove(0)", function () { return errorOf(function () { c.Remove(0); }); }, 0],
        ["RemoveAll", function () { return errorOf(function () { c.RemoveAll(); }); }, 0],
        ["FindIndexOf(null) when empty", function () { return c.FindIndexOf(null); }, -1],
        ["Enumerator when empty", function () { return walked(c, false); }, ""]
    ];
    for (var i = 0; i < cases.length; i++) {
        var value;
        try {
            value = cases[i][1]();
        } catch (e) {
            value = "raised 0x" + (e.number >>> 0).toString(16);
        }
        check(progId + " " + cases[i][0], value, cases[i][2]);
    }
}

checkCollection("Marrowind.RuntimeParagraphs", "Marrowind13.RuntimeParagraphs", false);
checkCollection("Marrowind.TextLines", "Marrowind13.TextLines", false);
checkCollection("Marrowind.TabUnits", "Marrowind13.TabUnits", false);
checkCollection("Marrowind.GridAreaInstances", "Marrowind13.GridAreaInstances", false);
checkCollection("Marrowind.ToolbarControls", "ToolbarControls", false);
checkCollection("Marrowind.RuntimeTabStops", "Marrowind13.RuntimeTabStops", true);

summary();
