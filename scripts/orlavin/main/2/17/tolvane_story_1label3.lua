local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ごめんね。でも、あのままでは風邪をひくと\n思って。');","KWA();","NAM('オルラヴィン');","MES('散らばっていた紙の束も、机の上にまとめて\nおいたからね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(原稿……！\u3000そうだ、ちゃんと最後まで書\nけたんだった)');","KWA();","NAM('$OWNER');","NAR('見れば、書き上げて印刷した原稿が、きちん\nとそろえて置かれていた。');","KWA();","EEN('label4');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
