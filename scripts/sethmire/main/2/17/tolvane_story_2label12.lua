local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg","chara/qk_05ba_lg_l.png","chara/qk_05_f4_lg_l.png","chara/qk_02c_lg_r.png","chara/qk_02_f2_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEちゃん、こいつは榊蓮司。俺たちの\n城の軍師で、俺の幼なじみだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('軍師……？\u3000榊さんが、お城の……？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('で、でも榊さんは、何年も前からうちの会社\nにいて……。');","KWA();","EEN('label13');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
