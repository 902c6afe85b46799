local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03aa_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('子どもの頃から、肌身離さず持っていたもの\nだよ。');","KWA();","NAM('オルラヴィン');","MES('これを、$FIRSTNAMEさんに持っていてもらいた\nい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('こんな大切なもの……いいんですか。');","KWA();","NAM('$OWNER');","NAR('手のひらに乗せられた袋は、小さくて、まだ\n温かかった。');","KWA();","EEN('NULL');"] ]]
function story_1100070008()
	setupResource(a)
	startScript(b)
end
story_1100070008()
