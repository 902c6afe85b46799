local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg","chara/qk_01ga_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('お前を泣かせたのは、あの編集長か。それと\nも、俺か。');","KWA();","NAM('$OWNER');","NAR('不意に大きな手が伸びてきて、私の目元を、\n親指でそっとぬぐった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……両方、です。');","KWA();","EEN('label6');"] ]]
function story_1100040029()
	setupResource(a)
	startScript(b)
end
story_1100040029()
