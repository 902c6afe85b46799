local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03aa_lg_m.png","chara/qk_03_f4_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……眠っているのかな。');","KWA();","NAM('$OWNER');","NAR('枕元に、あの人が膝をつく気配がした。');","KWA();","EEN('label17');"] ]]
function story_1100080008()
	setupResource(a)
	startScript(b)
end
story_1100080008()
