local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('言ったろ。受けた恩は、必ず返すって。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、どうして編集長の席に……。');","KWA();","NAM('セスマイア');","MES('あの席なら、もう空いてるからな。');","KWA();","EEN('label9');"] ]]
function story_1100040015()
	setupResource(a)
	startScript(b)
end
story_1100040015()
