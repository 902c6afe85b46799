local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s056_t3.jpg","chara/qk_02e_sup.png","chara/qk_02_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('残念。ここは俺の部屋だ。潜り込んできたの\nは、$FIRSTNAMEちゃんのほうだぜ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('う、嘘……！');","KWA();","EEN('label12');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
