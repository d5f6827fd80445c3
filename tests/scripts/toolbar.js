// The toolbar from JScript: exact HRESULTs of InsertToolbarAt, the name search, a walk over
// the merged controls, and partner cycles.
var E_FAIL = 0x80004005, E_INVALIDARG = 0x80070057;

function control(kind, name) {
    var c = new ActiveXObject("Marrowind." + kind);
    c.Name = name;
    return c;
}

function controls(names) {
    var c = new ActiveXObject("Marrowind.ToolbarControls");
    for (var i = 0; i < names.length; i++) c.Add(control("ToolbarButtonControl", names[i]));
    return c;
}

function names(c) {
    var seen = [];
    for (var e = new Enumerator(c); !e.atEnd(); e.moveNext()) seen.push(e.item() === null ? "null" : e.item().Name);
    return seen.join(",");
}

var t = new ActiveXObject("Marrowind13.Toolbar.1");
var more = controls(["x", "y"]);
check("insert without a collection", errorOf(function () { t.InsertToolbarAt(0, more); }), E_FAIL);
check("null argument first", errorOf(function () { t.InsertToolbarAt(0, null); }), E_INVALIDARG);
check("negative index first", errorOf(function () { t.InsertToolbarAt(-1, more); }), E_INVALIDARG);
t.Controls = controls(["a", "b"]);
check("index past the end", errorOf(function () { t.InsertToolbarAt(3, more); }), E_INVALIDARG);
check("unchanged", names(t.Controls), "a,b");
check("insert in the middle", errorOf(function () { t.InsertToolbarAt(1, more); }), 0);
check("merged", names(t.Controls), "a,x,y,b");
check("the argument keeps its own", names(more), "x,y");

// The name search; -1 tells a caller that nothing matched.
var tb = new ActiveXObject("Marrowind.Toolbar");
check("no collection", tb.FindElementWithName("Print"), -1);
tb.Controls = controls(["print", "", "Print", "Print"]);
check("Print", tb.FindElementWithName("Print"), 2);
check("print", tb.FindElementWithName("print"), 0);
check("pRint", tb.FindElementWithName("pRint"), -1);
check("empty", tb.FindElementWithName(""), -1);
check("missing", tb.FindElementWithName("Export"), -1);

// Two buttons partnering each other: the deep clone is a new pair that partners back.
var a = control("ToolbarButtonControl", "a"), b = control("ToolbarButtonControl", "b");
a.PartnerControl = b;
b.PartnerControl = a;
var clone = a.Clone(true);
check("clone's partner is new", clone.PartnerControl === b, false);
check("clone's partner's name", clone.PartnerControl.Name, "b");
check("the pair closes", clone.PartnerControl.PartnerControl === clone, true);
check("cycle equals its clone", a.Equals(clone), true);
clone.PartnerControl.Name = "c";
check("a change along the cycle is seen", a.Equals(clone), false);
a.PartnerControl = null;
check("partner cleared", a.PartnerControl, null);

// A long chain of partners is refused, not followed until the stack runs out.
var chain = [];
for (var i = 0; i < 1000; i++) {
    chain.push(new ActiveXObject("Marrowind.ToolbarButtonControl"));
    if (i > 0) chain[i - 1].PartnerControl = chain[i];
}
check("deep clone of a long chain", errorOf(function () { chain[0].Clone(true); }), E_FAIL);
check("shallow clone of a long chain", chain[0].Clone(false).PartnerControl === chain[1], true);

// CopyTo between kinds.
var label = control("ToolbarLabelControl", "l");
check("label into button", errorOf(function () { label.CopyTo(a, true); }), 0x80004002);
check("button equals label", a.Equals(label), false);

summary();
