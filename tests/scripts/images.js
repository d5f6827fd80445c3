// The image-bearing objects from JScript: a picture stream made by the C++ encoder reads back
// through ImageByteArray.Data, the exact HRESULTs of the refusals, and the picture and the
// Flash members through a host's XML road.
var E_NOTIMPL = 0x80004001, E_NOINTERFACE = 0x80004002;
var classes = ["OleObjectInstance", "BlobFieldObjectInstance", "FlashObjectInstance", "ChartObjectInstance",
               "MapObjectInstance"];

// The script engine cannot index a byte array: bytes are compared through byte arrays.
function bytesOf(data) {
    var a = new ActiveXObject("Marrowind.ByteArray");
    a.AttachArray(data, false);
    return a;
}

var encoder = new ActiveXObject("VellumarkTest.StreamEncoder");
encoder.Begin(7);
encoder.Long(0x12345678);
encoder.End();
var expected = bytesOf(encoder.Data);
var size = encoder.Length;
check("the encoder's picture", expected.Size, size);

var probe = new ActiveXObject("VellumarkTest.Probe");

for (var i = 0; i < classes.length; i++) {
    var cls = classes[i];
    var obj = new ActiveXObject("Marrowind." + cls);
    check(cls + " no stream", obj.ImageData, null);
    check(cls + " no picture", obj.ImageByteArray.Size, 0);

    obj = new ActiveXObject("Marrowind." + cls);
    obj.ImageData = encoder.Stream;
    var picture = obj.ImageByteArray;
    check(cls + " picture size", picture.Size, size);
    check(cls + " picture bytes through Data", bytesOf(picture.Data).Equals(expected), true);
    obj.ImageData = null;
    check(cls + " the built picture stays", obj.ImageByteArray.Equals(expected), true);

    // The picture in XML, loaded into a new object of the class.
    obj.ImageFormat = 2;
    var xml = probe.SaveXml(obj);
    var loaded = new ActiveXObject("Marrowind." + cls);
    probe.LoadXml(loaded, xml);
    check(cls + " loaded picture", loaded.ImageByteArray.Equals(expected), true);
    check(cls + " loaded format", loaded.ImageFormat, 2);
    check(cls + " loaded equals", loaded.Equals(obj), true);

    // A stream not on global memory fails the same way on every read.
    var other = new ActiveXObject("Marrowind." + cls);
    other.ImageData = new ActiveXObject("Marrowind.ByteArray");
    check(cls + " not on global memory", errorOf(function () { return other.ImageByteArray; }), E_NOTIMPL);
    check(cls + " not on global memory again", errorOf(function () { return other.ImageByteArray; }), E_NOTIMPL);
}

// The bytes are saved as base64 text: 1, 2, 3 is "AQID".
encoder.Clear();
encoder.Byte(1);
encoder.Byte(2);
encoder.Byte(3);
var ole = new ActiveXObject("Marrowind.OleObjectInstance");
ole.ImageData = encoder.Stream;
ole.ImageByteArray.Size;
check("base64 text", probe.SaveXml(ole).indexOf("AQID") > 0, true);

// Refusals, with their exact HRESULTs.
var chart = new ActiveXObject("Marrowind.ChartObjectInstance");
var map = new ActiveXObject("Marrowind.MapObjectInstance");
check("chart CopyTo map", errorOf(function () { chart.CopyTo(map); }), E_NOINTERFACE);
check("map CopyTo chart", errorOf(function () { map.CopyTo(chart); }), E_NOINTERFACE);
check("chart Equals map", chart.Equals(map), false);
var flash = new ActiveXObject("Marrowind.FlashObjectInstance");
var strings = new ActiveXObject("Marrowind.StringCollection");
check("put ParamNames", errorOf(function () { flash.ParamNames = strings; }), E_NOTIMPL);
check("put ParamValues", errorOf(function () { flash.ParamValues = strings; }), E_NOTIMPL);
check("ParamNames is built once", flash.ParamNames === flash.ParamNames, true);

// A Flash object keeps format 5, its location and IsEmbedded through XML.
flash.ImageFormat = 5;
flash.SWFLocation = "menu.swf";
flash.IsEmbedded = true;
flash.OffsetY = 99;
var xml = probe.SaveXml(flash);
check("SWF tag word", xml.indexOf("<ImageFormat>SWF</ImageFormat>") > 0, true);
var back = new ActiveXObject("Marrowind.FlashObjectInstance");
probe.LoadXml(back, xml);
check("Flash ImageFormat after XML", back.ImageFormat, 5);
check("Flash SWFLocation after XML", back.SWFLocation, "menu.swf");
check("Flash IsEmbedded after XML", back.IsEmbedded, true);
check("Flash OffsetY after XML", back.OffsetY, 99);
check("Flash equals after XML", back.Equals(flash), true);
// A load that fails part-way (a nested type that is not registered) leaves the location at
// the text it loaded, not at the freed one it had.
var broken = xml.replace(/Marrowind\.StringCollection/g, "Marrowind.NoSuchThing");
var target = new ActiveXObject("Marrowind.FlashObjectInstance");
target.SWFLocation = "old.swf";
check("a failing load", errorOf(function () { probe.LoadXml(target, broken); }), 0x800401F3);
check("the location after a failing load", target.SWFLocation, "menu.swf");
var clone = flash.Clone();
check("Flash clone equals", clone.Equals(flash), true);
clone.IsEmbedded = false;
check("Flash differing in IsEmbedded", clone.Equals(flash), false);

summary();
