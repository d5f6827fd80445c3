// The toolbar from JScript: exact HRESULTs of InsertToolbarAt, the name search, a walk over
// the merged controls, and partner cycles. Names and the other plain-wide-string texts cannot
// be set from a script: the C++ suite covers them.
var E_FAIL = 0x80004005, E_INVALIDARG = 0x80070057;

function button(width) {
    var c = new ActiveXObject("Marrowind.ToolbarButtonControl");
    c.Width = width;
    return c;
}

// A collection of buttons whose widths tell them apart.
function controls(widths) {
    var c = new ActiveXObject("Marrowind.ToolbarControls");
    for (var i = 0; i < widths.length; i++) c.Add(button(widths[i]));
    return c;
}

function widths(c) {
    var seen = [];
    for (var e = new Enumerator(c); !e.atEnd(); e.moveNext()) seen.push(e.item() === null ? "null" : e.item().Width);
    return seen.join(",");
}

var t = new ActiveXObject("Marrowind13.Toolbar.1");
var more = controls([8, 9]);
check("insert without a collection", errorOf(function () { t.InsertToolbarAt(0, more); }), E_FAIL);
check("null argument first", errorOf(function () { t.InsertToolbarAt(0, null); }), E_INVALIDARG);
check("negative index first", errorOf(function () { t.InsertToolbarAt(-1, more); }), E_INVALIDARG);
t.Controls = controls([1, 2]);
check("index past the end", errorOf(function () { t.InsertToolbarAt(3, more); }), E_INVALIDARG);
check("unchanged", widths(t.Controls), "1,2");
check("insert in the middle", errorOf(function () { t.InsertToolbarAt(1, more); }), 0);
check("merged", widths(t.Controls), "1,8,9,2");
check("the very controls", t.Controls.Item(1) === more.Item(0), true);
check("the argument keeps its own", widths(more), "8,9");

// The name search; -1 tells a caller that nothing matched, and a control without a name is never found.
var tb = new ActiveXObject("Marrowind.Toolbar");
check("no collection", tb.FindElementWithName("Print"), -1);
tb.Controls = controls([1, 2]);
check("empty", tb.FindElementWithName(""), -1);
check("missing", tb.FindElementWithName("Export"), -1);

// Two buttons partnering each other: the deep clone is a new pair that partners back.
var a = button(1), b = button(2);
a.PartnerControl = b;
b.PartnerControl = a;
var clone = a.Clone(true);
check("clone's partner is new", clone.PartnerControl === b, false);
check("clone's partner's width", clone.PartnerControl.Width, 2);
check("the pair closes", clone.PartnerControl.PartnerControl === clone, true);
check("cycle equals its clone", a.Equals(clone), true);
clone.PartnerControl.Width = 3;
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
var label = new ActiveXObject("Marrowind.ToolbarLabelControl");
check("label into button", errorOf(function () { label.CopyTo(a, true); }), 0x80004002);
check("button equals label", a.Equals(label), false);

summary();
