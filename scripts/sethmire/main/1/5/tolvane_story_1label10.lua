local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s135_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('助かる！\u3000やっぱり$FIRSTNAMEちゃんは優しい\nよなあ。');","KWA();","NAM('セスマイア');","MES('ついでに、家に着くまで君の護衛も務めさせ\nてもらうからな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それ、結局ついてくるのと変わらないじゃな\nいですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もう……。会社には、遅れるって連絡してお\nかないと。');","KWA();","NAM('$OWNER');","NAR('スマートフォンの時計を見ると、始業の時刻\nはとうに過ぎていた。');","KWA();","NAM('$OWNER');","NAR('ため息をつく私の横で、セスマイアさんはな\nぜか真剣な顔つきになっていた。');","KWA();","EEN('label11');"] ]]
function story_1100010005()
	setupResource(a)
	startScript(b)
end
story_1100010005()
