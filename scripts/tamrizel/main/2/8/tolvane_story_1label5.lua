local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('よかったら、一緒に作りましょうか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('見ているだけより、そのほうが楽しいと思う\nんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、刀の扱いは上手なんだし、\n包丁だってきっと……');","KWA();","EEN('label6');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()
