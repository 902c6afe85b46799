local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s172_t4.jpg","chara/qk_01ad_up.png","chara/qk_01_f8a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('柊の旗を知らぬ者は、この地にはおるまい。\n命が惜しくば、去れ。');","KWA();","NAM('$OWNER');","NAR('鋭い眼差しに射すくめられて、兵たちが後ず\nさる。');","KWA();","EEN('label4');"] ]]
function story_1100080017()
	setupResource(a)
	startScript(b)
end
story_1100080017()
