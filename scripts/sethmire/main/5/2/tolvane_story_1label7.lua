local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(編集長の席には、今日は誰が座っているん\nだろう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まだセスマイアさんが座っていたら、どう\nしよう)');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100050002()
	setupResource(a)
	startScript(b)
end
story_1100050002()
