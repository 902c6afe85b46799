local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('絶対に、ついてこないでください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('会社に知らない男の人を連れていったら、大\n騒ぎになります！');","KWA();","EEN('label4');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
