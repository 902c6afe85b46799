local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_02ca_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('セスマイア');","MES('気合い入れていけよ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('けほっ……！\u3000強く叩きすぎです、セスマイ\nアさん！');","KWA();","EEN('label5');"] ]]
function story_1100050016()
	setupResource(a)
	startScript(b)
end
story_1100050016()
