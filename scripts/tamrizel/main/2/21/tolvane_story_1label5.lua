local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('まあまあ、$FIRSTNAMEちゃんを責めるなって。');","KWA();","NAM('セスマイア');","MES('相手が蓮司だったんだから、結果は上々じゃ\nねえか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('かばってくれて、ありがとうございます。');","KWA();","EEN('label6');"] ]]
function story_1100020021()
	setupResource(a)
	startScript(b)
end
story_1100020021()
