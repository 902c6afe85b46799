local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('余計な詮索は無用だ。');","KWA();","NAM('カルヴォルン');","MES('聞け。今日よりこやつは俺の側仕えだ。手出\nしする者は、俺が許さぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(またそうやって、勝手に……！)');","KWA();","EEN('label13');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
