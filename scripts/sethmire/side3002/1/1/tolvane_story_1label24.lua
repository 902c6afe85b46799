local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_02e_sup.png","chara/qk_02_f8_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('な……っ！\u3000見ないでください、そんなの！');","KWA();","NAM('$OWNER');","NAR('$FIRSTNAMEちゃんが投げた枕を、俺はひょいと\n受け止めた。');","KWA();","NAM('セスマイア');","MES('おっと。そんだけ元気なら、遅刻はしねえだ\nろ。');","KWA();","NAM('セスマイア');","MES('(怒っても、ちっとも怖くねえ)');","KWA();","EEN('label25');"] ]]
function story_3300200010002()
	setupResource(a)
	startScript(b)
end
story_3300200010002()
