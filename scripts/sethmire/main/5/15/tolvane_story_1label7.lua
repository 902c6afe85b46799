local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('皆さん、驚かせちまって、すまねえ！');","KWA();","NAM('セスマイア');","MES('今のは、今宵の余興だ！\u3000俺たちの大将に捧\nげる、時代劇の一幕ってやつでさ！');","KWA();","NAM('セスマイア');","MES('どうだ、なかなかの迫力だったろ？');","KWA();","EEN('label8');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
