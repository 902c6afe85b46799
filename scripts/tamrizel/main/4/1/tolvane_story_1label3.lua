local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('それじゃあ、行ってきます。図書館は、駅の\n向こう側ですからね。');","KWA();","EEN('label4');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
