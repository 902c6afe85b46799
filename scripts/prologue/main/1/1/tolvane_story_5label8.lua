local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct12.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('？？？');","MES('うわあああっ！');","KWA();","NAM('？？？');","MES('光に……呑まれる……！');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
