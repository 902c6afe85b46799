local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s004_t1.jpg","chara/qk_01ba_lg_l.png","chara/qk_01_f4_lg_l.png","chara/qk_04ea_lg_r.png","chara/qk_04_f20_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('あなたがこの世で再び天下を目指せば、同じ\nことが起こる気がしてならぬのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だから、「あなたの手で、私を斬ってくだ\nさい」って……)');","KWA();","EEN('label9');"] ]]
function story_1100050016()
	setupResource(a)
	startScript(b)
end
story_1100050016()
