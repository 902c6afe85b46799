local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct194.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('オルラヴィン');","MES('怖かったね。もう大丈夫だから。');","KWA();","EEN('label6');"] ]]
function story_1100070002()
	setupResource(a)
	startScript(b)
end
story_1100070002()
