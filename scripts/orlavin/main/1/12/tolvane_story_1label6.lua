local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_03e_lg_r.png","chara/qk_03_f2_lg_r.png","chara/qk_04e_lg_l.png","chara/qk_04_f9_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('心配などしておりません。日が暮れても戻ら\nぬ家主を、見張っていただけです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それより……オルラヴィンさん、どうして\nあんなに泥だらけなの？)');","KWA();","EEN('label7');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
