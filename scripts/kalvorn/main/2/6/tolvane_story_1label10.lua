local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s035_t1.jpg","chara/qk_01e_lg_m.png","chara/qk_01_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('いつの間に駆け上がったのか、ベランダの二\n人の奥にカルヴォルンさんがいた。');","KWA();","NAM('$OWNER');","NAR('何も言わず、ただじっとこちらを見ている。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
