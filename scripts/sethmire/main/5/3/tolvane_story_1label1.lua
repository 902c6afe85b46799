local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g13_s029_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('セスマイア');","MES('夜分にすまねえ！\u3000このとおりだ！');","KWA();","NAM('セスマイア');","MES('昼間の話は、なかったことにしてくれ！');","KWA();","EEN('label2');"] ]]
function story_1100050003()
	setupResource(a)
	startScript(b)
end
story_1100050003()
