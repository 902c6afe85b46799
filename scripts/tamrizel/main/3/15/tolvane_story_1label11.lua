local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_lg_r.png","chara/qk_04_f4_lg_r.png","chara/qk_05ba_lg_l.png","chara/qk_05_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('皆に任せます。目立たぬものであれば、何で\nも構いません。');","KWA();","NAM('榊');","MES('承知しました。では、こちらで選んでおきま\nす。');","KWA();","NAM('タムリゼル');","MES('私はこれで。書斎におりますので。');","KWA();","EEN('label12');"] ]]
function story_1100030015()
	setupResource(a)
	startScript(b)
end
story_1100030015()
