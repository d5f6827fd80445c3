// The dispatch layer's retries as JScript needs them: null for an object parameter must
// arrive as a null pointer (also for a member the interface inherits), and Enumerator asks
// for DISPID_NEWENUM as a method.
// What new Enumerator(probe) walks: each ViewContext's XOffset, or "null"; joined with commas.
function walked(probe) {
    var seen = [];
    for (var e = new Enumerator(probe); !e.atEnd(); e.moveNext())
        seen.push(e.item() === null ? "null" : e.item().XOffset);
    return seen.join(",");
}

var p = new ActiveXObject("VellumarkTest.Probe");
var vc = new ActiveXObject("Marrowind.ViewContext");
var vc2 = new ActiveXObject("Marrowind.ViewContext");
var di = new ActiveXObject("Marrowind.DebugInformation");
vc.XOffset = 17;
vc2.XOffset = 23;
di.PrintJobID = 99;

var cases = [
    ["IsChildNull at first", function () { return p.IsChildNull; }, true],
    ["Enumerator over nothing", function () { return walked(p); }, ""],
    ["p.Child = ViewContext", function () { return errorOf(function () { p.Child = vc; }); }, 0],
    ["IsChildNull after assigning", function () { return p.IsChildNull; }, false],
    ["p.Child.XOffset", function () { return p.Child.XOffset; }, 17],
    ["p.IsChild(ViewContext), a member of the base interface", function () { return p.IsChild(vc); }, true],
    ["p.Child = null", function () { return errorOf(function () { p.Child = null; }); }, 0],
    ["IsChildNull after null", function () { return p.IsChildNull; }, true],
    ["p.IsChild(null), a member of the base interface", function () { return p.IsChild(null); }, true],
    ["p.IsChild(ViewContext) with no child", function () { return p.IsChild(vc); }, false],
    ["p.Child = DebugInformation", function () { return errorOf(function () { p.Child = di; }); }, 0],
    ["p.Child.PrintJobID", function () { return p.Child.PrintJobID; }, 99],
    ["p.Child = undefined", function () { return errorOf(function () { p.Child = undefined; }); }, 0],
    ["IsChildNull after undefined", function () { return p.IsChildNull; }, true],
    ["p.Add(ViewContext)", function () { return errorOf(function () { p.Add(vc); }); }, 0],
    ["p.Add(second ViewContext)", function () { return errorOf(function () { p.Add(vc2); }); }, 0],
    ["Count after two Adds", function () { return p.Count; }, 2],
    ["Enumerator after two Adds", function () { return walked(p); }, "17,23"],
    ["p.Add(null)", function () { return errorOf(function () { p.Add(null); }); }, 0],
    ["Count after Add(null)", function () { return p.Count; }, 3],
    ["Enumerator after Add(null)", function () { return walked(p); }, "17,23,null"]
];
for (var i = 0; i < cases.length; i++) {
    var actual;
    var error = errorOf(function () { actual = cases[i][1](); });
    check(cases[i][0], error == 0 ? actual : "error 0x" + error.toString(16), cases[i][2]);
}

// The enumerator walks the items as they were when it was made.
var snapshot = new Enumerator(p);
p.Add(vc);
var n = 0;
for (; !snapshot.atEnd(); snapshot.moveNext()) n++;
check("Enumerator is a snapshot", n, 3);
check("Count after the fourth Add", p.Count, 4);

summary();
