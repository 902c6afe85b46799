local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME、明日はその書き物を携えて、編集\n長とやらに挑むのであろう。');","KWA();","NAM('カルヴォルン');","MES('ならば、一足早く褒美をやろう。勝ち戦の前\n祝いだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('前祝い、ですか……？');","KWA();","EEN('NULL');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
