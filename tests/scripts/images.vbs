' The image-bearing objects from VBScript: the defaults of each class, charts and maps with
' CanBeDrillDown over AnalysisGridType, never equal to each other nor copied into each other,
' their XML tag words through a host's XML road, the blob's field name and the Flash object's
' refused collection setters (E_NOTIMPL is 445 here).
Option Explicit

Const NOT_IMPLEMENTED = 445

Dim passed, failed
passed = 0
failed = 0

Sub Check(name, actual, expected)
    If actual = expected Then
        passed = passed + 1
    Else
        failed = failed + 1
        WScript.Echo "FAIL " & name & ": got " & actual & ", expected " & expected
    End If
End Sub

' [class, Kind, CanBeDrillDown of a new object]
Dim classes, c, o
classes = Array(Array("OleObjectInstance", 10, False), Array("BlobFieldObjectInstance", 12, False), _
                Array("FlashObjectInstance", 18, False), Array("ChartObjectInstance", 11, True), _
                Array("MapObjectInstance", 13, True))
For Each c In classes
    Set o = CreateObject("Marrowind." & c(0))
    Check c(0) & " Kind", o.Kind, c(1)
    Check c(0) & " ImageFormat", o.ImageFormat, 1
    Check c(0) & " ImageData", o.ImageData Is Nothing, True
    Check c(0) & " CanBeDrillDown", o.CanBeDrillDown(), c(2)
    Check c(0) & " GetObjectText is null", IsNull(o.GetObjectText()) Or o.GetObjectText() = "", True
    Check c(0) & " ClassName", o.ClassName, "Marrowind13." & c(0)
    Check c(0) & " ImageByteArray of no picture", o.ImageByteArray.Size, 0
    o.ImageFormat = 5
    Check c(0) & " ImageFormat = 5", o.ImageFormat, 5
    Check c(0) & " clone equals", o.Clone().Equals(o), True
Next

' [AnalysisGridType, CanBeDrillDown]
Dim drill, d, name
drill = Array(Array(1, False), Array(2, False), Array(3, False), Array(-1, False), Array(100, False), Array(0, True))
For Each name In Array("ChartObjectInstance", "MapObjectInstance")
    Set o = CreateObject("Marrowind." & name)
    Check name & " AnalysisGridType", o.AnalysisGridType, 0
    For Each d In drill
        o.AnalysisGridType = d(0)
        Check name & " AnalysisGridType " & d(0), o.AnalysisGridType, d(0)
        Check name & " CanBeDrillDown " & d(0), o.CanBeDrillDown(), d(1)
    Next
Next

' A chart and a map alike in every property are neither equal nor copied into each other.
Dim chart, map, number
Set chart = CreateObject("Marrowind.ChartObjectInstance")
Set map = CreateObject("Marrowind.MapObjectInstance")
map.Kind = 11
Check "chart Equals map", chart.Equals(map), False
Check "map Equals chart", map.Equals(chart), False
On Error Resume Next
chart.CopyTo map
number = Err.Number
Err.Clear
On Error GoTo 0
Check "chart CopyTo map fails", number <> 0, True
Dim other
Set other = CreateObject("Marrowind.ChartObjectInstance")
other.AnalysisGridType = 2
Check "charts differing in AnalysisGridType", chart.Equals(other), False
other.CopyTo chart
Check "after CopyTo", chart.Equals(other), True

' XML through the host's road: the tag words, an unknown or lower-case word loads as no
' change, and a value without a word saves a null (nil) element.
' (The script host cannot create the DOM here, so the saved text is searched as text.)
Dim probe, xml
Set probe = CreateObject("VellumarkTest.Probe")

Function ElementText(xmlText, element)
    Dim open, start, finish
    open = "<" & element & ">"
    start = InStr(xmlText, open)
    finish = InStr(xmlText, "</" & element & ">")
    If start = 0 Or finish = 0 Then
        ElementText = "(none)"
    Else
        ElementText = Mid(xmlText, start + Len(open), finish - start - Len(open))
    End If
End Function

Function IsNil(xmlText, element)
    IsNil = ElementText(xmlText, element) = "(none)" And InStr(xmlText, "<" & element & "/>") = 0
    If InStr(xmlText, "<" & element & " xsi:nil=""true""") > 0 Then IsNil = True
End Function

Dim words, w
words = Array("GroupAnalysisGrid", "DetailAnalysisGrid", "CrossTabAnalysisGrid", "OlapAnalysisGrid")
For w = 0 To 3
    chart.AnalysisGridType = w
    xml = probe.SaveXml(chart)
    Check "tag word " & w, ElementText(xml, "AnalysisGridType"), words(w)
    Set other = CreateObject("Marrowind.ChartObjectInstance")
    other.AnalysisGridType = 3 - w
    probe.LoadXml other, xml
    Check "loaded " & w, other.AnalysisGridType, w
Next

chart.AnalysisGridType = 2
xml = probe.SaveXml(chart)
Check "CrossTab tag", ElementText(xml, "AnalysisGridType"), "CrossTabAnalysisGrid"
For Each w In Array("crosstabanalysisgrid", "NoSuchGrid")
    Set other = CreateObject("Marrowind.ChartObjectInstance")
    other.AnalysisGridType = 1
    probe.LoadXml other, Replace(xml, "CrossTabAnalysisGrid", w)
    Check "unknown word " & w & " keeps the value", other.AnalysisGridType, 1
Next

chart.AnalysisGridType = 7
xml = probe.SaveXml(chart)
Check "no tag word for 7", IsNil(xml, "AnalysisGridType"), True
Set other = CreateObject("Marrowind.ChartObjectInstance")
probe.LoadXml other, xml
Check "7 loads as no change", other.AnalysisGridType, 0

Dim ole
Set ole = CreateObject("Marrowind.OleObjectInstance")
ole.ImageFormat = 5
xml = probe.SaveXml(ole)
Check "SWF tag", ElementText(xml, "ImageFormat"), "SWF"
Set other = CreateObject("Marrowind.OleObjectInstance")
probe.LoadXml other, xml
Check "SWF loads", other.ImageFormat, 5
ole.ImageFormat = 77
Check "no tag word for 77", IsNil(probe.SaveXml(ole), "ImageFormat"), True

' Set on the object properties: the byte array is held as given, and Nothing lets the next
' read build an empty one.
Dim bytes
Set bytes = CreateObject("Marrowind.ByteArray")
Set ole.ImageByteArray = bytes
Check "Set ImageByteArray", ole.ImageByteArray Is bytes, True
Set ole.ImageByteArray = Nothing
Check "ImageByteArray after Nothing", ole.ImageByteArray Is bytes, False
Check "ImageByteArray after Nothing is empty", ole.ImageByteArray.Size, 0
Set ole.ImageData = Nothing
Check "ImageData = Nothing", ole.ImageData Is Nothing, True

' The blob's field name: saved, loaded, and empty when a document lacks it.
Dim blob
Set blob = CreateObject("Marrowind.BlobFieldObjectInstance")
Check "blob FieldName new", IsNull(blob.FieldName) Or blob.FieldName = "", True
blob.FieldName = "{Pictures.Photo}"
Check "blob FieldName", blob.FieldName, "{Pictures.Photo}"
xml = probe.SaveXml(blob)
Check "blob FieldName saved", ElementText(xml, "FieldName"), "{Pictures.Photo}"
Set other = CreateObject("Marrowind.BlobFieldObjectInstance")
probe.LoadXml other, xml
Check "blob loaded equals", other.Equals(blob), True
probe.LoadXml other, Replace(xml, "<FieldName>{Pictures.Photo}</FieldName>", "")
Check "blob without FieldName", other.FieldName, ""
Check "blob without FieldName is not null", IsNull(other.FieldName), False

' The Flash object's collections cannot be set.
Dim flash, strings
Set flash = CreateObject("Marrowind.FlashObjectInstance")
Check "Flash IsEmbedded new", flash.IsEmbedded, False
Check "Flash ParamNames.Count", flash.ParamNames.Count, 0
Check "Flash ParamNames is kept", flash.ParamNames Is flash.ParamNames, True
Set strings = CreateObject("Marrowind.StringCollection")
strings.Add "loop"
On Error Resume Next
Set flash.ParamNames = strings
Check "Set ParamNames error", Err.Number, NOT_IMPLEMENTED
Err.Clear
Set flash.ParamValues = strings
Check "Set ParamValues error", Err.Number, NOT_IMPLEMENTED
Err.Clear
On Error GoTo 0
Check "ParamNames unchanged", flash.ParamNames.Count, 0
flash.SWFLocation = "intro.swf"
flash.IsEmbedded = True
flash.OffsetX = 360
Dim copy
Set copy = flash.Clone()
Check "Flash clone equals", copy.Equals(flash), True
Check "Flash clone SWFLocation", copy.SWFLocation, "intro.swf"
Check "Flash clone IsEmbedded", copy.IsEmbedded, True
Check "Flash clone OffsetX", copy.OffsetX, 360
xml = probe.SaveXml(flash)
Check "Flash IsEmbedded saved", ElementText(xml, "IsEmbedded"), "true"
Set other = CreateObject("Marrowind.FlashObjectInstance")
probe.LoadXml other, xml
Check "Flash loaded equals", other.Equals(flash), True

WScript.Echo passed & " passed, " & failed & " failed"
If failed > 0 Then WScript.Quit 1
