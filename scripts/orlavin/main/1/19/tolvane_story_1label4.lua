local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('寒くない？\u3000もう少し、こっちにおいで。');","KWA();","NAM('オルラヴィン');","MES('ほら、肩がこんなに冷えてしまっている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だ、大丈夫です！\u3000カーディガン、ちゃんと\n着てますし……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの、オルラヴィンさん、私は平気で……！');","KWA();","EEN('label5');"] ]]
function story_1100010019()
	setupResource(a)
	startScript(b)
end
story_1100010019()
