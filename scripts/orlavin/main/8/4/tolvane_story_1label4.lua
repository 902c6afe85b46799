local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03ea_lg_m.png","chara/qk_03_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('雨が降り出したから、今朝は早めに出たほう\nがいいと思って。朝ごはん、できているよ。');","KWA();","EEN('label5');"] ]]
function story_1100080004()
	setupResource(a)
	startScript(b)
end
story_1100080004()
