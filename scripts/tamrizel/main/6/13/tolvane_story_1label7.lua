local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct120.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(もう、待っているだけじゃだめだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの夜、タムリゼルさんは、決まりを破っ\nて私の部屋に来てくれた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今度は、私の番)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……よし)');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
