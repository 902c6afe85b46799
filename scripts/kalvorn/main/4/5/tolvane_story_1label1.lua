local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ならば、一足早く褒美をやろう。勝ち戦の前\n祝いだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('前祝い、ですか……？');","KWA();","NAM('カルヴォルン');","MES('そうだ。目を閉じよ、$FIRSTNAME。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(えっ……まさか、帯に差した扇で額を叩か\nれるとか……！？)');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100040005()
	setupResource(a)
	startScript(b)
end
story_1100040005()
