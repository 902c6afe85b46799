local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_d_coldavir_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('コルダヴィル');","MES('あら、$FIRSTNAMEちゃん。……それに、そちら\nの殿方と、お馬さんは？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(コ、コルダヴィルさん……！\u3000いちばん見\nられたくない人に……！)');","KWA();","EEN('NULL');"] ]]
function story_1100020010()
	setupResource(a)
	startScript(b)
end
story_1100020010()
