local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg","chara/qk_01ba_up.png","chara/qk_01_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('天下ではない、と申したか。');","KWA();","NAM('カルヴォルン');","MES('ならば、俺の行く先に何がある。申せ、タム\nリゼル。');","KWA();","EEN('label2');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
