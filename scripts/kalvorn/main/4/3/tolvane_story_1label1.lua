local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンさんは、残っていたコーヒーを\nひと息に飲み干した。');","KWA();","NAM('カルヴォルン');","MES('……ふむ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの、もう読み終わったんですか？');","KWA();","NAM('カルヴォルン');","MES('まだ半ばだ。黙って待っておれ。');","KWA();","EEN('label2');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
