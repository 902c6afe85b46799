local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('オルラヴィンさんはゆっくりと身を起こし、\n大きく伸びをした。');","KWA();","NAM('オルラヴィン');","MES('不思議だね。昔の話をしたのに、胸がすっと\n軽くなった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ゆうべ、目の前がぐにゃりと歪んだのは、\n何だったんだろう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん。何か、変わったことはあ\nりませんでしたか。');","KWA();","NAM('オルラヴィン');","MES('変わったこと？');","KWA();","EEN('label9');"] ]]
function story_1100050001()
	setupResource(a)
	startScript(b)
end
story_1100050001()
