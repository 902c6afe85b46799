local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_lg_r.png","chara/qk_02_f7_lg_r.png","chara/qk_05ba_lg_l.png","chara/qk_05_f4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('ええ。同じ夜の光に呑まれて、気づけば十年\n前のこの町にいました。');","KWA();","NAM('セスマイア');","MES('十年……。$FIRSTNAMEちゃんは知ってたのか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いいえ。私も今、初めて聞きました……。');","KWA();","EEN('NULL');"] ]]
function story_1100020019()
	setupResource(a)
	startScript(b)
end
story_1100020019()
