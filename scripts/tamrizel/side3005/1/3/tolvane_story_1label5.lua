local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('甘いものは好みません。……ですが、あなた\nが作ったというなら話は別です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ！？\u3000わ、私、作るなんて一言も……！');","KWA();","EEN('label6');"] ]]
function story_3300500010003()
	setupResource(a)
	startScript(b)
end
story_3300500010003()
