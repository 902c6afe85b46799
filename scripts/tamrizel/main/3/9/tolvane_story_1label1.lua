local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_04e_up.png","chara/qk_04_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(誰かに、頑張ってたねって言ってもらいた\nかったのかな、私)');","KWA();","NAM('$OWNER');","NAR('何年もかけて胸の底に沈めてきたものが、ふ\nいに浮かび上がってくる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あれ……。');","KWA();","EEN('label2');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()
