// The group-tree factory from JScript: the exact HRESULT and the description of every refused
// call, and the built tree's children walked with an Enumerator.
var E_INVALIDARG = 0x80070057;
var E_FAIL = 0x80004005;
var DISP_E_BADINDEX = 0x8002000B;
var INVALID_DATA = 0x8007000D;
var factory = new ActiveXObject("Marrowind13.QLGFactory.1");
var e = new ActiveXObject("VellumarkTest.StreamEncoder");

// [HRESULT as an unsigned number (0 when accepted), description, tree].
function build(data) {
    try {
        return [0, "", factory.GetGroupTree(data)];
    } catch (x) {
        return [x.number >>> 0, x.description, null];
    }
}

// Data that is not an array of bytes.
var notBytes = [["text", "bytes"], ["number", 42], ["null", null]];
for (var i = 0; i < notBytes.length; i++) {
    var r = build(notBytes[i][1]);
    check(notBytes[i][0] + " error", r[0], E_INVALIDARG);
    check(notBytes[i][0] + " described", r[1].indexOf("group-tree data") >= 0, true);
}

// Streams that are refused, each with its HRESULT and a word of its description.
var refused = [
    ["header cut short", function () { e.Begin(400); e.Word(2); e.End(); }, E_FAIL, "tag 400"],
    ["path of length 0", function () { e.TreeHeader(2, -1, 1); e.GroupNode("", "x", 0); }, E_FAIL, "length 0"],
    ["node before the header", function () { e.GroupNode("0", "x", 0); }, E_FAIL, "before the tree header"],
    ["index beyond the children", function () {
        e.TreeHeader(2, -1, 1); e.GroupNode("0", "a", 0); e.GroupNode("3,0", "x", 0);
    }, DISP_E_BADINDEX, ""],
    ["declared length beyond the data", function () { e.Header(400, 1000); e.Word(1); }, INVALID_DATA, ""]
];
for (var i = 0; i < refused.length; i++) {
    e.Clear();
    refused[i][1]();
    var r = build(e.Data);
    check(refused[i][0] + " error", r[0], refused[i][2]);
    check(refused[i][0] + " described", r[1].length > 0 && r[1].indexOf(refused[i][3]) >= 0, true);
    check(refused[i][0] + " no tree", r[2], null);
}

// A tree whose root's children an Enumerator walks in order.
e.Clear();
e.TreeHeader(1, -1, 3);
e.GroupNode("0", "a", 0);
e.GroupNode("2", "c", 0);
e.GroupNode("1", "b", 0);
var r = build(e.Data);
check("built", r[0], 0);
var names = [];
for (var en = new Enumerator(r[2].TreeRoot.SubGroupNodes); !en.atEnd(); en.moveNext()) names.push(en.item().GroupName);
check("children in order", names.join(","), "a,c,b");

summary();
