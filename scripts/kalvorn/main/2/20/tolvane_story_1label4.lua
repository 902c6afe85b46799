local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_02e_lg_r.png","chara/qk_02_f2_lg_r.png","chara/qk_03e_lg_l.png","chara/qk_03_f6_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('桐セスマイア');","MES('軍師殿！\u3000本当に軍師殿なのか！\u3000俺だよ、\n桐セスマイアだ！');","KWA();","NAM('楠オルラヴィン');","MES('楠オルラヴィンだよ。よくぞ、無事でいてく\nれたね……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんもオルラヴィンさんも……\nみんな、榊さんを知ってるんだ)');","KWA();","EEN('label5');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()
