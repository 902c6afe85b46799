local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('おはようございます。……あれ、今朝は誰も\nいないんですね。');","KWA();","EEN('label6');"] ]]
function story_1100080002()
	setupResource(a)
	startScript(b)
end
story_1100080002()
