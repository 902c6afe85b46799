local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s121_t1.jpg","chara/qk_03ea_lg_l.png","chara/qk_03_f2_lg_l.png","chara/qk_01ea_lg_r.png","chara/qk_01_f8_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('塔の上でセスマイアが兜を脱いだとき、君は\n止めなかったね。');","KWA();","NAM('カルヴォルン');","MES('命じぬと言ったはずだ。来いとも残れとも、\n俺は言わなかった。');","KWA();","EEN('label5');"] ]]
function story_1100080007()
	setupResource(a)
	startScript(b)
end
story_1100080007()
