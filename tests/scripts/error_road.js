// A failure raised two levels below a COM method reaches JScript with its exact HRESULT and
// the innermost text.
var p = new ActiveXObject("VellumarkTest.Probe");
var cases = [
    // code, expected description (null: any text the platform has)
    [0x80040301, "IDispatch error #257"],
    [0x80070057, null],
    [0x80004005, null]
];
for (var i = 0; i < cases.length; i++) {
    var code = cases[i][0], text = cases[i][1], caught = null;
    try {
        p.RaiseNested(code | 0);
    } catch (e) {
        caught = e;
    }
    check("raised 0x" + code.toString(16), caught !== null, true);
    if (caught === null) continue;
    check("number of 0x" + code.toString(16), caught.number >>> 0, code);
    if (text !== null) check("description of 0x" + code.toString(16), caught.description, text);
    else check("0x" + code.toString(16) + " has a description", caught.description.length > 0, true);
}

summary();
