local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f1_lg_r.png","chara/qk_05ba_lg_l.png","chara/qk_05_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('……そうおっしゃると思っておりました。');","KWA();","NAM('榊');","MES('ごめんね。この方は、一度決めたら動かない\nんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ええっ、断っちゃうの？\u3000明日からも、四\n人分のごはんとお洗濯……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……いや、嫌だってわけじゃないんだけど)');","KWA();","EEN('label6');"] ]]
function story_1100030003()
	setupResource(a)
	startScript(b)
end
story_1100030003()
