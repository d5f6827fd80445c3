// The colours of lines, boxes, grid lines and grid areas from JScript: 0 when new, any 32 bits
// stored, the highest bit (a system colour) included; copies carry them.
var colours = [
    ["LineObjectInstance", "LineColor"], ["BoxObjectInstance", "LineColor"], ["BoxObjectInstance", "FillColor"],
    ["GridLineInstance", "LineColor"], ["GridRowInstance", "BackgroundColor"],
    ["GridColumnInstance", "BackgroundColor"], ["GridLabelInstance", "BackgroundColor"]
];
var values = [0x80000012, 0xFFFFFFFF, 0x00FF00, 0];
for (var i = 0; i < colours.length; i++) {
    var cls = colours[i][0], prop = colours[i][1];
    var obj = new ActiveXObject("Marrowind." + cls);
    check(cls + "." + prop + " new", obj[prop], 0);
    for (var j = 0; j < values.length; j++) {
        obj[prop] = values[j];
        check(cls + "." + prop + " = " + values[j], obj[prop], values[j]);
    }
    obj[prop] = 0x80000005;
    var copy = obj.Clone();
    check(cls + "." + prop + " of a clone", copy[prop], 0x80000005);
    check(cls + " clone equals", copy.Equals(obj), true);
}

// Copying a row into a column is refused with E_NOINTERFACE.
var row = new ActiveXObject("Marrowind.GridRowInstance");
var column = new ActiveXObject("Marrowind.GridColumnInstance");
var code = 0;
try {
    row.CopyTo(column);
} catch (e) {
    code = e.number;
}
check("row CopyTo column", code, 0x80004002 | 0);

summary();
