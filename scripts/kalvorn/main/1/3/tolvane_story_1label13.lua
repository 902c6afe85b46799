local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('そんな、謝らないでください。私だって、信\nじられなかったんですから。');","KWA();","NAM('カルヴォルン');","MES('……そうか。お前は、妙なところで人がよい\nな。');","KWA();","EEN('label14');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()
