local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('実は、俺も同じことを考えていたんだ。');","KWA();","NAM('$OWNER');","NAR('榊さんは膝の上の鞄を開けると、中から一冊\nの薄い本を取り出した。');","KWA();","EEN('label4');"] ]]
function story_1100040017()
	setupResource(a)
	startScript(b)
end
story_1100040017()
