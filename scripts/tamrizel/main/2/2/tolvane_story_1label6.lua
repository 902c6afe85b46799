local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('五分経ちました。起きなさい。');","KWA();","NAM('$OWNER');","NAR('眠ったと思ったら、すぐにまた声がした。');","KWA();","NAM('$OWNER');","NAR('枕元の時計を見ると、本当にきっかり五分し\nか経っていない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('まだ眠いです……あと十分……');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お願いします、もうちょっとだけ……');","KWA();","EEN('label7');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
