local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg","chara/qk_02aa_lg_l.png","chara/qk_02_f2_lg_l.png","chara/qk_04aa_lg_r.png","chara/qk_04_f4_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('ってことだ。あとは、お前と家主さんの話だ\nな。');","KWA();","NAM('タムリゼル');","MES('我らは、先に下で待っております。');","KWA();","EEN('label8');"] ]]
function story_1100080008()
	setupResource(a)
	startScript(b)
end
story_1100080008()
