local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('君の書いたもの、こっそり読んでしまったん\nだ。とても良かったよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('よ、読んだんですか！？\u3000もう、勝手に読ま\nないでください！');","KWA();","EEN('label9');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
