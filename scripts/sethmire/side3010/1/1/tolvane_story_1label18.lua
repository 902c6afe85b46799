local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":["sound/qk_02_3130_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('俺がどあを開けたら、君がちょうど飛び出し\nてきて……。');","KWA();","NAM('セスマイア');","MES('そう、ぶつかっただけだ。戦場なら、よくあ\nる事故だ！');","KWA();","STO('0');","EEN('label19');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
