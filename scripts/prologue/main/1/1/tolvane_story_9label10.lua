local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s009_t1.jpg","chara/qk_02ab_sup.png","chara/qk_02_f10a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('カルヴォルン');","MES('そこで何をしている！');","KWA();","NAM('？？？');","MES('ひいっ！？');","KWA();","NAM('$OWNER');","NAR('背後から響いた鋭い声に、兜の人は文字どお\nり飛び上がった。');","KWA();","EEN('label11');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
