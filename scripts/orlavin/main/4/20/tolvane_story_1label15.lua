local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('思わず身を引いた拍子に、ベッドから転げ落\nちそうになった。');","KWA();","EEN('label16');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
