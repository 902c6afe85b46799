local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g36_s009_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('どうかしたかい？\u3000顔が赤いよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('な、何でもないです！');","KWA();","NAM('オルラヴィン');","MES('ふふ。映画が始まったら、手をつないでいて\nもいいかな、$FIRSTNAME。');","KWA();","NAM('$OWNER');","NAR('小さくうなずいて並んで席に着くと、客席の\n灯りがゆっくりと落ちていった。');","KWA();","EEN('label12');"] ]]
function story_3300600010007()
	setupResource(a)
	startScript(b)
end
story_3300600010007()
