local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t3.jpg","chara/qk_03ca_lg_l.png","chara/qk_03_f6_lg_l.png","chara/qk_d_pardrigo_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('オ、オルラヴィンさんが、モデルに……！？');","KWA();","EEN('label2');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()
