local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('戦場じゃ、仲間同士でよくやったもんだ。背\n中は自分じゃ手が届かないからな。');","KWA();","NAM('セスマイア');","MES('背中を預けるってのは、信頼の証なんだよ。');","KWA();","NAM('セスマイア');","MES('だから$FIRSTNAMEちゃんに頼みたかったんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……それなら、なおさらお断りします。私に\nは荷が重すぎます。');","KWA();","NAM('セスマイア');","MES('ははっ、そうか。なら気が向いたら頼むよ。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100020004()
	setupResource(a)
	startScript(b)
end
story_1100020004()
