local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_lg_r.png","chara/qk_05_f4_lg_r.png","chara/qk_03e_lg_l.png","chara/qk_03_f4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('ついでに、眼鏡に合う上着も選んであげたら\nどうかな。');","KWA();","NAM('榊');","MES('名案です。上着のほうも、君に任せるよ。');","KWA();","EEN('label10');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()
