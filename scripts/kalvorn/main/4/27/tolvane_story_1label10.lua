local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s002_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(エレベーターを待つ時間が、こんなに長く\n感じたのは初めて)');","KWA();","EEN('label11');"] ]]
function story_1100040027()
	setupResource(a)
	startScript(b)
end
story_1100040027()
