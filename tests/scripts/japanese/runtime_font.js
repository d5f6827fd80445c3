// The runtime font under a Japanese user language: the Japanese default face and charset.
var f = new ActiveXObject("Marrowind.RuntimeFont");
check("Name", f.Name, "\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF");
check("Charset", f.Charset, 128);
check("Size", f.Size, 10);
check("Weight", f.Weight, 400);
check("Bold", f.Bold, false);

summary();
