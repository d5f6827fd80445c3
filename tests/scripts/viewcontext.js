// ViewContext and DebugInformation from JScript: both ProgIDs, defaults, and the exact
// HRESULT of every rejected assignment.
var E_INVALIDARG = 0x80070057;
var E_NOTIMPL = 0x80004001;
// The HRESULT of one assignment as an unsigned number (0 when it was accepted).
function putError(obj, prop, value) {
    try {
        obj[prop] = value;
        return 0;
    } catch (e) {
        return e.number >>> 0;
    }
}

// One assignment: the HRESULT it raises and the value the property holds afterwards.
function checkPut(obj, prop, value, error, after) {
    var label = prop + " = " + String(value).substring(0, 24);
    check(label + " error", putError(obj, prop, value), error);
    check(label + " value", obj[prop], after);
}

var viewTexts = ["GroupPath", "GroupName", "ReportName", "ContainingGroupPath", "ContainingGroupName"];
var viewNumbers = ["DrillDownLevel", "ContainingPageNumber", "XOffset", "YOffset"];
var debugNumbers = ["PrintJobID", "ProcessID", "DebugRecordID"];

// Defaults, through each ProgID: [ProgID, number properties, text properties].
var defaults = [
    ["Marrowind.ViewContext", viewNumbers, viewTexts],
    ["Marrowind13.ViewContext.1", viewNumbers, viewTexts],
    ["Marrowind13.DebugInformation.1", debugNumbers, ["DataDateTimeStamp"]],
    ["Marrowind.DebugInformation", debugNumbers, ["DataDateTimeStamp"]]
];
for (var i = 0; i < defaults.length; i++) {
    var obj = new ActiveXObject(defaults[i][0]);
    check(defaults[i][0] + " created", typeof obj, "object");
    for (var j = 0; j < defaults[i][1].length; j++)
        check(defaults[i][0] + " " + defaults[i][1][j] + " default", obj[defaults[i][1][j]], 0);
    for (var j = 0; j < defaults[i][2].length; j++)
        check(defaults[i][0] + " " + defaults[i][2][j] + " default", obj[defaults[i][2][j]], "");
}

var vc = new ActiveXObject("Marrowind.ViewContext");
var di = new ActiveXObject("Marrowind.DebugInformation");
var longText = new Array(5001).join("z") + "end";
// [object, property, value, HRESULT, value afterwards]
var puts = [
    [vc, "DrillDownLevel", 0, 0, 0],
    [vc, "DrillDownLevel", 4, 0, 4],
    [vc, "DrillDownLevel", -1, E_INVALIDARG, 4],
    [vc, "DrillDownLevel", -2147483648, E_INVALIDARG, 4],
    [vc, "ContainingPageNumber", 1, 0, 1],
    [vc, "ContainingPageNumber", 0, E_INVALIDARG, 1],
    [vc, "ContainingPageNumber", -7, E_INVALIDARG, 1],
    [vc, "ContainingPageNumber", 2147483647, 0, 2147483647],
    [vc, "XOffset", -5, 0, -5],
    [vc, "YOffset", -2147483648, 0, -2147483648],
    [vc, "YOffset", 2147483647, 0, 2147483647],
    [vc, "YOffset", 0, 0, 0],
    [di, "DataDateTimeStamp", "2026-12-26T10:30:00", 0, "2026-12-26T10:30:00"],
    [di, "DataDateTimeStamp", "", 0, ""],
    [di, "DataDateTimeStamp", longText, 0, longText]
];
for (var i = 0; i < viewTexts.length; i++) puts.push([vc, viewTexts[i], "x", E_NOTIMPL, ""]);
var longs = [7, -1, 2147483647, -2147483648, 0];
for (var i = 0; i < debugNumbers.length; i++)
    for (var j = 0; j < longs.length; j++) puts.push([di, debugNumbers[i], longs[j], 0, longs[j]]);
for (var i = 0; i < puts.length; i++) checkPut(puts[i][0], puts[i][1], puts[i][2], puts[i][3], puts[i][4]);

summary();
