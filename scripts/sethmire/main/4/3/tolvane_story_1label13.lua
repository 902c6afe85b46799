local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_02ba_up.png","chara/qk_02_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('セスマイア');","MES('うおっ！？\u3000な、なんだ、敵襲か！？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('きゃあああっ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セ、セスマイアさん！？');","KWA();","EEN('NULL');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
