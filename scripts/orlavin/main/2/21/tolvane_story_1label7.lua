local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s021_t3.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('目立つ……？\u3000そうか、僕のせいで君を困ら\nせてしまったんだね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('困ったっていうか……本当に、びっくりした\nんですから。');","KWA();","EEN('label8');"] ]]
function story_1100020021()
	setupResource(a)
	startScript(b)
end
story_1100020021()
