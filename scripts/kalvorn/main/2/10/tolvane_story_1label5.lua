local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('俺の愛馬だ。こやつも、あの嵐に呑まれてこ\nちらへ来ていたらしい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('愛馬……。本当に、昔から一緒だった馬なん\nですか？');","KWA();","NAM('カルヴォルン');","MES('見間違えるものか。戦場を幾度も共に駆けた\n相棒だ。');","KWA();","EEN('label6');"] ]]
function story_1100020010()
	setupResource(a)
	startScript(b)
end
story_1100020010()
