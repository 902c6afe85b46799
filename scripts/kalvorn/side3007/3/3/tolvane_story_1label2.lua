local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('城では殿の御前で、誰がいちばん多く受ける\nかを競うたものだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんが、いちばんでしたか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……聞くまでもない、って顔してる)');","KWA();","NAM('$OWNER');","NAR('得意げに胸を張るその姿は、少年みたいに見\nえた。');","KWA();","EEN('label3');"] ]]
function story_3300700030003()
	setupResource(a)
	startScript(b)
end
story_3300700030003()
