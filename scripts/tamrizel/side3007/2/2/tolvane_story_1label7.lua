local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_04c_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('余計な真似を。城下の者すべてに、恥をさら\nしました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('まあまあ、タムリゼルさん。こうして会えた\nんですから。');","KWA();","EEN('label8');"] ]]
function story_3300700020002()
	setupResource(a)
	startScript(b)
end
story_3300700020002()
