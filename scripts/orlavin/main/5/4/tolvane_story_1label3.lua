local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02ca_up.png","chara/qk_02_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おう。大将がな、ある商いの連中と手を組む\n話をまとめてきたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すごいですね。');","KWA();","NAM('セスマイア');","MES('だろ。うまくいったら、$FIRSTNAMEちゃんにも\n何か買ってやるよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさん、嬉しそう)');","KWA();","NAM('セスマイア');","MES('まあ、俺は横に座ってるだけなんだけどな！');","KWA();","EEN('label4');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()
