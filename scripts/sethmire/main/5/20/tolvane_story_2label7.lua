local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg","chara/qk_01ba_lg_l.png","chara/qk_01_f8_lg_l.png","chara/qk_03ba_lg_r.png","chara/qk_03_f6_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('僕らが消えたあとの文を、タムリゼルが書け\nるはずがない。');","KWA();","NAM('オルラヴィン');","MES('あの夜、タムリゼルも僕らと一緒に、この世\nへ落ちてきたんだからね。');","KWA();","EEN('label8');"] ]]
function story_1100050020()
	setupResource(a)
	startScript(b)
end
story_1100050020()
