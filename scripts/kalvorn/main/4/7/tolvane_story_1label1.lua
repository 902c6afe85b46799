local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('話せ、タムリゼル。何を隠しておる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん、そんな言い方……。');","KWA();","NAM('カルヴォルン');","MES('案ずるな。こやつは、問い詰めねば決して口\nを割らぬ男だ。');","KWA();","EEN('label2');"] ]]
function story_1100040007()
	setupResource(a)
	startScript(b)
end
story_1100040007()
