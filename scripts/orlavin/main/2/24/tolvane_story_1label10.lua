local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s120_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('三人を乗せたタクシーは、駅前のロータリー\nをゆっくりと離れていった。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100020024()
	setupResource(a)
	startScript(b)
end
story_1100020024()
