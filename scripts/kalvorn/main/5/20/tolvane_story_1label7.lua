local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t3.jpg","chara/qk_01bb_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('並び立つ……。');","KWA();","NAM('カルヴォルン');","MES('不服か。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いいえ。……すごく、嬉しいです。');","KWA();","NAM('カルヴォルン');","MES('ならば、笑っておけ。');","KWA();","NAM('カルヴォルン');","MES('お前の笑う顔は、嫌いではない。');","KWA();","EEN('label8');"] ]]
function story_1100050020()
	setupResource(a)
	startScript(b)
end
story_1100050020()
