local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('カルヴォルン');","MES('軍師殿から知らせがあった。家主の勤め先の\n雲行きが怪しいとな。');","KWA();","EEN('label4');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
