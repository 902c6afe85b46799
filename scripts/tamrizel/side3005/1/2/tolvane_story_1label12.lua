local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、もしかしてタムリゼルに贈るつも\nり？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('し、しーっ！\u3000内緒にしてください。');","KWA();","NAM('オルラヴィン');","MES('もちろん。僕らだけの秘密だね。');","KWA();","EEN('label13');"] ]]
function story_3300500010002()
	setupResource(a)
	startScript(b)
end
story_3300500010002()
