local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('空いていた会議室に飛び込んで、後ろ手に扉\nを閉める。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……どういうことか、説明してください。');","KWA();","EEN('label7');"] ]]
function story_1100040015()
	setupResource(a)
	startScript(b)
end
story_1100040015()
