local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('では、お願いいたします。');","KWA();","NAM('タムリゼル');","MES('一日でも早く、帰る道を見つけねばなりませ\nんから。');","KWA();","NAM('$OWNER');","NAR('そう言ったタムリゼルさんの横顔は、どこか\n張りつめて見えた。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100030021()
	setupResource(a)
	startScript(b)
end
story_1100030021()
