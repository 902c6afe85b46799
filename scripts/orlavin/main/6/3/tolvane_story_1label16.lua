local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s004_t5.jpg","chara/qk_03ba_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('お礼を言うのは、僕のほうだよ。');","KWA();","NAM('$OWNER');","NAR('あの人は私を見ないまま、かすかに笑った。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()
