local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t3.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('何者だ。名を名乗れ。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんが腕を広げて、私の前に立\nちふさがる。');","KWA();","EEN('label3');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
