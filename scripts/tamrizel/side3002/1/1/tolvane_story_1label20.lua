local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":["sound/qk_04_1010_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('その五分が、いつも十分になるのです。');","KWA();","NAM('タムリゼル');","MES('遅れて駅まで走るのは、あなたでしょう。');","KWA();","NAM('タムリゼル');","MES('私は、あなたを走らせたくはありません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('うう……！\u3000正論すぎて、何も言い返せませ\nん。');","KWA();","STO('0');","EEN('label21');"] ]]
function story_3300200010004()
	setupResource(a)
	startScript(b)
end
story_3300200010004()
