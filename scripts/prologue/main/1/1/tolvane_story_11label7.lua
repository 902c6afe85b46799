local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03a_lg_r.png","chara/qk_03_f1_lg_r.png","chara/qk_02a_lg_l.png","chara/qk_02_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('$OWNER');","NAR('現れたのは、思わず見とれてしまうほど優し\nげな面差しだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人も……夢で見た人だ)');","KWA();","EEN('label8');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
