local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g22_s006_t2.jpg","chara/qk_05ba_lg_r.png","chara/qk_05_f10_lg_r.png","chara/qk_d_zembrot_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('榊');","MES('春の創刊に向けて、人手が足りなくなった、\nということですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('準備室って、まだ先の話だと思ってました。');","KWA();","EEN('label7');"] ]]
function story_1100060009()
	setupResource(a)
	startScript(b)
end
story_1100060009()
