local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f8c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('家主殿は、毎日遅くまで働いておられます。\n疲れているだけでしょう。');","KWA();","NAM('タムリゼル');","MES('冷めぬうちに、先に食べてしまいなさい。汁\nは温め直せます。');","KWA();","NAM('タムリゼル');","MES('……何をにやにやしているのです！\u3000早く椀\nを出しなさい。');","KWA();","EEN('label8');"] ]]
function story_1100030018()
	setupResource(a)
	startScript(b)
end
story_1100030018()
