local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t1.jpg","chara/qk_d_woman2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('女性社員');","MES('最近、ずいぶん頑張ってるよね。何かあった\nの？\u3000顔が怖いわよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……いえ。今は、目の前の仕事に集中したく\nて。');","KWA();","NAM('女性社員');","MES('そっか。無理だけはしないでね。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100080007()
	setupResource(a)
	startScript(b)
end
story_1100080007()
