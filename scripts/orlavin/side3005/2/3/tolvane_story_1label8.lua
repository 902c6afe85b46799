local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('冷たい風の中、駅前までの道を急ぐ。');","KWA();","NAM('$OWNER');","NAR('チョコ売り場の人混みをかき分けて、私は四\nつの箱を選んだ。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_3300500020003()
	setupResource(a)
	startScript(b)
end
story_3300500020003()
