local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('それでよい。お前は素直なのがいちばんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いちばんって……いつもは素直じゃないって\n言いたいんですか？');","KWA();","NAM('カルヴォルン');","MES('違うのか？');","KWA();","EEN('label10');"] ]]
function story_3300700010008()
	setupResource(a)
	startScript(b)
end
story_3300700010008()
