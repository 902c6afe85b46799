local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t4.jpg","chara/qk_03e_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('さあ、座って。まずは一杯どうぞ。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは慣れた手つきで、私のグ\nラスにお酒を注いでくれた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。……ところで、この\nお酒、台所のどこにあったんですか？');","KWA();","EEN('label2');"] ]]
function story_1100010018()
	setupResource(a)
	startScript(b)
end
story_1100010018()
