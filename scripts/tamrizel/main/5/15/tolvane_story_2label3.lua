local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t9.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('ただいま戻りました。');","KWA();","NAM('$OWNER');","NAR('玄関を開けたとたん、奥から、足音がいくつ\nも近づいてきた。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
