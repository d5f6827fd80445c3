// Report objects from JScript: every readable property of each class round-trips through
// IDispatch, a clone equals its source, and an object placed in a section's report objects
// is found there again.
// [property, value] per layer; values differ from the defaults.
var record = [
    ["OffsetX", -17], ["OffsetY", 23], ["Width", 1440], ["Height", 288], ["ContentHeight", 250],
    ["Kind", 99], ["Visible", false], ["ToolTipText", "tip"], ["HyperLink", "http://x/y"],
    ["SplitAtTop", true], ["SplitAtBottom", true], ["ReportObjectName", "Name1"],
    ["StyleSheetName", "Sheet"], ["Rotation", 2], ["HorizontalAlignment", 3], ["DataContext", "ctx"],
    ["OverriddenInfo", 0x7F], ["Highlight", true], ["GroupNamePath", "a/b"], ["GroupName", "g"],
    ["HasObjectEnded", false], ["VerticalAlignment", 8]
];
var field = [
    ["FieldName", "{Orders.Amount}"], ["FieldType", 5], ["FieldValueType", 11], ["IsConstantField", true],
    ["IsPrintTimeField", true], ["LeftAlignFixedLeft", true], ["RightAlignFixedRight", true],
    ["AllowClipping", true], ["FieldHasRawValue", true], ["RawData", 42.5]
];
var numeric = [
    ["FixedLeft", "A"], ["FixedLeftReserve", "a"], ["FixedRight", "G"], ["FixedRightReserve", "g"],
    ["LeftFill", "B"], ["RightFill", "F"], ["Prefix", "C"], ["PrefixReserve", "c"], ["Suffix", "E"],
    ["SuffixReserve", "e"]
];
var text = [["StartLineNumber", 2], ["EndLineNumber", 9], ["VerticalStartOffset", -30]];
var stringField = [["FieldName", "{Customer.Name}"], ["FieldType", 8], ["FieldValueType", 13], ["IsConstantField", true]];
var cell = [["RowNumber", 4], ["ColumnNumber", -5]];
var image = [["ImageFormat", 5]];
var analysis = [["AnalysisGridType", 3]];
var blob = [["FieldName", "{Pictures.Photo}"]];
var flash = [["SWFLocation", "intro.swf"], ["IsEmbedded", true]];

// [property, ProgID of the object it holds, optional test of what a read gives after null]
var recordObjects = [["Border", "Marrowind.RuntimeBorder"], ["ReportPartBookmark", "Marrowind.ReportPartBookmark"]];
var fieldObjects = [["FontColor", "Marrowind.RuntimeFontColor"], ["FieldFormat", "Marrowind.FieldFormat"]];
// The paragraphs are made again on first use after a null: a new, empty collection.
var textObjects = [["Paragraphs", "Marrowind.RuntimeParagraphs", function (p) { return p !== null && p.Count === 0; }]];
// A picture set to null is built again, empty, by the next read (the object has no stream).
var imageObjects = [["ImageByteArray", "Marrowind.ByteArray", function (a) { return a !== null && a.Size === 0; }]];

var classes = [
    ["FieldObjectInstance", [record, field], [recordObjects, fieldObjects]],
    ["FieldObjectInstanceInGrid", [record, field, cell], [recordObjects, fieldObjects]],
    ["NumericFieldObjectInstance", [record, field, numeric], [recordObjects, fieldObjects]],
    ["NumericFieldObjectInstanceInGrid", [record, field, numeric, cell], [recordObjects, fieldObjects]],
    ["TextObjectInstance", [record, text], [recordObjects, textObjects]],
    ["TextObjectInstanceInGrid", [record, text, cell], [recordObjects, textObjects]],
    ["StringFieldObjectInstance", [record, text, stringField], [recordObjects, textObjects]],
    ["StringFieldObjectInstanceInGrid", [record, text, stringField, cell], [recordObjects, textObjects]],
    ["OleObjectInstance", [record, image], [recordObjects, imageObjects]],
    ["BlobFieldObjectInstance", [record, image, blob], [recordObjects, imageObjects]],
    ["FlashObjectInstance", [record, image, flash], [recordObjects, imageObjects]],
    ["ChartObjectInstance", [record, image, analysis], [recordObjects, imageObjects]],
    ["MapObjectInstance", [record, image, analysis], [recordObjects, imageObjects]]
];

function roundTrip(cls, obj, layers, objectLayers) {
    for (var l = 0; l < layers.length; l++) {
        for (var i = 0; i < layers[l].length; i++) {
            var prop = layers[l][i][0], value = layers[l][i][1];
            obj[prop] = value;
            check(cls + "." + prop, obj[prop], value);
        }
    }
    for (var l = 0; l < objectLayers.length; l++) {
        for (var i = 0; i < objectLayers[l].length; i++) {
            var prop = objectLayers[l][i][0];
            var held = new ActiveXObject(objectLayers[l][i][1]);
            obj[prop] = held;
            check(cls + "." + prop + " holds the object given", obj[prop].Equals(held), true);
            obj[prop] = null;
            var afterNull = objectLayers[l][i][2];
            if (afterNull) check(cls + "." + prop + " = null, then read", afterNull(obj[prop]), true);
            else check(cls + "." + prop + " = null", obj[prop], null);
            obj[prop] = held;
        }
    }
}

for (var c = 0; c < classes.length; c++) {
    var cls = classes[c][0];
    var obj = new ActiveXObject("Marrowind." + cls);
    roundTrip(cls, obj, classes[c][1], classes[c][2]);
    var copy = obj.Clone();
    check(cls + " clone equals its source", copy.Equals(obj), true);
    check(cls + " source equals its clone", obj.Equals(copy), true);
    check(cls + " clone keeps Kind", copy.Kind, 99);
    var shallow = obj.Clone(false);
    check(cls + " shallow clone shares Border", shallow.Border.Equals(obj.Border), true);
    check(cls + " ClassName", obj.ClassName, "Marrowind13." + cls);
}

// The default text: one paragraph with one line showing the string; a null string shows nothing.
var shown = new ActiveXObject("Marrowind.StringFieldObjectInstanceInGrid");
shown.SetUpDefaultObject("Ab c");
check("SetUpDefaultObject StartLineNumber", shown.StartLineNumber, 1);
check("SetUpDefaultObject EndLineNumber", shown.EndLineNumber, 1);
check("SetUpDefaultObject paragraphs", shown.Paragraphs.Count, 1);
check("SetUpDefaultObject lines", shown.Paragraphs.Item(0).TextLines.Count, 1);
check("SetUpDefaultObject text", shown.GetObjectText(), "Ab c");
var blank = new ActiveXObject("Marrowind.TextObjectInstance");
blank.SetUpDefaultObject("");
check("SetUpDefaultObject(\"\") text", blank.GetObjectText(), "");
check("a new text object's text", new ActiveXObject("Marrowind.TextObjectInstance").GetObjectText(), "");

// A string field can take a text object's values, not the other way round.
var plainText = new ActiveXObject("Marrowind.TextObjectInstance");
var stringFieldTarget = new ActiveXObject("Marrowind.StringFieldObjectInstance");
plainText.CopyTo(stringFieldTarget);
check("text into string field copies Kind", stringFieldTarget.Kind, 5);
var refused = 0;
try {
    stringFieldTarget.CopyTo(plainText);
} catch (e) {
    refused = e.number;
}
check("string field into text", refused, 0x80004002 | 0);
check("string field equals text", stringFieldTarget.Equals(plainText), false);

// A report object goes into a section's collection and is found there again.
var section = new ActiveXObject("Marrowind.SectionInstance");
var objects = section.ReportObjectInstances;
var first = new ActiveXObject("Marrowind.FieldObjectInstance");
var second = new ActiveXObject("Marrowind.FieldObjectInstanceInGrid");
first.ReportObjectName = "first";
objects.Add(first);
objects.Add(second);
check("Count in the section", section.ReportObjectInstances.Count, 2);
check("FindIndexOf the first", objects.FindIndexOf(first), 0);
check("FindIndexOf the second", objects.FindIndexOf(second), 1);
// The search compares by value: an equal clone is found, an object that differs is not.
check("FindIndexOf an equal clone", objects.FindIndexOf(first.Clone()), 0);
var other = new ActiveXObject("Marrowind.FieldObjectInstance");
other.ReportObjectName = "other";
check("FindIndexOf an object not held", objects.FindIndexOf(other), -1);
check("Item gives the object back", objects.Item(1).Kind, 2);

summary();
