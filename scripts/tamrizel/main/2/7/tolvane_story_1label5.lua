local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ゆうべ、こやつの飯を食ったと聞いたぞ。毒\nなどなかったではないか。');","KWA();","NAM('カルヴォルン');","MES('疑うのも大概にせよ。');","KWA();","NAM('$OWNER');","NAR('思いがけない助け舟に、私は目を瞬いた。');","KWA();","NAM('カルヴォルン');","MES('それに、飯のうまい者に悪い者はおらん。');","KWA();","EEN('label6');"] ]]
function story_1100020007()
	setupResource(a)
	startScript(b)
end
story_1100020007()
