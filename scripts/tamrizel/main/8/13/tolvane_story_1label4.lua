local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('古い活字が、並んでいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('嘘……。');","KWA();","NAM('$OWNER');","NAR('何度読み返しても、そこに「乱」の一文字は\n見当たらなかった。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100080013()
	setupResource(a)
	startScript(b)
end
story_1100080013()
