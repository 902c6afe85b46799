local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s147_t1.jpg","chara/qk_03ba_lg_l.png","chara/qk_03_f2_lg_l.png","chara/qk_d_man3_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SWA('1');","NAM('マネージャー');","MES('オルラヴィンくーん、本番いきまーす！');","KWA();","NAM('マネージャー');","MES('台風が来る前に、巻きでお願いしますよー！');","KWA();","EEN('label12');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
