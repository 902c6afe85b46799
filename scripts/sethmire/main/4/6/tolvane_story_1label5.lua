local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('玄関の戸の閉まる音がして、広い家に私一人\nが残された。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
