local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct225.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(雨の筋が、窓ガラスをつたって流れていく)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ゆうべのしゃぼん玉みたいに、景色が歪ん\nで見える)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……あの歪みは、何だったんだろう)');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
