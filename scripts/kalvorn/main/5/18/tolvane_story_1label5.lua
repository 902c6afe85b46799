local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('コラムは、このまま続けてもらうけれど。');","KWA();","NAM('ゼンブロート');","MES('両方こなせないようなら、すぐに外すわよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい！\u3000やらせてください！');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100050018()
	setupResource(a)
	startScript(b)
end
story_1100050018()
