local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('さあ、観念せよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……。');","KWA();","NAM('カルヴォルン');","MES('素直に渡せば、手荒な真似はせん。');","KWA();","NAM('$OWNER');","NAR('低い声に、お皿を抱えた腕から、ふっと力が\n抜けた。');","KWA();","EEN('label9');"] ]]
function story_3300500010006()
	setupResource(a)
	startScript(b)
end
story_3300500010006()
