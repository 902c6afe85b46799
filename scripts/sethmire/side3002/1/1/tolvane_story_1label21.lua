local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_02e_sup.png","chara/qk_02_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('七時四十分……！？\u3000嘘、もうこんな時間！');","KWA();","NAM('セスマイア');","MES('だから言ったろ。ずっと起こしてたんだぜ、\n俺。');","KWA();","NAM('セスマイア');","MES('(寝ぐせ、すげえことになってるな)');","KWA();","EEN('label22');"] ]]
function story_3300200010002()
	setupResource(a)
	startScript(b)
end
story_3300200010002()
