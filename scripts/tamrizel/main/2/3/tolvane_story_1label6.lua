local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04e_sup.png","chara/qk_04_f20_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('わ、わかりました。おとなしくしてます！\u3000\n落とさないでくださいね？');","KWA();","EEN('label7');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
