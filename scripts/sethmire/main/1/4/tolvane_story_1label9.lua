local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s073_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん、行きますよ！\u3000早く！');","KWA();","EEN('label10');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()
