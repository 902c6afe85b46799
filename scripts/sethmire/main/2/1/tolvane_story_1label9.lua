local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_02e_sup.png","chara/qk_02_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('起こしに来たんだよ。下から呼んでも、\n$FIRSTNAMEちゃんが全然起きてこないからさ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だからって、勝手に入らないでください！');","KWA();","NAM('$OWNER');","NAR('私は布団を胸元に引き寄せて、壁際までずる\nずると後ずさった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(寝顔、ずっと見られてた……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そもそも、いつからそこにいたんだろう)');","KWA();","EEN('label10');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()
