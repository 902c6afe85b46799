local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_01aa_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('案ずるな。あやつは来る。');","KWA();","NAM('カルヴォルン');","MES('来ると決めたなら、どんな嵐の中でも、必ず\n戻ってくる男だ。');","KWA();","EEN('label9');"] ]]
function story_1100080002()
	setupResource(a)
	startScript(b)
end
story_1100080002()
