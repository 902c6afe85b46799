local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_03ea_lg_r.png","chara/qk_03_f6_lg_r.png","chara/qk_02ea_lg_l.png","chara/qk_02_f6_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('待って。消えた家臣として残るって、どうい\nうことだい？');","KWA();","NAM('セスマイア');","MES('俺にも、さっぱりわからねえ。');","KWA();","NAM('オルラヴィン');","MES('蓮司、君ならわかるのかい？');","KWA();","EEN('label11');"] ]]
function story_1100080011()
	setupResource(a)
	startScript(b)
end
story_1100080011()
