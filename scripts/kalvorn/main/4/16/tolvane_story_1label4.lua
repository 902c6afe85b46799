local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_sup.png","chara/qk_01_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('動くな。襟が曲がっておる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ……ありがとうございます。');","KWA();","EEN('label5');"] ]]
function story_1100040016()
	setupResource(a)
	startScript(b)
end
story_1100040016()
