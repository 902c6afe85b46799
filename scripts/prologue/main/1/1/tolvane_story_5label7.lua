local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct10.jpg","chara/qk_01ae_up.png","chara/qk_01_f19b_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('？？？');","MES('来る……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だめ、そっちへ行ったら――！)');","KWA();","EEN('label8');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
