local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('タムリゼル');","MES('何者です！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('きゃあっ！');","KWA();","NAM('$OWNER');","NAR('手首をつかまれたかと思うと、目の前に刀の\n柄が突きつけられていた。');","KWA();","NAM('$OWNER');","NAR('射抜くような鋭い瞳が、まっすぐに私をとら\nえている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わ、私です、$LASTNAME $FIRSTNAMEです！');","KWA();","EEN('label9');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()
