local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s003_t1.jpg","chara/qk_01ac_up.png","chara/qk_01_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('感傷は戦のあとにせよ。殿が、我らを待って\nおられる。');","KWA();","EEN('label10');"] ]]
function story_1100070006()
	setupResource(a)
	startScript(b)
end
story_1100070006()
