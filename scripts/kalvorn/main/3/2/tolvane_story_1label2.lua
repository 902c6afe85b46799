local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('悪いな、$FIRSTNAME。どうやら俺たち、しばら\nく帰れそうにねえや。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('謝らないでください。セスマイアさんたちの\nせいじゃないんですから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(しばらく……それって、どのくらいなんだ\nろう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(一か月？\u3000一年？\u3000それとも、ずっと？)');","KWA();","EEN('label3');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()
