local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s147_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('お疲れさまです。歴史雑誌の編集部の\n$LASTNAMEです。');","KWA();","EEN('label4');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
