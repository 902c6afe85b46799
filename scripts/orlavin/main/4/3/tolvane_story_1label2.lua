local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03ca_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('起きているよ。眠れない？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、少し……。');","KWA();","NAM('オルラヴィン');","MES('目を閉じてごらん。僕がちゃんと見張ってい\nるから。');","KWA();","EEN('label3');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
