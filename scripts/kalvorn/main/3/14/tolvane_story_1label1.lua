local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_lg_r.png","chara/qk_04_f20_lg_r.png","chara/qk_02e_lg_l.png","chara/qk_02_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('その代わり、書き上がったら一番に読ませて\nくれよな、$FIRSTNAME！');","KWA();","NAM('タムリゼル');","MES('セスマイア。あなたは、この時代の字が読め\nるのですか。');","KWA();","NAM('タムリゼル');","MES('我らの頃の字とは、ずいぶん形が違うはずで\nすが。');","KWA();","EEN('label2');"] ]]
function story_1100030014()
	setupResource(a)
	startScript(b)
end
story_1100030014()
