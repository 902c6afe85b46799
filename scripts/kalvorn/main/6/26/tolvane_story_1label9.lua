local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t10.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('馬');","MES('ヒヒーン！');","KWA();","EEN('NULL');"] ]]
function story_1100060026()
	setupResource(a)
	startScript(b)
end
story_1100060026()
