local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('決まりだ。者ども、刀を持て。門を出るぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ま、待ってください！\u3000そんな格好で外に出\nたら、大騒ぎになります！');","KWA();","EEN('label8');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
