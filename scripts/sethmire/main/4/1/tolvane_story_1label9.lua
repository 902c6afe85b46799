local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おう！\u3000……なあ、$FIRSTNAMEちゃん。この時\n代じゃ、出かける前に口づけするもんだろ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ！？');","KWA();","NAM('セスマイア');","MES('てれびで見たぜ。玄関で、嫁さんが旦那にこ\nう……ちゅっとさ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ど、どこでそんな番組を……！');","KWA();","EEN('label10');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
