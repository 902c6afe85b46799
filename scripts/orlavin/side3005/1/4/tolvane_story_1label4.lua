local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('そう、上手だよ。$FIRSTNAMEは、覚えが早いん\nだね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさんの教え方が、わかりやすい\nんです。');","KWA();","NAM('オルラヴィン');","MES('ふふ、褒めても何も出ないよ。さあ、次は湯\n煎をしてみよう。');","KWA();","EEN('label5');"] ]]
function story_3300500010004()
	setupResource(a)
	startScript(b)
end
story_3300500010004()
