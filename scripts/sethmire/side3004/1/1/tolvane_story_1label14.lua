local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s143_t1.jpg","chara/qk_02ca_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……なんも聞こえねえぞ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あ、ボタンを押してない)');","KWA();","NAM('セスマイア');","MES('……お？\u3000おおっ！\u3000鳴った、鳴ったぞ！');","KWA();","FOU('0','0','0');","EEN('label15');"] ]]
function story_3300400010002()
	setupResource(a)
	startScript(b)
end
story_3300400010002()
