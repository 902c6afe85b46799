local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct14.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('稲妻の走る空の下、刀を掲げて駆けていく鎧\n姿の人。');","KWA();","NAM('$OWNER');","NAR('そして、もっと前から何度も夢に見てきた、\nあの人たちの姿。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの中に、この人もいた……？)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
