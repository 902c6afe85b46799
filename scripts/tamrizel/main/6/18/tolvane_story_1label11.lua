local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01ea_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('お前も、そろそろ着物にしたらどうだ。');","KWA();","NAM('カルヴォルン');","MES('その洋服とやらでは、町で浮くぞ。');","KWA();","NAM('カルヴォルン');","MES('今朝、駅前で洋服を着た者など、一人も見か\nけなんだぞ。');","KWA();","EEN('label12');"] ]]
function story_1100060018()
	setupResource(a)
	startScript(b)
end
story_1100060018()
